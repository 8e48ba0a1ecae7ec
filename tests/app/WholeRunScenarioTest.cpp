// The whole runs of tools/scenarios, played headless by the real executable as CI plays them, and
// the save each leaves behind, read back through the game's own PlayerData: the records a stage
// result writes (Run reset, stage set-up and result save) are what the next run starts from.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <string>

#include "engine/platform/Platform.h"
#include "game/core/PlayerData.h"
#include "tests/app/AppRun.h"
#include "tests/app/ScenarioTable.h"
#include "tests/support/LoopbackLeaderboard.h"

namespace {
using game::PlayerData;
using Key = PlayerData::DATA_KEY;
using User = PlayerData::USER_DATA_KEY;
using testsupport::LoopbackLeaderboard;

// Test values only: the game's real key and secret live in no file of the project.
constexpr const char* kTestProductKey = "TESTKEY0123456789abc";
constexpr const char* kTestSecret = "TESTSECRET0123456789abcdefghijklmnopqrst";

// The records a stage result keeps for one difficulty.
struct Records {
  int hiScore = 0;
  int stage = 0;
  int loop = 0;
  int plays = 0;
  int minutes = 0;
  bool operator==(const Records&) const = default;
};

void PrintTo(const Records& r, std::ostream* os) {
  *os << "high score " << r.hiScore << ", stage " << r.stage << " of loop " << r.loop << ", " << r.plays << " plays, "
      << r.minutes << " minutes";
}

Records RecordsOf(PlayerData& save, int level) {
  return {save.Get(Key::STATUS_0_HISCORE + level), save.Get(Key::STATUS_0_STAGE + level),
          save.Get(Key::STATUS_0_LOOP + level), save.Get(Key::STATUS_0_TIMES + level),
          save.Get(Key::STATUS_0_HOURS + level)};
}

class WholeRunScenario : public apptest::AppRun {
 protected:
  void TearDown() override {
    PlayerData::Reset();
    engine::Platform::SetDataFolder("");
  }

  // Plays the scenario of that name on this test's data folder; its log, or empty on failure.
  std::string Play(const std::string& name) {
    for (const apptest::Scenario& s : apptest::Scenarios()) {
      if (s.name != name) continue;
      const apptest::RunResult r = apptest::RunOrvane(apptest::HeadlessArgsOf(s, dir));
      EXPECT_EQ(r.exitCode, 0) << r.out;
      return r.out;
    }
    ADD_FAILURE() << name << " is not in the scenario table";
    return "";
  }

  // The run's settings file points the leaderboard client at the server.
  void UseLeaderboard(const LoopbackLeaderboard& server) {
    const nlohmann::json settings = {{"leaderboard_url", server.url()},
                                     {"leaderboard_product_key", kTestProductKey},
                                     {"leaderboard_product_secret", kTestSecret}};
    std::ofstream(dir + "/settings.json") << settings.dump(2);
  }

  // The save the run left, as the game reads it.
  PlayerData& Save() {
    PlayerData::Reset();
    engine::Platform::SetDataFolder(dir);
    return *PlayerData::GetInstance();
  }

