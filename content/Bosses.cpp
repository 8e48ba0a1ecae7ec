/*
 * Registers the bosses' shared assets, then one prefab factory for each boss, tying an enemy path
 * to an object name and a builder function by index.
 */
#include "content/Bosses.h"

#include <memory>
#include <string>

#include "content/BossEffects.h"
#include "content/BossMaterials.h"
#include "content/BossModels.h"
#include "content/Enemies.h"
#include "content/LastBossTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/enemies/EnemyGenerator.h"

namespace content {

void Bosses::Register() {
  BossMaterials::Register();
  BossEffects::Register();
  LastBossTextures::Register();
  using Build = void (*)(engine::GameObject&);
  // Position decides the stage. A missing entry would still compile and leave a null builder.
  static constexpr Build kBuilds[kModelCount] = {BuildBossStage1, BuildBossStage2, BuildBossStage3, BuildBossStage4,
                                                 BuildBossStage5, BuildBossStage6, BuildBossStage7, BuildBossStage8};
  for (int boss = 0; boss < kModelCount; ++boss) {
    // Needs the boss enumerators to be consecutive: index 7 gives BOSS_01 + 7, "boss_st8" and
    // BuildBossStage8.
    const char* path = Enemies::kEnemyPaths[game::EnemyGenerator::ENEMY_TYPE::BOSS_01 + boss];
    const std::string name = "boss_st" + std::to_string(boss + 1);
    const Build build = kBuilds[boss];
    // Captures copies, since the loop's locals end before a later call.
    engine::Resources::Register<engine::Prefab>(
        path, [name, build] { return std::make_shared<engine::Prefab>(name, build); });
  }
}

}  // namespace content
