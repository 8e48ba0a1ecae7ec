#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using PanelTest = UiFixture;

// Widgets tell themselves apart in the quads by their red channel.
UISprite* Tag(UISprite* s, int id) {
  s->color = Color(static_cast<float>(id) / 100.0f, 1, 1, 1);
  return s;
}
std::vector<int> Ids(const std::vector<GuiQuad>& quads) {
  std::vector<int> ids;
  for (const GuiQuad& q : quads) ids.push_back(static_cast<int>(std::lround(q.color.r * 100)));
  return ids;
}

TEST_F(PanelTest, WidgetsDrawByPanelThenDepthThenCreation) {
  Tag(MakeSprite("a", "button", panel, {0, 0}, 2), 1);
  Tag(MakeSprite("b", "button", panel, {0, 0}, -1), 2);
  Tag(MakeSprite("c", "button", panel, {0, 0}, 2), 3);
  Tag(MakeSprite("d", "button", panelTL, {60, -60}, -5), 4);
  Tag(MakeSprite("e", "button", panel, {0, 0}, 0), 5);
  panelTL->depth = 1;
  EXPECT_EQ(Ids(Quads()), (std::vector<int>{2, 5, 1, 3, 4}));

  // Equal panel depths: the panel made first is drawn first (behind).
  panelTL->depth = 0;
  EXPECT_EQ(Ids(Quads()), (std::vector<int>{2, 5, 1, 3, 4}));
  panel->depth = 3;
  EXPECT_EQ(Ids(Quads()), (std::vector<int>{4, 2, 5, 1, 3}));

  // A widget outside any panel is drawn before every panel, unclipped.
  GameObject* loose = GameObject::Create("loose");
  loose->layer = kGuiLayer;
  loose->transform().SetParent(&camera->transform(), false);
  auto* s = loose->AddComponent<UISprite>();
  s->setAtlas(atlas);
  s->setSpriteName("icon");
  s->depth = 99;
  Tag(s, 6);
  EXPECT_EQ(Ids(Quads()), (std::vector<int>{6, 4, 2, 5, 1, 3}));
}

TEST_F(PanelTest, UiCamerasDrawInDepthOrderEachOnlyTheLayersItCulls) {
  UICamera* scroll = MakeCamera("ScrollCamera", rootObject, kScrollMask, -1);
  Tag(MakeSprite("menu", "button", panel, {0, 0}), 1);
  Tag(MakeSprite("row", "button", panel, {0, 50}, 0, kScrollLayer), 2);
  EXPECT_EQ(Ids(Quads()), (std::vector<int>{2, 1}));

  scroll->camera()->depth = 5;
  EXPECT_EQ(Ids(Quads()), (std::vector<int>{1, 2}));

  // A camera that culls both layers draws both widgets again.
  camera->camera()->cullingMask = kGuiMask | kScrollMask;
  EXPECT_EQ(Ids(Quads()), (std::vector<int>{1, 2, 2}));

  scroll->camera()->setEnabled(false);
  camera->setEnabled(false);
  EXPECT_TRUE(Quads().empty());
}

// The panel sits at the screen centre (240, 400) and clips y to -50..50 in its own space: the
// screen rows 350..450 from the top.
class ClipTest : public UiFixture {
 protected:
  ClipTest() {
    panel->clipping = true;
    panel->clipRange = {0, 0, 0, 100};
  }
};

TEST_F(ClipTest, WidgetsPartlyOutsideAreCutWithTheirTextureRectangle) {
  // The plate (100 x 50) spans y 15..65; 15..50 stays, the lower 70 % of the picture.
  MakeSprite("row", "plate", panel, {0, 40});
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  ExpectRect(q[0].rect, {190, 350, 100, 35});
  ExpectRect(q[0].uv, {0.15625f, 0.609375f, 0.390625f, 0.2734375f}, kCutUvTolerance);

  // Fully inside: untouched. Fully outside: nothing.
  q.clear();
  panel->transform().setLocalPosition({0, 0, 0});
  GameObject::Find("row")->transform().setLocalPosition({0, 0, 0});
  q = Quads();
  ASSERT_EQ(q.size(), 1u);
  ExpectRect(q[0].rect, {190, 375, 100, 50});
  ExpectRect(q[0].uv, {0.15625f, 0.609375f, 0.390625f, 0.390625f}, 1e-6f);
  GameObject::Find("row")->transform().setLocalPosition({0, 80, 0});
  EXPECT_TRUE(Quads().empty());
}

