/*
 * Drives the atlas pipeline from its text format to drawn frames. Text is parsed into sprites and
 * layers, a builder packs the sprites and paints one picture for each of two languages, and loads
 * by path hand out the atlas and the English material over those pictures. The first tests use
 * short inline texts, while the later ones load the HUD's registered atlas, check its sizes
 * against the HUD's layout numbers and draw it offscreen. Registered paths, the resource cache and
 * the language override are shared by all tests in the process, so tests that register atlases use
 * paths of their own and clear the cache when done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/AtlasBuilder.h"
#include "content/AtlasData.h"
#include "content/Atlases.h"
#include "content/Layers.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gui/RenderSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/window/Window.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/PAMEUtilScalableUIRoot.h"
#include "game/screens/Pame_Lib.h"
#include "tests/support/GameFixture.h"

namespace content {
namespace {

using Language = AtlasData::Language;
using Kind = AtlasData::Layer::Kind;

// Where the previews of the atlas go, to be looked at by a person.
std::string PreviewPath(const std::string& file) {
  // An empty variable counts as unset. Only the variable's folder gets a slash added, since
  // gtest's temp folder already ends in one: "out" and "a.png" give "out/a.png".
  const char* dir = std::getenv("ORVANE_PREVIEW_DIR");
  return (dir && *dir ? std::string(dir) + "/" : ::testing::TempDir()) + file;
}

bool WriteTexture(const engine::Texture& t, const std::string& path) {
  return engine::WritePng(path, t.pixels(), t.width(), t.height());
}

// Ink means a pixel more than half opaque, so faint soft edges and thin tints do not count. The
// far edges are exclusive: a rectangle at x 2 of width 4 reads columns 2 to 5, and an empty one
// has no ink.
bool HasInk(const engine::Texture& t, const engine::Rect& r) {
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
      if (t.GetPixel(x, y).a > 0.5f) return true;
  return false;
}

// Reads the same rectangle from both pictures, so it only makes sense when they share a layout.
// Sizes are not compared here, and an empty rectangle counts as the same.
bool SamePixels(const engine::Texture& a, const engine::Texture& b, const engine::Rect& r) {
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
  return true;
}

// ------------------------------------------------------------------------------------ the data format

TEST(AtlasDataTest, ReadsSpritesStylesSeriesAndThePalette) {
  const AtlasData data = AtlasData::Parse(R"(
# a comment
atlas demo
width 512
color navy #0d1b36
color half #ff000080
style plate
  fill radius=4 color=$navy to=$navy@0.5
  frame inset=1 color=#ffffff width=2
sprite digit_{3..5} 20 30
  text text="{n}" size=24 weight=condensed
sprite label 120 40
  use plate
  text box=0,0,100,40 en="PAUSE" ja="ポーズ" align=right outline=$half outline_width=1.5 dy=-2
  circle cx=5 cy=6 r=3 ring=1
  poly points="0,0 10,0 5,8" color=none
  colony box=10,10,50,20 color=#9fb4c8 lights=#fff4c0
)",
                                          "demo.atlas");
  EXPECT_EQ(data.problems, 0);
  EXPECT_EQ(data.name, "demo");
  EXPECT_EQ(data.textureWidth, 512);
  // The series runs from 3 to 5 with both ends included, so it gives three sprites and label is
  // the fourth. In each of them {n} becomes the number, which is why the middle one's text is "4".
  ASSERT_EQ(data.sprites.size(), 4u);
  EXPECT_EQ(data.sprites[0].name, "digit_3");
  EXPECT_EQ(data.sprites[2].name, "digit_5");
  EXPECT_EQ(data.sprites[1].layers.at(0).en, "4");
  EXPECT_EQ(data.sprites[1].layers.at(0).weight, AtlasData::Weight::Condensed);
  EXPECT_FALSE(data.sprites[1].DiffersByLanguage());

  const AtlasData::Sprite* label = data.Find("label");
  ASSERT_NE(label, nullptr);
  // "use plate" is replaced by the style's own two layers, fill and frame, ahead of the four
  // written after it. The indexes below count on that order.
  ASSERT_EQ(label->layers.size(), 6u);
  const AtlasData::Layer& fill = label->layers[0];
  EXPECT_EQ(fill.kind, Kind::Fill);
  // The style gives no box, so its layers take the size of the sprite that uses them: the whole
  // 120 by 40 for the fill. The frame's inset of 1 takes a pixel off each side, leaving 118 by 38
  // at (1, 1).
  EXPECT_EQ(fill.box, engine::Rect(0, 0, 120, 40));
  EXPECT_NEAR(fill.color.b, 0x36 / 255.0f, 1e-6f);
  EXPECT_TRUE(fill.hasGradient);
  // The @0.5 after a palette name replaces the alpha only, so one named colour can serve as both
  // ends of a fade.
  EXPECT_FLOAT_EQ(fill.to.a, 0.5f);
  EXPECT_EQ(label->layers[1].box, engine::Rect(1, 1, 118, 38));
  const AtlasData::Layer& text = label->layers[2];
  EXPECT_EQ(text.en, "PAUSE");
  EXPECT_EQ(text.ja, "ポーズ");
  EXPECT_EQ(text.TextFor(Language::Japanese), "ポーズ");
  EXPECT_EQ(text.align, AtlasData::Align::Right);
  // With eight hex digits the last pair is the alpha: 80 is 128 of 255, about 0.502. It reaches
  // the outline through the palette name "half".
  EXPECT_NEAR(text.outline.a, 0x80 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(text.outlineWidth, 1.5f);
  EXPECT_FLOAT_EQ(text.dy, -2);
  EXPECT_TRUE(label->DiffersByLanguage());
  EXPECT_EQ(label->layers[3].kind, Kind::Circle);
  // A circle has no width setting of its own in this text; its ring thickness is what lands in the
  // shared width field.
  EXPECT_FLOAT_EQ(label->layers[3].width, 1);
  EXPECT_EQ(label->layers[4].points.size(), 3u);
  EXPECT_EQ(label->layers[4].color, engine::Color::Clear());
  EXPECT_EQ(label->layers[5].kind, Kind::Colony);
}

// One mistake must cost one problem and one log line, with no follow-on errors, and must leave the
// sprites around it in place. A new kind of mistake needs only a new row here, with topLevel
// telling where the line is legal to try.
TEST(AtlasDataTest, BadLinesAreLoggedWithTheirNumberAndTheRestIsKept) {
  struct Case {
    const char* line;
    const char* logged;
    bool topLevel;  // written before the sprites rather than among a sprite's layers
  } cases[] = {
      {"  blur radius=3", "unknown layer \"blur\"", false},
      {"  fill colour=#ffffff", "\"colour=#ffffff\" is not a setting of fill", false},
      {"  fill color=#ffff", "bad value for color", false},
      {"  fill color=$nowhere", "bad value for color", false},
      {"  fill color=#ffffff@2", "bad value for color", false},
      {"  fill box=1,2,3", "bad value for box", false},
      {"  fill box=0,0,0,10", "the layer's box is empty", false},
      {"  text text=\"open", "a quote is not closed", false},
      {"  text size=-4", "bad value for size", false},
      {"  text align=middle", "bad value for align", false},
      {"  poly points=\"0,0 4,4\"", "poly needs three points or more", false},
      {"  use nothing", "no style \"nothing\"", false},
      {"width 9", "width must be", true},
      {"color navy 0d1b36", "color needs a name", true},
      {"frame width=2", "\"frame\" outside a sprite or style", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The recorder is made anew for each case, so the count of one line below belongs to this bad
    // line alone.
    engine::LogRecorder log;
    const std::string sprites = "sprite first 10 10\n  fill color=#ffffff\nsprite second 4 4\n";
    const std::string text =
        c.topLevel ? c.line + std::string("\n") + sprites
                   : "sprite first 10 10\n" + std::string(c.line) + "\n  fill color=#ffffff\nsprite second 4 4\n";
    const AtlasData data = AtlasData::Parse(text, "t.atlas");
    EXPECT_EQ(data.problems, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string where = c.topLevel ? "t.atlas line 1: " : "t.atlas line 2: ";
    EXPECT_NE(log.Lines()[0].text.find(where + c.logged), std::string::npos) << log.Lines()[0].text;
    ASSERT_EQ(data.sprites.size(), 2u);
    // A good fill follows the bad line in every text, so an empty first sprite would mean that the
    // parser gave up on the sprite instead of on the line.
    EXPECT_FALSE(data.sprites[0].layers.empty());
  }
}

// Four sprites are refused: a zero width, a width over the limit, a series running backwards and a
// second use of a name. The fill under the refused "zero" adds no problem of its own, or the count
// would be five. Of the two called "twice" the first stays, hence the width of 4.
TEST(AtlasDataTest, BadSpritesAreSkippedWithTheirLayers) {
  engine::LogRecorder log;
  const AtlasData data = AtlasData::Parse(
      "sprite zero 0 10\n  fill color=#ffffff\n"
      "sprite huge 4096 10\n"
      "sprite row_{5..2} 4 4\n"
      "sprite twice 4 4\nsprite twice 8 8\n"
      "sprite kept 4 4\n",
      "t.atlas");
  EXPECT_EQ(data.problems, 4);
  EXPECT_TRUE(log.Contains("t.atlas line 1: sprite size must be"));
  EXPECT_TRUE(log.Contains("t.atlas line 4: bad series {5..2}"));
  EXPECT_TRUE(log.Contains("t.atlas line 6: sprite \"twice\" is already defined"));
  ASSERT_EQ(data.sprites.size(), 2u);
  EXPECT_EQ(data.sprites[0].width, 4);
  EXPECT_EQ(data.sprites[1].name, "kept");
}

TEST(AtlasDataTest, TheFileInTheTreeReadsCleanlyPastItsIncludeMarks) {
  engine::LogRecorder log;
  const AtlasData data = AtlasData::Load("content/atlas/gameinfo.atlas");
  EXPECT_EQ(data.problems, 0);
  // The text after << is evaluated only when the check fails, so Lines()[0] is not touched while
  // the list is empty.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
  EXPECT_EQ(data.name, "gameinfo");
  EXPECT_NE(data.Find("telop_ready"), nullptr);

  // A missing file gives empty data and a log line, not a failure. It is loaded last because it
  // writes to the same recorder that had to be empty above.
  const AtlasData missing = AtlasData::Load("content/atlas/no_such.atlas");
  EXPECT_TRUE(missing.sprites.empty());
  EXPECT_TRUE(log.Contains("Atlas data file missing or unreadable: content/atlas/no_such.atlas"));
}

// ------------------------------------------------------------------------------------ building

TEST(AtlasBuilderTest, EverySpriteGetsItsOwnRectangleInsideThePicture) {
  // Widths run from 5 to 40 and heights from 3 to 36 in differing steps, so the packer meets
  // uneven rows; sprite 5, for one, is 40 by 14.
  std::string text = "width 128\n";
  for (int i = 0; i < 20; ++i)
    text += "sprite s" + std::to_string(i) + " " + std::to_string(5 + 7 * (i % 6)) + " " +
            std::to_string(3 + 11 * (i % 4)) + "\n  fill color=#ffffff\n";
  // At 126 it would fit the 128 pixels by itself, but not with a border on both sides. It is
  // written last so that leaving it out does not shift the sprites before it.
  text += "sprite too_wide 126 4\n";
  engine::LogRecorder log;
  AtlasBuilder builder(AtlasData::Parse(text, "t.atlas"));
  builder.Build();
  EXPECT_TRUE(log.Contains("sprite \"too_wide\" is wider than the picture (128 pixels); left out"));
  const engine::Texture& picture = builder.picture(Language::Japanese);
  EXPECT_EQ(picture.width(), 128);
  EXPECT_EQ(picture.height() % 4, 0);
  ASSERT_EQ(builder.sprites().size(), 20u);
  const float border = AtlasBuilder::kBorder;
  for (size_t i = 0; i < builder.sprites().size(); ++i) {
    const engine::Rect& a = builder.sprites()[i].outer;
    SCOPED_TRACE(builder.sprites()[i].name);
    // The same index serves the packed list and the parsed list because the one sprite left out
    // came last. Were a skipped sprite to stand earlier in the text, the two would have to be
    // matched by name.
    EXPECT_EQ(a.width, static_cast<float>(builder.data().sprites[i].width));
    EXPECT_EQ(a.height, static_cast<float>(builder.data().sprites[i].height));
    EXPECT_GE(a.x, border);
    EXPECT_GE(a.y, border);
    EXPECT_LE(a.xMax() + border, static_cast<float>(picture.width()));
    EXPECT_LE(a.yMax() + border, static_cast<float>(picture.height()));
    for (size_t j = i + 1; j < builder.sprites().size(); ++j) {
      const engine::Rect& b = builder.sprites()[j].outer;
      // Two sprites are apart when they clear each other along either axis. The gap is twice the
      // border because each sprite brings a border of its own, and a shared one would hold the
      // edge colour of only one neighbour.
      const bool apart = a.xMax() + 2 * border <= b.x || b.xMax() + 2 * border <= a.x || a.yMax() + 2 * border <= b.y ||
                         b.yMax() + 2 * border <= a.y;
      EXPECT_TRUE(apart) << builder.sprites()[j].name;
    }
  }
}

// Four small sprites, each for one question: where a box lands, how a curve and a second shape
// share a sprite, words that differ by language, and a word that does not. gtest makes a new
// fixture for each test, so each one paints afresh.
class PaintedAtlas : public ::testing::Test {
 protected:
  PaintedAtlas()
      : builder(AtlasData::Parse(R"(
sprite box 40 20
  fill box=10,5,20,10 color=#ff0000
sprite disc 20 20
  circle cx=10 cy=10 r=8 color=#00ff00
  poly points="0,0 6,0 0,6" color=#0000ff
sprite label 160 40
  text en="HELLO" ja="こんにちは" size=28 color=#ffffff
sprite same 80 30
  text text="SCORE" size=20 color=#ffffff
)",
                                 "t.atlas")) {
    builder.Build();
  }
  // An unknown name records a failure and gives an empty rectangle, so the test goes on to its
  // other checks instead of stopping here.
  engine::Rect RectOf(const std::string& name) const {
    for (const auto& s : builder.sprites())
      if (s.name == name) return s.outer;
    ADD_FAILURE() << name;
    return {};
  }
  // Takes x and y from the sprite's own top-left corner. Values just outside the sprite are
  // allowed and reach its border, as the check with y of -1 does.
  engine::Color PixelIn(const std::string& name, int x, int y, Language language = Language::Japanese) const {
    const engine::Rect r = RectOf(name);
    return builder.picture(language).GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y);
  }
  AtlasBuilder builder;
};

TEST_F(PaintedAtlas, ShapesLandWhereTheDataPutsThem) {
  // The fill covers columns 10 to 29 and rows 5 to 14, so these two points are its middle and its
  // very first pixel, and column 31 further down is already outside.
  EXPECT_EQ(PixelIn("box", 20, 10), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(PixelIn("box", 10, 5), engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(PixelIn("box", 2, 2).a, 0);
  EXPECT_FLOAT_EQ(PixelIn("box", 31, 10).a, 0);
  // Clear pixels take their neighbours' colour, so filtering at the edge stays red, not dark.
  EXPECT_FLOAT_EQ(PixelIn("box", 9, 10).r, 1);
  // The border repeats the edge: here the clear top row of the box.
  EXPECT_EQ(PixelIn("box", 20, -1), PixelIn("box", 20, 0));

  EXPECT_EQ(PixelIn("disc", 10, 10), engine::Color(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(PixelIn("disc", 19, 19).a, 0);
  // The blue corner triangle spans the points where x and y add up to less than 6. Pixel (1, 1)
  // lies wholly inside it and about 12 from the disc's centre, well out of the radius of 8.
  EXPECT_EQ(PixelIn("disc", 1, 1), engine::Color(0, 0, 1, 1));
  // Anti-aliased edge: partly covered.
  const float edge = PixelIn("disc", 4, 4).a;
  // The corners of pixel (4, 4) nearest to and farthest from the centre are about 7.07 and 8.49
  // away, so the radius of 8 cuts through it. Painting without smoothing would give exactly 0 or
  // 1. The bounds are loose so that the test does not fix the way coverage is worked out.
  EXPECT_GT(edge, 0.1f);
  EXPECT_LT(edge, 0.9f);
}

TEST_F(PaintedAtlas, TextIsDrawnInEachLanguageAndOnlyThereThePicturesDiffer) {
  const engine::Texture& ja = builder.picture(Language::Japanese);
  const engine::Texture& en = builder.picture(Language::English);
  EXPECT_TRUE(HasInk(ja, RectOf("label")));
  EXPECT_TRUE(HasInk(en, RectOf("label")));
  // One rectangle serves both pictures because the layout is shared by the languages. A sprite
  // placed differently in one of them would break every atlas that swaps its material.
  EXPECT_FALSE(SamePixels(ja, en, RectOf("label")));
  EXPECT_TRUE(HasInk(ja, RectOf("same")));
  EXPECT_TRUE(SamePixels(ja, en, RectOf("same")));
  EXPECT_TRUE(SamePixels(ja, en, RectOf("box")));
  // The text keeps inside its sprite, centred: the left and right columns stay clear.
  const engine::Rect r = RectOf("label");
  // Only a strip of 8 pixels at each side of the 160 is read, enough to catch words that are
  // pushed to one edge or run over it.
  EXPECT_FALSE(HasInk(en, {r.x, r.y, 8, r.height}));
  EXPECT_FALSE(HasInk(en, {r.xMax() - 8, r.y, 8, r.height}));
}

// The data source counts its calls into a local of this test, so the paths are ones no other test
// here loads. The three loads below must add up to one reading.
TEST(AtlasBuilderTest, EachLoadGetsFreshObjectsOverOnePainting) {
  int reads = 0;
  AtlasBuilder::Register("material/test_built_atlas", "material/test_built_mat_en", [&reads] {
    ++reads;
    return AtlasData::Parse("sprite dot 4 4\n  text en=\"A\" ja=\"B\" size=4\n", "t.atlas");
  });
  auto first = engine::Resources::Load<engine::UIAtlas>("material/test_built_atlas");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->texture(), nullptr);
  EXPECT_NE(first->GetSprite("dot"), nullptr);
  auto english = engine::Resources::Load<engine::Material>("material/test_built_mat_en");
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->mainTexture()->width(), first->texture()->width());
  EXPECT_EQ(english->mainTexture()->height(), first->texture()->height());
  // Changes the first atlas on purpose: the one loaded after the cache is cleared must come
  // without this material, or a language switch in one scene would leak into the next.
  first->setSpriteMaterial(english);

  engine::Resources::ClearCache();
  auto second = engine::Resources::Load<engine::UIAtlas>("material/test_built_atlas");
  ASSERT_NE(second, nullptr);
  // The first atlas and its material are still held here, so differing addresses do mean new
  // objects and not memory used again.
  EXPECT_NE(second, first);
  EXPECT_NE(second->spriteMaterial(), english);
  EXPECT_NE(second->texture(), first->texture());
  EXPECT_EQ(reads, 1);
  engine::Resources::ClearCache();
}

// Two atlases share one source and one text, and only the first is started ahead. Whatever the
// thread makes must match, byte for byte, what a plain load makes.
TEST(AtlasBuilderTest, PaintedAheadOnItsOwnThreadItIsTheSamePicture) {
  const std::string text =
      "sprite box 16 12\n  fill color=#ff8000 radius=3\n"
      "sprite word 60 20\n  text en=\"Hi\" ja=\"やあ\" size=14 color=#ffffff outline=#000000 outline_width=1.5\n";
  int reads = 0;
  auto source = [&reads, text] {
    ++reads;
    return AtlasData::Parse(text, "t.atlas");
  };
  AtlasBuilder::Register("material/test_ahead_atlas", "material/test_ahead_mat_en", source);
  AtlasBuilder::Register("material/test_inline_atlas", "material/test_inline_mat_en", source);
  // The true asks for the English picture; the test after this one passes the same argument as
  // "not a Japanese player". The Japanese picture of this atlas is therefore made only when it is
  // read below.
  AtlasBuilder::StartPainting("material/test_ahead_atlas", true);
  AtlasBuilder::StartPainting("material/test_ahead_atlas", true);  // already under way: nothing more
  // The wait comes before the counter is looked at, because the source may run on the painting
  // thread and the counter is a plain int.
  AtlasBuilder::FinishPainting();
  EXPECT_EQ(reads, 1) << "only the atlas asked for";

  auto ahead = engine::Resources::Load<engine::UIAtlas>("material/test_ahead_atlas");
  auto inline_ = engine::Resources::Load<engine::UIAtlas>("material/test_inline_atlas");
  ASSERT_TRUE(ahead && inline_ && ahead->texture() && inline_->texture());
  EXPECT_EQ(ahead->texture()->pixels(), inline_->texture()->pixels());
  auto aheadEn = engine::Resources::Load<engine::Material>("material/test_ahead_mat_en");
  auto inlineEn = engine::Resources::Load<engine::Material>("material/test_inline_mat_en");
  ASSERT_TRUE(aheadEn && inlineEn);
  EXPECT_EQ(aheadEn->mainTexture()->pixels(), inlineEn->mainTexture()->pixels());
  EXPECT_NE(aheadEn->mainTexture()->pixels(), ahead->texture()->pixels()) << "the words differ";
  // One reading for each of the two atlases: the picture made later and the second language both
  // reuse the text already parsed.
  EXPECT_EQ(reads, 2);
  engine::Resources::ClearCache();
}

// A player sees the pictures of one language: only that one is painted ahead, and nothing is
// painted on a load; what is read later is the very picture painted up front.
TEST(AtlasBuilderTest, OnlyThePlayersLanguageIsPaintedAheadAndTheRestWhenRead) {
  const std::string text = "sprite word 60 20\n  text en=\"Hi\" ja=\"やあ\" size=14 color=#ffffff\n";
  // The reference is painted in both languages up front and is not registered, so it shows what
  // each picture must hold whatever the order of loading.
  AtlasBuilder reference(AtlasData::Parse(text, "t.atlas"));
  reference.Build();
  struct Case {
    engine::SystemLanguage player;
    const char* atlasPath;
    const char* englishPath;
    bool paintAhead;
  };
  // The rows cover an English player with nothing painted ahead, a player of some other language,
  // who is expected to get the English picture, and a Japanese player. Each has its own paths, so
  // no row finds the painting of the one before.
  for (const Case& c :
       {Case{engine::SystemLanguage::English, "material/test_en_atlas", "material/test_en_mat_en", false},
        Case{engine::SystemLanguage::Other, "material/test_ahead_en_atlas", "material/test_ahead_en_mat_en", true},
        Case{engine::SystemLanguage::Japanese, "material/test_ja_atlas", "material/test_ja_mat_en", true}}) {
    SCOPED_TRACE(c.atlasPath);
    const bool japanesePlayer = c.player == engine::SystemLanguage::Japanese;
    // Set before anything is registered, painted or loaded, so that every step of the row sees the
    // same player.
    engine::Platform::OverrideLanguage(c.player);
    AtlasBuilder::Register(c.atlasPath, c.englishPath, [text] { return AtlasData::Parse(text, "t.atlas"); });
    if (c.paintAhead) AtlasBuilder::StartPainting(c.atlasPath, !japanesePlayer);
    AtlasBuilder::FinishPainting();
    auto atlas = engine::Resources::Load<engine::UIAtlas>(c.atlasPath);
    auto english = engine::Resources::Load<engine::Material>(c.englishPath);
    ASSERT_TRUE(atlas && atlas->texture() && english && english->mainTexture());
    // Asked before pixels() is called, since reading the pixels is what paints a picture that was
    // not made ahead. Row one expects neither picture to be held, row two only the English and row
    // three only the Japanese.
    EXPECT_EQ(atlas->texture()->HoldsPixels(), c.paintAhead && japanesePlayer);
    EXPECT_EQ(english->mainTexture()->HoldsPixels(), c.paintAhead && !japanesePlayer);
    // Size and name must be right even for a picture that is not painted yet, because the sprite
    // rectangles are laid out against them.
    EXPECT_EQ(atlas->texture()->width(), reference.picture(Language::Japanese).width());
    EXPECT_EQ(atlas->texture()->height(), reference.picture(Language::Japanese).height());
    EXPECT_EQ(atlas->texture()->name(), reference.picture(Language::Japanese).name());
    EXPECT_EQ(atlas->texture()->pixels(), reference.picture(Language::Japanese).pixels());
    EXPECT_EQ(english->mainTexture()->pixels(), reference.picture(Language::English).pixels());
  }
  // The override outlives the test unless it is cleared, and later tests would then run as a
  // Japanese player.
  engine::Platform::ClearLanguageOverride();
  engine::Resources::ClearCache();
}

// The material takes the painting over from the builder, so once the renderer lets the
// material's pixels go nothing holds a CPU copy of the atlas; read again, it is painted again.
TEST(AtlasBuilderTest, AMaterialTakesThePaintingOverAndLetsItGoOnceUploaded) {
  AtlasBuilder builder(AtlasData::Parse("sprite word 40 16\n  text en=\"Hi\" ja=\"やあ\" size=12\n", "t.atlas"));
  builder.Build();
  // This is a copy and not a reference, because making the material takes the painting out of the
  // builder.
  const std::vector<uint8_t> painted = builder.picture(Language::Japanese).pixels();
  auto material = builder.MakeMaterial(Language::Japanese);
  ASSERT_TRUE(material && material->mainTexture());
  // The reference points into the material, so the material has to stay alive to the end of the
  // test.
  const engine::Texture& texture = *material->mainTexture();
  EXPECT_FALSE(builder.HasPainted(Language::Japanese)) << "the builder keeps no copy";
  EXPECT_TRUE(texture.HoldsPixels());
  EXPECT_TRUE(texture.ReleasePixels()) << "as the renderer does once it holds the picture";
  EXPECT_FALSE(texture.HoldsPixels());
  // The bytes were let go just above, so this read has to paint them again, and the second
  // painting must equal the first.
  EXPECT_EQ(texture.pixels(), painted);
  // A material made after the painting has gone starts without pixels and gets them on the first
  // read, so asking for a second one does not itself cost a painting.
  auto later = builder.MakeMaterial(Language::Japanese);
  EXPECT_FALSE(later->mainTexture()->HoldsPixels());
  EXPECT_EQ(later->mainTexture()->pixels(), painted);
}

// The screen that follows another is painted once the first one loads, and only then.
TEST(AtlasBuilderTest, AFollowingScreenIsPaintedWhenTheScreenBeforeItLoads) {
  // Atomic because the source of the following atlas may run on the painting thread while this
  // thread holds the counter.
  std::atomic<int> reads = 0;
  AtlasBuilder::Register("material/test_before_atlas",
                         [] { return AtlasData::Parse("sprite dot 4 4\n  fill color=#00ff00\n", "t.atlas"); });
  AtlasBuilder::Register("material/test_after_atlas", [&reads] {
    ++reads;
    return AtlasData::Parse("sprite dot 4 4\n  fill color=#ff0000\n", "t.atlas");
  });
  AtlasBuilder::PaintAfter("material/test_before_atlas", "material/test_after_atlas");
  // The wait matters although nothing should be running: had PaintAfter started the painting by
  // mistake, it would be finished and counted by the time the counter is checked.
  AtlasBuilder::FinishPainting();
  EXPECT_EQ(reads, 0) << "nothing before the first screen loads";
  ASSERT_NE(engine::Resources::Load<engine::UIAtlas>("material/test_before_atlas"), nullptr);
  AtlasBuilder::FinishPainting();
  EXPECT_EQ(reads, 1);
  auto after = engine::Resources::Load<engine::UIAtlas>("material/test_after_atlas");
  ASSERT_TRUE(after && after->texture());
  EXPECT_TRUE(after->texture()->HoldsPixels());
  // The only sprite sits just inside the border, so one pixel further in is safely within its 4 by
  // 4 square.
  EXPECT_EQ(after->texture()->GetPixel(AtlasBuilder::kBorder + 1, AtlasBuilder::kBorder + 1),
            engine::Color(1, 0, 0, 1));
  EXPECT_EQ(reads, 1) << "the load gets the painting made ahead";
  engine::Resources::ClearCache();
}

// ------------------------------------------------------------------------------------ the HUD's atlas

// Every picture the in-play HUD and its captions, pause menu and prompt ask for.
std::vector<std::string> HudSpriteNames() {
  // The names must match the atlas data letter for letter, odd spellings such as "guarge_b"
  // included, since the lookup is by exact name. A picture newly used by the HUD belongs in this
  // list, or its absence goes unnoticed here.
  std::vector<std::string> names = {"bg_top",
                                    "bg_bottom",
                                    "button_f",
                                    "button_c",
                                    "button_charge",
                                    "button_p",
                                    "button_b",
                                    "plate_score",
                                    "plate_shield",
                                    "plate_charge",
                                    "guarge_b",
                                    "guarge_r",
                                    "guarge_g",
                                    "guarge_c",
                                    "gauge_white",
                                    "icon_bom",
                                    "plate_time",
                                    "plate_apost",
                                    "num_plus",
                                    "stage_num_stage",
                                    "telop_ready",
                                    "telop_stageclear",
                                    "telop_gameover",
                                    "telop_timeout",
                                    "telop_succeeded",
                                    "telop_failed",
                                    "pause_title",
                                    "pause_eventmenu",
                                    "pause_restart",
                                    "pause_resume",
                                    "message_window_base",
                                    "message_window_guide",
                                    "plate_message0",
                                    "telop_continue",
                                    "telop_continue_yes",
                                    "telop_continue_no"};
  // The numbered families are built instead of listed: ten digits in each of four styles, then the
  // seven letters of the warning, 0 to 6.
  for (int i = 0; i < 10; ++i) {
    for (const char* prefix : {"num_", "time_", "stage_num_", "colony_"}) names.push_back(prefix + std::to_string(i));
  }
  for (int i = 0; i < 7; ++i) names.push_back("telop_warning_" + std::to_string(i));
  return names;
}

// Loads the HUD's atlas and its English material for each test. A fatal check that fails in SetUp
// keeps the test body from running, so the tests use both pointers without asking again.
class GameInfoAtlasTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    atlas = engine::Resources::Load<engine::UIAtlas>(kGameInfoAtlasPath);
    english = engine::Resources::Load<engine::Material>(kGameInfoEnglishMaterialPath);
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(english, nullptr);
  }
  engine::Vector2 Size(const std::string& name) const {
    const engine::UIAtlas::Sprite* s = atlas->GetSprite(name);
    if (!s) {
      ADD_FAILURE() << "no sprite " << name;
      return {0, 0};
    }
    return {s->outer.width, s->outer.height};
  }
  std::shared_ptr<engine::UIAtlas> atlas;
  std::shared_ptr<engine::Material> english;
};

TEST_F(GameInfoAtlasTest, HoldsEveryPictureTheHudAsksForAndEachShowsSomething) {
  const engine::Texture* ja = atlas->texture();
  ASSERT_NE(ja, nullptr);
  const engine::Texture& en = *english->mainTexture();
  // The rectangles come from the Japanese atlas and are used on the English picture too, which
  // holds only if both have the same size.
  ASSERT_EQ(en.width(), ja->width());
  ASSERT_EQ(en.height(), ja->height());
  for (const std::string& name : HudSpriteNames()) {
    SCOPED_TRACE(name);
    const engine::UIAtlas::Sprite* s = atlas->GetSprite(name);
    ASSERT_NE(s, nullptr);
    // The window base is excused from the ink check, which wants a pixel more than half opaque; it
    // still has to exist.
    EXPECT_TRUE(HasInk(*ja, s->outer) || name == "message_window_base");
  }
  // Words follow the language; digits and marks are the same in both.
  EXPECT_FALSE(SamePixels(*ja, en, atlas->GetSprite("pause_resume")->outer));
  EXPECT_FALSE(SamePixels(*ja, en, atlas->GetSprite("telop_gameover")->outer));
  EXPECT_TRUE(SamePixels(*ja, en, atlas->GetSprite("num_7")->outer));
  EXPECT_TRUE(SamePixels(*ja, en, atlas->GetSprite("telop_warning_0")->outer));
  // Both checks read everything logged while the atlas was loaded, so a bad line in the data or a
  // complaint about its text fails here even when the picture looks whole.
  EXPECT_FALSE(log.Contains("gameinfo"));
  EXPECT_FALSE(log.Contains("Atlas text"));
}

TEST_F(GameInfoAtlasTest, SizesFitTheHudLayout) {
  // Families share one size: a caption only changes its picture, digits only their number.
  for (const char* caption : {"telop_stageclear", "telop_gameover", "telop_timeout", "telop_succeeded", "telop_failed"})
    EXPECT_EQ(Size(caption), Size("telop_ready")) << caption;
  for (int i = 1; i < 10; ++i) {
    for (const char* prefix : {"num_", "time_", "stage_num_", "colony_"})
      EXPECT_EQ(Size(prefix + std::to_string(i)), Size(std::string(prefix) + "0")) << prefix << i;
  }
  for (const char* pause : {"pause_restart", "pause_title", "pause_eventmenu"})
    EXPECT_EQ(Size(pause), Size("pause_resume")) << pause;

  // The top rows on the narrowest screen (480): score digits end before the shield plate, which
  // ends where the bars begin (137 from the right edge).
  const float w0 = Size("num_0").x;
  // Seven digits start at 100, and the shield plate's right end is 150 from the right edge. If
  // that plate were 90 wide it would begin at 240, leaving 140 for the digits, or 20 for each.
  EXPECT_LE(100 + 7 * w0, 480 - 150 - Size("plate_shield").x);
  EXPECT_LE(10 + Size("plate_score").x, 100);
  // The rows start 4 and 8 plus one digit height below the top, so the second ends at 8 plus two
  // heights. To stay above 66, a digit can be 29 high at most.
  EXPECT_LE(2 * Size("num_0").y + 8, 66);  // both rows above the timer row
  // Timer places 32 apart, the minute mark between minutes and seconds.
  EXPECT_LE(Size("time_0").x, 32);
  EXPECT_LE(Size("plate_time").x, 80);
  // Buttons shown at 0.8, 74 apart; bomb icons 32 apart.
  EXPECT_LE(0.8f * Size("button_f").y, 74);
  for (const char* button : {"button_c", "button_charge", "button_p", "button_b"})
    EXPECT_EQ(Size(button), Size("button_f"));
  EXPECT_LE(Size("icon_bom").x, 32);
  // The charge plate reaches under the whole bar, from 137 to 10 left of the edge.
  EXPECT_GE(Size("plate_charge").x, 137 - 10);
  // Pause buttons 120 apart; the prompt's yes and no side by side.
  EXPECT_LE(Size("pause_resume").y, 120);
  // "Yes" starts at -160 and "no" at 40, so "yes" may be up to 200 wide before it covers its
  // neighbour.
  EXPECT_LE(-160 + Size("telop_continue_yes").x, 40);
  // The stage plate ends where its digits begin (-146 to 64), digits 40 apart.
  EXPECT_FLOAT_EQ(-146 + Size("stage_num_stage").x, 64);
  EXPECT_LE(Size("stage_num_0").x, 40);
  // WARNING letters stay within their slots, centred 50 apart (40 round the I).
  const float centres[] = {-150, -100, -50, 0, 40, 80, 130};
  // Neighbouring pictures may overlap by up to 16, as they carry room around the letter. Between
  // the slots at 0 and 40 the two half widths may add up to 56.
  for (int i = 0; i + 1 < 7; ++i) {
    const float gap = centres[i + 1] - centres[i];
    EXPECT_LE(Size("telop_warning_" + std::to_string(i)).x / 2 + Size("telop_warning_" + std::to_string(i + 1)).x / 2,
              gap + 16)
        << i;
  }
}

// ------------------------------------------------------------------------------------ a look at it

// The HUD, its captions and overlays at phone size through the real renderer, written as PNG
// files for a person to look at (ORVANE_PREVIEW_DIR, else the test temp folder).
class HudPreview : public ::testing::Test {
 protected:
  // The order counts: the window brings the GL context that the renderer needs, and the world must
  // exist before systems are added to it. Layers are registered before any tree is built, because
  // BuildTree looks one up by name. Without a GL context the test is skipped, not failed.
  void SetUp() override {
    engine::Screen::SetSize(kWidth, kHeight);
    engine::WindowOptions options;
    options.title = "preview";
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    window = engine::Window::Create(options);
    if (!window) GTEST_SKIP() << "no offscreen GL ES 3.0 context";
    auto gles = engine::Gles3Renderer::Create(engine::FrameTarget::Offscreen);
    if (!gles) GTEST_SKIP() << "no GL ES 3.0 renderer";
    world = std::make_unique<engine::World>();
    auto* ui = world->AddSystem(std::make_unique<engine::UiSystem>());
    render = world->AddSystem(std::make_unique<engine::RenderSystem>(std::move(gles)));
    // Drawn compares against this colour as bytes, so a change here has to be carried over there:
    // 0.36, 0.40 and 0.45 of 255 round to 92, 102 and 115.
    render->SetClearColor(engine::Color(0.36f, 0.40f, 0.45f, 1));  // a mid-tone colony floor
    ui->AttachTo(*render);
    engine::Resources::ClearCache();
    RegisterLayers();
    RegisterAtlases();
  }
  void TearDown() override {
    // The world goes first because its render system owns the renderer, whose GL objects need the
    // window's context to be released. After a skipped SetUp both pointers may be null, which
    // reset() accepts.
    world.reset();
    window.reset();
    engine::Resources::ClearCache();
    game::Pame_Lib::Reset();
  }

  static constexpr int kWidth = 540, kHeight = 960;

  // Builds the scene the HUD code expects: a scalable root, a camera that draws only the GUI
  // layer, and six anchors with a panel under each. It has to run before any Put, since the atlas
  // is loaded here too.
  void BuildTree(Language language) {
    engine::GameObject* root = engine::GameObject::Create("UI Root (2D)");
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<game::PAMEUtilScalableUIRoot>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->layer = engine::LayerMask::NameToLayer("GUI");
    cameraObject->transform().SetParent(&root->transform(), false);
    cameraObject->AddComponent<engine::Camera>()->cullingMask =
        static_cast<uint32_t>(engine::LayerMask::GetMask("GUI"));
    cameraObject->AddComponent<engine::UICamera>();
    // The bands behind, the corners over them, the captions and menus on top.
    struct Place {
      const char* suffix;
      engine::UIAnchor::Side side;
      int depth;
    };
    using Side = engine::UIAnchor::Side;
    // A higher depth is drawn later: the centre panel with 1 covers the corners, which cover the
    // two sides, and the top band with -2 lies under them all.
    const Place places[] = {{"", Side::Center, 1},   {"_TL", Side::TopLeft, 0}, {"_TR", Side::TopRight, 0},
                            {"_R", Side::Right, -1}, {"_L", Side::Left, -1},    {"_TOP", Side::Top, -2}};
    for (const Place& p : places) {
      engine::GameObject* anchor = engine::GameObject::Create(std::string("Anchor") + p.suffix);
      anchor->transform().SetParent(&cameraObject->transform(), false);
      anchor->AddComponent<engine::UIAnchor>()->side = p.side;
      engine::GameObject* panel = engine::GameObject::Create(std::string("Panel") + p.suffix);
      panel->transform().SetParent(&anchor->transform(), false);
      panel->AddComponent<engine::UIPanel>()->depth = p.depth;
    }
    pame.init(kGameInfoAtlasPath);
    // Changing the language swaps only the material. The sprite rectangles stay as they are, which
    // works because both pictures have one layout.
    if (language == Language::English)
      pame.m_atlas->setSpriteMaterial(engine::Resources::Load<engine::Material>(kGameInfoEnglishMaterialPath));
  }

  // Gives zero for an unknown sprite without recording a failure, so a missing picture shows up
  // only through the checks on the drawn frame.
  engine::Vector2 Size(const std::string& sprite) const {
    const engine::UIAtlas::Sprite* s = pame.m_atlas->GetSprite(sprite);
    return s ? engine::Vector2(s->outer.width, s->outer.height) : engine::Vector2(0, 0);
  }
  engine::GameObject* Put(const std::string& sprite, float x, float y, int type, int depth = 0) {
    engine::GameObject* g = engine::GameObject::Create("fresh");
    pame.create_sprite(g, sprite + "_spr", sprite, {x, y, 0}, depth, type);
    return g;
  }
  // The HUD's own placement under "Panel": x, y is the top-left corner.
  engine::GameObject* Hud(const std::string& sprite, float x, float y, int depth = 2) {
    // Turns the top-left corner into the centre that the CC placement wants; y grows upwards, so
    // half the height is taken off. A plate 210 wide placed at x -146 gets its centre at -41.
    return Put(sprite, x + Size(sprite).x / 2, y - Size(sprite).y / 2, game::Pame_Lib::POS::CC, depth);
  }
  engine::GameObject* HudButton(const std::string& sprite, float x, float y) {
    const float h = Size(sprite).y;
    // Here y is the button's top edge while its centre would still lie above the middle of the
    // screen, and its bottom edge otherwise. With a height of 90, a y of 200 gives a centre of
    // 155, 0 gives 45 and -120 gives -75.
    return Put(sprite, x + Size(sprite).x / 2, y - h / 2 > 0 ? y - h / 2 : y + h / 2, game::Pame_Lib::POS::CC, 2);
  }
  void Bar(const std::string& sprite, float num, float full, float y) {
    engine::GameObject* g = Put(sprite, 0, 0, game::Pame_Lib::POS::TR, 1);
    // The left end stays 137 from the right edge and the bar shrinks towards it. For 60 of 90 the
    // width is about 84.7 and the centre about -94.7; a full bar is 127 wide and ends 10 from the
    // edge. A full of zero would divide by zero.
    const float width = num / full * 127;
    g->transform().setLocalScale({width, 12, 0});
    g->transform().setLocalPosition({width / 2 - 137, y, 0});
  }

  // Repeats the HUD's layout by hand with sample values, so the numbers here have to follow the
  // HUD when it moves. The size checks above rest on the same numbers.
  void BuildHud() {
    using POS = game::Pame_Lib::POS;
    const float w0 = Size("num_0").x, h0 = Size("num_0").y;
    // Both strings need seven digits, because the loop below reads exactly that many from each.
    const char* score = "0012340";
    const char* exp = "0000250";
    for (int i = 0; i < 7; ++i) {
      Put(std::string("num_") + score[i], 100 + i * w0, -4, POS::TL);
      Put(std::string("num_") + exp[i], 100 + i * w0, -8 - h0, POS::TL);
    }
    Put("bg_top", 0, 0, POS::TOP, -2);
    engine::GameObject* band = Put("bg_bottom", -20, -150, POS::L, -2);
    band->transform().setLocalScale({0.75f * Size("bg_bottom").x, 634, 0});
    const std::pair<const char*, float> buttons[] = {
        {"button_f", 0}, {"button_c", -74}, {"button_charge", -148}, {"button_p", -296}, {"button_b", -222}};
    for (const auto& [sprite, y] : buttons) {
      engine::GameObject* b = Put(sprite, -10, y, POS::L);
      // Multiplies the scale Put left on the button instead of setting one, so each picture keeps
      // its own proportions.
      b->transform().setLocalScale(b->transform().localScale() * 0.8f);
    }
    Put("plate_score", 10, -4, POS::TL);
    Put("plate_shield", -150, -4, POS::TR);
    Put("plate_charge", -10, -60, POS::TR);
    Bar("guarge_b", 5, 5, -14);
    Bar("guarge_r", 3, 5, -32);
    Bar("gauge_white", 1, 5, -50);
    Bar("guarge_c", 60, 90, -68);
    for (int k = 0; k < 2; ++k) Put("icon_bom", -6 - 32.0f * k, -100, POS::TR);
  }
  void BuildTimer() {
    using POS = game::Pame_Lib::POS;
    Put("plate_time", 0, -66, POS::TL);
    Put("plate_apost", 55, -66, POS::TL);
    // Two slots of 32 start at 80 and two more at 164, which leaves 20 free from 144 on for the
    // minute mark. The text "0125" thus reads as 1 minute 25.
    const float xs[] = {80, 112, 164, 196};
    const char* time = "0125";
    for (int i = 0; i < 4; ++i) Put(std::string("time_") + time[i], xs[i], -66, POS::TL);
  }

  // Draws a frame, writes it, and returns whether the pixel at (x, y) from the top-left differs
  // from the clear colour.
  void Shoot(const std::string& file) {
    // The first step lets the new objects start and settle; the screenshot is asked for after it
    // and written during the second. The same frame is then read back into pixels, so Shoot has to
    // run before any call of Drawn.
    world->Step();
    const std::string path = PreviewPath(file);
    render->RequestScreenshot(path);
    world->Step();
    EXPECT_TRUE(render->lastScreenshotWritten()) << path;
    int w = 0, h = 0;
    ASSERT_TRUE(render->renderer().ReadPixels(pixels, w, h));
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
  }
  // Rows run from the top with four bytes a pixel, so (30, 480) starts at byte (480 * 540 + 30) *
  // 4 = 1036920. A channel must differ by more than 8 to count, which leaves room for rounding in
  // the renderer.
  bool Drawn(int x, int yFromTop) const {
    const size_t i = (static_cast<size_t>(yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
    const int clear[] = {92, 102, 115};
    return std::abs(pixels[i] - clear[0]) > 8 || std::abs(pixels[i + 1] - clear[1]) > 8 ||
           std::abs(pixels[i + 2] - clear[2]) > 8;
  }

  // Members are destroyed in reverse order, so the window outlives the world here as it does in
  // TearDown. The render pointer is owned by the world and is not valid after it.
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::World> world;
  engine::RenderSystem* render = nullptr;
  game::Pame_Lib pame;
  std::vector<uint8_t> pixels;
};

TEST_F(HudPreview, PlayWithTheStageCaption) {
  BuildTree(Language::Japanese);
  BuildHud();
  Hud("stage_num_stage", -146, 60);
  Hud("stage_num_0", 64, 60);
  Hud("stage_num_1", 104, 60);
  Hud("colony_0", -182, 0);
  Put("num_plus", 0, -66, game::Pame_Lib::POS::TL, 2);
  Put("stage_num_3", 46, -66, game::Pame_Lib::POS::TL, 2);
  Shoot("gameinfo_play_ja.png");
  // These points count from the top-left of a 540 by 960 frame, while the placements above count
  // from an anchor with y upwards. The middle of the screen is (270, 480), so row 500 lies just
  // below it.
  EXPECT_TRUE(Drawn(270, 40));   // the top band
  EXPECT_TRUE(Drawn(30, 480));   // the formation button on the left edge
  EXPECT_TRUE(Drawn(270, 500));  // the colony picture below the centre
}

TEST_F(HudPreview, PauseMenu) {
  BuildTree(Language::English);
  BuildHud();
  BuildTimer();
  HudButton("pause_title", -133, 200);
  HudButton("pause_restart", -133, 0);
  HudButton("pause_resume", -133, -120);
  Shoot("gameinfo_pause_en.png");
  // Restart is placed with y 0, so HudButton lets it rise from the middle of the screen; 45 rows
  // up falls on the button.
  EXPECT_TRUE(Drawn(270, 480 - 45));  // the restart button
}

TEST_F(HudPreview, ContinuePrompt) {
  for (Language language : {Language::English, Language::Japanese}) {
    BuildTree(language);
    BuildHud();
    engine::GameObject* base = Put("message_window_base", 0, 0, game::Pame_Lib::POS::CC, 3);
    // The base is stretched to the full width and 300 high around the centre, so the two guides at
    // -150 and 150 run along its lower and upper edges.
    base->transform().setLocalScale({kWidth, 300, 0});
    for (float y : {-150.0f, 150.0f}) {
      engine::GameObject* guide = Put("message_window_guide", 0, y, game::Pame_Lib::POS::CC, 3);
      guide->transform().setLocalScale({kWidth, Size("message_window_guide").y, 0});
    }
    Put("plate_message0", 0, 50 - Size("plate_message0").y / 2, game::Pame_Lib::POS::CC, 4);
    Hud("telop_continue_yes", -160, -30, 4);
    Hud("telop_continue_no", 40, -30, 4);
    Put("telop_continue", 0, 120 - Size("telop_continue").y / 2, game::Pame_Lib::POS::CC, 4);
    Shoot(language == Language::English ? "gameinfo_continue_en.png" : "gameinfo_continue_ja.png");
    EXPECT_TRUE(Drawn(270, 480));
    // Both languages are drawn in one world. Removing the tree at once keeps the first prompt out
    // of the second picture and leaves no second set of anchors and panels with the same names.
    for (engine::GameObject* g : engine::World::Get().RootObjects()) engine::DestroyImmediate(g);
  }
}

TEST_F(HudPreview, EveryCaptionAndTheWarning) {
  for (Language language : {Language::English, Language::Japanese}) {
    BuildTree(language);
    const char* captions[] = {"telop_ready",   "telop_stageclear", "telop_gameover",
                              "telop_timeout", "telop_succeeded",  "telop_failed"};
    // Six captions go down in steps of 110, from 430 to -120, which keeps them clear of the
    // warning letters at -330.
    float y = 430;
    for (const char* caption : captions) {
      Hud(caption, -210, y);
      y -= 110;
    }
    const float centres[] = {-150, -100, -50, 0, 40, 80, 130};
    for (int i = 0; i < 7; ++i) {
      engine::GameObject* letter =
          Put("telop_warning_" + std::to_string(i), centres[i], -330, game::Pame_Lib::POS::CC, 2);
      EXPECT_NE(letter, nullptr);
    }
    Shoot(language == Language::English ? "gameinfo_captions_en.png" : "gameinfo_captions_ja.png");
    // Row 100 is 380 above the middle, and the first caption hangs down from 430, so the point
    // lies 50 below its top edge.
    EXPECT_TRUE(Drawn(270, 480 - 380));  // READY
    for (engine::GameObject* g : engine::World::Get().RootObjects()) engine::DestroyImmediate(g);
  }
}

// Writes the two whole pictures without a window or renderer, so there is something to look at
// even where the previews above are skipped for want of a GL context.
TEST(GameInfoAtlasPictures, WrittenForALook) {
  engine::Resources::ClearCache();
  RegisterAtlases();
  auto atlas = engine::Resources::Load<engine::UIAtlas>(kGameInfoAtlasPath);
  auto english = engine::Resources::Load<engine::Material>(kGameInfoEnglishMaterialPath);
  ASSERT_NE(atlas, nullptr);
  ASSERT_NE(atlas->texture(), nullptr);
  EXPECT_TRUE(WriteTexture(*atlas->texture(), PreviewPath("gameinfo_atlas_ja.png")));
  EXPECT_TRUE(WriteTexture(*english->mainTexture(), PreviewPath("gameinfo_atlas_en.png")));
  engine::Resources::ClearCache();
}

}  // namespace
}  // namespace content
