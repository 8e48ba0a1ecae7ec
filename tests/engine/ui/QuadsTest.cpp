#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A 320 x 480 screen laid out at height 480: one UI unit is one pixel. Positions are given as the
// screens give them, measured inwards from the anchor, with the sprite's half size added.
class SmallScreenQuads : public UiFixture {
 protected:
  SmallScreenQuads() {
    Screen::SetSize(320, 480);
    root->manualHeight = 480;
  }
};

TEST_F(SmallScreenQuads, EveryShownWidgetBecomesAQuadInScreenPixelsFromTheTopLeft) {
  MakeSprite("tl", "button", panelTL, {10 + 20, -10 - 10});   // 10 in from the top-left corner
  MakeSprite("tr", "button", panelTR, {-10 - 20, -60 - 10});  // 10 left of and 60 below the corner
  MakeSprite("br", "plate", panelBR, {-5 - 50, 5 + 25});      // 5 in from the bottom-right corner
  MakeSprite("centre", "icon", panel, {0, 0});
  world.Step();
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 4u);
  // Panels are drawn in creation order: Panel, Panel_TL, Panel_TR, Panel_BR.
  ExpectRect(q[0].rect, {152, 232, 16, 16});
  ExpectRect(q[1].rect, {10, 10, 40, 20});
  ExpectRect(q[2].rect, {270, 60, 40, 20});
  ExpectRect(q[3].rect, {215, 425, 100, 50});
  for (const GuiQuad& quad : q) {
    ASSERT_NE(quad.texture, nullptr);
    EXPECT_EQ(quad.texture, atlas->texture());
    EXPECT_EQ(quad.color, Color::White());
  }
  ExpectRect(q[3].uv, {0.15625f, 0.609375f, 0.390625f, 0.390625f}, 1e-6f);
}

TEST_F(SmallScreenQuads, WidgetsHangingOverTheScreenEdgeAreCutToTheView) {
  MakeSprite("half_out", "button", panelTL, {-10, -10});  // x -30..10
  world.Step();
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  ExpectRect(q[0].rect, {0, 0, 10, 20});
  ExpectRect(q[0].uv, {0.75f * 0.15625f, 0.84375f, 0.25f * 0.15625f, 0.15625f}, kCutUvTolerance);
}

TEST_F(SmallScreenQuads, CollectingAppendsAndInactiveOrOffLayerWidgetsAddNothing) {
  MakeSprite("shown", "icon", panel, {0, 0});
  MakeSprite("hidden", "icon", panel, {0, 0})->gameObject().SetActive(false);
  MakeSprite("scroll_row", "icon", panel, {0, 0}, 0, kScrollLayer);
  world.Step();
  std::vector<GuiQuad> q(1);  // something already there stays first
  ui->CollectQuads(q);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].texture, nullptr);
  ExpectRect(q[1].rect, {152, 232, 16, 16});
}

}  // namespace
}  // namespace engine
