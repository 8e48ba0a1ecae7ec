/*
 * Looks up the shotgun or homing component on a given object and passes the aim to it; if the
 * component is absent, it logs a warning and changes nothing.
 */
#include "game/enemies/EnemyShotLinks.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/enemies/attacks/EnemyAttackGuideShot.h"
#include "game/enemies/attacks/EnemyAttackShotGun.h"

namespace game {

void EnemyShotLinks::SetUpShotGun(engine::GameObject& spawner, float velocity, float angle, int createNum,
                                  float randomAngle) {
  auto* gun = spawner.GetComponent<EnemyAttackShotGun>();
  if (!gun) {
    engine::Debug::LogWarning("EnemyShotLinks: " + spawner.name + " has no EnemyAttackShotGun");
    return;
  }
  gun->moveVelocity = velocity;
  gun->moveAngle = angle;
  // moveAngle stays in degrees; the factor for turning it into radians is handed over beside it,
  // so 180 times this gives pi.
  gun->deg2Rad = engine::kPi / 180.0f;
  gun->createNum = createNum;
  gun->randomAngle = randomAngle;
}

void EnemyShotLinks::SetUpGuideShot(engine::GameObject& shot, float velocity, engine::Vector3 direction,
                                    engine::Transform* target) {
  auto* guide = shot.GetComponent<EnemyAttackGuideShot>();
  if (!guide) {
    engine::Debug::LogWarning("EnemyShotLinks: " + shot.name + " has no EnemyAttackGuideShot");
    return;
  }
  guide->Init(velocity, direction, target);
}

}  // namespace game
