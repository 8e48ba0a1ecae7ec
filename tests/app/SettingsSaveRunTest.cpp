// The settings chosen in a scripted run of the real executable are in "PlayerData.dat" afterwards.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Platform.h"
#include "game/core/ConfigParam.h"
#include "game/core/PlayerData.h"
#include "tests/app/AppRun.h"
#include "tests/app/ScenarioTable.h"

namespace {
using game::PlayerData;
using Key = PlayerData::DATA_KEY;

class SettingsSaveRun : public apptest::AppRun {
 protected:
  // Save() points this process at the run's folder, so the shared state is put back for the tests
  // that follow.
  void TearDown() override {
    PlayerData::Reset();
    engine::Platform::SetDataFolder("");
  }
  // The save the run left, as the game reads it.
  PlayerData& Save() {
    // The run was another process, so its save is known here only through the file. The old
    // instance is dropped and the folder set before GetInstance, which would otherwise answer from
    // earlier state.
    PlayerData::Reset();
    engine::Platform::SetDataFolder(dir);
    return *PlayerData::GetInstance();
  }
};

TEST_F(SettingsSaveRun, DifficultyAndSoundLevelChosenInTheSettingsAreInTheSaveAfterwards) {
  const apptest::Scenario* run = nullptr;
  // The pointer stays valid after the loop because the table lives until the program ends.
  for (const apptest::Scenario& s : apptest::Scenarios())
    if (s.name == "settings_round_trip") run = &s;
  ASSERT_NE(run, nullptr) << "settings_round_trip is not in the scenario table";
  const apptest::RunResult r = apptest::RunOrvane(apptest::HeadlessArgsOf(*run, dir));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // Shows that the script got to the settings screen, so a wrong value below points at choosing or
  // saving and not at a run that never arrived.
  ASSERT_NE(r.out.find("scene: config"), std::string::npos) << r.out;

  PlayerData& save = Save();
  EXPECT_EQ(save.Get(Key::CONFIG_LEVEL), 3) << "HARD";
  const game::ConfigParam config = game::ConfigParam::FromSlot(save.Get(Key::CONFIG_PARAM));
  EXPECT_EQ(config.sound_level, 7) << "two steps up from the first run's 5";
  EXPECT_TRUE(config.button_display) << "the first run's other settings stay";
  EXPECT_FALSE(config.virtual_pad);
  EXPECT_FALSE(config.button_right);
  // Checks the packed slot as a whole: 64 | 7 is 71, against 64 | 5 = 69 on a first run, so
  // nothing but the sound level may have changed.
  EXPECT_EQ(save.Get(Key::CONFIG_PARAM), 64 | 7);
}

}  // namespace
