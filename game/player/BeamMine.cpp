/*
 * Ages the mine each frame and hands that age to ShotShrink, while trigger contacts go through the
 * base class's throttle, which opens on every third frame.
 */
#include "game/player/BeamMine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/ShotShrink.h"

namespace game {

void BeamMine::InitEachClass() {
  waitAttackFrame = 3;
  hitSound = MySound::SE_HIT_VALCAN;
  initScale = transform().localScale();
  time = 0;
}

void BeamMine::UpdateEachClass() {
  time += engine::Time::deltaTime();
  ShotShrink::Step(gameObject(), time, LIFE_TIME, initScale.x, initScale);
}

void BeamMine::OnTriggerStay(engine::Collider& other) { UpdateStayPlayer(other); }

}  // namespace game
