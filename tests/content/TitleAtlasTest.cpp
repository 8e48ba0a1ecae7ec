/*
 * Checks the title screen's atlas in two stages: first the raw data file through AtlasData::Load,
 * then the UIAtlas that Resources::Load returns for kTitleAtlasPath. The fixture's SetUp loads the
 * atlas before each test, and Rect() turns a sprite name into its outer rectangle, failing the
 * test if the name is missing. The picture test measures how much ink lies inside each rectangle;
 * the layout test compares rectangle sizes with the room on the screen.
 */
#include <gtest/gtest.h>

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
#include "tests/support/InkShare.h"

namespace content {
namespace {

// Every picture the title screen names.
std::vector<std::string> TitleSpriteNames() {
  std::vector<std::string> names = {"title_android",      "plate_corp",    "button_taptostart",     "button_status",
                                    "button_config",      "button_event",  "button_tutorial",       "button_ranking",
                                    "button_tavrin_site", "button_credit", "button_privacy_policy", "message_window",
                                    "message_guide",      "button_back"};
  // Adds message_0 to message_19, the same twenty names the layout test measures.
  for (int n = 0; n < 20; ++n) names.push_back("message_" + std::to_string(n));
  return names;
}

using testsupport::InkShare;

TEST(TitleAtlasDataTest, TheFileReadsCleanlyAndItsWordsAreTheSameInBothLanguages) {
  engine::LogRecorder log;
  const AtlasData data = AtlasData::Load("content/atlas/title.atlas");
  EXPECT_EQ(data.problems, 0);
  // gtest evaluates the streamed text only when the check fails, so Lines()[0] is read only if
  // there is a line.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
  EXPECT_EQ(data.name, "title");
  // One picture for every player: the title has no English material.
  for (const AtlasData::Sprite& sprite : data.sprites) EXPECT_FALSE(sprite.DiffersByLanguage()) << sprite.name;
}

class TitleAtlasTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    atlas = engine::Resources::Load<engine::UIAtlas>(kTitleAtlasPath);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use atlas without
    // a null check.
    ASSERT_NE(atlas, nullptr);
  }
  engine::Rect Rect(const std::string& name) const {
    const engine::UIAtlas::Sprite* s = atlas->GetSprite(name);
    // A missing sprite must fail here: the default Rect returned below could pass the upper limits
    // in the layout test unnoticed.
    if (!s) ADD_FAILURE() << "no sprite " << name;
    return s ? s->outer : engine::Rect{};
  }
  std::shared_ptr<engine::UIAtlas> atlas;
};

TEST_F(TitleAtlasTest, HoldsEveryPictureTheTitleAsksForEachWithSomethingOnIt) {
  const engine::Texture* picture = atlas->texture();
  ASSERT_NE(picture, nullptr);
  for (const std::string& name : TitleSpriteNames()) {
    SCOPED_TRACE(name);
    EXPECT_GT(InkShare(*picture, Rect(name)), 0.02f);
  }
  EXPECT_FALSE(log.Contains("Atlas text")) << "every glyph has a font";
  EXPECT_FALSE(engine::Resources::Has<engine::Material>("material/title_mat_en"));
}

TEST_F(TitleAtlasTest, SizesFitTheTitleLayout) {
  // Buttons: two columns from x -220 and 10, rows 80 apart from y 60; tap-to-start above them.
  for (const char* name : {"button_status", "button_config", "button_event", "button_tutorial", "button_ranking",
                           "button_tavrin_site", "button_credit", "button_privacy_policy"}) {
    SCOPED_TRACE(name);
    // The columns start 230 apart, so 210 leaves a gap of at least 20.
    EXPECT_LE(Rect(name).width, 210);
    EXPECT_LE(Rect(name).height, 80);
  }
  EXPECT_LE(Rect("button_taptostart").height, 70) << "from y 130 down to the first row at 60";
  EXPECT_LE(Rect("title_android").height, 250) << "from y 380 down to tap-to-start at 130";
  EXPECT_LE(Rect("title_android").width, 540);
  EXPECT_LE(Rect("plate_corp").height, 200) << "from y -280 to the screen's bottom at -480";
  // The window is 180 high round y 0: the message from y 60 and the back button from y -10 keep
  // apart and inside it.
  for (int n = 0; n < 20; ++n) {
    const engine::Rect r = Rect("message_" + std::to_string(n));
    // A message 70 high from y 60 ends at -10, where the back button starts; a button 80 high then
    // ends at -90, the window's lower edge.
    EXPECT_LE(r.height, 70) << n;
    EXPECT_LE(r.width, 440) << n;
  }
  EXPECT_LE(Rect("button_back").height, 80);
}

}  // namespace
}  // namespace content
