/*
 * Checks what GameManager::Save puts into the save slots: progress, play minutes, run counts, high
 * scores, enemies, experience, event words and weapon levels. A test fills the slots, begins a run
 * with TitleInit, plays by calling GameManager::Update directly, saves, and reads the slots back
 * through Saved. Records are kept by difficulty, each at a base key plus the level. The difficulty
 * comes from the settings at the run reset, so it has to be set before TitleInit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/screens/pame_equipment.h"
#include "tests/game/core/RunTestSupport.h"

namespace {

using game::GameManager;
using game::PlayerData;
using Key = PlayerData::DATA_KEY;
using Level = GameManager::GAME_LEVEL;

class ResultSaveTest : public runtest::RunFixture {
 protected:
  void SetUp() override {
    runtest::RunFixture::SetUp();
    // The run reset reads the difficulty from the settings.
    Data()->Set(Key::CONFIG_LEVEL, kNormal);
  }

  // The defaults stand for one second of stage 1 in loop 1, cleared without a kill. A test names
  // the fields it wants different.
  struct StagePlay {
    int loop = 1;
    int stage = 1;
    int frames = 60;
    int kills = 0;
    bool cleared = true;
  };

  // Plays one stage of the current run in "play" and saves its result.
  void PlayAndSave(const StagePlay& p) {
    while (GameManager::GetLoopCount() < p.loop) GameManager::SetStageNumber(-1);
    // The loop count above can be raised but not lowered, so asking for an earlier loop needs a
    // fresh run. The stage is set afterwards because moving the loop on changes the stage number
    // too.
    ASSERT_TRUE(GameManager::DebugSetStageNumber(p.stage));
    StartStage();
    // One call is one frame of a sixtieth of a second, so 60 * 60 frames make a minute.
    for (int i = 0; i < p.frames; ++i) GameManager::Update();
    for (int i = 0; i < p.kills; ++i) GameManager::AddDeathEnemyCount();
    // The outcome must be set before Save, which reads it to decide on the event missions.
    GameManager::SetResultFlag(p.cleared);
    GameManager::Save();
  }

  // The slots as the file holds them.
  static int Saved(int key) {
    // Drops the instance in memory so that the next access loads the file. Without this, a value
    // that was set but not written would look saved.
    PlayerData::Reset();
    return PlayerData::GetInstance()->Get(key);
  }

  static constexpr int kNormal = Level::NORMAL;
};

TEST_F(ResultSaveTest, BestProgressCountsTheStageJustPlayed) {
  struct Case {
    int recordLoop, recordStage, loop, stage;
    int expectedLoop, expectedStage;
  };
  const std::vector<Case> cases = {
      {0, 0, 1, 1, 1, 1},  // the first result of a new save
      {1, 8, 2, 3, 2, 3},  // a later loop wins whatever the stage
      {2, 3, 2, 2, 2, 3},  // the same loop, not as far
      {2, 3, 2, 5, 2, 5},  // the same loop, further
      {3, 1, 2, 8, 3, 1},  // an earlier loop never counts
      {1, 4, 1, 4, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "record " << c.recordLoop << "-" << c.recordStage << ", run " << c.loop << "-"
                                    << c.stage);
    // PlayAndSave can only raise the loop count, so each case needs a new run: the last one plays
    // loop 1 right after a case in loop 2.
    GameManager::Reset();
    GameManager::TitleInit();
    Data()->Set(Key::STATUS_0_LOOP + kNormal, c.recordLoop);
    Data()->Set(Key::STATUS_0_STAGE + kNormal, c.recordStage);
    // A marker in another difficulty's slot, to show a save that hits the wrong one.
    Data()->Set(Key::STATUS_3_STAGE, 7);
    // The stage is lost in all the cases, as progress counts the stage reached and not the win.
    PlayAndSave({.loop = c.loop, .stage = c.stage, .cleared = false});
    EXPECT_EQ(Saved(Key::STATUS_0_LOOP + kNormal), c.expectedLoop);
    EXPECT_EQ(Saved(Key::STATUS_0_STAGE + kNormal), c.expectedStage);
    EXPECT_EQ(Saved(Key::STATUS_3_STAGE), 7) << "other difficulties keep their records";
  }
}

TEST_F(ResultSaveTest, PlayMinutesDropTheFractionOfEveryStage) {
  GameManager::TitleInit();
  // 119 s are one whole minute; the other 59 s are dropped at this save and not carried into the
  // next stage. Added up first, the 238 s of two stages would give 3 minutes.
  PlayAndSave({.frames = 119 * 60});
  EXPECT_EQ(Saved(Key::STATUS_0_HOURS + kNormal), 1);
  PlayAndSave({.stage = 2, .frames = 119 * 60});
  EXPECT_EQ(Saved(Key::STATUS_0_HOURS + kNormal), 2) << "238 s over two stages count 2 minutes";
  // 30 s hold no whole minute. Counted as one sum, the 268 s so far would give 4.
  PlayAndSave({.stage = 3, .frames = 30 * 60});
  EXPECT_EQ(Saved(Key::STATUS_0_HOURS + kNormal), 2);
}

TEST_F(ResultSaveTest, EachRunFromTheTitleCountsOnce) {
  GameManager::TitleInit();
  PlayAndSave({.stage = 1});
  EXPECT_EQ(Saved(Key::STATUS_0_TIMES + kNormal), 1);
  PlayAndSave({.stage = 2});
  EXPECT_EQ(Saved(Key::STATUS_0_TIMES + kNormal), 1) << "the same run";
  GameManager::TitleInit();
  // A lost stage counts the run as well.
  PlayAndSave({.stage = 1, .cleared = false});
  EXPECT_EQ(Saved(Key::STATUS_0_TIMES + kNormal), 2);
}

TEST_F(ResultSaveTest, TheHighScoreIncludesTheShieldBonus) {
  struct Case {
    int record, score;
    int expected;
  };
  // NORMAL gives 100 a life point; the run starts with 5, 0, 0.
  const std::vector<Case> cases = {{1200, 1000, 1500}, {2000, 1000, 2000}, {1500, 1000, 1500}, {0, 0, 500}};
  // The bonus is 5 * 100 = 500. A score of 1000 becomes 1500, which beats a record of 1200 and
  // leaves one of 2000 alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "record " << c.record << ", score " << c.score);
    GameManager::TitleInit();
    Data()->Set(Key::STATUS_0_HISCORE + kNormal, c.record);
    game::Score::SetScore(c.score);
    PlayAndSave({});
    EXPECT_EQ(Saved(Key::STATUS_0_HISCORE + kNormal), c.expected);
  }
}

TEST_F(ResultSaveTest, EnemiesAndExperienceAreAddedUp) {
  Data()->Set(Key::STATUS_0_ENEMIES + kNormal, 100);
  Data()->Set(Key::TOTAL_EXP, 2000);
  Data()->Set(Key::EXP, 40);
  GameManager::TitleInit();
  // The steps of PlayAndSave are written out here because the experience has to be added between
  // Init and Save.
  EnterScene("play");
  ASSERT_TRUE(GameManager::DebugSetStageNumber(4));
  GameManager::Init(MakePlayer());
  GameManager::AddExperience(GameManager::EXP::BOSS);  // 13 at NORMAL in loop 1
  for (int i = 0; i < 7; ++i) GameManager::AddDeathEnemyCount();
  GameManager::Save();
  // 100 + 7 enemies, and 13 experience added both to the total (2000) and to the current amount
  // (40).
  EXPECT_EQ(Saved(Key::STATUS_0_ENEMIES + kNormal), 107);
  EXPECT_EQ(Saved(Key::TOTAL_EXP), 2013);
  EXPECT_EQ(Saved(Key::EXP), 53);
}

TEST_F(ResultSaveTest, CountersStayWithinTheirCaps) {
  // Each of these slots starts at its cap, and the play below would add two minutes, one run, one
  // kill and the boss's experience.
  Data()->Set(Key::STATUS_0_HOURS + kNormal, 599999);
  Data()->Set(Key::STATUS_0_TIMES + kNormal, 9999);
  Data()->Set(Key::STATUS_0_ENEMIES + kNormal, 9999999);
  Data()->Set(Key::TOTAL_EXP, 9999999);
  GameManager::TitleInit();
  EnterScene("play");
  GameManager::Init(MakePlayer());
  GameManager::AddExperience(GameManager::EXP::BOSS);
  for (int i = 0; i < 120 * 60; ++i) GameManager::Update();
  GameManager::AddDeathEnemyCount();
  GameManager::Save();
  EXPECT_EQ(Saved(Key::STATUS_0_HOURS + kNormal), 599999);
  EXPECT_EQ(Saved(Key::STATUS_0_TIMES + kNormal), 9999);
  EXPECT_EQ(Saved(Key::STATUS_0_ENEMIES + kNormal), 9999999);
  EXPECT_EQ(Saved(Key::TOTAL_EXP), 9999999);

  // A damaged file with negative counters comes back into range.
  Data()->Set(Key::STATUS_0_HOURS + kNormal, -50);
  Data()->Set(Key::STATUS_0_ENEMIES + kNormal, -5);
  // One minute is added to -50 and the sum of -49 is then raised to 0. Raising it to 0 before
  // adding would give 1.
  PlayAndSave({.frames = 60 * 60});
  EXPECT_EQ(Saved(Key::STATUS_0_HOURS + kNormal), 0);
  EXPECT_EQ(Saved(Key::STATUS_0_ENEMIES + kNormal), 0);
}

TEST_F(ResultSaveTest, RecordsBelongToTheDifficultyPlayed) {
  Data()->Set(Key::CONFIG_LEVEL, Level::HARD);
  GameManager::TitleInit();
  // 61 s give one whole minute.
  PlayAndSave({.stage = 2, .frames = 61 * 60, .kills = 3});
  for (int level = 0; level < Level::MAX; ++level) {
    SCOPED_TRACE(level);
    const int expectedTimes = level == Level::HARD ? 1 : 0;
    EXPECT_EQ(Saved(Key::STATUS_0_TIMES + level), expectedTimes);
    EXPECT_EQ(Saved(Key::STATUS_0_ENEMIES + level), level == Level::HARD ? 3 : 0);
    EXPECT_EQ(Saved(Key::STATUS_0_HOURS + level), level == Level::HARD ? 1 : 0);
    EXPECT_EQ(Saved(Key::STATUS_0_STAGE + level), level == Level::HARD ? 2 : 0);
  }
}

TEST_F(ResultSaveTest, ClearingTheFirstStageOpensEventMissions) {
  struct Case {
    int stage;
    bool cleared;
    int level;
    int event02, event08;
  };
  // Clearing stage 1 opens event 2 at both difficulties tried, and event 8 at VERY_HARD but not at
  // NORMAL. Losing stage 1 or clearing stage 2 opens neither.
  const std::vector<Case> cases = {
      {1, true, Level::NORMAL, 1, 0},
      {1, true, Level::VERY_HARD, 1, 1},
      {1, false, Level::VERY_HARD, 0, 0},
      {2, true, Level::VERY_HARD, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.cleared ? " cleared" : " lost") << ", level "
                                    << c.level);
    // The flags stay set once opened, so they are closed again for each case.
    Data()->Set(Key::EVENT_02_FLAG, 0);
    Data()->Set(Key::EVENT_08_FLAG, 0);
    Data()->Set(Key::CONFIG_LEVEL, c.level);
    GameManager::TitleInit();
    PlayAndSave({.stage = c.stage, .cleared = c.cleared});
    EXPECT_EQ(Saved(Key::EVENT_02_FLAG), c.event02);
    EXPECT_EQ(Saved(Key::EVENT_08_FLAG), c.event08);
  }
}

TEST_F(ResultSaveTest, AnEventResultSavesTheEventWordsAndClearCounts) {
  // Bit d: cleared at difficulty d; 32: open.
  const std::vector<int> words = {1 | 2 | 32, 1, 16 | 32, 0, 0, 31, 32, 0, 4, 0};
  for (int i = 0; i < 10; ++i) Data()->Set(Key::EVENT_0 + i, words[i]);
  Data()->Set(Key::STATUS_0_TIMES + kNormal, 4);
  GameManager::TitleInit();
  // The scene's name decides what Save records, so it must be entered before the save.
  EnterScene("event");
  GameManager::Init(MakePlayer());
  GameManager::Save();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Saved(Key::EVENT_0 + i), words[i]) << "event " << i;
  // Counts the words that have the level's bit. Bit 0 is in the 1st, 2nd and 6th word (31 has all
  // five bits), which gives 3; bit 3 is in the 6th alone, which gives 1. The open bit 32 is not
  // counted.
  const int expected[5] = {3, 2, 2, 1, 2};
  for (int level = 0; level < 5; ++level) EXPECT_EQ(Saved(Key::STATUS_0_EVENT + level), expected[level]) << level;
  EXPECT_EQ(Saved(Key::STATUS_0_TIMES + kNormal), 4) << "an event mission is no stage record";

  // The run's play still counts at its first stage result.
  PlayAndSave({});
  EXPECT_EQ(Saved(Key::STATUS_0_TIMES + kNormal), 5);
}

TEST_F(ResultSaveTest, WeaponLevelsAreSavedAfterTheEquipmentScreen) {
  // All nine slots get the same value, so any level written after a plain stage would stand out.
  for (int i = 0; i < 9; ++i) Data()->Set(Key::SUB_LEVEL_0 + i, 3);
  GameManager::TitleInit();
  GameManager::SetPreSceneName("play");
  PlayAndSave({});
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Saved(Key::SUB_LEVEL_0 + i), 3) << "not after a stage";

  // The name of the scene before is what makes Save copy the equipment screen's levels into the
  // slots.
  GameManager::SetPreSceneName("equip");
  PlayAndSave({.stage = 2});
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(Saved(Key::SUB_LEVEL_0 + i), game::pame_equipment::get_weapon_level(i)) << "weapon " << i;
}

TEST_F(ResultSaveTest, OutsideTheStageScenesOnlyTheFileIsWritten) {
  Data()->Set(Key::STATUS_0_TIMES + kNormal, 6);
  GameManager::TitleInit();
  EnterScene("title");
  // The file is still written, so the 6 set above comes back from it, but no run is added to it.
  GameManager::Save();
  EXPECT_EQ(Saved(Key::STATUS_0_TIMES + kNormal), 6);
  EXPECT_EQ(Saved(Key::EVENT_0), 0);
}

}  // namespace
