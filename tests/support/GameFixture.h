#pragma once
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "game/core/Draw.h"
#include "game/core/FPS.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyInput.h"
#include "game/core/MyMath.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/core/TextureManager.h"
#include "game/enemies/EnemyParameter.h"
#include "game/enemies/formations/EnemyGroup.h"
#include "game/items/ItemBox.h"
#include "game/online/GameCenterManagerAndroid.h"
#include "game/player/AttackBase.h"
#include "game/player/PlayerGun.h"
#include "game/player/WaveLaser.h"
#include "game/scenes/BaseScene.h"
#include "game/scenes/Logo.h"
#include "game/screens/AdUtilityScript.h"
#include "game/screens/Pame_Lib.h"
#include "game/screens/pame_equipment.h"
#include "game/screens/pame_events.h"
#include "game/screens/pame_interface.h"
#include "game/screens/pame_result.h"
#include "tests/support/WorldFixture.h"

namespace testsupport {

// Resets every static game class to its start-of-process values.
inline void ResetGameState() {
  game::GameManager::Reset();
  game::PlayerData::Reset();
  game::Score::Reset();
  game::MyMath::Reset();
  game::Hit::Reset();
  game::Fade::Reset();
  game::MyInput::Reset();
  game::Draw::Reset();
  game::TextureManager::Reset();
  game::FPS::Reset();
  game::BaseScene::Reset();
  game::Logo::Reset();
  game::MySound::Reset();
  game::GameCenterManagerAndroid::Reset();
  game::pame_equipment::Reset();
  game::pame_interface::Reset();
  game::pame_result::Reset();
  game::pame_events::Reset();
  game::Pame_Lib::Reset();
  game::AdUtilityScript::Reset();
  game::AttackBase::Reset();
  game::PlayerGun::Reset();
  game::EnemyParameter::Reset();
  game::EnemyGroup::Reset();
  game::WaveLaser::Reset();
  game::ItemBox::Reset();
}

// The headless world with the game's content registered and its static state reset.
class GameFixture : public WorldFixture {
 protected:
  void SetUp() override {
    ResetGameState();
    engine::Resources::ClearCache();
    WorldFixture::SetUp();
    content::RegisterAll();
  }
  void TearDown() override {
    WorldFixture::TearDown();
    ResetGameState();
  }
  // Builds a scene at once, as the app does with its start scene.
  void LoadScene(const std::string& name) { world->LoadSceneNow(name); }
};

}  // namespace testsupport
