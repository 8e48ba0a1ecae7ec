/*
 * Checks how the UI root scales its units to the screen and how anchors place objects on the edges
 * of the camera's view. Each test changes the screen size or a layout field, usually steps the
 * world so the layout takes it in, and compares positions in the root's UI units or drawn
 * rectangles in pixels. The fixture supplies the root, camera, anchored panels and log, on a 480 x
 * 800 screen unless a test sets another.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using AnchorTest = UiFixture;
using RootTest = UiFixture;

TEST_F(AnchorTest, AnchorsSitOnTheirSideOfTheViewOnEveryScreenSize) {
  using Side = UIAnchor::Side;
  // Points in UI units from the screen centre for a half width of w and a half height of 400
  // (the manual height 800 always spans the screen's height).
  struct Case {
    Side side;
    float x, y;  // in half widths and half heights
  } cases[] = {
      {Side::Center, 0, 0},       {Side::TopLeft, -1, 1}, {Side::Top, 0, 1},
      {Side::TopRight, 1, 1},     {Side::Left, -1, 0},    {Side::Right, 1, 0},
      {Side::BottomLeft, -1, -1}, {Side::Bottom, 0, -1},  {Side::BottomRight, 1, -1},
  };
  GameObject* g = GameObject::Create("probe");
  g->transform().SetParent(&camera->transform(), false);
  auto* anchor = g->AddComponent<UIAnchor>();
  // The half width is 400 x width / height, because the height is fixed at 800 units: 1080 x 1920
  // gives 400 x 0.5625 = 225, narrower than the 240 of the smaller 480 x 800 screen.
  struct ScreenSize {
    int width, height;
    float halfWidth;
  } screens[] = {{480, 800, 240}, {600, 800, 300}, {1080, 1920, 225}};
  for (const ScreenSize& screen : screens) {
    Screen::SetSize(screen.width, screen.height);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " side " << static_cast<int>(c.side));
      anchor->side = c.side;
      world.Step();
      // Anchors are placed in world space; going back through the root's transform undoes its
      // scale and position and gives UI units.
      ExpectVector(rootObject->transform().InverseTransformPoint(g->transform().position()),
                   {c.x * screen.halfWidth, c.y * 400, 0}, 0.05f);
    }
  }
}

TEST_F(AnchorTest, ARelativeOffsetMovesByAFractionOfTheViewAndCarriesThePanel) {
  UISprite* s = MakeSprite("corner", "button", panelTR, {-20, -10});
  // The anchor component sits on the panel's parent, so moving it moves the panel and its widgets.
  Transform& anchor = panelTR->transform().parent()->gameObject().transform();
  anchor.gameObject().GetComponent<UIAnchor>()->relativeOffset = {0.05f, 0};
  world.Step();
  // 0.05 of 480 pixels = 24 units to the right of the right edge.
  ExpectVector(rootObject->transform().InverseTransformPoint(anchor.position()), {264, 400, 0}, 0.05f);

  // Slid fully off (the screens' 1000 x 0.05): the widget is outside the view and draws nothing.
  anchor.gameObject().GetComponent<UIAnchor>()->relativeOffset = {50, 0};
  // No step comes between the new offset and this call, so collecting the quads must itself take
  // in the change.
  EXPECT_TRUE(Quads().empty());
  anchor.gameObject().GetComponent<UIAnchor>()->relativeOffset = {0, 0};
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  // The 40 x 20 sprite is centred 20 left of and 10 below the top right corner, at pixel (460,
  // 10), so its rectangle starts at (440, 0).
  ExpectRect(q[0].rect, {440, 0, 40, 20});
  EXPECT_EQ(s->gameObject().transform().parent(), &panelTR->transform());
}

// Two steps are run so that a message repeated each frame would be counted twice.
TEST_F(AnchorTest, AnAnchorWithoutAnyCameraStaysAndSaysSoOnce) {
  GameObject* g = GameObject::Create("stray");
  g->transform().setPosition({7, 8, 9});
  g->layer = 3;  // no UI camera draws it
  g->AddComponent<UIAnchor>()->side = UIAnchor::Side::TopRight;
  world.Step();
  world.Step();
  ExpectVector(g->transform().position(), {7, 8, 9});
  EXPECT_EQ(log.Count("'stray': no camera"), 1);
}

// The object is no child of the camera; only its layer links the two. Half of 480 x 800 gives the
// corner (-240, -400).
TEST_F(AnchorTest, AnAnchorOutsideTheCameraTreeUsesTheUiCameraThatDrawsItsLayer) {
  GameObject* g = GameObject::Create("outside");
  g->layer = kGuiLayer;
  g->AddComponent<UIAnchor>()->side = UIAnchor::Side::BottomLeft;
  world.Step();
  ExpectVector(rootObject->transform().InverseTransformPoint(g->transform().position()), {-240, -400, 0}, 0.05f);
}

// In manual mode the screen height has no effect on the result. In automatic mode it is clamped to
// the minimum and maximum: 1920 becomes 1536 and 240 becomes 320.
TEST_F(RootTest, ActiveHeightFollowsTheManualHeightOrTheClampedScreenHeight) {
  struct Case {
    int screenHeight;
    bool automatic;
    int manual, minimum, maximum;
    int expected;
  } cases[] = {
      {800, false, 800, 320, 1536, 800}, {1920, false, 800, 320, 1536, 800}, {1920, false, 946, 320, 1536, 946},
      {800, true, 800, 320, 1536, 800},  {1920, true, 800, 320, 1536, 1536}, {240, true, 800, 320, 1536, 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenHeight << (c.automatic ? " automatic" : " manual"));
    Screen::SetSize(c.screenHeight * 9 / 16, c.screenHeight);
    root->automatic = c.automatic;
    root->manualHeight = c.manual;
    root->minimumHeight = c.minimum;
    root->maximumHeight = c.maximum;
    world.Step();
    EXPECT_EQ(root->activeHeight(), c.expected);
    // The camera's half height stays at 1, so the view is 2 world units high, and this scale fits
    // exactly the active height into it. At 800 a UI unit is 0.0025 world units.
    EXPECT_NEAR(rootObject->transform().localScale().y, 2.0f / c.expected, 1e-7);
    // The adjustment is UI units per screen pixel: 1536 / 1920 = 0.8 in the clamped case.
    EXPECT_NEAR(root->pixelSizeAdjustment(), static_cast<float>(c.expected) / c.screenHeight, 1e-6);
    EXPECT_NEAR(camera->camera()->orthographicSize, 1.0f, 1e-6);
  }
  EXPECT_FALSE(log.Contains("UIRoot"));
}

TEST_F(RootTest, TheManualLayoutIsStretchedToTheRealScreen) {
  MakeSprite("middle", "button", panel, {20, 0});
  MakeSprite("corner", "button", panelBR, {-20, 10});
  Screen::SetSize(960, 1600);  // twice the reference: a UI unit is 2 pixels
  world.Step();
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 2u);
  ExpectRect(q[0].rect, {480 + 40 - 40, 800 - 20, 80, 40});
  // The centre is 20 units left of and 10 above the bottom right corner, which is 40 and 20 pixels
  // here: (920, 1580). Half of 80 x 40 off that gives (880, 1560).
  ExpectRect(q[1].rect, {960 - 80, 1600 - 40, 80, 40});
}

// A height of 0 cannot be used, as the root's scale is 2 divided by the height.
TEST_F(RootTest, ABadManualHeightIsLoggedOnceAndTheScreenHeightUsed) {
  root->manualHeight = 0;
  world.Step();
  world.Step();
  EXPECT_EQ(root->activeHeight(), 800);
  EXPECT_EQ(log.Count("manual height 0"), 1);
  root->automatic = true;
  // With the limits crossed the minimum wins: the 800 screen gives 900, not 100. The value is read
  // without a step, so it is worked out from the current fields.
  root->minimumHeight = 900;
  root->maximumHeight = 100;
  EXPECT_EQ(root->activeHeight(), 900);
}

}  // namespace
}  // namespace engine
