/*
 * Checks the credit scene's layout, its dragging and its way back to the title. Open() loads the
 * scene and waits out the fade, Drag() plays one finger gesture, and the results are read from the
 * screen's static members and the scroll panel. Two scroll values move together: scroll_offset_y
 * places the panel, and scroll_offset_work shifts the clip window a little. Their limits differ,
 * -10 to 500 and 0 to 510, and the first is kept from one visit to the next.
 */
#include "game/screens/pame_credit.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/core/Fade.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using engine::GameObject;
using Credit = game::pame_credit;

class CreditScreenTest : public testsupport::GameFixture {
 protected:
  // The scene "credit", its fade-in over.
  void Open() {
    LoadScene("credit");
    // Stops as soon as the fade ends and gives up after 30 frames, so a stuck fade cannot hang the
    // test.
    for (int i = 0; i < 30 && game::Fade::IsRun(); ++i) Step();
    Step();
  }
  // A finger put down at x 270, y 480 from the top and moved by these steps (pixels up the
  // screen), one a frame, then lifted.
  void Drag(std::initializer_list<float> steps) {
    // This y counts from the top edge, as the queued events do, so a move up the screen is
    // subtracted.
    float y = 480;
    engine::Input::QueueFingerDown(0, 270, y);
    // The touch needs a frame of its own before the first move. That frame arms the drag, which is
    // why all the later steps count in full.
    Step();
    for (float up : steps) {
      y -= up;
      engine::Input::QueueFingerMove(0, 270, y);
      Step();
    }
    engine::Input::QueueFingerUp(0, 270, y);
    Step(2);
  }
  static GameObject* ScrollPanel() { return GameObject::Find(Credit::SCROLL_PANEL_NAME); }
};

TEST_F(CreditScreenTest, TheEightPicturesStandInAColumnFromTheTopEdgeAt310) {
  Open();
  // The gaps are uneven: 310 to 250 leaves 60 for the first picture, while -40 to -320 leaves 280
  // for the fourth.
  const float tops[] = {310, 250, 150, -40, -320, -460, -620, -780};
  for (int i = 0; i < Credit::CREDIT_LINE_MAX; ++i) {
    SCOPED_TRACE(i);
    GameObject* line = Credit::line_spr[static_cast<size_t>(i)].Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name, Credit::line_name(i));
    EXPECT_EQ(line->transform().parent()->gameObject().name, Credit::SCROLL_PANEL_NAME);
    // The sprite's size is held in its local scale and its position is its middle, so the top edge
    // is y plus half the height.
    const engine::Vector3 at = line->transform().localPosition(), size = line->transform().localScale();
    EXPECT_FLOAT_EQ(Credit::line_top(i), tops[i]);
    EXPECT_NEAR(at.y + size.y / 2, tops[i], 0.01f);
    EXPECT_FLOAT_EQ(at.x, 0) << "centred";
    // Each picture ends before the next one begins.
    EXPECT_GT(size.y, 0);
    EXPECT_LE(size.y, Credit::LINE_SPACING[static_cast<size_t>(i)]);
  }
  // Both hang on panels other than the scroll panel, so they do not move with the column.
  EXPECT_EQ(Credit::title_spr.Get()->transform().parent()->gameObject().name, "Panel_TL");
  EXPECT_EQ(Credit::button_back.Get()->transform().parent()->gameObject().name, "Panel_TR");
  EXPECT_FLOAT_EQ(Credit::SCROLL_WINDOW_RECT_HEIGHT, 650);
}

TEST_F(CreditScreenTest, DraggingStopsAtBothLimitsAndTheWindowFollows) {
  Open();
  struct Case {
    std::initializer_list<float> steps;  // pixels up the screen per frame
    float offset, work;
  } cases[] = {
      {{40, 60}, 100, 100},            // the first held frame only arms the drag
      {{200, 200, 200}, 500, 510},     // 700 up: both stop at their limits
      {{-300, -300, -300}, -10, 0},    // 900 down: both stop at their other limits
      {{10, 10, 10, 10, 10}, 40, 50},  // from -10, 50 up
  };
  // The cases build on each other and their order matters. Both values are 100 after the first;
  // the differing limits then put them 10 apart, so the last 50 pixels give 40 and 50.
  for (const Case& c : cases) {
    Drag(c.steps);
    EXPECT_FLOAT_EQ(Credit::scroll_offset_y, c.offset);
    EXPECT_FLOAT_EQ(Credit::scroll_offset_work, c.work);
    ASSERT_NE(ScrollPanel(), nullptr);
    EXPECT_FLOAT_EQ(ScrollPanel()->transform().localPosition().y, c.offset);
    const engine::Vector4 clip = ScrollPanel()->GetComponent<engine::UIPanel>()->clipRange;
    // Taking the offset away cancels the panel's own movement, so the window nearly stays put on
    // the screen. At offset 500 and work 510 it is -12.75 - 500 = -512.75.
    EXPECT_FLOAT_EQ(clip.y, -0.025f * c.work - c.offset);
    EXPECT_FLOAT_EQ(clip.w, 650);
    EXPECT_FALSE(Credit::drag_flg) << "released";
  }
}

TEST_F(CreditScreenTest, TheScrollPositionOutlivesTheVisitAndTheBackButtonEndsIt) {
  Open();
  Drag({100, 100});
  ASSERT_FLOAT_EQ(Credit::scroll_offset_y, 200);
  ASSERT_TRUE(testsupport::TapOn(Credit::BACK_BUTTON_NAME, [this](int frames) { Step(frames); }));
  EXPECT_TRUE(Credit::exit_result());
  // The pictures vanish on the tap itself, while the scene is still the credits and the fade has
  // yet to run.
  EXPECT_FALSE(Credit::title_spr.Get()->activeSelf());
  EXPECT_FALSE(Credit::button_back.Get()->activeSelf());
  for (const auto& line : Credit::line_spr) EXPECT_FALSE(line.Get()->activeSelf());
  // The way back fades out first.
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "credit");
  for (int i = 0; i < 30 && engine::SceneManager::GetActiveSceneName() != "title"; ++i) Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "title");

  Open();
  EXPECT_FALSE(Credit::exit_result());
  EXPECT_FLOAT_EQ(Credit::scroll_offset_y, 200);
  EXPECT_FLOAT_EQ(ScrollPanel()->transform().localPosition().y, 200);
  // Exactly -200 shows that scroll_offset_work went back to 0 on opening while the offset was
  // kept. Had it stayed at 200, this would be -205.
  EXPECT_FLOAT_EQ(ScrollPanel()->GetComponent<engine::UIPanel>()->clipRange.y, -200);
}

}  // namespace
