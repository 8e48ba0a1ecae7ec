#include "game/screens/pame_tutorial.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/ui/UISprite.h"
#include "game/core/Fade.h"
#include "game/scenes/Tutorial.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using engine::GameObject;
using Tutorial = game::pame_tutorial;

class TutorialScreenTest : public testsupport::GameFixture {
 protected:
  void TearDown() override {
    engine::Platform::ClearLanguageOverride();
    GameFixture::TearDown();
  }
  // The scene "tutorial" in that language, its fade-in over, so the buttons take taps.
  void Open(engine::SystemLanguage language) {
    engine::Platform::OverrideLanguage(language);
    LoadScene("tutorial");
    for (int i = 0; i < 30 && game::Fade::IsRun(); ++i) Step();
    Step();
  }
  bool Tap(const std::string& name) {
    return testsupport::TapOn(name, [this](int frames) { Step(frames); });
  }
  static engine::UISprite* SpriteOf(const Tutorial::SpriteRef& ref) {
    GameObject* obj = ref.Get();
    return obj ? obj->GetComponent<engine::UISprite>() : nullptr;
  }
  static std::string Picture(const Tutorial::SpriteRef& ref) {
    engine::UISprite* sprite = SpriteOf(ref);
    return sprite ? sprite->spriteName() : "<none>";
  }
  static std::shared_ptr<engine::Material> Loaded(const std::string& path) {
    return engine::Resources::Load<engine::Material>(path);
  }
};

// What the screen shows on a page: the counter's three places, the page picture and the spread.
struct PageView {
  int page;
  const char* count;
  const char* picture;
  int spread;  // the "_0n" of the page material
};
// Next from page 0 four times, next once more (4 wraps to 0), then previous (0 wraps to 4).
constexpr PageView kTurns[] = {
    {0, "num_1", "page_0", 1}, {1, "num_2", "page_1", 1}, {2, "num_3", "page_0", 2}, {3, "num_4", "page_1", 2},
    {4, "num_5", "page_0", 3}, {0, "num_1", "page_0", 1}, {4, "num_5", "page_0", 3},
};

TEST_F(TutorialScreenTest, PagesTurnAndWrapWithTheCounterAndTheSpreadOfTheLanguage) {
  struct Language {
    engine::SystemLanguage language;
    const char* materialPrefix;
  } languages[] = {{engine::SystemLanguage::Japanese, "material/Tutorial_mat_0"},
                   {engine::SystemLanguage::English, "material/Tutorial_mat_en_0"},
                   {engine::SystemLanguage::Other, "material/Tutorial_mat_en_0"}};
  for (const Language& l : languages) {
    SCOPED_TRACE(static_cast<int>(l.language));
    Open(l.language);
    for (size_t step = 0; step < std::size(kTurns); ++step) {
      SCOPED_TRACE(step);
      const bool last = step == std::size(kTurns) - 1;
      if (step > 0) {
        ASSERT_TRUE(Tap(last ? Tutorial::PREV_BUTTON_NAME : Tutorial::NEXT_BUTTON_NAME));
      }
      const PageView& want = kTurns[step];
      EXPECT_EQ(Tutorial::page, want.page);
      EXPECT_EQ(Picture(Tutorial::page_spr[0]), want.count);
      EXPECT_EQ(Picture(Tutorial::page_spr[1]), "num_s");
      EXPECT_EQ(Picture(Tutorial::page_spr[2]), "num_5");
      EXPECT_EQ(Picture(Tutorial::tutorial_plane), want.picture);
      const std::string path = l.materialPrefix + std::to_string(want.spread);
      EXPECT_EQ(Tutorial::page_material(want.page, l.language == engine::SystemLanguage::Japanese), path);
      ASSERT_NE(Loaded(path), nullptr);
      EXPECT_EQ(Tutorial::m_atlas->spriteMaterial(), Loaded(path));
      // Every place of the counter and the page picture exist in that spread's atlas layout.
      for (const char* sprite : {want.count, "num_s", want.picture})
        EXPECT_NE(Tutorial::m_atlas->GetSprite(sprite), nullptr) << sprite;
    }
    EXPECT_FALSE(Tutorial::exit_result());
  }
}

