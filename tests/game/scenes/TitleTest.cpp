#include "game/scenes/Title.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/online/SnsManagerLoader.h"
#include "game/screens/pame_title.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SceneStandIn.h"
#include "tests/support/UiTap.h"

namespace {

using MENU = game::pame_title::MENU;
using game::SceneState;

using testsupport::SceneStandIn;

// The entries that lead to a scene, and the scene.
struct MenuScene {
  int entry;
  const char* scene;
};
// Shared by the absent-scene and the scene-change tests, so an entry added here is checked both
// ways. Ranking, catalogue and privacy are left out because they open pages and never leave the
// title.
constexpr MenuScene kMenuScenes[] = {{MENU::START, "equip"},       {MENU::STATUS, "status"},
                                     {MENU::CONFIG, "config"},     {MENU::EVENT, "eventselect"},
                                     {MENU::TUTORIAL, "tutorial"}, {MENU::CREDIT, "credit"}};

class TitleSceneTest : public testsupport::GameFixture {
 protected:
  // Settings outlive a single test, so the addresses one test sets are dropped here; the test for
  // missing addresses depends on it.
  void TearDown() override {
    engine::Settings::Reset();
    GameFixture::TearDown();
  }

  // The title loaded and through its fade-in: the menu takes taps from here.
  void EnterTitle() {
    LoadScene("title");
    // Stops as soon as the state leaves START, and gives up after 60 frames so that a stuck fade
    // fails the assertion below instead of hanging. A failed ASSERT here returns from this helper
    // only; the calling test still goes on.
    for (int i = 0; i < 60 && Driver() && Driver()->GetSceneState() == SceneState::START; ++i) Step();
    ASSERT_NE(Driver(), nullptr);
    ASSERT_EQ(Driver()->GetSceneState(), SceneState::PLAY);
  }
  // Looked up afresh on each call, because a pointer kept across a scene load would refer to the
  // driver of the scene before.
  static game::Title* Driver() { return engine::FindObjectOfType<game::Title>(); }
  // The tap helper gets a callback to the fixture's Step, so it can run the frames a tap needs.
  bool TapEntry(int entry) {
    return testsupport::TapOn(game::pame_title::button_name(entry), [this](int n) { Step(n); });
  }
  // The title still plays and a tap on the credits entry's neighbour, the ranking, is taken.
  bool StillUsable() {
    // Needs a loaded title, since Driver() is used without a null check. A running fade counts as
    // not usable even while the state is PLAY.
    if (Driver()->GetSceneState() != SceneState::PLAY || game::Fade::IsRun()) return false;
    // Counting before and after proves that this very tap was taken, however many ranking taps
    // were logged earlier. The literal index 5 has to stay in step with MENU::RANKING.
    const int lines = log.Count("result_str button[5]");
    return TapEntry(MENU::RANKING) && log.Count("result_str button[5]") == lines + 1 &&
           Driver()->GetSceneState() == SceneState::PLAY && !game::pame_title::exit_result();
  }
};

TEST_F(TitleSceneTest, EnteringResetsTheRunFadesInFromBlackAndLoadsTheSocialLoader) {
  // Values that differ from a fresh run are planted first: stage 5 must come back as 1, while the
  // stored level 3 must be carried into the game level.
  game::PlayerData::GetInstance()->Set(game::PlayerData::DATA_KEY::CONFIG_LEVEL, 3);
  game::GameManager::SetStageNumber(5);
  LoadScene("title");
  // Checked before any further Step, while the fade still stands at full black.
  EXPECT_TRUE(game::Fade::IsRun());
  EXPECT_FLOAT_EQ(game::Fade::GetAlpha(), 1.0f);
  ASSERT_NE(Driver(), nullptr);
  // The social loader made the plug-ins' manager objects and removed itself.
  EXPECT_EQ(Driver()->gameObject().GetComponent<game::SnsManagerLoader>(), nullptr);
  EXPECT_NE(engine::GameObject::Find("FacebookManager(Clone)"), nullptr);
  EXPECT_NE(engine::GameObject::Find("TwitterManager(Clone)"), nullptr);
  EXPECT_EQ(game::GameManager::GetStageNumber(), 1);
  EXPECT_EQ(game::GameManager::GetLoopCount(), 1);
  EXPECT_EQ(game::GameManager::GetPlayerLife(0), 5);
  EXPECT_EQ(game::GameManager::GetPlayerLife(1), 0);
  EXPECT_EQ(game::GameManager::GetGameLevel(), 3);
  EXPECT_NE(engine::GameObject::Find("button[0]"), nullptr) << "the screen is built";
  EXPECT_NE(engine::GameObject::Find("TitleSky"), nullptr) << "behind the menu";
}

TEST_F(TitleSceneTest, TheDriftingSkyCoversTheWholeViewAllTheWay) {
  LoadScene("title");
  engine::GameObject* sky = engine::GameObject::Find("TitleSky");
  engine::GameObject* eye = engine::GameObject::Find("Main Camera");
  ASSERT_NE(sky, nullptr);
  ASSERT_NE(eye, nullptr);
  auto* drift = sky->GetComponent<engine::Animation>();
  ASSERT_NE(drift, nullptr);
  ASSERT_NE(drift->clip, nullptr);
  EXPECT_EQ(drift->clip->wrapMode, engine::WrapMode::Loop);
  ASSERT_EQ(drift->clip->curves().size(), 1u);
  const engine::AnimationClip::Curve& z = drift->clip->curves()[0];
  EXPECT_EQ(z.property, "localPosition.z");
  const engine::Bounds quad = sky->GetComponent<engine::MeshFilter>()->mesh()->bounds();
  // The camera looks down the y axis, so the height difference is the distance at which the view's
  // corners meet the sky.
  const float depth = eye->transform().position().y - sky->transform().position().y;
  // The view's corners on the sky, at the drift's two ends (and the phone shapes up to 3:4).
  for (const float aspectStretch : {1.0f, 0.75f / 0.5625f}) {
    // The drift is sampled at the clip's start and end, where the quad is furthest from its middle
    // position and an edge would show first.
    for (const float drifted : {z.curve.Evaluate(0), z.curve.Evaluate(drift->clip->length())}) {
      for (const engine::Vector2 corner : {engine::Vector2(0, 0), engine::Vector2(1, 1)}) {
        SCOPED_TRACE(testing::Message() << "drift " << drifted << " corner " << corner.x << " stretch "
                                        << aspectStretch);
        const engine::Vector3 at =
            eye->GetComponent<engine::Camera>()->ViewportToWorldPoint({corner.x, corner.y, depth});
        // The stretch widens the 9:16 view to 3:4: 0.75 / 0.5625 is about 1.33, so a corner at x =
        // 3 is tested as if it were at x = 4.
        EXPECT_LE(std::abs(at.x) * aspectStretch, quad.extents.x);
        // The quad's centre lies at the drifted z, so the corner is measured from there and not
        // from the origin.
        EXPECT_LE(std::abs(at.z - drifted), quad.extents.z);
      }
    }
  }
  // It moves as the frames go.
  const float before = sky->transform().localPosition().z;
  // The z curve falls with time, so a later frame has to give a smaller value.
  Step(60);
  EXPECT_LT(sky->transform().localPosition().z, before);
}

TEST_F(TitleSceneTest, TheDevicesIdentifierIsNeverLogged) {
  EnterTitle();
  Step(10);
  // rfind with position 0 can match only at the start of the text, which makes this a "does not
  // begin with" test.
  for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.text.rfind("id: ", 0), 0u) << line.text;
  // The machine's own identifier, where the system keeps one.
  std::string machineId;
  // Reads the first word of the file. Where the file does not exist the string stays empty and the
  // check below is skipped.
  std::ifstream("/etc/machine-id") >> machineId;
  if (!machineId.empty()) {
    EXPECT_FALSE(log.Contains(machineId));
  }
}

