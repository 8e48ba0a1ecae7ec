#pragma once

namespace content {

// What the bosses and their sequences show besides the bosses themselves: the layered explosions
// of a part and of a whole boss, the warp-in the entrance opens in front of the boss, and the
// templates of the entrance, the stage end after a defeat, the escape and the mothership.
class BossEffects {
 public:
  static constexpr const char* kPartExplosion = "Prefab/Enemy/ExplosionBossPart";
  static constexpr const char* kBossExplosion = "Prefab/Enemy/ExplosionBoss";
  // The death of a boss that is not the stage's last (the rush of stage 8).
  static constexpr const char* kBossRushExplosion = "Prefab/Enemy/ExplosionBossRush";
  static constexpr const char* kAppearEffect = "Prefab/Effect/BossAppearEffect";

  static void Register();
};

}  // namespace content
