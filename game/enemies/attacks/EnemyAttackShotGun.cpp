/*
 * Turns one set-up call into a stream of bullets. Init stores the count, speed and angles, and
 * each Update spends one bullet until none are left, then destroys the spawner.
 */
#include "game/enemies/attacks/EnemyAttackShotGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MyMath.h"

namespace game {

void EnemyAttackShotGun::Awake() { refTransform = &transform(); }

void EnemyAttackShotGun::Init(int num, float velocity, float angle, float random) {
  createNum = num;
  moveVelocity = velocity;
  moveAngle = angle;
  deg2Rad = 0.017453292f;
  randomAngle = random;
}

void EnemyAttackShotGun::Init(int num, float velocity, float angle) { Init(num, velocity, angle, RANDOM_ANLGE); }

void EnemyAttackShotGun::Update() {
  // With a count of 3, three updates fire and the fourth lands here. A spawner never given a count
  // leaves on its first update.
  if (createNum <= 0) {
    engine::Destroy(&gameObject());
    return;
  }
  if (!attackPrefab) {
    reportedNoPrefab_.Warning("EnemyAttackShotGun: " + gameObject().name + " has no bullet template; it fires nothing");
    engine::Destroy(&gameObject());
    return;
  }
  const float speed = engine::Random::Range(moveVelocity * 0.95f, moveVelocity * 1.05f);
  float angle = moveAngle;
  if (randomAngle != 0.0f) angle += engine::Random::Range(-randomAngle, randomAngle);
  // An angle of 0 points along +X and 90 along +Z.
  const float a = angle * deg2Rad;
  const engine::Vector3 direction(MyMath::t_Cos(a), 0.0f, MyMath::t_Sin(a));
  // Counted down before the bullet is made, so a failed creation still uses up its turn and the
  // spawner cannot linger.
  --createNum;
  engine::GameObject* bullet = engine::Instantiate(*attackPrefab, refTransform->position(), engine::kIdentityRotation);
  if (!bullet) return;
  if (auto* body = bullet->GetComponent<engine::Rigidbody>()) body->velocity = direction * speed;
}

}  // namespace game
