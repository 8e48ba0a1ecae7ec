// The atlases of the credits, tutorial and logo screens, and the tutorial's page spreads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/AtlasBuilder.h"
#include "content/AtlasData.h"
#include "content/Atlases.h"
#include "content/TutorialSpreads.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIAtlas.h"
#include "tests/support/GameFixture.h"

namespace content {
namespace {

TEST(MenuAtlasDataTest, TheFilesReadCleanlyAndOnlyThePagesDifferByLanguage) {
  for (const char* file : {"content/atlas/credit.atlas", "content/atlas/tutorial.atlas", "content/atlas/logo.atlas"}) {
    SCOPED_TRACE(file);
    engine::LogRecorder log;
    const AtlasData data = AtlasData::Load(file);
    EXPECT_EQ(data.problems, 0);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    ASSERT_FALSE(data.sprites.empty());
    // The title and the buttons are drawn from the atlas as loaded, in one picture for everyone.
    for (const AtlasData::Sprite& sprite : data.sprites)
      EXPECT_EQ(sprite.DiffersByLanguage(), sprite.name.rfind("page_", 0) == 0) << sprite.name;
  }
}

TEST(MenuAtlasDataTest, EverySpreadPacksEverySpriteIntoTheSameRectangle) {
  const AtlasData pages = AtlasData::Load("content/atlas/tutorial.atlas");
  for (int n = 1; n <= TutorialSpreads::kPages; ++n) ASSERT_NE(pages.Find("page_" + std::to_string(n - 1)), nullptr);
  AtlasBuilder first(TutorialSpreads::Spread(pages, 1));
  first.Build();
  for (int n = 2; n <= TutorialSpreads::kSpreads; ++n) {
    SCOPED_TRACE(n);
    const AtlasData spread = TutorialSpreads::Spread(pages, n);
    // Pages 2(n - 1) and 2(n - 1) + 1 under the names the screen shows, no other page.
    ASSERT_NE(spread.Find("page_0"), nullptr);
    EXPECT_EQ(spread.Find("page_0")->layers.size(), pages.Find("page_" + std::to_string(2 * (n - 1)))->layers.size());
    EXPECT_EQ(spread.Find("page_2"), nullptr);
    AtlasBuilder builder(spread);
    builder.Build();
    ASSERT_EQ(builder.sprites().size(), first.sprites().size());
    for (size_t i = 0; i < first.sprites().size(); ++i) {
      EXPECT_EQ(builder.sprites()[i].name, first.sprites()[i].name);
      EXPECT_EQ(builder.sprites()[i].outer, first.sprites()[i].outer) << first.sprites()[i].name;
    }
  }
  // The fifth page has no partner: the third spread's second page is an empty picture.
  const AtlasData last = TutorialSpreads::Spread(pages, 3);
  EXPECT_TRUE(last.Find("page_1")->layers.empty());
  EXPECT_EQ(last.Find("page_1")->width, pages.Find("page_0")->width);
}

using MenuAtlasTest = testsupport::GameFixture;

TEST_F(MenuAtlasTest, EveryNameTheScreensLoadResolves) {
  const struct {
    const char* path;
    std::vector<std::string> sprites;
  } atlases[] = {
      {kCreditAtlasPath,
       {"title", "back_button", "string_0", "string_1", "string_2", "string_3", "string_4", "string_5", "string_6",
        "string_7"}},
      {kTutorialAtlasPath,
       {"title", "back_button", "button_prev", "button_next", "num_0", "num_1", "num_2", "num_3", "num_4", "num_5",
        "num_s", "page_0", "page_1"}},
      {kLogoAtlasPath, {"title"}},
  };
  for (const auto& a : atlases) {
    SCOPED_TRACE(a.path);
    auto atlas = engine::Resources::Load<engine::UIAtlas>(a.path);
    ASSERT_NE(atlas, nullptr);
    for (const std::string& name : a.sprites) EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
  }
  // Each page material is a picture of the tutorial atlas's size, so its rectangles fit.
  const engine::Texture* base = engine::Resources::Load<engine::UIAtlas>(kTutorialAtlasPath)->texture();
  ASSERT_NE(base, nullptr);
  for (int n = 1; n <= TutorialSpreads::kSpreads; ++n)
    for (const std::string prefix : {"material/Tutorial_mat_0", "material/Tutorial_mat_en_0"}) {
      const std::string path = prefix + std::to_string(n);
      auto material = engine::Resources::Load<engine::Material>(path);
      ASSERT_NE(material, nullptr) << path;
      ASSERT_NE(material->mainTexture(), nullptr) << path;
      EXPECT_EQ(material->mainTexture()->width(), base->width()) << path;
      EXPECT_EQ(material->mainTexture()->height(), base->height()) << path;
    }
}

}  // namespace
}  // namespace content
