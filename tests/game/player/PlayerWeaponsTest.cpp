/*
 * Runs the real player in the small stage and judges its weapons by what appears in the world:
 * bullets counted by name and frame, sounds counted by clip, and the controller's charge and bomb
 * counters. Volleys steps the frames itself, so counting moves the game on, and calls made one
 * after another watch consecutive stretches of play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/player/PlayerGun.h"
#include "tests/game/player/PlayerTestSupport.h"
#include "tests/support/NewObjects.h"

namespace {

using testsupport::NewObjects;

using game::MySound;
using HUD = game::pame_interface;

// The guns on the real "Player", driven by its controller in a running stage.
class PlayerWeaponsTest : public playertest::PlayerFixture {
 protected:
  // Bullets of that name made in each of the next frames (frames without any left out).
  std::vector<std::pair<int, int>> Volleys(const std::string& name, int frames) {
    std::vector<std::pair<int, int>> volleys;
    uint64_t mark = 0;
    // Called for its effect on `mark` alone, so objects made earlier do not count towards frame 1.
    // The loop hands the same mark on, which puts a bullet in the frame that made it.
    NewObjects("", mark);
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      const int made = static_cast<int>(NewObjects(name, mark).size());
      if (made > 0) volleys.emplace_back(frame, made);
    }
    return volleys;
  }
};

TEST_F(PlayerWeaponsTest, LeadFiresOnItsOwnAndEachLivingOptionAddsABullet) {
  struct Case {
    std::array<int, 3> lives;
    int bullets;
  };
  // The lead fires two bullets and each living option adds one, so bullets - 2 is the number of
  // options.
  for (const Case& c : {Case{{5, 0, 0}, 2}, Case{{5, 5, 0}, 3}, Case{{5, 5, 5}, 4}}) {
    SCOPED_TRACE("options " + std::to_string(c.bullets - 2));
    StartStage(c.lives);
    audio->ClearEvents();
    const auto volleys = Volleys("Valcan(Clone)", 61);
    // With at most 13 frames between volleys, 61 frames hold at least four.
    ASSERT_GE(volleys.size(), 4u) << "no touch is needed to fire";
    for (size_t i = 0; i < volleys.size(); ++i) {
      EXPECT_EQ(volleys[i].second, c.bullets) << "volley " << i;
      if (i > 0) {
        const int gap = volleys[i].first - volleys[i - 1].first;
        EXPECT_TRUE(gap == 12 || gap == 13) << gap;
      }
    }
    EXPECT_EQ(Plays(MySound::SE_SHOT_VULCAN_MIN), static_cast<int>(volleys.size())) << "one sound for the whole volley";
  }
}

TEST_F(PlayerWeaponsTest, ChargeButtonSilencesTheMainShotAndTheOptions) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_CHARGE);
  ASSERT_TRUE(controller->IsChargeMode());
  EXPECT_TRUE(Gun(CHILD::MYSHIP_01)->IsChargeMode());
  EXPECT_LE(controller->GetChargePercent(), 3) << "charging from the press on";
  const auto bullets = Volleys("Valcan(Clone)", 40);
  EXPECT_TRUE(bullets.empty());
  EXPECT_GT(controller->GetChargePercent(), 80);
  // Charging went on through the frames above, so the shot is due within these ten. One entry
  // means one frame with shots, and its count says it was a single object.
  const auto charges = Volleys("ChargeShot(Clone)", 10);
  ASSERT_EQ(charges.size(), 1u);
  EXPECT_EQ(charges[0].second, 1);

  Press(HUD::BUTTON_CHARGE);
  EXPECT_EQ(controller->GetChargePercent(), -1);
  // 13 is the longest gap between volleys, so a window of this length is sure to hold one.
  EXPECT_EQ(Volleys("Valcan(Clone)", 13).size(), 1u) << "back to the main shot";
}

TEST_F(PlayerWeaponsTest, RobotBombIsNotSpentWhileItsSwingPlays) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_COMB);
  ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  Step(5);
  ASSERT_EQ(controller->GetBombNum(), Controller::BOMB_MAX);
  Press(HUD::BUTTON_BOM);
  EXPECT_EQ(controller->GetBombNum(), Controller::BOMB_MAX - 1);
  Press(HUD::BUTTON_BOM);
  EXPECT_EQ(controller->GetBombNum(), Controller::BOMB_MAX - 1) << "refused while \"ATTACK\" plays: nothing counted";
  // Gives the swing time to end, after which the next press is accepted again.
  Step(60);
  Press(HUD::BUTTON_BOM);
  EXPECT_EQ(controller->GetBombNum(), Controller::BOMB_MAX - 2);
}

TEST_F(PlayerWeaponsTest, RobotsFireTheirOwnMainShot) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_COMB);
  ASSERT_EQ(controller->GetMainType(), CHILD::ROBO_01);
  Step(2);
  uint64_t mark = 0;
  NewObjects("", mark);
  Step(30);
  int robotBullets = 0;
  for (const char* name : {"RoboValcan00(Clone)", "RoboValcan01(Clone)", "RoboValcan02(Clone)"}) {
    // NewObjects moves the mark it is given, so each name searches from a copy; sharing one mark
    // would skip bullets made before the previous search.
    uint64_t from = mark;
    robotBullets += static_cast<int>(NewObjects(name, from).size());
  }
  // Two rounds of 2 + 1 + 3 make 12; the lower bound leaves room for another volley inside the
  // window.
  EXPECT_GE(robotBullets, 12) << "six volleys of two, one and three bullets in half a second";
  EXPECT_TRUE(Volleys("Valcan(Clone)", 20).empty()) << "the ships are away, their guns silent";
}

}  // namespace
