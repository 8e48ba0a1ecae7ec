/*
 * Checks how a sprite widget takes its size and picture, when it is registered, and what quad it
 * yields. Widgets are built under the fixture's panel and read back through Quads(), which
 * collects into a new list on each call, so most changes are checked without a world step. One
 * unit is one pixel and the screen centre is (240, 400), so a 40 x 20 widget at the panel's origin
 * covers {220, 390, 40, 20}. Texture rectangles are fractions of the 256 x 128 atlas, with v
 * counted from the bottom.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using SpriteTest = UiFixture;

bool Registered(const UISprite* s) {
  const auto& all = UIRegistry::Sprites();
  return std::find(all.begin(), all.end(), s) != all.end();
}

// The first name set on an unsized widget writes the picture's size into x and y of the local
// scale. A scale already set by hand counts as sized and stays.
TEST_F(SpriteTest, AWidgetTakesItsPicturesSizeUntilSizedOtherwise) {
  UISprite* s = MakeSprite("caption", "button", panel, {0, 0});
  EXPECT_EQ(s->transform().localScale(), Vector3(40, 20, 1));
  EXPECT_FLOAT_EQ(s->width(), 40);
  EXPECT_FLOAT_EQ(s->height(), 20);

  // A later picture keeps the place and size, as a caption that swaps pictures wants.
  s->setSpriteName("plate");
  EXPECT_EQ(s->transform().localScale(), Vector3(40, 20, 1));

  // Sized by hand first, the first picture does not resize it.
  GameObject* g = GameObject::Create("gauge");
  g->transform().setLocalScale({100, 12, 0});
  auto* gauge = g->AddComponent<UISprite>();
  gauge->setAtlas(atlas);
  gauge->setSpriteName("button");
  EXPECT_EQ(g->transform().localScale(), Vector3(100, 12, 0));
}

TEST_F(SpriteTest, MakePixelPerfectRestoresThePictureSizeAndKeepsAMirrorImage) {
  UISprite* s = MakeSprite("plate", "plate", panel, {0, 0});
  s->setWidth(10);
  s->setHeight(7);
  EXPECT_EQ(s->transform().localScale(), Vector3(10, 7, 1));
  s->MakePixelPerfect();
  EXPECT_EQ(s->transform().localScale(), Vector3(100, 50, 1));

  // Only the sign of x survives: -3 becomes -100 for the 100-wide plate, and z stays 0.
  s->transform().setLocalScale({-3, 2, 0});
  s->MakePixelPerfect();
  EXPECT_EQ(s->transform().localScale(), Vector3(-100, 50, 0));
}

TEST_F(SpriteTest, ChangingTheNameAtRunTimeChangesThePicture) {
  UISprite* s = MakeSprite("digit", "button", panel, {0, 0});
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  ExpectRect(q[0].uv, {0, 0.84375f, 0.15625f, 0.15625f}, 1e-6f);

  s->setSpriteName("icon");
  q = Quads();
  ASSERT_EQ(q.size(), 1u);
  // The icon lies at (0, 64) and is 16 x 16, so v starts at 1 - 80 / 128 = 0.375.
  ExpectRect(q[0].uv, {0, 0.375f, 0.0625f, 0.125f}, 1e-6f);
  ExpectRect(q[0].rect, {220, 390, 40, 20});  // the size stays that of the first picture
}

TEST_F(SpriteTest, AnUnknownNameIsLoggedOnceAndDrawsNothing) {
  UISprite* s = MakeSprite("digit", "button", panel, {0, 0});
  s->setSpriteName("num_12");
  // Several steps and a collection all meet the bad name, yet the log may hold it once.
  for (int i = 0; i < 3; ++i) world.Step();
  EXPECT_TRUE(Quads().empty());
  EXPECT_EQ(log.Count("'num_12' is not in atlas 'test_atlas'"), 1);

  s->setSpriteName("button");
  EXPECT_EQ(Quads().size(), 1u);
  // A different unknown name earns its own line, even after a good name in between.
  s->setSpriteName("num_13");
  EXPECT_TRUE(Quads().empty());
  EXPECT_EQ(log.Count("'num_13'"), 1);

  UISprite* noAtlas = MakeSprite("blank", "button", panel, {0, 0});
  noAtlas->setAtlas(nullptr);
  Quads();
  Quads();
  EXPECT_EQ(log.Count("'blank': no atlas"), 1);
}

TEST_F(SpriteTest, ColourAndAlphaTintTheQuadAndAFullyTransparentWidgetAddsNone) {
  UISprite* s = MakeSprite("popup", "button", panel, {0, 0});
  s->color = Color(1, 0.5f, 0.25f, 1);
  // Has to follow the colour assignment, which would otherwise put alpha back to 1.
  s->setAlpha(0.6f);
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].color, Color(1, 0.5f, 0.25f, 0.6f));
  s->setAlpha(0);
  EXPECT_TRUE(Quads().empty());
}

TEST_F(SpriteTest, OnlyEnabledWidgetsOnActiveObjectsAreRegisteredAndDrawn) {
  UISprite* a = MakeSprite("a", "button", panel, {-100, 0});
  UISprite* b = MakeSprite("b", "button", panel, {100, 0});
  EXPECT_TRUE(Registered(a));
  EXPECT_EQ(Quads().size(), 2u);

  a->setEnabled(false);
  EXPECT_FALSE(Registered(a));
  EXPECT_EQ(Quads().size(), 1u);
  // Back on before b is hidden, so the next count of 1 is due to b alone.
  a->setEnabled(true);

  b->gameObject().SetActive(false);
  EXPECT_FALSE(Registered(b));
  EXPECT_EQ(Quads().size(), 1u);
  b->gameObject().SetActive(true);

  // Hiding the panel object hides everything under it.
  panel->gameObject().SetActive(false);
  EXPECT_TRUE(Quads().empty());
  panel->gameObject().SetActive(true);

  // Back in creation order, whatever order they came back in.
  ASSERT_EQ(UIRegistry::Sprites().size(), 2u);
  EXPECT_EQ(UIRegistry::Sprites()[0], a);
  EXPECT_EQ(UIRegistry::Sprites()[1], b);

  Destroy(&a->gameObject());
  world.Step();
  EXPECT_EQ(UIRegistry::Sprites().size(), 1u);
  EXPECT_EQ(Quads().size(), 1u);
}

TEST_F(SpriteTest, ANegativeScaleMirrorsThePicture) {
  UISprite* s = MakeSprite("bg_bottom", "button", panel, {0, 0});
  s->transform().setLocalScale({-40, 20, 0});
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  ExpectRect(q[0].rect, {220, 390, 40, 20});
  // The mirrored picture starts at its right edge, 40 / 256, and runs backwards, while the screen
  // rectangle keeps a positive width.
  ExpectRect(q[0].uv, {0.15625f, 0.84375f, -0.15625f, 0.15625f}, 1e-6f);

  s->transform().setLocalScale({40, -20, 0});
  q = Quads();
  ASSERT_EQ(q.size(), 1u);
  // Flipped upright, v starts at the top, 1, and runs down by 20 / 128.
  ExpectRect(q[0].uv, {0, 1, 0.15625f, -0.15625f}, 1e-6f);
}

TEST_F(SpriteTest, ScalingAParentScalesTheWidget) {
  MakeSprite("big", "button", panel, {10, 0});
  panel->transform().setLocalScale({2, 3, 1});
  std::vector<GuiQuad> q = Quads();
  ASSERT_EQ(q.size(), 1u);
  // Centre at 2 x 10 right of the screen centre, size 80 x 60.
  ExpectRect(q[0].rect, {240 + 20 - 40, 400 - 30, 80, 60});
}

}  // namespace
}  // namespace engine
