#pragma once

namespace content {

// The enemy templates the wave scheduler hands to its formations (indexed like
// EnemyGenerator::ENEMY_TYPE; an empty path is a type without a template yet; the bosses' come from Bosses), their
// explosions and the hit sparks of the enemies' shots. Procedural models in greys and warm oranges, each kind with its
// own outline.
class Enemies {
 public:
  static constexpr int kTypeCount = 24;
  static constexpr const char* kEnemyPaths[kTypeCount] = {"Prefab/Enemy/enemy_b",
                                                          "Prefab/Enemy/enemy_c",
                                                          "Prefab/Enemy/enemy_d",
                                                          "Prefab/Enemy/enemy_e",
                                                          "Prefab/Enemy/enemy_f",
                                                          "Prefab/Enemy/enemy_g",
                                                          "Prefab/Enemy/enemy_h",
                                                          "Prefab/Enemy/enemy_i",
                                                          "Prefab/Enemy/enemy_j",
                                                          "Prefab/Enemy/enemy_k",
                                                          "Prefab/Enemy/enemy_goast_j",
                                                          "Prefab/Enemy/middle_boss_01",
                                                          "",
                                                          "Prefab/Enemy/middle_boss_02",
                                                          "",
                                                          "Prefab/Enemy/middle_boss_03",
                                                          "Prefab/Enemy/boss_01",
                                                          "Prefab/Enemy/boss_02",
                                                          "Prefab/Enemy/boss_03",
                                                          "Prefab/Enemy/boss_04",
                                                          "Prefab/Enemy/boss_05",
                                                          "Prefab/Enemy/boss_06",
                                                          "Prefab/Enemy/boss_07",
                                                          "Prefab/Enemy/boss_08"};
  static constexpr const char* kExplosion = "Prefab/Enemy/Explosion";
  static constexpr const char* kExplosionMiddle = "Prefab/Enemy/ExplosionMiddle";
  static constexpr const char* kHitEffect = "Prefab/Enemy/HitEffect";
  static constexpr const char* kBodyMaterial = "material/Enemy/Body";

  static void Register();
};

}  // namespace content
