/*
 * Exercises the static GameManager hub: difficulty, lives, experience, stages, timers, scene
 * messages and references to scene objects. A typical test enters a scene, calls Init with a
 * player object through StartStage, changes state through the static setters and runs frames to
 * let timers pass. Saved values go into PlayerData first, because Init and TitleInit read them
 * from there. Hub state persists between calls, so table-driven tests call Reset before a case
 * when leftovers from the one before would matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/core/FadePrefab.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/events/Event01.h"
#include "game/events/Event02.h"
#include "game/events/Event03.h"
#include "game/events/Event04.h"
#include "game/events/Event05.h"
#include "game/events/Event06.h"
#include "game/events/Event07.h"
#include "game/events/Event08.h"
#include "game/events/Event09.h"
#include "game/events/Event10.h"
#include "game/player/PlayerController.h"
#include "game/scenes/BaseScene.h"
#include "tests/game/core/HubTestSupport.h"

namespace {

using game::GameManager;
using game::PlayerData;
using game::Score;
using Level = GameManager::GAME_LEVEL;
using Exp = GameManager::EXP;
using Key = PlayerData::DATA_KEY;

// Records the messages a scene object receives from the hub.
class MessageProbe : public engine::Behaviour {
 public:
  // On ties a message name to a handler with a matching argument. Each handler appends one string,
  // so a test can compare names, arguments and order in a single vector.
  MessageProbe() {
    On("StartChangeScene", &MessageProbe::OnChange);
    On("Result", &MessageProbe::OnResult);
  }
  void OnChange(const std::string& scene) { received.push_back("StartChangeScene:" + scene); }
  void OnResult(bool cleared) { received.push_back(cleared ? "Result:true" : "Result:false"); }
  std::vector<std::string> received;
};

class GameManagerTest : public hubtest::HubFixture {
 protected:
  static PlayerData* Data() { return PlayerData::GetInstance(); }

  // A stage in the scene "play" with its player object.
  engine::GameObject* StartStage(const std::string& scene = "play") {
    // The scene is entered before Init because the set-up depends on it: in "event" the mission is
    // kept, in "play" it is dropped.
    EnterScene(scene);
    engine::GameObject* player = MakePlayer();
    GameManager::Init(player);
    return player;
  }

  // Moves to stage and loop by the game's own progression.
  static void GoTo(int loop, int stage) {
    while (GameManager::GetLoopCount() < loop) GameManager::SetStageNumber(-1);
    // The stage comes last, since each step to a new loop puts the stage back to 1. This setter
    // also reaches stages 9 to 11 without the experience they normally need. The loop can only
    // climb here, so a test that wants a lower one has to call Reset first.
    ASSERT_TRUE(GameManager::DebugSetStageNumber(stage));
  }

  // Values pass through the hub's limits: 9 is stored as 5 and -4 as 0.
  static void SetLives(int a, int b, int c) {
    GameManager::SetPlayerLife(0, a);
    GameManager::SetPlayerLife(1, b);
    GameManager::SetPlayerLife(2, c);
  }

  // Null when no overlay exists, for instance after a test has destroyed it.
  static game::FadePrefab* Flash() { return engine::FindObjectOfType<game::FadePrefab>(); }
};

TEST_F(GameManagerTest, GameRankComesFromTheTableByDifficultyStageAndLoop) {
  // Rank grows with difficulty, stage and loop up to 10. VERY_EASY has rank 1 on stage 1 and 3 on
  // stage 11 of the first loop, while loops 3 and 7 both give 10.
  struct Case {
    int level, loop, stage, rank;
  };
  // Values read off the rank table by hand.
  const std::vector<Case> cases = {
      {Level::VERY_EASY, 1, 1, 1},  {Level::VERY_EASY, 1, 11, 3}, {Level::EASY, 2, 1, 5},
      {Level::NORMAL, 2, 3, 7},     {Level::NORMAL, 1, 4, 5},     {Level::HARD, 2, 11, 10},
      {Level::VERY_HARD, 1, 11, 9}, {Level::VERY_EASY, 3, 1, 10}, {Level::VERY_EASY, 7, 5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " loop " << c.loop << " stage " << c.stage);
    // Returns the loop to 1; GoTo cannot lower it from the case before.
    GameManager::Reset();
    GameManager::SetGameLevel(c.level);
    GoTo(c.loop, c.stage);
    EXPECT_EQ(GameManager::GetGameRank(), c.rank);
  }
}

TEST_F(GameManagerTest, DifficultyIsKeptApartForEventMissions) {
  EXPECT_EQ(GameManager::GetGameLevel(), Level::NORMAL) << "the starting difficulty";
  GameManager::SetGameLevel(5);
  GameManager::SetGameLevel(-1);
  EXPECT_EQ(GameManager::GetGameLevel(), Level::NORMAL) << "out of range is ignored";

  EnterScene("eventselect");
  // In eventselect the setter writes the mission's difficulty while the getter still reads the
  // normal one, so the new value shows up only once the event scene is entered.
  GameManager::SetGameLevel(Level::VERY_HARD);
  EXPECT_EQ(GameManager::GetGameLevel(), Level::NORMAL) << "the normal difficulty is unchanged";

  EnterScene("event");
  EXPECT_EQ(GameManager::GetGameLevel(), Level::VERY_HARD);
  // Inside the mission the setter writes the normal difficulty again, which becomes visible after
  // leaving for the title.
  GameManager::SetGameLevel(Level::EASY);
  EnterScene("title");
  EXPECT_EQ(GameManager::GetGameLevel(), Level::EASY) << "outside eventselect the normal one is set";
}

TEST_F(GameManagerTest, DamageAndHealFollowTheLifeRule) {
  // The length of the invulnerability follows from life + change: a sum of exactly 0 gives 2 s,
  // any other hit gives 1 s, even one that goes below 0. Development invincibility (muteki) holds
  // the life at 1 but does not alter that time, so -1 on 1 still gives 2 s.
  struct Case {
    const char* name;
    int life, change, after;
    bool muteki;
    float invalidSeconds;  // 0 = the hit starts no invulnerability
  };
  // The extreme changes guard the arithmetic: 3 + 2147483647 does not fit an int, so the limit of
  // 5 has to be applied without overflowing. The lowest int is written as a subtraction because
  // 2147483648 is itself too large for an int literal.
  const std::vector<Case> cases = {
      {"1 to 0 empties the ship: 2 s", 1, -1, 0, false, 2.0f},
      {"2 to 1: 1 s", 2, -1, 1, false, 1.0f},
      {"-2 on 1 goes below 0: 1 s and 0", 1, -2, 0, false, 1.0f},
      {"a huge hit", 5, -2147483647 - 1, 0, false, 1.0f},
      {"heal is capped at 5", 4, 5, 5, false, 0},
      {"a huge heal", 3, 2147483647, 5, false, 0},
      {"invincibility keeps 1", 1, -1, 1, true, 2.0f},
      {"invincibility against a hit below 0", 1, -3, 1, true, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Reset();
    GameManager::DebugSetPlayerMuteki(c.muteki);
    // No stage has been set up since Reset, so the rule is tested here without a player object.
    GameManager::SetPlayerLife(1, c.life);
    GameManager::AddPlayerLife(1, c.change);
    EXPECT_EQ(GameManager::GetPlayerLife(1), c.after);
    if (c.invalidSeconds == 0) {
      EXPECT_FALSE(GameManager::IsPlayerInvalidTime());
      continue;
    }
    // 2 s are 120 frames, checked at 117 and 123. The margin of three frames on each side absorbs
    // rounding in the summed frame times.
    const int frames = static_cast<int>(c.invalidSeconds * 60);
    RunHubFrames(frames - 3);
    EXPECT_TRUE(GameManager::IsPlayerInvalidTime());
    RunHubFrames(6);
    EXPECT_FALSE(GameManager::IsPlayerInvalidTime());
  }
}

TEST_F(GameManagerTest, OnlyTheFrontShipsDamageFlashesRed) {
  StartStage();
  // A stage begun without the title leaves ship 1 empty, so it needs life before it can take a
  // hit.
  GameManager::SetPlayerLife(1, 3);
  game::FadePrefab* flash = Flash();
  ASSERT_NE(flash, nullptr) << "the stage set-up makes the flash overlay";

  GameManager::AddPlayerLife(1, -1);
  EXPECT_EQ(GameManager::GetPlayerLife(1), 2);
  EXPECT_FALSE(flash->IsRun()) << "ship 1 is not in front";

  // This hit lands although the one on ship 1 has just started the post-hit time. AddPlayerLife
  // does not refuse damage during that time; IsPlayerInvalidTime only reports it.
  GameManager::AddPlayerLife(0, -1);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 4);
  EXPECT_TRUE(flash->IsRun());
  EXPECT_FLOAT_EQ(flash->GetAlpha(), 1);
  Step(3);
  ASSERT_FALSE(LastQuads().empty());
  EXPECT_EQ(LastQuads().back().color.r, 1);
  EXPECT_EQ(LastQuads().back().color.g, 0);
  // With the three frames before, 13 have passed, well over the length of the flash. The same
  // pointer must still be found, since later hits reuse this overlay.
  Step(10);
  EXPECT_EQ(Flash(), flash) << "the stage's overlay stays after its flash";
  EXPECT_FALSE(flash->IsRun());
}

TEST_F(GameManagerTest, DamageWithoutTheFlashOverlayOrWhileInvalid) {
  StartStage();
  engine::DestroyImmediate(&Flash()->gameObject());
  GameManager::AddPlayerLife(0, -1);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 4) << "the flash is skipped, the hit is not";

  // Two states are told apart here. The scripted flag makes AddPlayerLife itself refuse damage,
  // and while it is set IsPlayerInvalidTime reads false, although the hit just taken had started
  // its 1 s.
  GameManager::SetPlayerInvalid(true);
  GameManager::AddPlayerLife(0, -1);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 4) << "scripted invulnerability ignores damage";
  EXPECT_FALSE(GameManager::IsPlayerInvalidTime()) << "and hides the post-hit timer";
  GameManager::AddPlayerLife(0, 1);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 5) << "healing still works";
}

TEST_F(GameManagerTest, ShipNumbersOutsideTheThreeAreRefused) {
  // Ships are numbered 0 to 2. Setting, adding and reading with another number each log a line,
  // and reading yields 0.
  GameManager::SetPlayerLife(3, 5);
  GameManager::AddPlayerLife(-1, -1);
  EXPECT_EQ(GameManager::GetPlayerLife(7), 0);
  SetLives(9, -4, 2);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 5);
  EXPECT_EQ(GameManager::GetPlayerLife(1), 0);
  EXPECT_GE(log.Count("GameManager: no ship"), 3);
}

TEST_F(GameManagerTest, PlayerDeathNeedsAllThreeShipsEmpty) {
  // One life on the last ship is enough to keep the player alive, although the front ship is
  // empty.
  SetLives(0, 0, 1);
  EXPECT_FALSE(GameManager::IsPlayerDeath());
  GameManager::AddPlayerLife(2, -1);
  EXPECT_TRUE(GameManager::IsPlayerDeath());
}

TEST_F(GameManagerTest, ExtraStagesOpenAboveTheirExperience) {
  // Without a stage set-up the experience must exceed the threshold: 2500 keeps stage 9 closed and
  // 2501 opens it. Stages 10 and 11 follow the same rule at 5000 and 10000.
  struct Case {
    int totalExp, stage;
    bool entered;
  };
  const std::vector<Case> cases = {
      {2500, 9, false},   {2501, 9, true},   {5000, 10, false}, {5001, 10, true},
      {10000, 11, false}, {10001, 11, true}, {10001, 10, true}, {3000, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "TOTAL_EXP " << c.totalExp << ", stage " << c.stage);
    GameManager::Reset();
    Data()->Set(Key::TOTAL_EXP, c.totalExp);
    // Starts from 8, the last stage that needs no experience, so a refusal can be recognised by
    // the stage staying there.
    GameManager::SetStageNumber(8);
    EXPECT_EQ(GameManager::SetStageNumber(c.stage), c.entered);
    EXPECT_EQ(GameManager::GetStageNumber(), c.entered ? c.stage : 8);
    // A refused extra stage is not treated like a stage out of range, which would begin loop 2.
    EXPECT_EQ(GameManager::GetLoopCount(), 1);
  }
}

TEST_F(GameManagerTest, TheStageSetUpReleasesAtTheThresholdItself) {
  // Exactly the threshold. SetStageNumber alone would refuse stage 9 at 2500, but Init opens
  // stages at or above their value, so after a set-up it can be entered.
  Data()->Set(Key::TOTAL_EXP, 2500);
  StartStage();
  EXPECT_TRUE(GameManager::SetStageNumber(9));
  EXPECT_FALSE(GameManager::SetStageNumber(10));
  EXPECT_EQ(GameManager::GetStageNumber(), 9);
}

TEST_F(GameManagerTest, StagesOutsideTheRangeStartTheNextLoop) {
  // Valid stages are 1 to 11. 12 is what follows the last stage, and -1 is what GoTo uses to climb
  // a loop.
  for (int stage : {12, 0, -1}) {
    SCOPED_TRACE(stage);
    GameManager::Reset();
    GameManager::SetStageNumber(5);
    EXPECT_TRUE(GameManager::SetStageNumber(stage));
    EXPECT_EQ(GameManager::GetStageNumber(), 1);
    EXPECT_EQ(GameManager::GetLoopCount(), 2);
    EXPECT_EQ(GameManager::GetGameLoop(), 2);
  }
  EXPECT_FALSE(GameManager::ReleaseStageNumber(8));
  // Releasing applies to the extra stages, so 8 is refused. Once released, 11 can be entered
  // although no experience was earned.
  EXPECT_TRUE(GameManager::ReleaseStageNumber(11));
  EXPECT_TRUE(GameManager::SetStageNumber(11));
}

TEST_F(GameManagerTest, TotalScoreAddsTheShieldBonusOfTheDifficulty) {
  GameManager::SetGameLevel(Level::HARD);
  SetLives(5, 3, 0);
  Score::SetScore(1000);
  // The bonus counts the life left on the three ships: 5 + 3 + 0 = 8, times 150 on HARD gives
  // 1200, for a total of 2200. VERY_EASY pays 30 each, so the same ships give 1240.
  EXPECT_EQ(GameManager::GetTotalScore(), 1000 + 8 * 150);
  GameManager::SetGameLevel(Level::VERY_EASY);
  EXPECT_EQ(GameManager::GetTotalScore(), 1000 + 8 * 30);
}

TEST_F(GameManagerTest, ContinueCostsExperienceAndClearsTheScore) {
  // A continue costs 100. Starting from 40 it must stop at 0 and not at -60.
  struct Case {
    int exp, after;
  };
  for (const Case& c : std::vector<Case>{{150, 50}, {100, 0}, {40, 0}}) {
    SCOPED_TRACE(c.exp);
    GameManager::Reset();
    Score::Reset();
    // Written before StartStage, because Init copies the saved experience into the hub.
    Data()->Set(Key::EXP, c.exp);
    StartStage();
    GoTo(3, 1);  // rank 10: the negative bonus must still end at 0
    Score::SetScore(777);
    EXPECT_EQ(GameManager::IsContinue(), c.exp >= 100);

    // Continue does not check IsContinue itself: with 40 points it still clears the score and
    // starts the invulnerability. Asking first is up to the caller.
    GameManager::Continue();

    EXPECT_EQ(GameManager::GetExp(), c.after);
    EXPECT_EQ(Score::GetScore(), 0);
    EXPECT_EQ(GameManager::GetTotalExp(), 0) << "a continue earns nothing";
    // 2 s are 120 frames; the checks at 115 and 125 lie on either side of that.
    RunHubFrames(115);
    EXPECT_TRUE(GameManager::IsPlayerInvalidTime()) << "2 s of invulnerability";
    RunHubFrames(10);
    EXPECT_FALSE(GameManager::IsPlayerInvalidTime());
  }
}

TEST_F(GameManagerTest, ExperienceByDifficultyLoopAndSource) {
  // The gain depends on all three inputs: a boss is worth 53 on VERY_HARD in loop 1 but 20 on EASY
  // in loop 2.
  struct Case {
    int level, loop, source, gained;
  };
  // Values read off the experience tables by hand.
  const std::vector<Case> cases = {
      {Level::VERY_EASY, 1, Exp::ZAKO, 1}, {Level::NORMAL, 1, Exp::MIDDLE, 3}, {Level::VERY_HARD, 1, Exp::BOSS, 53},
      {Level::EASY, 2, Exp::BOSS, 20},     {Level::HARD, 2, Exp::ZAKO, 4},     {Level::VERY_HARD, 5, Exp::MIDDLE, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " loop " << c.loop << " source " << c.source);
    GameManager::Reset();
    GameManager::SetGameLevel(c.level);
    GoTo(c.loop, 1);
    GameManager::AddExperience(c.source);
    EXPECT_EQ(GameManager::GetExp(), c.gained);
    // A gain goes to the spendable and the total experience alike. They part when a continue
    // lowers the first.
    EXPECT_EQ(GameManager::GetTotalExp(), c.gained);
  }
}

TEST_F(GameManagerTest, ExperienceIsCappedAndNeverNegative) {
  // A VERY_HARD boss gives 53 in loop 1, so the sum would be 10000043 and has to stop at the cap
  // of 9999999.
  Data()->Set(Key::EXP, 9999990);
  StartStage();
  GameManager::SetGameLevel(Level::VERY_HARD);
  GameManager::AddExperience(Exp::BOSS);
  EXPECT_EQ(GameManager::GetExp(), 9999999);
  // MAX and -1 lie outside the known sources and must not be used to index the experience table.
  GameManager::AddExperience(Exp::MAX);
  GameManager::AddExperience(-1);
  EXPECT_EQ(GameManager::GetExp(), 9999999) << "unknown sources change nothing";

  GameManager::Reset();
  Data()->Set(Key::EXP, 2147483647);  // a broken save
  // The limits also apply on loading: Init brings the saved value into 0 to 9999999 before
  // anything is added to it.
  StartStage();
  EXPECT_EQ(GameManager::GetExp(), 9999999);
  Data()->Set(Key::EXP, -50);
  StartStage();
  EXPECT_EQ(GameManager::GetExp(), 0);
  // This source takes experience away, so starting at 0 it would go negative without the lower
  // limit.
  GameManager::AddExperience(Exp::CONTINUE);
  EXPECT_EQ(GameManager::GetExp(), 0);
}

TEST_F(GameManagerTest, EventMissionsGiveNoExperience) {
  // The scene name alone makes the difference: the same three sources do give experience in
  // "play".
  StartStage("event");
  for (int source : {Exp::ZAKO, Exp::MIDDLE, Exp::BOSS}) GameManager::AddExperience(source);
  EXPECT_EQ(GameManager::GetExp(), 0);
  EXPECT_EQ(GameManager::GetTotalExp(), 0);
}

TEST_F(GameManagerTest, BossTimerRunsOnlyWhileTheBossIsThere) {
  struct Case {
    int stage;
    float limit;
  };
  for (const Case& c : std::vector<Case>{{7, 70.0f}, {8, 100.0f}, {11, 100.0f}}) {
    SCOPED_TRACE(c.stage);
    GameManager::Reset();
    StartStage();
    // -1 means that no countdown is running, which keeps it apart from one that has reached 0.
    EXPECT_FLOAT_EQ(GameManager::GetBossTimer(), -1) << "after the stage set-up";
    // The stage must be chosen before the boss appears, since SetBossAppearFlag picks the limit by
    // the current stage: 70 s for stage 7, 100 s for 8 and 11.
    GameManager::DebugSetStageNumber(c.stage);
    RunHubFrames(30);
    EXPECT_FLOAT_EQ(GameManager::GetBossTimer(), -1) << "no boss, no countdown";

    GameManager::SetBossAppearFlag();
    EXPECT_TRUE(GameManager::IsBossAppearFlag());
    EXPECT_FLOAT_EQ(GameManager::GetBossTimer(), c.limit);
    RunHubFrames(60);
    EXPECT_NEAR(GameManager::GetBossTimer(), c.limit - 1, 1e-3);

    // The boss's death freezes the timer at its present value instead of putting it back to -1, so
    // the time left can still be read.
    GameManager::SetBossDeathFlag();
    EXPECT_FALSE(GameManager::IsBossAppearFlag());
    RunHubFrames(60);
    EXPECT_NEAR(GameManager::GetBossTimer(), c.limit - 1, 1e-3);
  }
}

TEST_F(GameManagerTest, EnemyAttackHoldAndPlayTimeRunOnFrameTime) {
  StartStage();
  RunHubFrames(1);
  EXPECT_TRUE(GameManager::IsEnemyAttack());
  GameManager::StopEnemyAttack();
  // The hold lasts about 1 s: at frame 57 it is still on and at frame 61 it is over.
  RunHubFrames(57);
  EXPECT_FALSE(GameManager::IsEnemyAttack());
  RunHubFrames(4);
  EXPECT_TRUE(GameManager::IsEnemyAttack());
  // The hold does not stop the play time: 1 + 57 + 4 = 62 frames.
  EXPECT_NEAR(GameManager::GetPlayTime(), 62.0 / 60.0, 1e-4);
}

TEST_F(GameManagerTest, ResultCarriesLivesAndShipOrderAndTellsTheScene) {
  engine::GameObject* player = StartStage();
  auto* scene = engine::GameObject::Create("SceneDriver")->AddComponent<MessageProbe>();
  // Result sends its message to this object, so it has to be set beforehand.
  GameManager::SetNowScene(&scene->gameObject());
  SetLives(3, 2, 0);

  // Also stores the lives and the ship order for the next Init. Without a result to carry over, a
  // stage starts with 5, 0 and 0.
  GameManager::Result(true);

  EXPECT_EQ(scene->received, (std::vector<std::string>{"Result:true"}));
  EXPECT_EQ(GameManager::GetShipOrder(), (std::array<int, 3>{0, 1, 2}));
  // The old player goes first, as it would on a scene change, so the next set-up works with a new
  // one.
  engine::DestroyImmediate(player);
  StartStage();  // the next stage
  EXPECT_EQ(GameManager::GetPlayerLife(0), 3);
  EXPECT_EQ(GameManager::GetPlayerLife(1), 2);
  EXPECT_EQ(GameManager::GetPlayerLife(2), 0);
}

TEST_F(GameManagerTest, AStageWithoutTheTitleStartsWithOneShip) {
  StartStage();
  EXPECT_EQ(GameManager::GetPlayerLife(0), 5);
  EXPECT_EQ(GameManager::GetPlayerLife(1), 0);
  EXPECT_EQ(GameManager::GetPlayerLife(2), 0);
  EXPECT_NE(GameManager::GetPlayerController(), nullptr);
  EXPECT_NE(GameManager::GetPlayerTransform(), nullptr);
  // The slots are references that test false while empty, so code walking the array has to check
  // each one.
  for (const auto& slot : GameManager::GetEnemyObjectArray()) EXPECT_FALSE(slot);
}

TEST_F(GameManagerTest, ExtraBossesAreThreeDistinctTypesDrawnAtStageOne) {
  for (int seed = 1; seed <= 20; ++seed) {
    // A fixed seed makes a failure repeatable, and twenty of them give a draw that allows
    // duplicates a fair chance to show.
    engine::Random::InitState(seed);
    // Puts the stage back to 1, where Init draws the bosses; at another stage the next StartStage
    // would keep the old ones.
    GameManager::Reset();
    StartStage();
    std::set<int> types;
    for (int stage = 9; stage <= 11; ++stage) {
      const int type = GameManager::GetExBossType(stage);
      EXPECT_GE(type, 0);
      EXPECT_LE(type, 7);
      // A set drops duplicates, so three entries prove that three different types were drawn.
      types.insert(type);
    }
    EXPECT_EQ(types.size(), 3u) << "seed " << seed;
  }
  const int kept = GameManager::GetExBossType(10);
  GameManager::DebugSetStageNumber(4);
  // Another seed would most likely change the result if Init drew again at stage 4, so an equal
  // type shows that the draw was skipped.
  engine::Random::InitState(999);
  StartStage();
  EXPECT_EQ(GameManager::GetExBossType(10), kept) << "drawn again only at stage 1";
  // Stages below 9 have no extra boss: the answer is 0 and a log line. Since 0 is also a valid
  // type, the value alone does not reveal the mistake.
  EXPECT_EQ(GameManager::GetExBossType(8), 0);
  EXPECT_TRUE(log.Contains("no extra boss"));
}

TEST_F(GameManagerTest, ChangeSceneAsksTheCurrentSceneObject) {
  GameManager::ChangeScene("title");
  EXPECT_TRUE(log.Contains("no scene object")) << "no scene yet: logged, nothing else";

  auto* scene = engine::GameObject::Create("SceneDriver")->AddComponent<MessageProbe>();
  GameManager::SetNowScene(&scene->gameObject());
  GameManager::ChangeScene("equip");
  EXPECT_EQ(scene->received, (std::vector<std::string>{"StartChangeScene:equip"}));

  engine::DestroyImmediate(&scene->gameObject());
  // The hub holds no ownership of the scene object; its reference turns null once the object is
  // destroyed. ChangeScene and Result must then do without a receiver.
  EXPECT_EQ(GameManager::GetNowScene(), nullptr);
  GameManager::ChangeScene("title");
  GameManager::Result(false);
}

TEST_F(GameManagerTest, SceneStateIsTheDriversState) {
  // START is also the answer while no scene object is set, so this value does not prove that a
  // driver exists.
  EXPECT_EQ(GameManager::GetSceneState(), game::SceneState::START);
  auto* driver = engine::GameObject::Create("SceneDriver")->AddComponent<game::BaseScene>();
  // Adding a BaseScene is enough to make its object the current scene; the test never calls
  // SetNowScene.
  ASSERT_EQ(GameManager::GetNowScene(), &driver->gameObject());
  EXPECT_EQ(GameManager::GetSceneState(), game::SceneState::START);
  driver->sceneState = game::SceneState::PLAY;
  EXPECT_EQ(GameManager::GetSceneState(), game::SceneState::PLAY);
}

TEST_F(GameManagerTest, OnStartManagerSceneEnablesTheFirstBehaviour) {
  engine::GameObject* scene = engine::GameObject::Create("SceneDriver");
  auto* first = scene->AddComponent<MessageProbe>();
  auto* second = scene->AddComponent<MessageProbe>();
  // Both are switched off so the test can see which one the hub turns on. Which component counts
  // as first follows from the order of the AddComponent calls.
  first->setEnabled(false);
  second->setEnabled(false);
  GameManager::SetNowScene(scene);
  GameManager::OnStartManagerScene();
  EXPECT_TRUE(first->enabled());
  EXPECT_FALSE(second->enabled());
}

TEST_F(GameManagerTest, SetEventMakesTheMissionOfTheMenuIndex) {
  struct Case {
    int index;
    // Held by reference because type_info cannot be copied. The objects typeid yields live until
    // the program ends, so the reference stays valid.
    const std::type_info& type;
  };
  // Menu order is not event number order: index 0 makes Event08 and index 9 makes Event01. Indices
  // outside 0 to 9 fall back to Event01 as well.
  const std::vector<Case> cases = {
      {0, typeid(game::Event08)}, {1, typeid(game::Event05)}, {2, typeid(game::Event02)},  {3, typeid(game::Event03)},
      {4, typeid(game::Event09)}, {5, typeid(game::Event10)}, {6, typeid(game::Event06)},  {7, typeid(game::Event04)},
      {8, typeid(game::Event07)}, {9, typeid(game::Event01)}, {10, typeid(game::Event01)}, {-1, typeid(game::Event01)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Moves away from stage 1 so the return to it can be credited to SetEvent.
    GameManager::DebugSetStageNumber(6);
    GameManager::SetEvent(c.index);
    const auto* event = GameManager::GetEventClass();
    ASSERT_NE(event, nullptr);
    // Dereferencing gives the dynamic type of the mission, not the base type of the pointer.
    EXPECT_EQ(typeid(*event), c.type);
    EXPECT_EQ(GameManager::GetStageNumber(), 1);
  }
  // Addresses are compared, so a getter that returned a copy would not pass.
  EXPECT_EQ(&GameManager::GetEventEnemyTable(), &GameManager::GetEventClass()->GetEventEnemyTable())
      << "the table itself is shared";

  StartStage("event");
  EXPECT_NE(GameManager::GetEventClass(), nullptr) << "the event scene keeps its mission";
  StartStage("play");
  EXPECT_EQ(GameManager::GetEventClass(), nullptr);
  // With no mission left the getter still has to return a valid reference, here to an empty table.
  EXPECT_TRUE(GameManager::GetEventEnemyTable().empty());
}

TEST_F(GameManagerTest, SceneReferencesReadEmptyOnceTheirObjectsAreGone) {
  engine::GameObject* player = StartStage();
  engine::GameObject* boss = engine::GameObject::Create("Boss");
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  auto* generator = engine::GameObject::Create("EnemyGenerator")->AddComponent<game::EnemyGenerator>();
  GameManager::SetBossObject(boss);
  GameManager::SetCameraObject(camera);
  GameManager::SetEnemyGeneratorClass(generator);
  GameManager::GetEnemyObjectArray()[4] = boss;
  EXPECT_EQ(GameManager::GetBossObject(), boss);
  EXPECT_EQ(GameManager::GetEnemyGenerator(), generator);

  // Destroys at once rather than at the end of the frame, so the getters below already see the
  // references as gone.
  for (engine::GameObject* g : {player, boss, camera, &generator->gameObject()}) engine::DestroyImmediate(g);

  EXPECT_EQ(GameManager::GetBossObject(), nullptr);
  EXPECT_EQ(GameManager::GetCameraObject(), nullptr);
  EXPECT_EQ(GameManager::GetEnemyGenerator(), nullptr);
  EXPECT_EQ(GameManager::GetPlayerController(), nullptr);
  EXPECT_EQ(GameManager::GetPlayerTransform(), nullptr);
  EXPECT_FALSE(GameManager::GetEnemyObjectArray()[4]);
  EXPECT_EQ(GameManager::GetEnemyTableNumber(), 0);
  EXPECT_EQ(GameManager::GetBossType(), 0);
  // None of these calls has its scene object any more. Each has to return without using it, since
  // code can still call the hub while a scene is being torn down.
  GameManager::WaitEnemyGenerator();
  GameManager::ChangeUnion();
  GameManager::ChangeWeapon();
  GameManager::Continue();
  GameManager::Result(true);
  GameManager::Update();
  GameManager::DrawGUI();
  // The life rule does not depend on scene objects: the hit still takes the front ship from 1 to
  // 0.
  SetLives(1, 0, 0);
  GameManager::AddPlayerLife(0, -1);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 0);
}

TEST_F(GameManagerTest, TheStageSetUpWithoutAPlayerControllerIsLogged) {
  EnterScene("play");
  // The object exists but lacks the component, which must be logged and not dereferenced. A null
  // player below is the second way to arrive without a controller.
  GameManager::Init(engine::GameObject::Create("Player"));
  EXPECT_TRUE(log.Contains("no PlayerController"));
  GameManager::Init(nullptr);
  EXPECT_EQ(GameManager::GetPlayerTransform(), nullptr);
}

TEST_F(GameManagerTest, TitleInitResetsTheRunFromTheSettings) {
  // One saved number holds both volume and controller. 69 is 64 + 5, and the 5 becomes volume 0.5;
  // 32 | 64 | 10 selects controller 1 with volume 1.0. A volume of 15 stops at 1.0, and a level of
  // 9 leaves the NORMAL that Reset had set.
  struct Case {
    const char* name;
    int config, configLevel;
    int controller;
    float volume;
    int level;
  };
  const std::vector<Case> cases = {
      {"first-run settings", 69, 1, 0, 0.5f, Level::EASY},
      {"virtual pad, volume 10", 32 | 64 | 10, 4, 1, 1.0f, Level::VERY_HARD},
      {"silent", 0, 0, 0, 0.0f, Level::VERY_EASY},
      {"a broken volume stops at full", 15, 3, 0, 1.0f, Level::HARD},
      {"a broken level keeps the difficulty", 69, 9, 0, 0.5f, Level::NORMAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Reset();
    Score::Reset();
    Data()->Set(Key::CONFIG_PARAM, c.config);
    Data()->Set(Key::CONFIG_LEVEL, c.configLevel);
    // Stage, loop, lives, weapon and invincibility are all moved off their starting values first,
    // otherwise the checks after TitleInit would pass without it doing anything.
    GoTo(2, 7);
    SetLives(1, 1, 1);
    GameManager::SetWeapon(3);
    GameManager::DebugSetPlayerMuteki(true);

    GameManager::TitleInit();

    EXPECT_EQ(GameManager::GetControllerType(), c.controller);
    EXPECT_FLOAT_EQ(game::MySound::sVolume, c.volume);
    EXPECT_EQ(GameManager::GetGameLevel(), c.level);
    EXPECT_EQ(GameManager::GetStageNumber(), 1);
    EXPECT_EQ(GameManager::GetLoopCount(), 1);
    EXPECT_EQ(GameManager::GetWeapon(), 0);
    EXPECT_EQ(GameManager::GetWeaponLevel(), 0);
    EXPECT_EQ(GameManager::GetPlayerLife(0), 5);
    EXPECT_EQ(GameManager::GetPlayerLife(1), 0);
    EXPECT_EQ(GameManager::GetPlayerLife(2), 0);
    SetLives(0, 0, 0);
    // With invincibility still on, a hit of -1 on a life of 1 would leave 1, so reaching 0 shows
    // that the flag was cleared.
    GameManager::SetPlayerLife(0, 1);
    GameManager::AddPlayerLife(0, -1);
    EXPECT_EQ(GameManager::GetPlayerLife(0), 0) << "development invincibility is switched off";
  }
}

TEST_F(GameManagerTest, TitleInitAndStageSetUpReadTheRecords) {
  for (int n = 0; n < 5; ++n) {
    // The keys of one statistic lie side by side, one per difficulty, so key + n addresses
    // difficulty n. The play counts are 10 to 50 and add up to 150.
    Data()->Set(Key::STATUS_0_TIMES + n, 10 * (n + 1));
    Data()->Set(Key::STATUS_0_HISCORE + n, 1000 + n);
    Data()->Set(Key::STATUS_0_STAGE + n, 2 + n);
    Data()->Set(Key::STATUS_0_LOOP + n, 1 + n);
  }
  Data()->Set(Key::TOTAL_EXP, 4321);
  Data()->Set(Key::HI_SCORE, 77);
  // HARD is difficulty 3, so its records are the ones expected: score 1000 + 3, stage 2 + 3 and
  // loop 1 + 3.
  Data()->Set(Key::CONFIG_LEVEL, Level::HARD);
  Score::SetScore(500);

  GameManager::TitleInit();
  EXPECT_EQ(GameManager::GetRecordPlayCount(), 150) << "the sum over all five difficulties";
  EXPECT_EQ(GameManager::GetRecordHighScore(), 1003);
  EXPECT_EQ(GameManager::GetRecordTotalExp(), 4321);
  EXPECT_EQ(Score::GetScore(), 0);
  // This comes from HI_SCORE and is separate from the 1003 recorded for the difficulty.
  EXPECT_EQ(Score::GetHiScore(), 77);

  StartStage();
  EXPECT_EQ(GameManager::GetRecordStageNumber(), 5);
  EXPECT_EQ(GameManager::GetRecordLoopCount(), 4);
  EXPECT_EQ(GameManager::GetRecordHighScore(), 1003);
}

TEST_F(GameManagerTest, WeaponLevelIsZeroWithoutAWeaponOrInEvents) {
  GameManager::SetWeapon(4);
  EXPECT_EQ(GameManager::GetWeapon(), 4);
  // Choosing a weapon stores its number and leaves the level at 0, so the two must be read
  // separately.
  EXPECT_EQ(GameManager::GetWeaponLevel(), 0) << "the equipment screen has levelled nothing";
  EnterScene("event");
  GameManager::SetWeapon(2);
  EXPECT_EQ(GameManager::GetWeapon(), 2);
  EXPECT_EQ(GameManager::GetWeaponLevel(), 0);
}

TEST_F(GameManagerTest, SettersIgnoreValuesOutOfRange) {
  GameManager::SetControllerType(2);
  // 3 and -1 lie just outside the accepted types, and a refused value leaves the earlier 2 in
  // place.
  GameManager::SetControllerType(3);
  GameManager::SetControllerType(-1);
  EXPECT_EQ(GameManager::GetControllerType(), 2);
  GameManager::SetBossPosition(1, 2, 3);
  EXPECT_EQ(GameManager::GetBossPosition(), engine::Vector3(1, 2, 3));
  GameManager::AddDeathEnemyCount();
  GameManager::AddDeathEnemyCount();
  EXPECT_EQ(GameManager::GetDeathEnemyCount(), 2);
  // Init sets the count back to 0, so it has to be read before the next stage is set up.
  StartStage();
  EXPECT_EQ(GameManager::GetDeathEnemyCount(), 0) << "counted per stage";
}

TEST_F(GameManagerTest, ResetRestoresTheStartingState) {
  // Every value checked for its default, apart from the experience, is changed beforehand, so the
  // checks show what Reset restores.
  GameManager::SetGameLevel(Level::HARD);
  GoTo(2, 5);
  GameManager::SetResultFlag(true);
  GameManager::SetPreSceneName("equip");
  GameManager::Reset();
  EXPECT_EQ(GameManager::GetGameLevel(), Level::NORMAL);
  EXPECT_EQ(GameManager::GetStageNumber(), 1);
  EXPECT_EQ(GameManager::GetLoopCount(), 1);
  EXPECT_FALSE(GameManager::GetResultFlag());
  EXPECT_EQ(GameManager::GetPreSceneName(), "");
  EXPECT_EQ(GameManager::GetExp(), 0);
}

}  // namespace
