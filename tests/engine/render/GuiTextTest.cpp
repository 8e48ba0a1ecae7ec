/*
 * Checks text layout and glyph baking by drawing labels and examining the quads that come back,
 * one for each visible glyph. Label turns a string and a style into quads whose uv rects point
 * into atlas pages owned by a Font, so tests can compare positions with the rect and follow uv
 * back to the baked pixels. Fonts and the choice of font files are shared by the whole process:
 * tests that swap the files restore the defaults afterwards, and tests that count pages compare
 * with the count at their start.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/gui/Font.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Smallest box around a set of quads. It starts inside out, so the first Add replaces all four
// sides whatever the coordinates are.
struct Bounds {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  void Add(const Rect& r) {
    minX = std::min(minX, r.x);
    minY = std::min(minY, r.y);
    maxX = std::max(maxX, r.xMax());
    maxY = std::max(maxY, r.yMax());
  }
};

class GuiText : public ::testing::Test {
 protected:
  void SetUp() override {
    GUI::Reset();
    GUI::BeginPass();
    GUI::BeforeCall();
  }
  void TearDown() override { GUI::Reset(); }

  // Opens and closes a pass of its own, so a test can call it repeatedly and get only the quads of
  // that one label.
  static std::vector<GuiQuad> LabelQuads(Rect rect, const std::string& text, const GUIStyle& style) {
    GUI::BeginPass();
    GUI::Label(rect, text, style);
    return GUI::EndPass();
  }
  // Looks up the font by the style's own weight and size, so the height belongs to the face the
  // label is drawn with. Needs a font that loads, since the pointer is used directly.
  static float LineHeight(const GUIStyle& style) { return Font::Get(style.bold, style.fontSize)->lineHeight(); }
  // Alpha of the atlas texel under a uv position (origin bottom-left).
  static int AtlasAlpha(const Texture& page, float u, float v) {
    // A u of exactly 1 would give x = width, one past the last column; the clamp brings it back to
    // width - 1.
    int x = std::clamp(static_cast<int>(u * page.width()), 0, page.width() - 1);
    // Pixel rows count from the top while v counts from the bottom, hence the flip. On a page 256
    // high, v = 0.75 lands in row 64.
    int y = std::clamp(static_cast<int>((1.0f - v) * page.height()), 0, page.height() - 1);
    return static_cast<int>(std::lround(page.GetPixel(x, y).a * 255));
  }
};

struct AlignmentCase {
  TextAnchor anchor;
  int column;  // 0 left, 1 centre, 2 right
  int row;     // 0 upper, 1 middle, 2 lower
};

// Runs with the GuiText setup once for each AlignmentCase.
class GuiTextAlignment : public GuiText, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(GuiTextAlignment, GlyphsSitInsideTheRectOnTheAnchoredSide) {
  const Rect rect(100, 50, 300, 200);
  GUIStyle style;
  style.fontSize = 24;
  style.alignment = GetParam().anchor;
  std::vector<GuiQuad> quads = LabelQuads(rect, "Hello World", style);
  // "Hello World" has 11 characters and the space draws nothing.
  ASSERT_EQ(quads.size(), 10u);  // one per visible glyph
  Bounds b;
  for (const GuiQuad& q : quads) {
    b.Add(q.rect);
    EXPECT_NE(q.texture, nullptr);
  }
  EXPECT_GE(b.minX, rect.x);
  EXPECT_LE(b.maxX, rect.xMax());
  EXPECT_GE(b.minY, rect.y);
  EXPECT_LE(b.maxY, rect.yMax());

  const float slack = 4;  // glyph side bearings
  const float line = LineHeight(style);
  switch (GetParam().column) {
    case 0:
      EXPECT_LT(b.minX - rect.x, slack);
      break;
    case 1:
      EXPECT_NEAR((b.minX + b.maxX) / 2, rect.x + rect.width / 2, slack);
      break;
    case 2:
      EXPECT_LT(rect.xMax() - b.maxX, slack);
      break;
  }
  // y grows downwards, so the upper row is measured from rect.y and the lower one from yMax. The
  // tolerance scales with the line height because letters do not fill their line from top to
  // bottom.
  switch (GetParam().row) {
    case 0:
      EXPECT_LT(b.minY - rect.y, line * 0.5f);
      break;
    case 1:
      EXPECT_NEAR((b.minY + b.maxY) / 2, rect.y + rect.height / 2, line * 0.25f);
      break;
    case 2:
      EXPECT_LT(rect.yMax() - b.maxY, line * 0.5f);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllAnchors, GuiTextAlignment,
    ::testing::Values(AlignmentCase{TextAnchor::UpperLeft, 0, 0}, AlignmentCase{TextAnchor::UpperCenter, 1, 0},
                      AlignmentCase{TextAnchor::UpperRight, 2, 0}, AlignmentCase{TextAnchor::MiddleLeft, 0, 1},
                      AlignmentCase{TextAnchor::MiddleCenter, 1, 1}, AlignmentCase{TextAnchor::MiddleRight, 2, 1},
                      AlignmentCase{TextAnchor::LowerLeft, 0, 2}, AlignmentCase{TextAnchor::LowerCenter, 1, 2},
                      AlignmentCase{TextAnchor::LowerRight, 2, 2}));

TEST_F(GuiText, GlyphQuadsPointAtTheirBakedGlyphUpright) {
  GUIStyle style;
  style.fontSize = 40;
  std::vector<GuiQuad> quads = LabelQuads(Rect(0, 0, 200, 100), "T", style);
  ASSERT_EQ(quads.size(), 1u);
  const GuiQuad& t = quads[0];
  const Texture& page = *t.texture;
  EXPECT_TRUE(page.filterNearest);
  // The quad is as large on screen as its glyph is in the atlas, in whole pixels. Together with
  // nearest filtering this maps each texel to one pixel and keeps text sharp.
  EXPECT_EQ(t.rect.width, std::round(t.uv.width * page.width()));
  EXPECT_EQ(t.rect.height, std::round(t.uv.height * page.height()));
  // The top of a 'T' is its bar, full width; its bottom is the stem alone. uv runs from the
  // bottom, so the top of the glyph is at uv.y + height.
  const float topV = t.uv.y + t.uv.height * 0.92f;
  const float bottomV = t.uv.y + t.uv.height * 0.05f;
  const float leftU = t.uv.x + t.uv.width * 0.1f, rightU = t.uv.x + t.uv.width * 0.9f;
  const float midU = t.uv.x + t.uv.width * 0.5f;
  EXPECT_GT(AtlasAlpha(page, leftU, topV), 128);
  EXPECT_GT(AtlasAlpha(page, rightU, topV), 128);
  // If the glyph were upside down, the bar would be sampled here and the alpha would not be 0.
  EXPECT_EQ(AtlasAlpha(page, leftU, bottomV), 0);
  EXPECT_GT(AtlasAlpha(page, midU, bottomV), 128);
}

TEST_F(GuiText, WordWrapKeepsLinesInsideTheWidth) {
  GUIStyle style;
  style.fontSize = 20;
  const Rect rect(10, 10, 150, 400);
  const std::string text = "the quick brown fox jumps over the lazy dog";
  style.wordWrap = false;
  Bounds unwrapped;
  // The same text and rect without wrapping must run past the right edge at 160, otherwise the
  // wrapped half of the test would have nothing to prove.
  for (const GuiQuad& q : LabelQuads(rect, text, style)) unwrapped.Add(q.rect);
  EXPECT_GT(unwrapped.maxX, rect.xMax());  // overflows on one line

  style.wordWrap = true;
  std::vector<GuiQuad> quads = LabelQuads(rect, text, style);
  // The sentence has 43 characters, 8 of them spaces.
  EXPECT_EQ(quads.size(), 35u);  // every letter still drawn, no spaces
  Bounds b;
  for (const GuiQuad& q : quads) b.Add(q.rect);
  // A line that starts with 'j' may reach a pixel left: that is the glyph's own overhang.
  const float bearing = 2;
  EXPECT_GE(b.minX, rect.x - bearing);
  EXPECT_LE(b.maxX, rect.xMax() + bearing);
  // Three lines of letters fit within three line heights, so a taller block needs a fourth line.
  EXPECT_GT(b.maxY - b.minY, 3 * LineHeight(style));  // at least four lines
}

TEST_F(GuiText, AWordWiderThanTheRectBreaksBetweenLetters) {
  GUIStyle style;
  style.fontSize = 20;
  style.wordWrap = true;
  const Rect rect(0, 0, 40, 400);
  // The text has no space to wrap at, so the only way to stay within 40 pixels is to split the
  // word. All 16 letters must survive the split.
  std::vector<GuiQuad> quads = LabelQuads(rect, "abcdefghijklmnop", style);
  EXPECT_EQ(quads.size(), 16u);
  Bounds b;
  for (const GuiQuad& q : quads) b.Add(q.rect);
  EXPECT_LE(b.maxX, rect.xMax());
}

TEST_F(GuiText, NewLinesStartNewLinesAndCalcSizeMeasuresThem) {
  GUIStyle style;
  style.fontSize = 16;
  const float line = LineHeight(style);
  Vector2 one = GUI::CalcSize("Score", style);
  Vector2 two = GUI::CalcSize("Score\nHigh Score", style);
  EXPECT_GT(one.x, 30.0f);
  EXPECT_FLOAT_EQ(one.y, line);
  EXPECT_FLOAT_EQ(two.y, 2 * line);
  EXPECT_GT(two.x, one.x);  // the longer second line
  EXPECT_EQ(GUI::CalcSize("", style).x, 0.0f);
  style.fontSize = 32;
  // Twice the font size gives about twice the width. The 3 pixels absorb per-glyph rounding, which
  // does not scale exactly.
  EXPECT_NEAR(GUI::CalcSize("Score", style).x, 2 * one.x, 3.0f);

  Bounds b;
  style.fontSize = 16;
  for (const GuiQuad& q : LabelQuads(Rect(0, 0, 500, 500), "Score\nHigh Score", style)) b.Add(q.rect);
  // What CalcSize measures has to agree with what Label draws: the right edge of the ink lies near
  // the measured width, short of it or past it by a few pixels at most.
  EXPECT_NEAR(b.maxX, two.x, 3.0f);
  EXPECT_GT(b.maxY, line);
}

TEST_F(GuiText, JapaneseTextIsBakedOnDemandFromTheJapaneseFace) {
  GUIStyle style;
  style.fontSize = 28;
  // "Score: スコア 日本語" - the kana and kanji are not in DejaVu.
  std::vector<GuiQuad> quads = LabelQuads(
      Rect(0, 0, 400, 60), "Score: \xE3\x82\xB9\xE3\x82\xB3\xE3\x82\xA2 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", style);
  // Six glyphs for "Score:", three kana and three kanji; the two spaces draw nothing. The Japanese
  // glyphs therefore start at index 6 and the kanji at index 9.
  ASSERT_EQ(quads.size(), 12u);
  for (size_t i = 6; i < quads.size(); ++i) {
    const GuiQuad& q = quads[i];
    ASSERT_NE(q.texture, nullptr);
    // A full-width character is about one em wide and tall.
    EXPECT_GT(q.rect.width, 28 * 0.5f);
    EXPECT_GT(q.rect.height, 28 * 0.5f);
    const float u = q.uv.x + q.uv.width / 2, v = q.uv.y + q.uv.height / 2;
    // Samples a 4 by 4 grid, 10% and 30% of the glyph's size either side of its centre. Strokes
    // are thin and may miss many of the points, so one covered sample is enough.
    int covered = 0;
    for (float du : {-0.3f, -0.1f, 0.1f, 0.3f})
      for (float dv : {-0.3f, -0.1f, 0.1f, 0.3f})
        covered += AtlasAlpha(*q.texture, u + du * q.uv.width, v + dv * q.uv.height) > 0;
    EXPECT_GT(covered, 0) << "glyph " << i << " is blank";
  }
  // Asked again, the same glyphs are reused rather than baked anew.
  std::vector<GuiQuad> again = LabelQuads(Rect(0, 0, 400, 60), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", style);
  ASSERT_EQ(again.size(), 3u);
  // The second label holds just the three kanji, so its first glyph corresponds to index 9 of the
  // first label. An equal uv means the same place in the atlas.
  EXPECT_EQ(again[0].uv, quads[9].uv);
}

TEST_F(GuiText, JapaneseWrapsBetweenCharactersButNotBeforeClosingMarks) {
  GUIStyle style;
  style.fontSize = 20;
  style.wordWrap = true;
  // "ゲームオーバー。" in a rect about three characters wide.
  const std::string text =
      "\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0\xE3\x82\xAA\xE3\x83\xBC\xE3\x83\x90\xE3\x83\xBC\xE3\x80\x82";
  const Rect rect(0, 0, 65, 400);
  std::vector<GuiQuad> quads = LabelQuads(rect, text, style);
  // Eight characters of three UTF-8 bytes each, so a quad's index equals its character's index in
  // the text.
  ASSERT_EQ(quads.size(), 8u);
  Bounds b;
  for (const GuiQuad& q : quads) b.Add(q.rect);
  EXPECT_GT(b.maxY, 2 * LineHeight(style));  // wrapped onto three lines or more
  // No line starts with the long-vowel mark (quads 1, 4, 6) or the full stop (7).
  auto lineStartX = quads[0].rect.x;
  // The first quad marks where ink begins on a line. A glyph more than 5 pixels to the right of
  // that has another character before it on its line.
  for (int i : {1, 4, 6, 7}) EXPECT_GT(quads[static_cast<size_t>(i)].rect.x, lineStartX + 5) << i;
}

TEST_F(GuiText, AFullAtlasPageStartsANewOneAndEarlierGlyphsStayPut) {
  Font* font = Font::Get(false, 12);  // a small page: few glyphs fill it
  ASSERT_NE(font, nullptr);
  // Fonts outlive a single test, so this size may already have pages; only growth is checked.
  const size_t pagesBefore = font->pageCount();
  // Held as a copy, as are the pixels below, so that baking more glyphs cannot change the values
  // compared later.
  const Font::Glyph first = font->GetGlyph(0x4E00);
  ASSERT_NE(first.page, nullptr);
  const std::vector<uint8_t> firstPagePixels = first.page->pixels();
  // Asks for 500 more distinct characters, enough to overflow the current page at this size.
  for (char32_t c = 0x4E01; c < 0x4E01 + 500; ++c) font->GetGlyph(c);
  EXPECT_GT(font->pageCount(), pagesBefore);
  const Font::Glyph& again = font->GetGlyph(0x4E00);
  EXPECT_EQ(again.page, first.page);
  EXPECT_EQ(again.uv, first.uv);
  // Later glyphs went beside it, not over it.
  const Texture& page = *first.page;
  const int x0 = static_cast<int>(std::lround(first.uv.x * page.width()));
  // uv.y is the glyph's bottom edge measured from the bottom of the page, so its top row counted
  // from the top is 1 - y - height, scaled to texels.
  const int y0 = static_cast<int>(std::lround((1 - first.uv.y - first.uv.height) * page.height()));
  for (int y = y0; y < y0 + first.height; ++y)
    for (int x = x0; x < x0 + first.width; ++x) {
      // Four bytes per texel with alpha last. On a page 256 wide, texel (3, 2) has its alpha at (2
      // * 256 + 3) * 4 + 3 = 2063.
      size_t i = (static_cast<size_t>(y) * page.width() + static_cast<size_t>(x)) * 4 + 3;
      ASSERT_EQ(page.pixels()[i], firstPagePixels[i]) << x << "," << y;
    }
}

TEST_F(GuiText, InvalidBytesDrawAReplacementGlyphAndTheRestOfTheText) {
  // The literal is split because B and C are hex digits: written in one piece, "\x80B" would be
  // read as a single longer escape.
  GUIStyle style;
  // A stray continuation byte, a bad lead byte and a sequence cut off at the end.
  std::vector<GuiQuad> quads = LabelQuads(Rect(0, 0, 400, 40),
                                          "A\x80"
                                          "B\xFF"
                                          "C\xE3\x82",
                                          style);
  // A, replacement, B, replacement, C, replacement. The two bytes of the cut-off sequence count as
  // one error, not two.
  ASSERT_EQ(quads.size(), 6u);
  // The font has to be the one the label used for the uv values to match, and a default GUIStyle
  // is bold.
  Font* font = Font::Get(true, style.fontSize);
  const Font::Glyph& replacement = font->GetGlyph(0xFFFD);
  for (size_t i : {1u, 3u, 5u}) EXPECT_EQ(quads[i].uv, replacement.uv);
  EXPECT_EQ(quads[0].uv, font->GetGlyph(U'A').uv);
  EXPECT_EQ(quads[4].uv, font->GetGlyph(U'C').uv);
}

TEST_F(GuiText, ControlCharactersAndSpacesDrawNothing) {
  GUIStyle style;
  EXPECT_TRUE(LabelQuads(Rect(0, 0, 100, 40), "  \t\r\x01\x7F", style).empty());
  // A Windows line ending breaks the line without drawing anything for the carriage return.
  EXPECT_EQ(LabelQuads(Rect(0, 0, 100, 40), "a\r\nb", style).size(), 2u);
}

TEST_F(GuiText, ExtremeFontSizesAreClampedNotFatal) {
  LogRecorder log;
  GUIStyle style;
  // Negative, zero, tiny and huge sizes must all still produce glyphs; a size beyond the upper
  // limit is also reported in the log.
  for (int size : {-5, 0, 1, 100000}) {
    style.fontSize = size;
    EXPECT_FALSE(LabelQuads(Rect(0, 0, 4000, 4000), "Wg", style).empty()) << size;
  }
  EXPECT_TRUE(log.Contains("too large"));
}

// Fonts are files on the machine; a missing one must cost one log line and no crash.
class MissingFonts : public GuiText {
 protected:
  // The file choice is process-wide, so the default Files go back in; otherwise the tests that run
  // afterwards would find no fonts.
  void TearDown() override {
    Font::SetFiles(Font::Files{});
    GuiText::TearDown();
  }
};

TEST_F(MissingFonts, NoFontFileAtAllDrawsNoTextAndLogsEachFileOnce) {
  Font::Files files;
  files.regular = "/nonexistent/regular.ttf";
  files.bold = "/nonexistent/bold.ttf";
  files.japanese = "/nonexistent/japanese.ttf";
  Font::SetFiles(files);
  LogRecorder log;
  GUIStyle style;
  // Each round goes through both Label and CalcSize, six uses in total, yet every file may be
  // reported just once. A failed load must therefore be remembered rather than retried.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(LabelQuads(Rect(0, 0, 100, 40), "Hello", style).empty());
    EXPECT_EQ(GUI::CalcSize("Hello", style), Vector2(0, 0));
  }
  // The style is bold, but the regular and Japanese files are reported too, because each missing
  // face leads on to the next one.
  EXPECT_EQ(log.Count("/nonexistent/regular.ttf"), 1);
  EXPECT_EQ(log.Count("/nonexistent/bold.ttf"), 1);
  EXPECT_EQ(log.Count("/nonexistent/japanese.ttf"), 1);
  // A box still draws its panel.
  GUI::BeginPass();
  GUI::Box(Rect(0, 0, 50, 50), "Hello");
  // The fill and four frame edges; the text adds no quad.
  EXPECT_EQ(GUI::EndPass().size(), 5u);
}

TEST_F(MissingFonts, MissingJapaneseFaceLeavesLatinTextAndMissingBoxes) {
  Font::Files files;
  // Only the Japanese path is replaced, so the Latin faces keep their default files.
  files.japanese = "/nonexistent/japanese.ttf";
  Font::SetFiles(files);
  LogRecorder log;
  GUIStyle style;
  std::vector<GuiQuad> quads = LabelQuads(Rect(0, 0, 300, 40), "OK \xE6\x97\xA5\xE6\x9C\xAC", style);
  // O, K and one box for each of the two kanji; the space draws nothing.
  EXPECT_EQ(quads.size(), 4u);
  EXPECT_EQ(log.Count("/nonexistent/japanese.ttf"), 1);
}

TEST_F(MissingFonts, AMissingBoldFaceFallsBackToRegular) {
  Font::Files files;
  files.bold = "/nonexistent/bold.ttf";
  Font::SetFiles(files);
  GUIStyle bold;
  GUIStyle regular;
  regular.bold = false;
  // Equal sizes show that the bold style was measured with the regular face.
  EXPECT_EQ(GUI::CalcSize("Fallback", bold), GUI::CalcSize("Fallback", regular));
  EXPECT_EQ(LabelQuads(Rect(0, 0, 300, 40), "Fallback", bold).size(), 8u);
}

TEST_F(MissingFonts, AFileThatIsNotAFontIsRejected) {
  // The process id keeps test processes running side by side from sharing, or deleting, each
  // other's file.
  const std::string notAFont = ::testing::TempDir() + "not-a-font-" + std::to_string(getpid()) + ".ttf";
  {
    std::ofstream out(notAFont, std::ios::binary);
    // The stream closes at the end of this block, which flushes the text to disk before the font
    // code opens the file.
    out << "this is plain text, long enough to be parsed as a font header";
  }
  Font::Files files;
  // All three faces name the same file, and the log line is still expected once: it is counted per
  // file, not per face.
  files.bold = files.regular = files.japanese = notAFont;
  Font::SetFiles(files);
  LogRecorder log;
  GUIStyle style;
  EXPECT_TRUE(LabelQuads(Rect(0, 0, 100, 40), "Hello", style).empty());
  EXPECT_EQ(log.Count("Not a font file: " + notAFont), 1);
  std::remove(notAFont.c_str());
}

}  // namespace
}  // namespace engine