TEST_F(ClipTest, AMirroredWidgetIsCutOnTheRightSideOfItsPicture) {
  // Clip x to -30..30 as well: the 100-wide plate loses 20 pixels on each side; mirrored, the
  // picture's right end shows at the screen's left.
  panel->clipRange = {0, 0, 60, 100};
  UISprite* s = MakeSprite("flip", "plate", panel, {-10, 0});
  s->transform().setLocalScale({-100, 50, 0});
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  ExpectRect(q[0].rect, {210, 375, 60, 50});
  // Screen x 210..270 of 180..280 (mirrored): picture u from 0.546875 - 0.3 x 0.390625 down.
  ExpectRect(q[0].uv, {0.546875f - 0.3f * 0.390625f, 0.609375f, -0.6f * 0.390625f, 0.390625f}, kCutUvTolerance);
}

TEST_F(ClipTest, ASizeOfZeroLeavesThatAxisUnclippedAndClippingOffLeavesAll) {
  MakeSprite("wide", "plate", panel, {200, 0});  // x 150..250 in the panel, on screen 390..490
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  ExpectRect(q[0].rect, {390, 375, 90, 50});  // cut only by the screen's right edge
  panel->clipping = false;
  GameObject::Find("wide")->transform().setLocalPosition({0, 300, 0});
  EXPECT_EQ(Quads().size(), 1u);
}

TEST_F(ClipTest, IsVisibleTellsWhetherAnyPartLiesInsideTheClipRange) {
  struct Case {
    float y;
    bool visible;
  } cases[] = {
      {0, true},     // inside
      {70, true},    // 45..95: 5 pixels inside
      {-74, true},   // -99..-49: 1 pixel inside
      {75, false},   // 50..100: touches the edge only
      {200, false},  // far outside
  };
  UISprite* s = MakeSprite("row", "plate", panel, {0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    s->transform().setLocalPosition({0, c.y, 0});
    EXPECT_EQ(panel->IsVisible(s), c.visible);
  }
  EXPECT_FALSE(panel->IsVisible(nullptr));
  panel->clipping = false;
  EXPECT_TRUE(panel->IsVisible(*s));
}

TEST_F(ClipTest, AWidgetAsksItsOwnPanelAndIsVisibleWithoutOne) {
  UISprite* row = MakeSprite("row", "plate", panel, {0, 200});
  EXPECT_FALSE(row->IsVisibleInPanel());
  row->transform().setLocalPosition({0, 0, 0});
  EXPECT_TRUE(row->IsVisibleInPanel());
  GameObject* loose = GameObject::Create("loose");
  auto* free = loose->AddComponent<UISprite>();
  loose->transform().setLocalPosition({0, 5000, 0});
  EXPECT_TRUE(free->IsVisibleInPanel()) << "nothing clips a widget outside any panel";
}

TEST_F(ClipTest, AScrolledPanelKeepsItsWindowWhenTheClipCentreMovesAgainstIt) {
  // The scrolling pattern: panel at (0, offset), clip centre (0, -offset).
  const float offset = 30;
  panel->transform().setLocalPosition({0, offset, 0});
  panel->clipRange = {0, -offset, 0, 100};
  UISprite* near = MakeSprite("near", "plate", panel, {0, 40});  // 45..95 on the parent: 5 inside
  UISprite* far = MakeSprite("far", "plate", panel, {0, 60});    // 65..115: outside
  EXPECT_TRUE(panel->IsVisible(near));
  EXPECT_FALSE(panel->IsVisible(far));
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  ExpectRect(q[0].rect, {190, 350, 100, 5});
}

TEST_F(ClipTest, ADisabledPanelDrawsNoneOfItsWidgets) {
  MakeSprite("row", "plate", panel, {0, 0});
  MakeSprite("corner", "button", panelTL, {20, -10});
  panel->setEnabled(false);
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  ExpectRect(q[0].rect, {0, 0, 40, 20});
}

}  // namespace
}  // namespace engine
