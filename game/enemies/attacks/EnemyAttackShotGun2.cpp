/*
 * Flies on without steering and spends its updates on a periodic test for having left the screen,
 * while trigger hits go to the shared enemy-hit handling.
 */
#include "game/enemies/attacks/EnemyAttackShotGun2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Hit.h"
#include "game/enemies/attacks/EnemyAttack.h"

namespace game {

void EnemyAttackShotGun2::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
}

void EnemyAttackShotGun2::UpdateEachClass() {
  time -= engine::Time::deltaTime();
  // The timer starts at 0, so the first update with any elapsed time already tests; later tests
  // come about 0.2 s apart.
  if (time >= 0.0f) return;
  time = EnemyAttack::SCREEN_TEST_SPAN;
  const engine::Vector3 position = transform().position();
  if (Hit::HitScreenOutSurplus(position.x, position.z)) engine::Destroy(&gameObject());
}

void EnemyAttackShotGun2::OnTriggerEnter(engine::Collider& other) { UpdateEnterEnemy(other); }

}  // namespace game
