#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/core/GameManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/enemies/EnemyGoast.h"
#include "game/enemies/formations/EnemyGroup.h"
#include "tests/support/GameFixture.h"

namespace testsupport {

// The stage's enemy templates by type; a plain enemy (the snake leader an EnemyGoast) stands in
// for any type without an authored one, so every formation can be driven.
inline game::EnemyGroup::PrefabTable MakeTestEnemyTemplates() {
  game::EnemyGroup::PrefabTable table;
  for (int type = 0; type < game::EnemyGenerator::ENEMY_TYPE::MAX; ++type) {
    const std::string path = game::EnemyGenerator::EnemyTemplatePath(type);
    if (!path.empty() && engine::Resources::Has<engine::Prefab>(path)) {
      table.push_back(engine::Resources::Load<engine::Prefab>(path));
      continue;
    }
    const bool leader = type == game::EnemyGenerator::ENEMY_TYPE::TYPE_GOAST_J;
    table.push_back(
        std::make_shared<engine::Prefab>("test_enemy_" + std::to_string(type), [leader](engine::GameObject& g) {
          g.tag = "Enemy";
          if (leader) {
            g.AddComponent<game::EnemyGoast>();
          } else {
            auto* enemy = g.AddComponent<game::Enemy>();
            enemy->moveVelocity = 10.0f;
          }
        }));
  }
  return table;
}

// The "play" scene with its camera and play field, the waves left switched off.
class FormationFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadScene("play");
    // These tests drive formations by hand; the stage's own scheduler stays out of the way.
    if (engine::GameObject* waves = engine::GameObject::FindIncludingInactive("EnemyGenerator"))
      engine::DestroyImmediate(waves);
    templates = MakeTestEnemyTemplates();
    game::EnemyGroup::InitEnemyGroup(templates);
  }
  static int LiveEnemies() {
    int live = 0;
    for (const auto& slot : game::GameManager::GetEnemyObjectArray())
      if (slot) ++live;
    return live;
  }
  game::EnemyGroup::PrefabTable templates;
};

}  // namespace testsupport
