/*
 * Taps the HUD's buttons with simulated fingers on a stage that holds the real UI tree, and checks
 * what reaches the controller and the stage driver. SetUp registers that scene, StartWith stores
 * the settings before it starts the stage and shows the HUD, and Tap finds a button by name and
 * steps the frames of the touch. Press takes the scripted way in instead, and is used where the
 * button cannot be tapped.
 */
#include <gtest/gtest.h>

#include "content/UiRoot.h"
#include "engine/core/Screen.h"
#include "game/core/PlayerData.h"
#include "tests/game/player/PlayerTestSupport.h"
#include "tests/support/UiTap.h"

namespace {
using namespace playertest;
using HUD = game::pame_interface;
using game::PlayerData;

// The small stage with the stage's UI tree, so the HUD's buttons are real sprites to tap.
class HudButtonTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    engine::SceneManager::RegisterScene(kScene, [] {
      engine::GameObject::Create("Stage")->AddComponent<StageDriver>();
      content::PlayCamera::Build();
      content::PlayerObject::Build();
      content::BuildUiRoot();
    });
  }
  void StartWith(int config, std::array<int, 3> lives = {5, 5, 5}) {
    PlayerData::GetInstance()->Set(PlayerData::DATA_KEY::CONFIG_PARAM, config);
    StartStage(lives);
    HUD::infomation_disp(HUD::DISP_MODE::INFO_ALL, true);
    Step();  // the controller picks the buttons of its form
  }
  // The search includes inactive objects, and the test is on the whole hierarchy, so a button
  // under a switched-off parent counts as hidden. A missing object gives false too.
  static bool Shown(const char* name) {
    engine::GameObject* obj = engine::GameObject::FindIncludingInactive(name);
    return obj && obj->activeInHierarchy();
  }
  // A tap on a button; afterwards the frame the finger lifted in has run.
  bool Tap(const char* name, int finger = 0) {
    // True does not mean that a button reacted: a tap at the place of a hidden button also
    // succeeds, so tests check the effect separately.
    return testsupport::TapOn(
        name, [this](int frames) { Step(frames); }, finger);
  }
};

TEST_F(HudButtonTest, AButtonActsInTheFrameTheFingerLiftsOnIt) {
  StartWith(PlayerData::CONFIG_DEFAULT_PARAM);
  const std::optional<engine::Vector2> at = testsupport::ScreenPointOf(HUD::BUTTON_COMB);
  ASSERT_TRUE(at);
  // Screen points count y from the bottom and finger positions from the top, hence the flip: on a
  // screen 960 high, y 100 becomes 860.
  engine::Input::QueueFingerDown(0, at->x, engine::Screen::height() - at->y);
  Step(3);
  EXPECT_EQ(controller->GetState(), Controller::STATE::SHIP) << "touching down presses nothing";
  engine::Input::QueueFingerUp(0, at->x, engine::Screen::height() - at->y);
  Step();
  EXPECT_EQ(controller->GetState(), Controller::STATE::ROBO);
  EXPECT_EQ(Plays(game::MySound::SE_SELECT), 1);
}

TEST_F(HudButtonTest, TheSecondFingerCanPressWhileTheFirstSteers) {
  StartWith(PlayerData::CONFIG_DEFAULT_PARAM, {5, 0, 0});
  FingerDown(300, 600);
  Step();
  // Finger 0 stays down throughout, so the tap has to use finger 1.
  ASSERT_TRUE(Tap(HUD::BUTTON_CHARGE, 1));
  EXPECT_TRUE(controller->IsChargeMode());
}

TEST_F(HudButtonTest, TheFormDecidesWhichButtonsAreThere) {
  StartWith(PlayerData::CONFIG_DEFAULT_PARAM);
  EXPECT_TRUE(Shown(HUD::BUTTON_FORMATION));
  EXPECT_FALSE(Shown(HUD::BUTTON_BOM)) << "no bomb button in ship form";
  ASSERT_TRUE(Tap(HUD::BUTTON_BOM));  // where it would be: nothing happens
  // A button press that is read plays this sound, so zero shows that the tap was not taken.
  EXPECT_EQ(Plays(game::MySound::SE_SELECT), 0);

  ASSERT_TRUE(Tap(HUD::BUTTON_COMB));
  ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  // The tap's last frame changes the form. The buttons that go with it are expected one frame
  // later.
  Step();
  EXPECT_FALSE(Shown(HUD::BUTTON_FORMATION));
  EXPECT_TRUE(Shown(HUD::BUTTON_BOM));
  EXPECT_TRUE(Shown("icon_bom0")) << "the robot's bombs";
}

TEST_F(HudButtonTest, WithButtonsHiddenOnlyTheRobotsBombButtonCanBeTapped) {
  // Clears just the display bits and leaves the other default settings as they are.
  StartWith(PlayerData::CONFIG_DEFAULT_PARAM & ~PlayerData::CONFIG_BUTTON_DISP_MASK);
  for (const char* name : {HUD::BUTTON_FORMATION, HUD::BUTTON_COMB, HUD::BUTTON_CHARGE, HUD::BUTTON_PAUSE})
    EXPECT_FALSE(Shown(name)) << name;
  ASSERT_TRUE(Tap(HUD::BUTTON_COMB));
  EXPECT_EQ(controller->GetState(), Controller::STATE::SHIP);

  Press(HUD::BUTTON_COMB);  // a scripted press still reaches the controller
  ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  Step();
  EXPECT_TRUE(Shown(HUD::BUTTON_BOM));
}

TEST_F(HudButtonTest, ThePauseButtonIsReportedToTheStage) {
  StartWith(PlayerData::CONFIG_DEFAULT_PARAM);
  auto* driver = engine::GameObject::Find("Stage")->GetComponent<StageDriver>();
  ASSERT_TRUE(Tap(HUD::BUTTON_PAUSE));
  EXPECT_EQ(driver->pauseResults, 1);
  EXPECT_TRUE(HUD::is_pause());
}

TEST_F(HudButtonTest, ButtonsSitOnTheSideTheSettingsAskFor) {
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "left");
    // Sets the position bit for the right side. The left case relies on the default having it
    // clear.
    StartWith(PlayerData::CONFIG_DEFAULT_PARAM | (right ? PlayerData::CONFIG_PAD_POSITION_MASK : 0));
    const float half = engine::Screen::width() / 2.0f;
    for (const char* name : {HUD::BUTTON_FORMATION, HUD::BUTTON_COMB, HUD::BUTTON_CHARGE, HUD::BUTTON_PAUSE}) {
      const std::optional<engine::Vector2> at = testsupport::ScreenPointOf(name);
      ASSERT_TRUE(at) << name;
      EXPECT_EQ(at->x > half, right) << name;
    }
    // The button must also work on this side, not just be drawn there.
    ASSERT_TRUE(Tap(HUD::BUTTON_COMB));
    EXPECT_EQ(controller->GetState(), Controller::STATE::ROBO);
  }
}

}  // namespace
