/*
 * Checks what a new run keeps from the one before it. TitleInit begins a run, StartStage enters
 * the play scene and calls GameManager::Init with a new player, and Result or Save closes a stage.
 * State is carried between stages in GameManager's statics, so the tests change it, go back to the
 * title and look for leftovers.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "tests/game/core/RunTestSupport.h"

namespace {

using game::GameManager;
using Key = game::PlayerData::DATA_KEY;

class RunResetTest : public runtest::RunFixture {
 protected:
  void SetUp() override {
    runtest::RunFixture::SetUp();
    // Registered before a stage starts, because the set-up loads its sky from these resources.
    RegisterSky();
  }
};

TEST_F(RunResetTest, ANewRunForgetsWhatTheLastRunCarried) {
  GameManager::TitleInit();
  StartStage();
  GameManager::SetPlayerLife(0, 3);
  GameManager::SetPlayerLife(1, 2);
  GameManager::SetStageNumber(9);  // closed: stays
  GameManager::SetStageNumber(-1);
  ASSERT_TRUE(GameManager::DebugSetStageNumber(6));
  game::Score::SetScore(4000);
  GameManager::Result(true);  // carries 3, 2, 0 into the next stage

  GameManager::TitleInit();
  EXPECT_EQ(GameManager::GetStageNumber(), 1);
  EXPECT_EQ(GameManager::GetLoopCount(), 1);
  EXPECT_EQ(game::Score::GetScore(), 0);
  StartStage();
  EXPECT_EQ(GameManager::GetPlayerLife(0), 5) << "a run starts with the lead ship alone";
  EXPECT_EQ(GameManager::GetPlayerLife(1), 0);
  EXPECT_EQ(GameManager::GetPlayerLife(2), 0);
  EXPECT_EQ(GameManager::GetShipOrder(), (std::array<int, 3>{0, 1, 2}));
}

TEST_F(RunResetTest, ARestartLeftPendingDoesNotKeepTheNextRunsPicture) {
  GameManager::TitleInit();
  StartStage();
  const std::string first = SkyPicture();
  GameManager::SetRestartFlag();  // the pause menu's restart, then back to the title instead
  // The pending restart would keep the same picture, so TitleInit has to drop it.
  GameManager::TitleInit();
  StartStage();
  EXPECT_NE(SkyPicture(), first);
}

TEST_F(RunResetTest, TheRunsPlayIsCountedAtItsFirstResult) {
  Data()->Set(Key::CONFIG_LEVEL, GameManager::GAME_LEVEL::EASY);
  Data()->Set(Key::STATUS_1_TIMES, 8);
  GameManager::TitleInit();
  EXPECT_EQ(GameManager::GetRecordPlayCount(), 8);
  StartStage();
  GameManager::Save();
  StartStage();
  // A second result in the same run must not count again: 8 becomes 9, not 10.
  GameManager::Save();
  EXPECT_EQ(Data()->Get(Key::STATUS_1_TIMES), 9);
  GameManager::TitleInit();
  EXPECT_EQ(GameManager::GetRecordPlayCount(), 9) << "the record read at the title includes the last run";
}

}  // namespace