TEST_F(TutorialScreenTest, APageTurnSwapsOnlyTheScreensOwnCopyOfTheAtlas) {
  const auto shared = engine::Resources::Load<engine::UIAtlas>(Tutorial::ATLAS_PATH);
  ASSERT_NE(shared, nullptr);
  const auto sharedMaterial = shared->spriteMaterial();
  Open(engine::SystemLanguage::English);
  const auto toolkitMaterial = Tutorial::pame.m_atlas->spriteMaterial();
  EXPECT_EQ(toolkitMaterial, sharedMaterial) << "the toolkit's copy starts as loaded";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(Tutorial::NEXT_BUTTON_NAME));
  EXPECT_EQ(Tutorial::m_atlas->spriteMaterial(), Loaded("material/Tutorial_mat_en_02"));
  // The loaded atlas, which the next visit and other screens copy, and the toolkit's copy keep
  // their material: the title and the buttons never show a page's picture.
  EXPECT_EQ(shared->spriteMaterial(), sharedMaterial);
  EXPECT_EQ(engine::Resources::Load<engine::UIAtlas>(Tutorial::ATLAS_PATH)->spriteMaterial(), sharedMaterial);
  EXPECT_EQ(Tutorial::pame.m_atlas->spriteMaterial(), toolkitMaterial);
  for (const Tutorial::SpriteRef* button :
       {&Tutorial::title_spr, &Tutorial::button_back, &Tutorial::button_prev, &Tutorial::button_next}) {
    ASSERT_NE(SpriteOf(*button), nullptr);
    EXPECT_EQ(SpriteOf(*button)->atlas(), Tutorial::pame.m_atlas);
  }
  EXPECT_EQ(SpriteOf(Tutorial::tutorial_plane)->atlas(), Tutorial::m_atlas);
  EXPECT_NE(Tutorial::m_atlas, Tutorial::pame.m_atlas);
}

TEST_F(TutorialScreenTest, TheBackButtonGoesToTheTitleAtOnceWithoutAFadeOut) {
  Open(engine::SystemLanguage::Japanese);
  ASSERT_TRUE(Tap(Tutorial::NEXT_BUTTON_NAME));
  testsupport::QueueTapOn(Tutorial::BACK_BUTTON_NAME);
  // The press: the driver loads the title at the end of that very frame, with no fade-out first.
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "title");
  // The next visit opens on the first page again.
  LoadScene("tutorial");
  EXPECT_EQ(Tutorial::page, 0);
  EXPECT_FALSE(Tutorial::exit_result());
}

TEST_F(TutorialScreenTest, EverySpriteSitsWhereTheLayoutPutsIt) {
  Open(engine::SystemLanguage::Japanese);
  // Under "Panel", top-left corners: the counter from (-50, -260) 24 apart, the page at (-228, 308).
  for (int i = 0; i < Tutorial::COUNTER_PLACES; ++i) {
    GameObject* place = Tutorial::page_spr[static_cast<size_t>(i)].Get();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->transform().parent()->gameObject().name, "Panel");
    const engine::Vector3 at = place->transform().localPosition(), size = place->transform().localScale();
    EXPECT_NEAR(at.x - size.x / 2, -50 + 24 * i, 0.01f);
    EXPECT_NEAR(at.y + size.y / 2, -260, 0.01f);
    EXPECT_EQ(SpriteOf(Tutorial::page_spr[static_cast<size_t>(i)])->depth, 2);
  }
  GameObject* pagePicture = Tutorial::tutorial_plane.Get();
  ASSERT_NE(pagePicture, nullptr);
  const engine::Vector3 at = pagePicture->transform().localPosition(), size = pagePicture->transform().localScale();
  EXPECT_NEAR(at.x - size.x / 2, -228, 0.01f);
  EXPECT_NEAR(at.y + size.y / 2, 308, 0.01f);
  EXPECT_GT(size.x, 0);
  // The toolkit's four under their corner panels; the three buttons tappable.
  const struct {
    const Tutorial::SpriteRef* ref;
    const char* panel;
  } corners[] = {{&Tutorial::title_spr, "Panel_TL"},
                 {&Tutorial::button_back, "Panel_TR"},
                 {&Tutorial::button_prev, "Panel_BL"},
                 {&Tutorial::button_next, "Panel_BR"}};
  for (const auto& c : corners) {
    ASSERT_NE(c.ref->Get(), nullptr);
    EXPECT_EQ(c.ref->Get()->transform().parent()->gameObject().name, c.panel);
  }
}

}  // namespace
