/*
 * Checks that the sound object and the leaderboard client are made once and survive scene changes,
 * and what happens when their templates yield nothing. Two scenes holding only an OrvaneBaseScene
 * driver are registered, so each change runs the base scene's setup again without other game
 * content. An empty template has to be registered before the first load, because the setup asks
 * for it then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "game/core/MySound.h"
#include "game/online/GameCenterManagerAndroid.h"
#include "game/scenes/OrvaneBaseScene.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

class OrvaneBaseSceneTest : public coretest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    for (const char* name : {"g2_game_a", "g2_game_b"})
      engine::SceneManager::RegisterScene(
          name, [] { engine::GameObject::Create("SceneDriver")->AddComponent<game::OrvaneBaseScene>(); });
  }

  void GoTo(const std::string& scene) {
    // Asks the driver for the change instead of loading directly, so the scene leaves the way the
    // game does, and the new one is active only some frames later.
    engine::FindObjectOfType<game::BaseScene>()->StartChangeScene(scene);
    for (int i = 0; i < 60 && engine::SceneManager::GetActiveSceneName() != scene; ++i) Step();
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), scene);
  }

  static void RegisterEmptyTemplate(const std::string& path) {
    // The path stays registered but its loader returns a null prefab, which is how a template that
    // cannot be used looks to the scene.
    engine::Resources::Register<engine::Prefab>(path, [] { return std::shared_ptr<engine::Prefab>(); });
  }
};

TEST_F(OrvaneBaseSceneTest, EveryGameSceneSharesOneSoundObjectAndOneLeaderboardClient) {
  world->LoadSceneNow("g2_game_a");
  ASSERT_EQ(CountObjectsNamed("Sound(Clone)"), 1);
  // Kept for the end of the test, where the same pointer must come back: a count of one alone
  // would also fit a client destroyed and made anew.
  game::GameCenterManagerAndroid* client = game::GameCenterManagerAndroid::GetInstance();
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->gameObject().name, "GameManagerCenterAndroid(Clone)") << "made from its template";
  Step(20);

  GoTo("g2_game_b");
  Step(20);
  // Going a, b, a runs the setup three times, so a second sound or client would have had two
  // chances to appear.
  GoTo("g2_game_a");

  EXPECT_EQ(CountObjectsNamed("Sound(Clone)"), 1);
  engine::GameObject* sound = engine::GameObject::Find("Sound(Clone)");
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->IsPersistent());
  EXPECT_NE(sound->GetComponent<game::MySound>(), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<game::GameCenterManagerAndroid>().size(), 1u);
  EXPECT_EQ(game::GameCenterManagerAndroid::GetInstance(), client);
  EXPECT_TRUE(client->gameObject().IsPersistent());
}

TEST_F(OrvaneBaseSceneTest, WithoutAUsableTemplateTheClientIsMadeInCodeAndStillKept) {
  RegisterEmptyTemplate(game::GameCenterManagerAndroid::kPrefabPath);
  world->LoadSceneNow("g2_game_a");
  GoTo("g2_game_b");

  game::GameCenterManagerAndroid* client = game::GameCenterManagerAndroid::GetInstance();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(client->gameObject().IsPersistent());
  EXPECT_EQ(engine::FindObjectsOfType<game::GameCenterManagerAndroid>().size(), 1u);
  // There is no result to check; the call just has to work on a client that was made without its
  // template.
  client->SetUser();
}

TEST_F(OrvaneBaseSceneTest, AMissingSoundTemplateIsLoggedAndTheSceneStillRuns) {
  RegisterEmptyTemplate("Prefab/Other/Sound");
  world->LoadSceneNow("g2_game_a");
  Step(30);

  // The sound has no replacement made in code, unlike the client: it is simply absent, and the
  // scene still reaches PLAY.
  EXPECT_EQ(CountObjectsNamed("Sound(Clone)"), 0);
  EXPECT_TRUE(log.Contains("Prefab/Other/Sound"));
  EXPECT_EQ(engine::FindObjectOfType<game::BaseScene>()->GetSceneState(), game::SceneState::PLAY);
}

}  // namespace
