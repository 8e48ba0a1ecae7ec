/*
 * Runs the start scene without a save and with one, and checks the title scene that follows. The
 * load itself creates or reads the save and starts the fade, so those checks come before any frame
 * is stepped. After that the logo goes from START through one frame of PLAY to END, and the title
 * replaces it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/scenes/Logo.h"
#include "game/scenes/Title.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

using Key = game::PlayerData::DATA_KEY;

class LogoTest : public coretest::CoreFixture {
 protected:
  static std::string SaveFile() {
    return game::PlayerData::GetInstance()->GetPath() + game::PlayerData::SAVE_FILE_NAME;
  }

  void StepUntilScene(const std::string& name) {
    for (int i = 0; i < 120 && engine::SceneManager::GetActiveSceneName() != name; ++i) Step();
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), name);
  }
};

TEST_F(LogoTest, TheFirstRunWritesTheSaveFadesInFromBlackAndGoesToTheTitle) {
  LoadScene(content::kStartScene);

  // An alpha of 1 is full black: the fade is running but has not begun to clear.
  EXPECT_TRUE(game::Fade::IsRun());
  EXPECT_FLOAT_EQ(game::Fade::GetAlpha(), 1.0f);
  EXPECT_TRUE(engine::Platform::FileExists(SaveFile()));
  EXPECT_EQ(game::PlayerData::GetInstance()->Get(Key::FIRST_FLAG), 1);
  EXPECT_EQ(game::PlayerData::GetInstance()->Get(Key::CONFIG_PARAM), 69);
  EXPECT_EQ(CountObjectsNamed("Sound(Clone)"), 1);

  // The logo plays for one frame only: its play step asks for the title at once.
  auto* logo = engine::FindObjectOfType<game::Logo>();
  ASSERT_NE(logo, nullptr);
  // Stops at the first frame outside START, which is needed to catch PLAY, as that state lasts a
  // single frame.
  for (int i = 0; i < 60 && logo->GetSceneState() == game::SceneState::START; ++i) Step();
  ASSERT_EQ(logo->GetSceneState(), game::SceneState::PLAY);
  Step();
  EXPECT_EQ(logo->GetSceneState(), game::SceneState::END);

  StepUntilScene("title");
  EXPECT_NE(engine::FindObjectOfType<game::Title>(), nullptr);
  EXPECT_EQ(game::GameManager::GetPreSceneName(), content::kStartScene);
  // Still one after the change: the title uses the sound object of the start scene and adds none.
  EXPECT_EQ(CountObjectsNamed("Sound(Clone)"), 1);
}

TEST_F(LogoTest, AnExistingSaveIsLoadedRatherThanReset) {
  game::PlayerData* data = game::PlayerData::GetInstance();
  data->Init();
  data->Set(Key::EXP, 4321);
  data->Save();
  // Comes after Save, so the 4321 read below has to come from the file and not from the instance
  // filled here.
  game::PlayerData::Reset();

  LoadScene(content::kStartScene);

  EXPECT_EQ(game::PlayerData::GetInstance()->Get(Key::EXP), 4321);
}

TEST_F(LogoTest, TheTitleDriverCarriesTheGameSkin) {
  LoadScene("title");
  // The skin messages could only appear once the title has run, so a few frames pass before the
  // log is searched for them.
  Step(3);
  game::Title* title = engine::FindObjectOfType<game::Title>();
  ASSERT_NE(title, nullptr);
  EXPECT_NE(title->customSkin, nullptr);
  EXPECT_FALSE(log.Contains("GUISkinが設定されていません"));
  EXPECT_FALSE(log.Contains("is not in the skin"));
}

}  // namespace
