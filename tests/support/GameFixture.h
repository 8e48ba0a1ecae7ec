#pragma once
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameStatics.h"
#include "tests/support/WorldFixture.h"

namespace testsupport {

// The headless world with the game's content registered and its static state reset.
class GameFixture : public WorldFixture {
 protected:
  void SetUp() override {
    game::ResetStatics();
    engine::Resources::ClearCache();
    WorldFixture::SetUp();
    content::RegisterAll();
  }
  void TearDown() override {
    WorldFixture::TearDown();
    game::ResetStatics();
  }
  // Builds a scene at once, as the app does with its start scene.
  void LoadScene(const std::string& name) { world->LoadSceneNow(name); }
};

}  // namespace testsupport
