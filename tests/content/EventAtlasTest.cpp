/*
 * Checks the event select screen's atlas at two levels: the data file parsed directly, then the
 * UIAtlas loaded through Resources. One list of sprite names drives the picture test, which
 * applies the atlas's rectangles to both its own texture and the English material's. The last test
 * compares sprite sizes with the screen's layout numbers, so a picture that outgrows its place
 * fails here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/AtlasData.h"
#include "content/Atlases.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIAtlas.h"
#include "tests/support/GameFixture.h"

namespace content {
namespace {

// Every picture the event select screen names.
std::vector<std::string> EventSpriteNames() {
  std::vector<std::string> names = {"title",
                                    "back_button",
                                    "cursor_up",
                                    "cursor_down",
                                    "window_eventname_open",
                                    "window_eventname_close",
                                    "window_message_base",
                                    "window_message_guide",
                                    "message_play_start",
                                    "button_yes",
                                    "button_no",
                                    "plane_shield",
                                    "plane_no",
                                    "plane_powerup",
                                    "plane_num_1",
                                    "plane_num_3",
                                    "plane_num_5"};
  // Ten numbered titles and descriptions, then five levels in three trophy kinds: with the fixed
  // names above, 17 + 20 + 15 = 52.
  for (int n = 0; n < 10; ++n) {
    names.push_back("event_title_" + std::to_string(n));
    names.push_back("descriptive_text_" + std::to_string(n));
  }
  for (int level = 0; level < 5; ++level)
    for (const char* kind : {"trophy_normal_", "trophy_empty_", "trophy_close_"})
      names.push_back(kind + std::to_string(level));
  return names;
}

// Share of the rectangle's texels that are more than half opaque. An empty rectangle gives 0
// instead of dividing by zero, so it fails the check that calls this.
float InkShare(const engine::Texture& t, const engine::Rect& r) {
  int inked = 0, all = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x, ++all)
      if (t.GetPixel(x, y).a > 0.5f) ++inked;
  return all ? static_cast<float>(inked) / static_cast<float>(all) : 0;
}

TEST(EventAtlasDataTest, TheFileReadsCleanly) {
  // Has to exist before Load, or it would miss the lines logged during the read.
  engine::LogRecorder log;
  const AtlasData data = AtlasData::Load("content/atlas/event.atlas");
  EXPECT_EQ(data.problems, 0);
  // The message is evaluated only when the check fails, so Lines()[0] is not reached on an empty
  // log.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
  EXPECT_EQ(data.name, "event");
}

class EventAtlasTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    atlas = engine::Resources::Load<engine::UIAtlas>(kEventAtlasPath);
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use atlas
    // without checking it.
    ASSERT_NE(atlas, nullptr);
  }
  engine::Vector2 Size(const std::string& name) const {
    // The ASSERT macros need a function that returns void; ADD_FAILURE records the missing name
    // and lets the call go on.
    if (!atlas->GetSprite(name)) ADD_FAILURE() << "no sprite " << name;
    return atlas->GetOuterSize(name);
  }
  std::shared_ptr<engine::UIAtlas> atlas;
};

TEST_F(EventAtlasTest, HoldsEveryPictureTheScreenAsksForInBothLanguagesEachWithSomethingOnIt) {
  auto english = engine::Resources::Load<engine::Material>(kEventEnglishMaterialPath);
  ASSERT_NE(english, nullptr);
  const engine::Texture* pictures[] = {atlas->texture(), english->mainTexture().get()};
  for (const engine::Texture* picture : pictures) {
    ASSERT_NE(picture, nullptr);
    for (const std::string& name : EventSpriteNames()) {
      SCOPED_TRACE(name);
      ASSERT_NE(atlas->GetSprite(name), nullptr);
      // More than 2 percent: a 100 by 50 sprite needs over 100 opaque texels.
      EXPECT_GT(InkShare(*picture, atlas->GetSprite(name)->outer), 0.02f);
    }
  }
  EXPECT_FALSE(log.Contains("Atlas text")) << "every glyph has a font";
}

TEST_F(EventAtlasTest, SizesFitTheScreensLayout) {
  // Rows 170 apart: the plate from the row's top, the title 20 and the trophies 70 below it.
  for (const char* plate : {"window_eventname_open", "window_eventname_close"}) {
    EXPECT_LE(Size(plate).y, 170) << plate;
    EXPECT_LE(Size(plate).x, 480) << plate << ": from x -240, inside the 540 screen";
  }
  for (int level = 0; level < 5; ++level)
    for (const char* kind : {"trophy_normal_", "trophy_empty_", "trophy_close_"}) {
      const engine::Vector2 size = Size(kind + std::to_string(level));
      EXPECT_LE(size.x, 93) << "93 apart: neighbours never overlap";
      EXPECT_LE(70 + size.y, Size("window_eventname_open").y) << "inside the plate";
      // The fifth trophy starts at 93 * 4 = 372, so at the full width of 93 it would need a plate
      // at least 465 wide.
      EXPECT_LE(93 * 4 + size.x, Size("window_eventname_open").x);
    }
  for (int n = 0; n < 10; ++n) {
    EXPECT_LE(Size("event_title_" + std::to_string(n)).y, 50) << "above the trophies";
    EXPECT_LE(Size("descriptive_text_" + std::to_string(n)).y, 80) << "from y 178 down to the terms at 80";
    EXPECT_LE(Size("descriptive_text_" + std::to_string(n)).x, 540);
  }
  // Made with its top at 90 and stretched about its middle to 300 and 150 high, the base must sit
  // between the guides at 178 and -122 (103 and -47): its middle at 28.
  EXPECT_FLOAT_EQ(90 - Size("window_message_base").y / 2, 28);
  // Centred on x -100 and 100, terms 200 wide meet at 0 without overlapping.
  for (const char* term : {"plane_shield", "plane_no", "plane_powerup", "plane_num_5"}) {
    EXPECT_LE(Size(term).x, 200) << term << ": two columns round x -100 and 100";
    EXPECT_LE(Size(term).y, 40) << term << ": rows 40 apart";
  }
}

}  // namespace
}  // namespace content
