/*
 * Checks GUI drawing without looking at a screen: each test opens a pass, issues draw calls and
 * inspects the list of GuiQuad that EndPass returns. GUI keeps its state in statics, so the
 * fixture resets it around each test, and BeginPass has to precede the draw calls for them to be
 * recorded. Depth, tint and skin set through GUI apply to the calls that follow, and the order and
 * fields of the returned quads show their effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A GUI pass as the frame loop runs it, for one behaviour's OnGUI.
class GuiPass : public ::testing::Test {
 protected:
  // Reset clears what an earlier test left in the static GUI state. BeforeCall comes last because
  // it starts one behaviour's turn inside the open pass, with white tint, depth 0 and no skin.
  void SetUp() override {
    GUI::Reset();
    GUI::BeginPass();
    GUI::BeforeCall();
  }
  void TearDown() override { GUI::Reset(); }

  // The textures serve as identities: tests compare their addresses in the quads, so size and
  // content do not matter.
  Texture a_{1, 1, "a"}, b_{1, 1, "b"}, c_{1, 1, "c"}, d_{1, 1, "d"}, e_{1, 1, "e"};
};

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5);
  EXPECT_NEAR(actual.g, expected.g, 1e-5);
  EXPECT_NEAR(actual.b, expected.b, 1e-5);
  EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

TEST_F(GuiPass, HigherDepthIsDrawnFirstAndCallOrderHoldsWithinADepth) {
  // Sorted from the highest depth down this gives 5 (b_, d_), 0 (a_, e_) and -3 (c_). The two
  // pairs that share a depth catch a sort that is not stable.
  const std::pair<int, const Texture*> calls[] = {{0, &a_}, {5, &b_}, {-3, &c_}, {5, &d_}, {0, &e_}};
  for (auto [depth, texture] : calls) {
    GUI::setDepth(depth);
    GUI::DrawTexture(Rect(0, 0, 1, 1), texture);
  }
  std::vector<GuiQuad> quads = GUI::EndPass();
  std::vector<const Texture*> order;
  for (const GuiQuad& q : quads) order.push_back(q.texture);
  EXPECT_EQ(order, (std::vector<const Texture*>{&b_, &d_, &a_, &e_, &c_}));
}

TEST_F(GuiPass, DepthIsTakenAtEachCallNotAtTheEnd) {
  GUI::setDepth(1);
  GUI::DrawTexture(Rect(0, 0, 1, 1), &a_);  // behind
  GUI::setDepth(-1);
  GUI::DrawTexture(Rect(0, 0, 1, 1), &b_);  // in front
  GUI::setDepth(1);
  std::vector<GuiQuad> quads = GUI::EndPass();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].texture, &a_);
  EXPECT_EQ(quads[1].texture, &b_);
}

TEST_F(GuiPass, BeforeCallResetsTintDepthAndSkinForTheNextBehaviour) {
  GUISkin skin;
  GUI::setColor(Color(1, 0, 0, 0.5f));
  GUI::setDepth(-10);
  GUI::setSkin(&skin);
  GUI::DrawTexture(Rect(0, 0, 1, 1), &a_);
  // The call falls in the middle of the pass: the quad already recorded for a_ has to keep its red
  // tint and depth -10, while b_ starts from the defaults.
  GUI::BeforeCall();
  EXPECT_EQ(GUI::color(), Color::White());
  EXPECT_EQ(GUI::depth(), 0);
  EXPECT_EQ(GUI::skin(), nullptr);
  GUI::DrawTexture(Rect(0, 0, 1, 1), &b_);
  std::vector<GuiQuad> quads = GUI::EndPass();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].texture, &b_);  // depth 0 is behind -10
  EXPECT_EQ(quads[0].color, Color::White());
  EXPECT_EQ(quads[1].color, Color(1, 0, 0, 0.5f));
}

TEST_F(GuiPass, DrawTextureWithTexCoordsPassesRectTextureAndUvThrough) {
  GUI::setColor(Color(0.25f, 0.5f, 0.75f, 1));
  GUI::DrawTextureWithTexCoords(Rect(10, 20, 30, 40), &a_, Rect(0.25f, 0.5f, 0.125f, 0.5f));
  GUI::DrawTexture(Rect(1, 2, 3, 4), &b_);
  std::vector<GuiQuad> quads = GUI::EndPass();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].rect, Rect(10, 20, 30, 40));
  EXPECT_EQ(quads[0].texture, &a_);
  EXPECT_EQ(quads[0].uv, Rect(0.25f, 0.5f, 0.125f, 0.5f));
  EXPECT_EQ(quads[0].color, Color(0.25f, 0.5f, 0.75f, 1));
  // Plain DrawTexture covers the whole texture, which is the unit rect in uv space.
  EXPECT_EQ(quads[1].uv, Rect(0, 0, 1, 1));
}

TEST_F(GuiPass, TintMultipliesStyleColours) {
  const Color tint(0.5f, 1, 0.5f, 0.5f);
  GUI::setColor(tint);
  GUIStyle style;
  style.textColor = Color(1, 0.5f, 0, 1);
  style.background = std::make_shared<Texture>(2, 2, "bg");
  style.backgroundColor = Color(0.5f, 0.5f, 1, 0.5f);
  GUI::Box(Rect(0, 0, 200, 60), "Hi", style);
  std::vector<GuiQuad> quads = GUI::EndPass();
  ASSERT_GE(quads.size(), 3u);  // background, 'H', 'i'
  EXPECT_EQ(quads[0].texture, style.background.get());
  EXPECT_EQ(quads[0].rect, Rect(0, 0, 200, 60));  // stretched over the box
  // Channel by channel, tint times backgroundColor: 0.5*0.5, 1*0.5, 0.5*1, 0.5*0.5. The text
  // colour below goes the same way: (1, 0.5, 0, 1) becomes (0.5, 0.5, 0, 0.5).
  ExpectColor(quads[0].color, Color(0.25f, 0.5f, 0.5f, 0.25f));
  for (size_t i = 1; i < quads.size(); ++i) ExpectColor(quads[i].color, Color(0.5f, 0.5f, 0, 0.5f));
}

TEST_F(GuiPass, BoxWithoutBackgroundIsATranslucentNavyPanelWithALightFrame) {
  GUI::setColor(Color(1, 1, 1, 0.5f));
  // The text is empty so that only panel quads come back. They have no texture, just a colour.
  GUI::Box(Rect(10, 10, 100, 50), "");
  std::vector<GuiQuad> quads = GUI::EndPass();
  ASSERT_EQ(quads.size(), 5u);  // fill and four frame edges
  const GuiQuad& fill = quads[0];
  EXPECT_EQ(fill.rect, Rect(10, 10, 100, 50));
  EXPECT_EQ(fill.texture, nullptr);
  EXPECT_LT(fill.color.r, 0.2f);
  EXPECT_GT(fill.color.b, fill.color.r);
  EXPECT_LT(fill.color.a, 0.5f);  // translucent, and the tint's alpha is applied
  for (size_t i = 1; i < quads.size(); ++i) {
    const GuiQuad& edge = quads[i];
    // The sum is out of 3 and leaves alpha out. The tint here is white apart from its alpha, so it
    // does not darken the edges.
    EXPECT_GT(edge.color.r + edge.color.g + edge.color.b, 2.0f);   // light
    EXPECT_LE(std::min(edge.rect.width, edge.rect.height), 2.0f);  // thin
    EXPECT_GE(edge.rect.x, 10.0f);
    EXPECT_GE(edge.rect.y, 10.0f);
    // The frame has to stay within the box: 10 + 100 on the right and 10 + 50 at the bottom.
    EXPECT_LE(edge.rect.xMax(), 110.0f);
    EXPECT_LE(edge.rect.yMax(), 60.0f);
  }
}

TEST_F(GuiPass, LabelAndBoxUseTheSkinStyles) {
  GUISkin skin;
  skin.label.textColor = Color(0, 1, 0, 1);
  skin.box.background = std::make_shared<Texture>(1, 1, "skinbox");
  GUI::setSkin(&skin);
  GUI::Label(Rect(0, 0, 100, 30), "A");
  GUI::Box(Rect(0, 40, 100, 30), "");
  std::vector<GuiQuad> quads = GUI::EndPass();
  // One glyph for the label and one background for the box. A box with a background texture gets
  // no frame edges, and its empty text adds nothing.
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].color, Color(0, 1, 0, 1));
  EXPECT_EQ(quads[1].texture, skin.box.background.get());
}

TEST(GuiSkinTest, FindsStylesByName) {
  GUISkin skin;
  GUIStyle big;
  big.name = "big";
  big.fontSize = 40;
  skin.AddStyle(big);
  big.fontSize = 48;
  // The local style is reused with another size, so a lookup that yields 48 shows that the second
  // entry won over the first.
  skin.AddStyle(big);  // same name replaces
  ASSERT_NE(skin.FindStyle("big"), nullptr);
  EXPECT_EQ(skin.FindStyle("big")->fontSize, 48);
  EXPECT_EQ(skin.FindStyle("small"), nullptr);
}

// Uses no fixture because the first two calls need a state in which no pass is open, so it resets
// GUI itself at both ends.
TEST(GuiMisuseTest, BadCallsDrawNothingAndAreLoggedOnce) {
  GUI::Reset();
  LogRecorder log;
  Texture t(1, 1);
  GUI::DrawTexture(Rect(0, 0, 1, 1), &t);  // no pass open
  GUI::Label(Rect(0, 0, 10, 10), "x");
  GUI::BeginPass();
  const float nan = std::nanf("");
  // Three rounds show that repeats stay silent. "not finite" is still expected twice, once for
  // DrawTexture with the NaN rect and once for Label with the infinite one.
  for (int i = 0; i < 3; ++i) {
    GUI::DrawTexture(Rect(0, 0, 5, 5), nullptr);
    GUI::DrawTexture(Rect(nan, 0, 5, 5), &t);
    GUI::Label(Rect(0, 0, INFINITY, 5), "text");
  }
  EXPECT_TRUE(GUI::EndPass().empty());
  EXPECT_EQ(log.Count("outside OnGUI"), 2);  // once per kind of call
  EXPECT_EQ(log.Count("no texture"), 1);
  EXPECT_EQ(log.Count("not finite"), 2);
  GUI::Reset();
}

}  // namespace
}  // namespace engine
