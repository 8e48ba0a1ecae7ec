/*
 * Checks how the settings are packed into one integer: the lowest four bits hold the sound level,
 * and 32, 64 and 128 are the flags for the pad, the button display and the right-hand buttons.
 * Each case goes through the save file, is unpacked and packed again, and is then applied by the
 * run reset. So 69 is 64 + 5, level 5 with the buttons displayed.
 */
#include "game/core/ConfigParam.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "tests/support/GameFixture.h"

namespace {

using game::ConfigParam;
using game::PlayerData;
using Key = PlayerData::DATA_KEY;

class ConfigParamTest : public testsupport::GameFixture {};

// The settings word written to the file, read back after a restart, unpacked, and packed again
// as the settings screen saves it; the run reset plays at the unpacked level.
TEST_F(ConfigParamTest, TheSettingsWordRoundTripsThroughTheFileWithDamagedLevelsClamped) {
  struct Case {
    const char* what;
    // In -1 every bit is set: the level reads as 15 and is cut to 10, and the word is written back
    // as 128 + 64 + 32 + 10 = 234.
    int slot;
    int level;
    bool pad, display, right;
    int saved;  // what the settings screen writes back
  } cases[] = {
      {"first-run settings", 69, 5, false, true, false, 69},
      {"silent, nothing on", 0, 0, false, false, false, 0},
      {"everything on at full", 32 | 64 | 128 | 10, 10, true, true, true, 32 | 64 | 128 | 10},
      {"level 11 from a damaged save", 64 | 11, 10, false, true, false, 64 | 10},
      {"level 15, the four bits full", 32 | 15, 10, true, false, false, 32 | 10},
      {"bits 4 and above 7 are dropped", 16 | 256 | 4096 | 3, 3, false, false, false, 3},
      {"a negative word", -1, 10, true, true, true, 32 | 64 | 128 | 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData::GetInstance()->Set(Key::CONFIG_PARAM, c.slot);
    PlayerData::GetInstance()->Save();
    // Drops the copy in memory, so the next GetInstance has to read the file.
    PlayerData::Reset();
    const int read = PlayerData::GetInstance()->Get(Key::CONFIG_PARAM);
    ASSERT_EQ(read, c.slot) << "the file keeps the word as it was";

    const ConfigParam config = ConfigParam::FromSlot(read);
    EXPECT_EQ(config.sound_level, c.level);
    EXPECT_EQ(config.virtual_pad, c.pad);
    EXPECT_EQ(config.button_display, c.display);
    EXPECT_EQ(config.button_right, c.right);
    EXPECT_EQ(config.ToSlot(), c.saved);
    EXPECT_EQ(ConfigParam::FromSlot(config.ToSlot()).ToSlot(), c.saved) << "a written word reads back the same";

    game::GameManager::TitleInit();
    EXPECT_FLOAT_EQ(game::MySound::sVolume, static_cast<float>(c.level) / 10.0f);
    EXPECT_EQ(game::GameManager::GetControllerType(), c.pad ? 1 : 0);
  }
  // Matches the case with level 11 alone; the levels of 15 name their own number.
  EXPECT_EQ(log.Count("sound level 11 in the saved settings is outside 0..10; using 10"), 2)
      << "once by the test's read, once by the run reset";
}

}  // namespace
