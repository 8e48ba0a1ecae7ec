/*
 * Scales the ring's power and growth once at its start from the sub-weapon level, then widens it
 * on each update until it leaves the field.
 */
#include "game/player/RingLaser.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ShotFieldCheck.h"
#include "game/player/SubWeaponLevel.h"

namespace game {

void RingLaser::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->velocity = engine::Vector3(0, 0, velocity);
  const int level = SubWeaponLevel::Read();
  // Both factors multiply the values already set, so a second run would compound them.
  attackPoint *= POWER_BY_TIER[SubWeaponLevel::Tier(level)];
  expantion *= GROWTH_BY_VARIANT[SubWeaponLevel::Variant(level)];
}

void RingLaser::UpdateEachClass() {
  if (ShotFieldCheck::HasLeft(time, transform().position())) {
    engine::Destroy(&gameObject());
    return;
  }
  // Growth is per update, not per second: 0.1 with factor 0.5 adds 0.05 to x and y and 0.005 to z.
  transform().setLocalScale(transform().localScale() + engine::Vector3(expantion, expantion, 0.1f * expantion));
}

void RingLaser::OnTriggerEnter(engine::Collider& other) { UpdateEnterPlayer(other); }

}  // namespace game
