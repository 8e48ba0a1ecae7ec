/*
 * Checks how option ships support the lead gun: they add bullets to its main shots, hold fire
 * while it charges and link to the new lead after a formation change. NewBullets does the counting
 * by stepping frames and collecting objects not seen before. Bullet counts are compared between
 * freshly started stages run for the same number of frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/game/player/PlayerTestSupport.h"

namespace {
using namespace playertest;
using engine::Vector3;
using HUD = game::pame_interface;

class PlayerOptionTest : public PlayerFixture {
 protected:
  // Runs frames and returns the main-shot bullets that appeared meanwhile.
  std::vector<engine::GameObject*> NewBullets(int frames) {
    // Read from ship 0's gun even when another ship leads, so the search assumes that ships share
    // this main prefab name.
    const std::string name = Gun(0)->mainPrefab->name() + "(Clone)";
    std::set<uint64_t> seen;
    std::vector<engine::GameObject*> found;
    // Everything already in the world is marked as seen, so bullets fired earlier are left out.
    for (engine::GameObject* object : engine::World::Get().Objects()) seen.insert(object->creationIndex());
    for (int i = 0; i < frames; ++i) {
      Step();
      for (engine::GameObject* object : engine::World::Get().Objects()) {
        // insert reports false for an index already in the set, so a bullet that lives for many
        // frames is collected once.
        if (object->name != name || !seen.insert(object->creationIndex()).second) continue;
        found.push_back(object);
      }
    }
    return found;
  }
};

TEST_F(PlayerOptionTest, EachOptionAddsOneBulletToEveryMainShotOfTheLead) {
  StartStage({5, 0, 0});
  ASSERT_NE(Gun(0)->mainPrefab, nullptr);
  const size_t alone = NewBullets(60).size();
  ASSERT_GT(alone, 0u);

  StartStage({5, 5, 5});
  const std::vector<engine::GameObject*> withOptions = NewBullets(60);
  // The ship gun fires two bullets a shot; each of the two options adds one.
  EXPECT_EQ(withOptions.size(), alone * 2);

  // Option bullets fly straight up the screen from each option's line.
  std::array<int, 3> fromShip{};
  StartStage({5, 5, 5});
  for (engine::GameObject* bullet : NewBullets(30)) {
    const Vector3 at = bullet->transform().position();
    // A bullet belongs to an option if its x lies within 0.05 of that ship. This works because the
    // ships stay still and the bullets keep their x.
    for (int option : {1, 2})
      if (std::abs(at.x - ShipPosition(option).x) < 0.05f) ++fromShip[option];
  }
  EXPECT_GT(fromShip[1], 0);
  EXPECT_EQ(fromShip[1], fromShip[2]);
}

TEST_F(PlayerOptionTest, OptionsFireNothingWhileTheLeadCharges) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_CHARGE);
  EXPECT_TRUE(NewBullets(60).empty());
}

TEST_F(PlayerOptionTest, AnOptionWithoutALeadGunSaysSoOnce) {
  StartStage({5, 5, 5});
  auto* option = Child(1)->GetComponent<game::PlayerOption>();
  option->SetScript(nullptr);
  Step(30);
  // After 30 frames without a gun there is still one message, so the option remembers that it has
  // reported the loss.
  EXPECT_EQ(log.Count("ないよ"), 1);
  // Linking a gun again clears that memory, which is why the second loss is reported anew.
  option->SetScript(Gun(0));
  option->SetScript(nullptr);
  Step(5);
  EXPECT_EQ(log.Count("ないよ"), 2) << "linked and lost again: said once more";
}

TEST_F(PlayerOptionTest, TheOptionsAccessorsReadAndPlaceItsShip) {
  StartStage({5, 5, 5});
  auto* option = Child(2)->GetComponent<game::PlayerOption>();
  option->SetPosition(1, 0, 3);
  EXPECT_EQ(option->GetPosition(), Vector3(1, 0, 3));
  EXPECT_EQ(option->GetScript(), Gun(0));
}

TEST_F(PlayerOptionTest, OptionsFollowTheNewLeadAfterAFormationChange) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_FORMATION);
  FinishFormationChange();
  // Ship 1 leads now, so the old lead, ship 0, has become an option and must follow Gun(1) just as
  // ship 2 does.
  for (int ship : {0, 2}) {
    auto* option = Child(ship)->GetComponent<game::PlayerOption>();
    EXPECT_TRUE(option->enabled());
    EXPECT_EQ(option->GetScript(), Gun(1));
  }
  EXPECT_FALSE(Child(1)->GetComponent<game::PlayerOption>()->enabled());
  EXPECT_GT(NewBullets(60).size(), 0u);
}

}  // namespace