  // The total score and difficulty of the stage result, as the run logged it; -1 when absent.
  static void ResultOf(const std::string& log, int& score, int& level) {
    std::smatch m;
    static const std::regex line(R"(Result: score (\d+) at difficulty (\d+))");
    score = level = -1;
    if (!std::regex_search(log, m, line)) return;
    score = std::stoi(m[1]);
    level = std::stoi(m[2]);
  }
};

// Stage 1 from the stage scene on a first save, the continue refused: the result writes the stage's
// records for its difficulty once, and the run ends on the title.
TEST_F(WholeRunScenario, LostStageWritesItsRecords) {
  const std::string log = Play("stage_lost");
  int score = 0, level = 0;
  ResultOf(log, score, level);
  ASSERT_GT(score, 0) << log;
  ASSERT_EQ(level, 2) << "a stage entered without the title plays at the hub's normal difficulty";

  PlayerData& save = Save();
  // No lives left: no shield bonus. Only the title's run reset counts a play. Play time counts in
  // the stage's play phase only: from the intro's end (its music, frame 290) to the loss (frame
  // 4488), 70 s; the whole scene ran 76.8 s. One whole minute either way.
  EXPECT_EQ(RecordsOf(save, level), (Records{.hiScore = score, .stage = 1, .loop = 1, .plays = 0, .minutes = 1}));
  EXPECT_GT(save.Get(Key::STATUS_0_ENEMIES + level), 0);
  // A first save starts with no experience: what the stage earned is both the spendable and the
  // lifetime experience.
  EXPECT_GT(save.Get(Key::EXP), 0);
  EXPECT_EQ(save.Get(Key::TOTAL_EXP), save.Get(Key::EXP));
  EXPECT_EQ(save.Get(Key::EVENT_02_FLAG), 0) << "a lost stage opens no event";
  for (int id = 0; id < 9; ++id) EXPECT_EQ(save.Get(Key::SUB_LEVEL_0 + id), 0) << "weapon " << id;
  for (int other = 0; other < 5; ++other) {
    if (other == level) continue;
    EXPECT_EQ(save.Get(Key::STATUS_0_TIMES + other), 0) << "difficulty " << other;
  }
}

// Stage 1 cleared with its boss, then through the result and the equipment screen, where a level
// is bought, into stage 2: the result of stage 1 wrote its records before the next stage began and
// opened event 2, and the level was paid for and saved.
TEST_F(WholeRunScenario, ClearedStageOneIsSavedBeforeStageTwo) {
  const std::string log = Play("stage_two");
  ASSERT_NE(log.find("Play: stage 2 of loop 1, sub-weapon 6 at level 1"), std::string::npos) << log;
  int total = 0, level = 0;
  ResultOf(log, total, level);
  ASSERT_GT(total, 0) << log;

  PlayerData& save = Save();
  // The high score is the total with the shield bonus; the stage counted is the one just played.
  // Play time counts in the stage's play phase only: after the intro (its music, frame 290) and
  // before the boss's end sequence (its death, frame 14069), at most 229.6 s, and at least the
  // 181.4 s before the boss's entrance (its music, frame 11176): three whole minutes.
  EXPECT_EQ(RecordsOf(save, level), (Records{.hiScore = total, .stage = 1, .loop = 1, .plays = 0, .minutes = 3}));
  EXPECT_GT(save.Get(Key::STATUS_0_ENEMIES + level), 0);
  // 200 EXP, plus what stage 1 earned (the whole of the lifetime experience), less 100 for the
  // thunder laser's level 2 bought after the result.
  const int earned = save.Get(Key::TOTAL_EXP);
  EXPECT_GT(earned, 0);
  EXPECT_EQ(save.Get(Key::EXP), 200 + earned - 100);
  for (int id = 0; id < 9; ++id)
    EXPECT_EQ(save.Get(Key::SUB_LEVEL_0 + id), id == 5 ? 1 : 0) << "weapon " << id << ": only the thunder laser rose";
  EXPECT_EQ(save.Get(Key::EVENT_02_FLAG), 1) << "clearing stage 1 opens event 2";
  EXPECT_EQ(save.Get(Key::EVENT_08_FLAG), 0) << "event 8 opens only on the hardest difficulty";
}

// The whole run from the title: the news window shown once and closed, a level bought and the
// weapon chosen on the equipment screen, stage 1 lost and the continue refused, the result, the
// title again. Its save: the records of the stage at the saved difficulty, one play, the level
// paid for out of the experience, the news marked shown.
TEST_F(WholeRunScenario, WholeRunFromTheTitleSavesTheRecordsTheLevelAndTheShownNews) {
  const std::string log = Play("whole_run");
  int score = 0, level = 0;
  ResultOf(log, score, level);
  ASSERT_GT(score, 0) << log;
  ASSERT_EQ(level, 1) << "the first-run difficulty of the save";

  PlayerData& save = Save();
  // No lives left: no shield bonus; a run from the title counts one play; the play phase ran from
  // the intro's end (frame 652) to the loss (frame 3500, the thunder laser's kills bringing the
  // formations on sooner): 47.5 s.
  EXPECT_EQ(RecordsOf(save, level), (Records{.hiScore = score, .stage = 1, .loop = 1, .plays = 1, .minutes = 0}));
  EXPECT_EQ(save.Get(Key::STATUS_0_HOURS), 40) << "the other difficulty's minutes stay";
  EXPECT_GT(save.Get(Key::STATUS_0_ENEMIES + level), 0);
  // 300 EXP, less 100 for the thunder laser's level 2, plus what the stage earned, which is also
  // the whole of the lifetime experience.
  const int earned = save.Get(Key::TOTAL_EXP);
  EXPECT_GT(earned, 0);
  EXPECT_EQ(save.Get(Key::EXP), 300 - 100 + earned);
  for (int id = 0; id < 9; ++id)
    EXPECT_EQ(save.Get(Key::SUB_LEVEL_0 + id), id == 5 ? 1 : 0) << "weapon " << id << ": only the thunder laser rose";
  EXPECT_EQ(save.Get(Key::OPEN_EVENT_DATA), 0);
  EXPECT_EQ(save.Get(Key::OPEN_EVENT_DATA_FINISHED), 1 << 1) << "the news of the second list row, shown";
  EXPECT_EQ(save.Get(Key::OPEN_WEAPON_KIND), (1 << 5) | (1 << 8)) << "the thunder laser and the vulcan are open";
}

// The whole run's stage result, with the service named in the settings file of its data folder:
// the save was made before, so the client registers at the result, signed, then sends one signed
// score in the exact layout for the user it got, and the save keeps that user. The secret never
// reaches the log.
TEST_F(WholeRunScenario, StageResultRegistersAndSendsASignedScore) {
  LoopbackLeaderboard server(kTestProductKey, kTestSecret);
  ASSERT_TRUE(server.ok()) << "no loopback port";
  UseLeaderboard(server);
  const std::string log = Play("whole_run");
  int score = 0, level = 0;
  ResultOf(log, score, level);
  ASSERT_EQ(level, 1) << "the title set the saved difficulty\n" << log;
  EXPECT_EQ(log.find(kTestSecret), std::string::npos) << "the secret was logged";

  const auto registrations = server.RequestsTo(LoopbackLeaderboard::kRegisterPath);
  const auto scores = server.RequestsTo(LoopbackLeaderboard::kScorePath);
  ASSERT_EQ(server.Requests().size(), 2u) << "one registration, one score, nothing else";
  ASSERT_EQ(registrations.size(), 1u);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(registrations[0].method, "GET");
  EXPECT_TRUE(registrations[0].signatureValid) << registrations[0].Header("Authorization");
  EXPECT_EQ(scores[0].method, "POST");
  EXPECT_TRUE(scores[0].signatureValid) << scores[0].Header("Authorization");
  EXPECT_EQ(scores[0].Header("Content-Type"), "application/json; charset=utf8");
  EXPECT_EQ(scores[0].Header("Accept"), "application/json");
  EXPECT_EQ(scores[0].body, "{\n\t\t\"leaderboardId\":\"RedoziZevidorez-EASY\",\n\t\t\"score\":" +
                                std::to_string(score) + ",\n\t\t\"userId\":\"tmp-user_1000\"}");

  PlayerData& save = Save();
  EXPECT_EQ(save.GetUser(User::REGISTER), "true");
  EXPECT_EQ(save.GetUser(User::USER_ID), "tmp-user_1000");
  EXPECT_EQ(save.GetUser(User::USER_NAME), "1000");
}

}  // namespace
