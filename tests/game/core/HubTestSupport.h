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
#include "engine/platform/Platform.h"
#include "game/core/FadePrefab.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/screens/pame_equipment.h"
#include "game/screens/pame_interface.h"
#include "tests/game/core/CoreTestSupport.h"
#include "tests/support/GameFixture.h"

namespace hubtest {

// The core fixture (GUI capture, textures by path, scenes by name, the player) plus the save files.
class HubFixture : public coretest::CoreFixture {
 protected:
  // Runs the hub's per-frame step for whole frames of game time.
  static void RunHubFrames(int frames) {
    for (int i = 0; i < frames; ++i) game::GameManager::Update();
  }

  static std::string SaveFile() {
    return game::PlayerData::GetInstance()->GetPath() + game::PlayerData::SAVE_FILE_NAME;
  }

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