TEST_F(TitleSceneTest, RankingCatalogueAndPrivacyOpenTheirPagesAndLeaveTheTitleUsable) {
  engine::Settings::Set("catalogue_url", "https://catalogue.test/games");
  engine::Settings::Set("privacy_policy_url", "https://catalogue.test/privacy");
  EnterTitle();
  struct Case {
    int entry;
    const char* opened;  // null: the ranking page, which the leaderboard client opens
  } cases[] = {{MENU::RANKING, nullptr},
               {MENU::CATALOGUE, "https://catalogue.test/games"},
               {MENU::PRIVACY_POLICY, "https://catalogue.test/privacy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The comparison below wants exactly one address; without this the privacy case would still
    // find the catalogue's address from the pass before.
    openedUrls.clear();
    ASSERT_TRUE(TapEntry(c.entry));
    if (c.opened) {
      EXPECT_EQ(openedUrls, std::vector<std::string>{c.opened});
    }
    EXPECT_FALSE(game::pame_title::exit_result());
    EXPECT_TRUE(StillUsable());
  }
}

TEST_F(TitleSceneTest, APageWithoutAnAddressLogsOneLineAndOpensNothing) {
  EnterTitle();
  // No addresses are set in this test, so both keys are missing. The key is part of the log text,
  // which lets each entry's line be counted apart from the other's.
  for (const auto& [entry, key] :
       {std::pair{MENU::CATALOGUE, "catalogue_url"}, std::pair{MENU::PRIVACY_POLICY, "privacy_policy_url"}}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(TapEntry(entry));
    EXPECT_EQ(log.Count(std::string("no \"") + key + "\" in the settings"), 1);
    EXPECT_TRUE(StillUsable());
  }
  EXPECT_TRUE(openedUrls.empty());
}

TEST_F(TitleSceneTest, AnEntryWhoseSceneIsNotInTheGameYetLogsOneLineAndStays) {
  EnterTitle();
  for (const MenuScene& c : kMenuScenes) {
    SCOPED_TRACE(c.scene);
    SceneStandIn absent(c.scene, std::nullopt);
    ASSERT_TRUE(TapEntry(c.entry));
    EXPECT_EQ(log.Count(std::string("Title: \"") + c.scene + "\" is not in the game yet"), 1);
    EXPECT_EQ(Driver()->GetSceneState(), SceneState::PLAY) << "no fade-out";
    EXPECT_TRUE(StillUsable());
  }
}

TEST_F(TitleSceneTest, AnEntryWithItsSceneStartsTheChangeOnceAndLoadsIt) {
  for (const MenuScene& c : kMenuScenes) {
    SCOPED_TRACE(c.scene);
    // Registered before the tap, because the title decides at the tap whether the scene exists.
    // One bare object is enough to load.
    SceneStandIn standIn(c.scene, [] { engine::GameObject::Create("StandIn"); });
    // Entered again in each pass, since the pass before ended in another scene.
    EnterTitle();
    ASSERT_TRUE(TapEntry(c.entry));
    // Read directly after the tap: the title has already left PLAY and recorded its target, though
    // the scene itself changes some frames later.
    EXPECT_EQ(Driver()->GetSceneState(), SceneState::END);
    EXPECT_EQ(Driver()->nextScene, c.scene);
    // Lets the fade-out run, for 60 frames at most. Afterwards the title is gone, so the last
    // checks ask the managers and not Driver().
    for (int i = 0; i < 60 && engine::SceneManager::GetActiveSceneName() == "title"; ++i) Step();
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), c.scene);
    EXPECT_EQ(game::GameManager::GetPreSceneName(), "title");
  }
}

}  // namespace
