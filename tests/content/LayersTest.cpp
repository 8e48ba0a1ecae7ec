#include "content/Layers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/support/GameFixture.h"

namespace {

using LayersTest = testsupport::GameFixture;

bool Meet(const std::string& a, const std::string& b) {
  const int la = engine::LayerMask::NameToLayer(a), lb = engine::LayerMask::NameToLayer(b);
  EXPECT_GE(la, 0) << a;
  EXPECT_GE(lb, 0) << b;
  return !engine::Physics::GetIgnoreLayerCollision(la, lb) && !engine::Physics::GetIgnoreLayerCollision(lb, la);
}

TEST_F(LayersTest, TheMatrixKeepsEachSideToItsTargets) {
  const struct {
    const char* a;
    const char* b;
    bool meet;
  } cases[] = {
      {"PlayerAttack", "Enemy", true},         // player shots hit enemies and shootable enemy shots
      {"PlayerAttack", "EnemyAttack", false},  // ... but not ordinary enemy bullets
      {"PlayerAttack", "Player", false},
      {"PlayerAttack", "Water", false},
      {"PlayerAttack", "PlayerAttack", false},
      {"PlayerAttack", "Item", true},
      {"EnemyAttack", "Player", true},  // enemy bullets hit the ships
      {"EnemyAttack", "Water", false},  // ... unless invulnerable
      {"EnemyAttack", "Enemy", false},
      {"EnemyAttack", "EnemyAttack", false},
      {"Enemy", "Player", true},
      {"Enemy", "Water", false},
      {"Item", "Player", true},
      {"Item", "Water", true},  // an item is taken by any ship
      {"GUI", "Player", false},
      {"GUI", "PlayerAttack", false},
      {"GUI", "Default", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Meet(c.a, c.b), c.meet) << c.a << " x " << c.b;
}

}  // namespace
