#pragma once

namespace content {

// The enemies' shot templates: hot, round bullets (magenta and orange cores with a light rim,
// additive so they read against any scenery), the homing missile, lasers, the particle beam, the
// spread spawner and the charge ball, plus their hit effect. Every shot is tagged "AttackEnemy".
class EnemyShots {
 public:
  // Loaded by EnemyParameter::LoadEnemyShot.
  static constexpr const char* kRing = "Prefab/Attack/EnemyAttackRing";
  static constexpr const char* kGuideShot = "Prefab/Attack/EnemyAttackGuideShot";
  static constexpr const char* kLaser = "Prefab/Attack/EnemyAttackLaser";
  static constexpr const char* kShotGunSpawner = "Prefab/Attack/EnemyShotGun";
  static constexpr const char* kCharge = "Prefab/Attack/EnemyAttackCharge";
  // Loaded by the last boss.
  static constexpr const char* kLaserBoss8 = "Prefab/Attack/EnemyAttackLaser_boss8";
  static constexpr const char* kShotGunBoss8 = "Prefab/Attack/EnemyAttackShotGun";
  // For enemy and mount templates: the plain bullet (an enemy's attackPrefab entry 0), the
  // orange bullet, the spread bullet, the big ball a charge launches and the particle beam.
  static constexpr const char* kBullet = "Prefab/Attack/EnemyAttack";
  static constexpr const char* kBulletOrange = "Prefab/Attack/EnemyAttackOrange";
  static constexpr const char* kShotGunBullet = "Prefab/Attack/EnemyAttackShotGun2";
  static constexpr const char* kChargeBall = "Prefab/Attack/EnemyAttackChargeBall";
  static constexpr const char* kBlaserLaser = "Prefab/Attack/EnemyAttackBlaserLaser";
  static constexpr const char* kHitEffect = "Prefab/Attack/EnemyHitEffect";

  static void Register();
};

}  // namespace content
