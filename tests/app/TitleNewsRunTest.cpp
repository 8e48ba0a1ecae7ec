// The title's news from a save shaped with --save-slot, through the real executable: the way the
// pictures of the title with a news window are taken.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Platform.h"
#include "game/core/PlayerData.h"
#include "tests/app/AppRun.h"

namespace {
using apptest::AppRun;
using apptest::RunOrvane;
using game::PlayerData;
using Key = PlayerData::DATA_KEY;

TEST_F(AppRun, AShapedSaveBringsItsNewsToTheTitleWhichMarksItShown) {
  // Experience that opens the three extra stages, and event mission 02 waiting.
  const apptest::RunResult r = RunOrvane("--headless --scene title --frames 60 --data-dir " + dir +
                                         " --save-slot 4=10001 --save-slot 61=4096 --log");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("scene: title"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("first run"), std::string::npos) << "the shaped save is a save: " << r.out;

  engine::Platform::SetDataFolder(dir);
  PlayerData::Reset();
  PlayerData* data = PlayerData::GetInstance();
  EXPECT_EQ(data->Get(Key::TOTAL_EXP), 10001);
  EXPECT_EQ(data->Get(Key::CONFIG_PARAM), 69);
  EXPECT_EQ(data->Get(Key::OPEN_EVENT_DATA), 0);
  EXPECT_EQ(data->Get(Key::OPEN_EVENT_DATA_FINISHED), (1 << 9) | (1 << 10) | (1 << 11) | (1 << 12));
  PlayerData::Reset();
}

}  // namespace
