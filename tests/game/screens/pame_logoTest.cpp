/*
 * Loads the start scene at several screen heights and checks the logo panel's scale and the logo's
 * placement, then checks that a new finger press is reported. The logo screen keeps its state in
 * static members, which the scene load sets up.
 */
#include "game/screens/pame_logo.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UISprite.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::GameObject;
using Logo = game::pame_logo;

using LogoScreenTest = testsupport::GameFixture;

TEST_F(LogoScreenTest, ThePanelScalesWithTheScreenHeightAndTheLogoSitsInItsMiddle) {
  const struct {
    int height;
    float scale;
  } cases[] = {{960, 1.0f}, {1024, 1.0f}, {1025, 1.3f}, {2047, 1.3f}, {2048, 2.0f}, {2560, 2.0f}};
  // The heights sit on both sides of each threshold: 1024 still gives 1.0 and 1025 gives 1.3,
  // while 2047 gives 1.3 and 2048 gives 2.0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    EXPECT_FLOAT_EQ(Logo::scale_for_height(c.height), c.scale);
    // The size is set before the load so that the scene is built for it.
    engine::Screen::SetSize(c.height * 9 / 16, c.height);
    LoadScene(content::kStartScene);
    EXPECT_FLOAT_EQ(Logo::SCREEN_SCALE, c.scale);
    GameObject* panel = GameObject::Find(Logo::PANEL_NAME);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().localScale(), engine::Vector3(c.scale, c.scale, c.scale));
    GameObject* logo = Logo::title_spr.Get();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->transform().parent(), &panel->transform());
    EXPECT_EQ(logo->transform().localPosition(), engine::Vector3(0, 0, 0));
    const engine::UIAtlas::Sprite* picture = Logo::m_atlas->GetSprite("title");
    ASSERT_NE(picture, nullptr);
    // The logo's own scale is its picture's size; the screen factor stays on the parent panel.
    EXPECT_FLOAT_EQ(logo->transform().localScale().x, picture->outer.width);
    EXPECT_FLOAT_EQ(logo->transform().localScale().y, picture->outer.height);
    EXPECT_FALSE(Logo::check_result());
  }
}

TEST_F(LogoScreenTest, APressIsReportedInTheFrameItGoesDown) {
  LoadScene(content::kStartScene);
  Logo::check_button();
  EXPECT_FALSE(Logo::check_result());
  engine::Input::QueueFingerDown(0, 100, 100);
  // The queued press takes effect with this step, and check_button must then run before the result
  // is read.
  Step();
  Logo::check_button();
  EXPECT_TRUE(Logo::check_result());
}

}  // namespace
