/*
 * Ties the shared flip-book manager to one object; a null result, already logged, skips playback.
 */
#include "game/core/test.h"

#include "game/core/SpriteAnimManager.h"
#include "game/core/SpriteAnimation.h"

namespace game {

void test::Start() {
  SpriteAnimation* anim = SpriteAnimManager::Instance().AddAnimClass(SpriteAnimManager::eKind::ZAKO, 0, zako.Get());
  if (anim) anim->Play(FLIP_BOOK);
}

}  // namespace game
