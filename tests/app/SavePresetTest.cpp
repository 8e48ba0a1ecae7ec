// The save a scripted run starts from: the preset slots on top of what the folder holds.
#include "app/SavePreset.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "game/core/PlayerData.h"
#include "tests/support/TempFolder.h"

namespace {
using game::PlayerData;
using Key = PlayerData::DATA_KEY;

// Each test gets its own temporary folder, so a save one test writes can't reach the next.
class SavePresetTest : public testing::Test {
 protected:
  // The data folder and the PlayerData instance are shared by the whole process, so both are set
  // afresh here before a test touches them.
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    engine::Platform::SetDataFolder(folder.path());
    PlayerData::Reset();
  }
  // Runs before the folder member is destroyed, so the process stops using the folder while it
  // still exists.
  void TearDown() override {
    PlayerData::Reset();
    engine::Platform::SetDataFolder("");
  }
  // The file as the next start reads it.
  static PlayerData& Reread() {
    // Without this reset the checks could pass on values that were only in memory and never
    // reached the file.
    PlayerData::Reset();
    return *PlayerData::GetInstance();
  }
  testsupport::TempFolder folder;
};

TEST_F(SavePresetTest, OnAnEmptyFolderTheRestIsAFirstRunSave) {
  app::PresetSave({{Key::STATUS_0_HOURS, 40}, {Key::EXP, 300}});
  ASSERT_TRUE(engine::Platform::FileExists(folder.path() + "/" + PlayerData::SAVE_FILE_NAME));
  PlayerData& save = Reread();
  PlayerData::Slots expected = PlayerData::FirstRunSlots();
  expected[Key::STATUS_0_HOURS] = 40;
  expected[Key::EXP] = 300;
  // Goes through every slot, so a preset that also changed a slot it was not given fails here.
  for (int key = 0; key < Key::MAX; ++key) EXPECT_EQ(save.Get(key), expected[key]) << "slot " << key;
}

TEST_F(SavePresetTest, KeepsWhatTheSaveHoldsAndTheLastValueOfASlotWins) {
  PlayerData::GetInstance()->Set(Key::TOTAL_EXP, 1234);
  PlayerData::GetInstance()->SetUser(PlayerData::USER_DATA_KEY::USER_ID, "abc");
  PlayerData::GetInstance()->Save();
  // From here the values are only in the file, so PresetSave has to read them back to keep them.
  PlayerData::Reset();

  app::PresetSave({{Key::OPEN_EVENT_DATA, 1}, {Key::OPEN_EVENT_DATA, 2}});
  PlayerData& save = Reread();
  EXPECT_EQ(save.Get(Key::OPEN_EVENT_DATA), 2);
  EXPECT_EQ(save.Get(Key::TOTAL_EXP), 1234);
  EXPECT_EQ(save.GetUser(PlayerData::USER_DATA_KEY::USER_ID), "abc");
}

TEST_F(SavePresetTest, NoSlotsWritesNothing) {
  app::PresetSave({});
  EXPECT_FALSE(engine::Platform::FileExists(folder.path() + "/" + PlayerData::SAVE_FILE_NAME));
}

}  // namespace
