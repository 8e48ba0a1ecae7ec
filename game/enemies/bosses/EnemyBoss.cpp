#include "game/enemies/bosses/EnemyBoss.h"

#include "engine/core/Transform.h"

namespace game {

EnemyBoss::EnemyBoss() {
  deathTime = 2.0f;
  timeOut = 10.0f;
  rotationFlag = true;
}

EnemyBoss::~EnemyBoss() = default;

void EnemyBoss::SetParameter() { SetBossParameter(); }
void EnemyBoss::InitEachClass() {}
void EnemyBoss::EachStart() {}
void EnemyBoss::Update() { Enemy::Update(); }
void EnemyBoss::UpdateMain() {}
void EnemyBoss::UpdateStop() {}
void EnemyBoss::Attack() {}
void EnemyBoss::MoveUpdate() {}
void EnemyBoss::AddDamage(float) {}
void EnemyBoss::DeathUpdate() {}
void EnemyBoss::CircleMoveLoop() {}
void EnemyBoss::CosLoopMove() {}
void EnemyBoss::CosLoopMoveVer2() {}
void EnemyBoss::BossMove() {}
void EnemyBoss::StopScript(engine::Transform*) {}
void EnemyBoss::StartBossDirection() {}
void EnemyBoss::EndBossDirection() {}
int EnemyBoss::GetChildNum(engine::Transform*, int num) const { return num; }
int EnemyBoss::GetChildObject(engine::Transform*, int, int num) { return num; }

}  // namespace game
