#include "game/player/ThunderLaser02.h"

#include "engine/core/GameObject.h"

namespace game {

void ThunderLaser02::InitEachClass() {
  waitAttackFrame = 5;
  hitSound = MySound::SE_HIT_LASER;
}

void ThunderLaser02::UpdateEachClass() {
  // The boss entrance and the stage end remove the holder directly; its beams go with it.
  if (!refHolder) engine::Destroy(&gameObject());
}

void ThunderLaser02::OnTriggerEnter(engine::Collider& other) { UpdateStayPlayer(other); }

void ThunderLaser02::OnTriggerStay(engine::Collider& other) { UpdateStayPlayer(other); }

}  // namespace game
