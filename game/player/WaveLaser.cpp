/*
 * Moves a head along a wave by stepping a phase angle through a shared cosine and sine table.
 * InitEachClass sets power, width and pace from the level's tier, SetData fixes the start phase
 * and centre line, and each update places the head, turns it along its step and checks the field's
 * edge. The step is per update, not scaled by elapsed time.
 */
#include "game/player/WaveLaser.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/ShotFieldCheck.h"
#include "game/player/SubWeaponLevel.h"

namespace game {

void WaveLaser::Init() {
  for (int degree = 0; degree < TABLE_SIZE; ++degree) {
    const double radians = degree * std::numbers::pi / 180.0;
    fixedPositon[degree] =
        engine::Vector2(static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)));
  }
}

void WaveLaser::Reset() { fixedPositon.fill(engine::Vector2(0, 0)); }

engine::Vector2 WaveLaser::Phase(int degrees) {
  // The cosine of 0 is exactly 1, while a fresh or reset table holds 0 there, so this entry tells
  // whether the table is built.
  if (fixedPositon[0].x != 1.0f) Init();
  degrees %= 360;
  if (degrees < 0) degrees += 360;
  return fixedPositon[degrees];
}

void WaveLaser::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
  const int tier = SubWeaponLevel::Tier(SubWeaponLevel::Read());
  // Scales the value already held, so a second call would compound it.
  attackPoint *= POWER_BY_TIER[tier];
  radius = RADIUS_BY_TIER[tier];
  regulate_speed = REGULATE_BY_TIER[tier];
  transform().setLocalScale(engine::Vector3(HEAD_SCALE));
  if (auto* trail = gameObject().GetComponent<engine::TrailRenderer>()) trail->startWidth = 1;
}

void WaveLaser::SetData(float startAngle, float /*changeAngle*/) {
  angle = static_cast<int>(std::lround(startAngle)) % 360;
  if (angle < 0) angle += 360;
  changeAngle = STEP;
  // The launch x becomes the centre of the wave, so the shot must be in place before SetData.
  defaltX = transform().position().x;
  const engine::Vector2 phase = Phase(angle);
  transform().setRotation(
      engine::Rotation::LookRotation(engine::Vector3(phase.x * radius, 0, std::fabs(phase.y * radius))));
}

engine::Vector3 WaveLaser::NextPosition(engine::Vector3 position, int fromAngle, int toAngle) const {
  const engine::Vector2 from = Phase(fromAngle), to = Phase(toAngle);
  position.x = defaltX + to.x * radius;
  // The absolute value keeps z from running backwards. From phase 90 to 100 with radius 3 and
  // regulate_speed 1, x goes to about 0.52 left of centre and z gains about 0.05.
  position.z += std::fabs(to.y - from.y) * radius / regulate_speed;
  return position;
}

void WaveLaser::UpdateEachClass() {
  int next = angle + changeAngle;
  if (next >= 360) next -= 360;
  const engine::Vector3 from = transform().position();
  const engine::Vector3 to = NextPosition(from, angle, next);
  transform().setPosition(to);
  // A zero step has no direction to face.
  if (to != from) transform().setRotation(engine::Rotation::LookRotation(to - from));
  angle = next;
  if (ShotFieldCheck::HasLeft(time, to)) engine::Destroy(&gameObject());
}

void WaveLaser::OnTriggerEnter(engine::Collider& other) { UpdateStayPlayer(other); }

}  // namespace game
