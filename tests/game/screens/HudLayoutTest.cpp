#include "game/screens/HudLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/game/screens/pame_interfaceTest.h"

namespace hudtest {
namespace {

using HudLayoutTableTest = HudFixture;

// A row that points at another row's reference, or a name made twice, would leave one sprite
// unreachable from the HUD's code while it still draws.
TEST_F(HudLayoutTableTest, EverySpriteOfTheTableIsMadeOnceAndKeptInItsOwnReference) {
  std::set<const HUD::SpriteRef*> references;
  std::set<std::string> names;
  for (const game::hud::SpritePlace& place : game::hud::Layout()) {
    for (int i = 0; i < place.count; ++i) {
      const std::string name = place.name + (place.count > 1 ? std::to_string(i) : "");
      SCOPED_TRACE(name);
      EXPECT_TRUE(references.insert(&place.sprite[i]).second) << "reference used twice";
      EXPECT_TRUE(names.insert(name).second) << "name used twice";
      const GameObject* made = place.sprite[i].Get();
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->name, name);
      EXPECT_EQ(GameObject::FindIncludingInactive(name), made);
    }
  }
  EXPECT_TRUE(names.contains(HUD::BUTTON_PAUSE));
  EXPECT_TRUE(names.contains("message_window9"));
}

}  // namespace
}  // namespace hudtest
