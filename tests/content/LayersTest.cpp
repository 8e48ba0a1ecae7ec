#include "content/Layers.h"

#include <gtest/gtest.h>

#include <iterator>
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
      {"EnemyAttack", "Item", false},  // items fly through the enemies' fire
      {"Enemy", "Player", true},
      {"Enemy", "Water", false},
      {"Enemy", "Enemy", false},
      {"Player", "Player", false},  // the ships of a formation overlap
      {"Item", "Player", true},
      {"Item", "Water", true},  // an item is taken by any ship
      {"Item", "Enemy", false},
      {"Item", "Item", false},
      // The HUD's tap boxes touch nothing in the play field.
      {"GUI", "Default", false},
      {"GUI", "Water", false},
      {"GUI", "Player", false},
      {"GUI", "Item", false},
      {"GUI", "Enemy", false},
      {"GUI", "GUI", false},
      {"GUI", "EnemyAttack", false},
      {"GUI", "PlayerAttack", false},
  };
  int ignoredInTable = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(Meet(c.a, c.b), c.meet) << c.a << " x " << c.b;
    ignoredInTable += c.meet ? 0 : 1;
  }
  // The table names every pair that is kept apart: no other pair of the game's layers is.
  const char* const layers[] = {"Default", "Water", "Player", "Item", "Enemy", "GUI", "EnemyAttack", "PlayerAttack"};
  int ignored = 0;
  for (size_t i = 0; i < std::size(layers); ++i)
    for (size_t j = i; j < std::size(layers); ++j) ignored += Meet(layers[i], layers[j]) ? 0 : 1;
  EXPECT_EQ(ignored, ignoredInTable);
}

}  // namespace
