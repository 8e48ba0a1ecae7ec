/*
 * Replaces the world height once, at start, keeping x and z.
 */
#include "game/core/EffectHit.h"

#include "engine/core/Transform.h"

namespace game {

void EffectHit::Start() {
  engine::Vector3 position = transform().position();
  position.y = offset;
  transform().setPosition(position);
}

}  // namespace game
