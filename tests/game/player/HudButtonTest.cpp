#include <gtest/gtest.h>

#include "game/core/PlayerData.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {
using namespace playertest;
using HUD = game::pame_interface;
using Mode = game::pame_interface::DISP_MODE;
using game::PlayerData;

constexpr int kButtonGroups[] = {Mode::INFO_BUTTON_F, Mode::INFO_BUTTON_C, Mode::INFO_BUTTON_CHARGE,
                                 Mode::INFO_BUTTON_B, Mode::INFO_BUTTON_P};

engine::Vector2 Centre(int mode) {
  const engine::Rect r = HUD::get_button_rect(mode);
  return engine::Vector2(r.x + r.width / 2, r.y + r.height / 2);
}

class HudButtonTest : public PlayerFixture {
 protected:
  static void SetConfig(int config) { PlayerData::GetInstance()->Set(PlayerData::DATA_KEY::CONFIG_PARAM, config); }
};

TEST_F(HudButtonTest, AButtonIsPressedWhenTheFingerLiftsOnIt) {
  SetConfig(PlayerData::CONFIG_DEFAULT_PARAM);
  StartStage({5, 5, 5});
  const engine::Vector2 at = Centre(Mode::INFO_BUTTON_C);
  FingerDown(at.x, at.y);
  Step(3);
  EXPECT_EQ(controller->GetState(), Controller::STATE::SHIP) << "touching down presses nothing";
  FingerUp(at.x, at.y);
  Step();
  EXPECT_EQ(controller->GetState(), Controller::STATE::ROBO);
  Step();
  EXPECT_TRUE(HUD::get_press_name().empty()) << "one press, one frame";
}

TEST_F(HudButtonTest, TheSecondFingerCanPressWhileTheFirstSteers) {
  SetConfig(PlayerData::CONFIG_DEFAULT_PARAM);
  StartStage({5, 0, 0});
  engine::Input::QueueFingerDown(0, 300, 600);
  Step();
  const engine::Vector2 at = Centre(Mode::INFO_BUTTON_CHARGE);
  engine::Input::QueueFingerDown(1, at.x, at.y);
  Step();
  engine::Input::QueueFingerUp(1, at.x, at.y);
  Step();
  EXPECT_TRUE(controller->IsChargeMode());
}

TEST_F(HudButtonTest, ButtonsSitOnTheSideTheSettingsAskFor) {
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "left");
    SetConfig(PlayerData::CONFIG_DEFAULT_PARAM | (right ? PlayerData::CONFIG_PAD_POSITION_MASK : 0));
    HUD::init();
    float lastY = -1;
    for (int mode : kButtonGroups) {
      const engine::Rect r = HUD::get_button_rect(mode);
      EXPECT_GT(r.width, 40.0f) << "a large tap target";
      if (right)
        EXPECT_GT(r.x, engine::Screen::width() / 2.0f);
      else
        EXPECT_LT(r.xMax(), engine::Screen::width() / 2.0f);
      EXPECT_GT(r.y, lastY) << "formation, union, charge, bomb, pause from the top";
      lastY = r.yMax();
    }
  }
  EXPECT_EQ(HUD::get_button_rect(Mode::INFO_SCORE), engine::Rect());
}

TEST_F(HudButtonTest, TheDisplaySettingHidesTheButtonsButNotTheBombGroup) {
  SetConfig(PlayerData::CONFIG_DEFAULT_PARAM & ~PlayerData::CONFIG_BUTTON_DISP_MASK);
  HUD::init();
  HUD::infomation_disp(Mode::INFO_ALL, true);
  for (int mode : kButtonGroups) EXPECT_EQ(HUD::is_button_visible(mode), mode == Mode::INFO_BUTTON_B) << mode;
  HUD::infomation_disp(Mode::INFO_BUTTON_C, true);
  EXPECT_FALSE(HUD::is_button_visible(Mode::INFO_BUTTON_C));
  HUD::infomation_disp(Mode::INFO_BOM, false);
  EXPECT_FALSE(HUD::is_button_visible(Mode::INFO_BUTTON_B));

  SetConfig(PlayerData::CONFIG_DEFAULT_PARAM);
  HUD::init();
  HUD::infomation_disp(Mode::INFO_BUTTON_F, false);
  EXPECT_FALSE(HUD::is_button_visible(Mode::INFO_BUTTON_F));
  EXPECT_TRUE(HUD::is_button_visible(Mode::INFO_BUTTON_P));
}

TEST_F(HudButtonTest, ShownButtonsAreDrawnAsBoxes) {
  SetConfig(PlayerData::CONFIG_DEFAULT_PARAM);
  StartStage({5, 5, 5});
  Step();
  auto boxesAt = [&](int mode) {
    const engine::Rect r = HUD::get_button_rect(mode);
    int count = 0;
    for (const engine::GuiQuad& quad : renderer->lastFrameQuads())
      if (quad.rect == r) ++count;
    return count;
  };
  EXPECT_GT(boxesAt(Mode::INFO_BUTTON_F), 0);
  EXPECT_EQ(boxesAt(Mode::INFO_BUTTON_B), 0) << "no bomb button in ship form";
}

TEST_F(HudButtonTest, TheBombCountIsKeptWithinRange) {
  HUD::update_bom_num(2);
  EXPECT_EQ(HUD::get_bom_num(), 2);
  HUD::update_bom_num(7);
  EXPECT_EQ(HUD::get_bom_num(), 3);
  HUD::update_bom_num(-1);
  EXPECT_EQ(HUD::get_bom_num(), 0);
  EXPECT_EQ(log.Count("bomb count"), 2);
  EXPECT_EQ(HUD::player_getDirection(), 0.0f);
}

}  // namespace
