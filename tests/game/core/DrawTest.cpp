/*
 * Runs drawing calls of game::Draw inside one GUI pass and compares the quads that frame recorded:
 * their rectangles, texture coordinates, tint and texture. The font is a blank 4 by 4 texture
 * registered under the font's path before each DrawTest, so only coordinates and the texture
 * pointer matter, not pixels. Draw takes texture coordinates measured from the top, while the
 * recorded quads measure them from the bottom; EngineCell converts a glyph's column and row for
 * that comparison. The glyph lookup and the scroll offset are read back directly and need no
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "game/core/Draw.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

using game::Draw;

constexpr float kCellU = 1.0f / 14.0f;  // 0.071428575

// A glyph cell in the engine's bottom-left texture coordinates.
engine::Rect EngineCell(int column, int row) {
  // Rows count down from the top, so the cell's lower edge is one row further down: row 0 starts
  // at v 0.75, row 3 at v 0.
  return engine::Rect(column * kCellU, 1.0f - row * 0.25f - 0.25f, kCellU, 0.25f);
}

// The cell edges are multiples of 1/14, which a float cannot hold exactly, so the last bits may
// differ with the order of the arithmetic.
void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6f);
  EXPECT_NEAR(actual.y, expected.y, 1e-6f);
  EXPECT_NEAR(actual.width, expected.width, 1e-6f);
  EXPECT_NEAR(actual.height, expected.height, 1e-6f);
}

class DrawTest : public coretest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    font = RegisterTexture("True/Other/font");
  }
  // Kept so that a quad's texture can be compared by address.
  std::shared_ptr<engine::Texture> font;
};

struct GlyphCase {
  char32_t moji;
  int column;
  int row;
};

// Needs no game fixture: the lookup depends on the character alone.
class DrawGlyphTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(DrawGlyphTest, GlyphsMapToTheirCellInTheFourteenByFourGrid) {
  const GlyphCase& c = GetParam();
  const engine::Rect uv = Draw::GetFontUV(c.moji);
  // Still measured from the top here, so the row is not flipped as in EngineCell.
  ExpectRectNear(uv, engine::Rect(c.column * kCellU, c.row * 0.25f, kCellU, 0.25f));
}

// Letters run on from row 1 into row 2 regardless of case: 'z' is letter 25 counting from 0, and
// 25 - 14 gives column 11 of row 2. The colon, the blank and a character outside the sheet share
// column 11 of row 0.
INSTANTIATE_TEST_SUITE_P(Font, DrawGlyphTest,
                         ::testing::Values(GlyphCase{U'0', 0, 0}, GlyphCase{U'9', 9, 0}, GlyphCase{U'A', 0, 1},
                                           GlyphCase{U'B', 1, 1}, GlyphCase{U'b', 1, 1}, GlyphCase{U'N', 13, 1},
                                           GlyphCase{U'O', 0, 2}, GlyphCase{U'P', 1, 2}, GlyphCase{U'z', 11, 2},
                                           GlyphCase{U':', 11, 0}, GlyphCase{U' ', 11, 0},
                                           GlyphCase{U'\u3042', 11, 0}));

TEST_F(DrawTest, FontTextWithANumberDrawsOneCellPerCharacterThenTheDigits) {
  const auto quads = DrawInGuiPass([] { Draw::DrawFont(100, 50, "GCE: ", 7, 2); });

  // Five characters of text plus the number 7 written with length 2, as "07".
  ASSERT_EQ(quads.size(), 7u);
  const int columns[] = {6, 2, 4, 11, 11, 0, 7};
  const int rows[] = {1, 1, 1, 0, 0, 0, 0};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(quads[i].rect, engine::Rect(100 + 20.0f * i, 50, 20, 20)) << "cell " << i;
    EXPECT_EQ(quads[i].texture, font.get());
    ExpectRectNear(quads[i].uv, EngineCell(columns[i], rows[i]));
  }
}

// The expected digits from left to right. They serve as column numbers too, since digit d sits in
// column d of row 0.
struct DigitsCase {
  int number;
  int length;
  std::vector<int> digitColumns;
};

// DrawTest already brings in the test base class, so the parameter comes from the bare interface;
// TestWithParam would add that base a second time.
class DrawDigitsTest : public DrawTest, public ::testing::WithParamInterface<DigitsCase> {};

TEST_P(DrawDigitsTest, NumbersAreWrittenWithExactlyTheirLength) {
  const DigitsCase& c = GetParam();
  const auto quads = DrawInGuiPass([&] { Draw::DrawFont(0, 0, "X", c.number, c.length); });
  // The extra quad is the "X", which also shifts the digits by one index below.
  ASSERT_EQ(quads.size(), 1 + c.digitColumns.size());
  for (std::size_t i = 0; i < c.digitColumns.size(); ++i)
    ExpectRectNear(quads[i + 1].uv, EngineCell(c.digitColumns[i], 0));
}

// A number longer than its length keeps its low digits (123 at length 2 gives 23), a shorter one
// is padded with zeros, and length 0 writes no digits. At length 12 the places go beyond the ten
// digits of the largest int, where a power of ten no longer fits an int.
INSTANTIATE_TEST_SUITE_P(Font, DrawDigitsTest,
                         ::testing::Values(DigitsCase{7, 2, {0, 7}}, DigitsCase{123, 2, {2, 3}},
                                           DigitsCase{45, 4, {0, 0, 4, 5}}, DigitsCase{9, 0, {}},
                                           DigitsCase{2147483647, 12, {0, 0, 2, 1, 4, 7, 4, 8, 3, 6, 4, 7}}));

TEST_F(DrawTest, BadNumbersAreLoggedAndDrawnSafely) {
  // A negative number comes out as zeros: the last cell shows 0, not the 5.
  const auto negative = DrawInGuiPass([] { Draw::DrawFont(0, 0, "", -5, 2); });
  ASSERT_EQ(negative.size(), 2u);
  ExpectRectNear(negative[1].uv, EngineCell(0, 0));
  EXPECT_TRUE(log.Contains("negative number -5"));

  // The length is capped at 16 digits, so a wild value cannot flood the frame with quads.
  const auto huge = DrawInGuiPass([] { Draw::DrawFont(0, 0, "", 1, 1000000); });
  EXPECT_EQ(huge.size(), 16u);
}

TEST_F(DrawTest, MultiByteCharactersTakeOneCellEach) {
  const auto quads = DrawInGuiPass([] {
    // The literal is split before the B because B is a hex digit and would otherwise be read as
    // part of the escape. The three bytes after the A are one character; the final byte can never
    // occur in UTF-8 but still takes a cell.
    Draw::DrawFont(0, 0,
                   "A\xE3\x81\x82"
                   "B\xFF");
  });
  ASSERT_EQ(quads.size(), 4u);
  ExpectRectNear(quads[1].uv, EngineCell(11, 0));
  // The third cell starts at 2 * 20, so the three-byte character moved the text on by one cell,
  // not three.
  EXPECT_EQ(quads[2].rect.x, 40);
  ExpectRectNear(quads[2].uv, EngineCell(1, 1));
}

TEST_F(DrawTest, TextureCoordinatesFromTheTopAreFlippedForTheEngine) {
  const auto quads = DrawInGuiPass([this] {
    Draw::DrawTexCoords(1, 2, 3, 4, font.get(), 0.25f, 0.5f, 0.25f, 0.25f);
    Draw::DrawTexCoords(engine::Rect(5, 6, 7, 8), font.get(), engine::Rect(0, 0, 0.5f, 0.25f));
  });
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].rect, engine::Rect(1, 2, 3, 4));
  // The flip takes off the height as well: 1 - 0.5 - 0.25 = 0.25 here, and 1 - 0 - 0.25 = 0.75 for
  // the second quad.
  ExpectRectNear(quads[0].uv, engine::Rect(0.25f, 0.25f, 0.25f, 0.25f));
  ExpectRectNear(quads[1].uv, engine::Rect(0, 0.75f, 0.5f, 0.25f));
}

TEST_F(DrawTest, TheTintStaysUntilClearedAndTexColorRestoresWhite) {
  engine::Color afterTexColor;
  const auto quads = DrawInGuiPass([&] {
    Draw::SetColor(1, 0, 0, 1);
    Draw::DrawTexture(0, 0, 10, 10, font.get());
    Draw::DrawTexture(engine::Rect(0, 0, 10, 10), font.get());
    Draw::ClearColor();
    Draw::DrawTexColor(0, 0, 10, 10, font.get(), 0.25f);
    // Read inside the pass, straight after the call, so it is the tint DrawTexColor itself leaves
    // behind.
    afterTexColor = engine::GUI::color();
  });
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(quads[1].color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(quads[2].color, engine::Color(1, 1, 1, 0.25f));
  EXPECT_EQ(afterTexColor, engine::Color::White());
}

TEST_F(DrawTest, StyledTextNeedsASkinAndUsesItsNamedStyle) {
  const auto skipped = DrawInGuiPass([] { Draw::DrawText(0, 0, 100, 20, "hello", "Japan"); });
  EXPECT_TRUE(skipped.empty());
  ASSERT_EQ(log.Count("GUISkinが設定されていません"), 1);
  // The count above says nothing of the level, so the line is looked up again to check it was
  // logged as an error.
  for (const engine::LogLine& line : log.Lines())
    if (line.text == "GUISkinが設定されていません") {
      EXPECT_EQ(line.level, engine::LogLevel::Error);
    }

  auto skin = std::make_shared<engine::GUISkin>();
  engine::GUIStyle japan;
  japan.name = "Japan";
  skin->AddStyle(japan);
  Draw::SetGUISkin(skin);
  const engine::GUISkin* skinDuringDraw = nullptr;
  DrawInGuiPass([&] {
    Draw::DrawText(engine::Rect(0, 0, 100, 20), "hello", "Japan");
    // Read between the two calls, so it shows that drawing the text put the skin in place.
    skinDuringDraw = engine::GUI::skin();
    Draw::DrawText(0, 0, 100, 20, "hello", "Missing");
  });
  EXPECT_EQ(skinDuringDraw, skin.get());
  // Still the one message from the draw without a skin; a missing style is reported with a
  // different one.
  EXPECT_EQ(log.Count("GUISkinが設定されていません"), 1);
  EXPECT_TRUE(log.Contains("\"Missing\" is not in the skin"));
}

TEST_F(DrawTest, ScrollingMovesWithinOneScreenBeyondTheLimitOnlyWhenSwitchedOn) {
  Draw::scrollScreen(50, 0);
  EXPECT_EQ(Draw::getScrollPoint(), engine::Vector2(0, 0)) << "scrolling starts switched off";

  Draw::onScroll();
  Draw::scrollScreen(50, 10);
  EXPECT_EQ(Draw::getScrollPoint(), engine::Vector2(50, 10));
  // The offset is clamped on each axis to the range from the limit's origin to one screen beyond
  // it, here 0 to the screen size.
  Draw::scrollScreen(engine::Vector2(1000, 2000));
  EXPECT_EQ(Draw::getScrollPoint(), engine::Vector2(kScreenWidth, kScreenHeight));
  Draw::scrollScreen(-5000, -5000);
  EXPECT_EQ(Draw::getScrollPoint(), engine::Vector2(0, 0));

  Draw::scrollScreen(30, 30);
  // With the origin at (-100, -50) the x range becomes -100 to -100 + kScreenWidth; the size of 1
  // by 1 plays no part.
  Draw::SetScrollLimit(-100, -50, 1, 1);
  EXPECT_EQ(Draw::getScrollPoint(), engine::Vector2(0, 0)) << "a new limit starts from no offset";
  Draw::scrollScreen(-500, -500);
  EXPECT_EQ(Draw::getScrollPoint(), engine::Vector2(-100, -50));
  Draw::scrollScreen(2000, 2000);
  EXPECT_EQ(Draw::getScrollPoint(), engine::Vector2(-100 + kScreenWidth, -50 + kScreenHeight))
      << "the limit's own size is not used";

  Draw::SetScrollLimit(engine::Rect(0, 0, 0, 0));
  EXPECT_EQ(Draw::getScrollPoint(), engine::Vector2(-100 + kScreenWidth, -50 + kScreenHeight))
      << "setting the limit as a rectangle keeps the offset";

  // Switching off freezes the offset where it is rather than returning it to zero.
  Draw::offScroll();
  Draw::scrollScreen(-10, -10);
  EXPECT_EQ(Draw::getScrollPoint(), engine::Vector2(-100 + kScreenWidth, -50 + kScreenHeight));
}

TEST_F(DrawTest, AdjustingADrawPositionSubtractsTheScrollOffset) {
  Draw::onScroll();
  Draw::scrollScreen(40, 15);
  float x = 100, y = 100;
  // Both overloads change their arguments in place: 100 - 40 = 60 and 100 - 15 = 85. The rectangle
  // keeps its size.
  Draw::AjustDrawPosition(x, y, 10, 10);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 85);
  engine::Rect rect(0, 0, 30, 20);
  Draw::AjustDrawPosition(rect);
  EXPECT_EQ(rect, engine::Rect(-40, -15, 30, 20));
}

TEST_F(DrawTest, DebugRectGoesToTheLogOnly) {
  const auto quads = DrawInGuiPass([] { Draw::DrawDebugRect(1, 2.5f, 30, 40); });
  EXPECT_TRUE(quads.empty());
  EXPECT_TRUE(log.Contains("x: 1 y: 2.5 w: 30 h: 40"));
}

}  // namespace
