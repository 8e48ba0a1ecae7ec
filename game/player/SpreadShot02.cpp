/*
 * Runs a damage cloud that stays where it was made. The level is read once in InitEachClass, so a
 * later level change does not touch a live cloud; each update then ages it and passes that age to
 * ShotShrink, while contacts go to the base class.
 */
#include "game/player/SpreadShot02.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/ShotShrink.h"
#include "game/player/SpreadShot01.h"
#include "game/player/SubWeaponLevel.h"

namespace game {

void SpreadShot02::InitEachClass() {
  waitAttackFrame = 3;
  hitSound = MySound::SE_HIT_VALCAN;
  const int level = SubWeaponLevel::Read();
  // Level 5 is tier 2, variant 1: size 3 for 3 s. Level 2 is tier 1, variant 0: size 2 for 2 s.
  size = static_cast<float>(SubWeaponLevel::Tier(level) + 1);
  initScale = engine::Vector3(size);
  transform().setLocalScale(initScale);
  moyomoyoTime = SubWeaponLevel::Variant(level) == 0 ? 2.0f : 3.0f;
  time = 0;
  state = 0;
}

void SpreadShot02::StartEachClass() {
  engine::Vector3 position = transform().position();
  position.y = SpreadShot01::BURST_HEIGHT;
  transform().setPosition(position);
}

void SpreadShot02::UpdateEachClass() {
  time += engine::Time::deltaTime();
  if (time > moyomoyoTime) state = 1;
  ShotShrink::Step(gameObject(), time, moyomoyoTime, size, initScale);
}

void SpreadShot02::OnTriggerStay(engine::Collider& other) { UpdateStayPlayer(other); }

}  // namespace game
