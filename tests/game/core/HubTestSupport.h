#pragma once
// The game fixture plus what the hub, save-data, score and fade tests need: scenes by name, a
// player object, GUI capture and file helpers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/core/FadePrefab.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/player/PlayerController.h"
#include "game/screens/pame_equipment.h"
#include "game/screens/pame_interface.h"
#include "tests/game/core/CoreTestSupport.h"
#include "tests/support/GameFixture.h"

namespace hubtest {

// The core fixture (GUI capture, textures by path) plus the hub's scenes, player and files.
class HubFixture : public coretest::CoreFixture {
 protected:
  // Enters an empty scene of that name: the hub's rules test the scene name, not its contents.
  void EnterScene(const std::string& name) {
    engine::SceneManager::RegisterScene(name, [] {});
    world->LoadSceneNow(name);
  }

  // A "Player" object with the controller, as the stage scene provides it.
  static engine::GameObject* MakePlayer() {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->AddComponent<game::PlayerController>();
    return player;
  }

  // Runs the hub's per-frame step for whole frames of game time.
  static void RunHubFrames(int frames) {
    for (int i = 0; i < frames; ++i) game::GameManager::Update();
  }

  static std::string SaveFile() { return game::PlayerData::GetInstance()->GetPath() + "PlayerData.dat"; }

  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  // Little-endian 32-bit, written out by hand so the expected bytes do not come from the code
  // under test.
  static std::string Le32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
  }

  static std::string DataFolder() { return engine::Platform::DataFolder(); }
};

}  // namespace hubtest
