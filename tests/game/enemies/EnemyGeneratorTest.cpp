#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "tests/game/enemies/FormationTestSupport.h"

namespace {

using game::EnemyGenerator;
using game::EnemyGroup;
using game::GameManager;

int TypeOf(int pattern) { return EnemyGenerator::kEnemyTypeTable[static_cast<size_t>(pattern)]; }

std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int p = from; p <= to; ++p) out.push_back(p);
  return out;
}

// Every pattern once; neighbours differ in type, at both ends too. The last-place swap cannot join
// two of a type there: no type comes more than twice in a stage's patterns, and the swap puts the
// two of the last pattern's type in the first and the last but one places.
void ExpectConstrainedOrder(const std::vector<int>& order, const std::vector<int>& patterns, uint64_t seed) {
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  ASSERT_EQ(sorted, patterns) << "seed " << seed;
  for (size_t i = 1; i < order.size(); ++i)
    EXPECT_NE(TypeOf(order[i]), TypeOf(order[i - 1])) << "seed " << seed << " place " << i;
}

TEST(EnemyGeneratorShuffleTest, EndsWithEveryPatternOnceOverManySeeds) {
  for (uint64_t seed = 1; seed <= 2000; ++seed) {
    engine::Random::InitState(seed);
    ExpectConstrainedOrder(EnemyGenerator::ShuffleOrder(Range(0, 16)), Range(0, 16), seed);
    ExpectConstrainedOrder(EnemyGenerator::ShuffleOrder(Range(17, 21)), Range(17, 21), seed);
  }
}

TEST(EnemyGeneratorShuffleTest, TheLastPlaceSwapsWithTheFirstInsteadOfRedrawingForEver) {
  // Two mid-boss patterns of type 11 and nothing else to separate them: the second one can only
  // go first.
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<int> order = EnemyGenerator::ShuffleOrder({17, 18});
    ASSERT_EQ(order.size(), 2u);
    EXPECT_NE(order[0], order[1]);
  }
  EXPECT_TRUE(EnemyGenerator::ShuffleOrder({}).empty());
}

// A bare world with the scheduler on an object of its own, no templates (nothing spawns, so
// every wave finishes at once), and the scenery's stopper unless asked otherwise.
class EnemyGeneratorTest : public testsupport::GameFixture {
 protected:
  EnemyGenerator* MakeGenerator(
      int stage, bool withStopper = true,
      EnemyGroup::PrefabTable prefabs = EnemyGroup::PrefabTable(EnemyGenerator::ENEMY_TYPE::MAX)) {
    GameManager::DebugSetStageNumber(stage);
    if (withStopper) {
      engine::GameObject* colony = engine::GameObject::Create("Colony ");
      stopper = engine::GameObject::Create("Stopper");
      stopper->transform().SetParent(&colony->transform());
    }
    engine::GameObject* object = engine::GameObject::Create("EnemyGenerator");
    object->SetActive(false);
    auto* generator = object->AddComponent<EnemyGenerator>();
    generator->enemyPrefab = std::move(prefabs);
    object->SetActive(true);
    return generator;
  }
  // Steps until the current formation changes; the pattern readied, or -1 if none within the limit.
  int NextReady(EnemyGenerator* generator, int limit = 600) {
    for (int frame = 0; frame < limit; ++frame) {
      EnemyGroup* before = generator->GetCurrentFormation();
      const int tableBefore = generator->GetTableNumber();
      const int middleBefore = generator->GetMiddleCounter();
      Step();
      if (generator->GetCurrentFormation() != before || generator->GetTableNumber() != tableBefore ||
          generator->GetMiddleCounter() != middleBefore)
        return generator->GetCurrentFormation() ? generator->GetCurrentFormation()->GetEnemyId() : -1;
    }
    return -1;
  }
  engine::Ref<engine::GameObject> stopper;
};

TEST_F(EnemyGeneratorTest, SchedulesTheSmallFormationsWithOneShiftAndTheStageBoss) {
  struct Case {
    int stage, bossType, bossPattern;
  };
  for (const Case& c : {Case{1, 16, 23}, Case{2, 17, 24}, Case{7, 22, 29}, Case{9, 23, 22}, Case{11, 23, 22}}) {
    auto* generator = MakeGenerator(c.stage, false);
    const auto& table = generator->GetEnemyTable();
    ASSERT_EQ(table.size(), 18u) << c.stage;
    const int shift = (table[0][0] - TypeOf(table[0][1]) + 10) % 10;
    std::set<int> patterns;
    for (int i = 0; i < 17; ++i) {
      patterns.insert(table[static_cast<size_t>(i)][1]);
      EXPECT_EQ(table[static_cast<size_t>(i)][0], (TypeOf(table[static_cast<size_t>(i)][1]) + shift) % 10);
    }
    EXPECT_EQ(patterns.size(), 17u);
    EXPECT_EQ(table[17][0], c.bossType) << c.stage;
    EXPECT_EQ(table[17][1], c.bossPattern) << c.stage;
    EXPECT_EQ(generator->GetBossType(), c.bossType);
    EXPECT_EQ(GameManager::GetBossType(), c.bossType);
    std::set<int> middles;
    for (const auto& entry : generator->GetEnemyMiddleTable()) {
      middles.insert(entry[1]);
      EXPECT_EQ(entry[0], TypeOf(entry[1]));
    }
    EXPECT_EQ(middles, (std::set<int>{17, 18, 19, 20, 21}));
    engine::DestroyImmediate(&generator->gameObject());
  }
}

TEST_F(EnemyGeneratorTest, Stage8IsTheBossRush) {
  auto* generator = MakeGenerator(8);
  const std::vector<EnemyGenerator::Entry> expected = {{16, 23}, {17, 24}, {18, 25}, {19, 26},
                                                       {20, 27}, {21, 28}, {22, 29}, {23, 22}};
  EXPECT_EQ(generator->GetEnemyTable(), expected);
  EXPECT_EQ(generator->GetBossType(), 23);
  // No mid-boss and no wrap on the stopper: the eight entries in a row, then the boss wait.
  std::vector<int> readied;
  for (int i = 0; i < 8; ++i) readied.push_back(NextReady(generator));
  EXPECT_EQ(readied, (std::vector<int>{23, 24, 25, 26, 27, 28, 29, 22}));
  EXPECT_EQ(generator->GetState(), 1);
}

TEST_F(EnemyGeneratorTest, TheFirstMidBossReplacesTheSixthWaveWhichComesAgainLater) {
  auto* generator = MakeGenerator(1);
  const auto table = generator->GetEnemyTable();
  const auto middles = generator->GetEnemyMiddleTable();
  std::vector<int> readied;
  for (int i = 0; i < 5; ++i) readied.push_back(NextReady(generator));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(readied[static_cast<size_t>(i)], table[static_cast<size_t>(i)][1]);

  EXPECT_EQ(NextReady(generator), middles[0][1]);
  // Decided before readying: the wave it replaced was never started.
  EXPECT_EQ(generator->GetFormation(table[5][1])->EnemyAllNum(), 0);
  EXPECT_EQ(generator->GetTableNumber(), 5);

  const int next = NextReady(generator);
  EXPECT_TRUE(next == table[5][1] || next == middles[1][1]) << next;
}

TEST_F(EnemyGeneratorTest, TheSecondMidBossComesZeroToFourWavesAfterTheFirst) {
  auto isMiddle = [](int pattern) { return pattern >= 17 && pattern <= 21; };
  std::set<int> gaps;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    auto* generator = MakeGenerator(1, seed == 1);  // one stopper for all: the waves never reach the boss
    int waves = 0;
    while (!isMiddle(NextReady(generator)) && waves < 10) ++waves;
    EXPECT_EQ(waves, 5) << "seed " << seed << ": the first mid-boss replaces the sixth wave";
    int gap = 0;
    while (!isMiddle(NextReady(generator)) && gap < 10) ++gap;
    EXPECT_LE(gap, 4) << "seed " << seed;
    gaps.insert(gap);
    engine::DestroyImmediate(&generator->gameObject());
  }
  EXPECT_EQ(gaps, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(EnemyGeneratorTest, WavesCycleWhileTheStopperExistsAndTheBossFollowsItsRemoval) {
  auto* generator = MakeGenerator(1);
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    const int pattern = NextReady(generator);
    ASSERT_GE(pattern, 0);
    EXPECT_LT(pattern, 22) << "no boss while the stopper exists";
    seen.insert(pattern);
  }
  EXPECT_GE(seen.size(), 17u);

  engine::DestroyImmediate(stopper.Get());
  int pattern = -1;
  for (int i = 0; i < 3 && pattern != 23; ++i) pattern = NextReady(generator);
  EXPECT_EQ(pattern, 23);
  EXPECT_EQ(generator->GetState(), 1);
  EXPECT_FALSE(GameManager::IsBossAppearFlag());
  Step(61);
  EXPECT_TRUE(GameManager::IsBossAppearFlag());
  // The boss formation has nothing to spawn here: the schedule ends and the scheduler goes.
  engine::Ref<engine::GameObject> self = &generator->gameObject();
  Step(10);
  EXPECT_FALSE(self);
}

TEST_F(EnemyGeneratorTest, NoBossComesOnceTheStageHasEnded) {
  auto* generator = MakeGenerator(1, false);
  int pattern = -1;
  for (int i = 0; i < 3 && pattern != 23; ++i) pattern = NextReady(generator);
  ASSERT_EQ(pattern, 23);
  ASSERT_EQ(generator->GetState(), 1);
  GameManager::Result(false);  // the last ship went down while the boss was on its way
  Step(120);
  EXPECT_FALSE(GameManager::IsBossAppearFlag());
  EXPECT_EQ(engine::GameObject::Find("BossAppearSequence(Clone)"), nullptr);
  EXPECT_EQ(generator->GetState(), 1) << "the scheduler waits for the scene to change";
}

TEST_F(EnemyGeneratorTest, AWaveShotDownToTheLastEnemyEarnsExperience) {
  auto* generator = MakeGenerator(1);
  // Wave 1 readied; count every one of its enemies as destroyed.
  NextReady(generator);
  const int run = generator->GetCurrentFormation()->EnemyAllNum();
  for (int i = 0; i < run; ++i) GameManager::AddDeathEnemyCount();
  const int before = GameManager::GetExp();
  NextReady(generator);
  const int afterFull = GameManager::GetExp();
  EXPECT_GT(afterFull, before);

  // One enemy of the next wave got away: no bonus.
  const int run2 = generator->GetCurrentFormation()->EnemyAllNum();
  for (int i = 0; i + 1 < run2; ++i) GameManager::AddDeathEnemyCount();
  NextReady(generator);
  EXPECT_EQ(GameManager::GetExp(), afterFull);
}

TEST_F(EnemyGeneratorTest, WaitPausesForTwoSecondsUnlessTheSchedulerWasStopped) {
  auto* generator = MakeGenerator(1);
  Step();
  generator->WaitGenerator();
  EXPECT_FALSE(generator->enabled());
  Step(115);
  EXPECT_FALSE(generator->enabled());
  Step(10);
  EXPECT_TRUE(generator->enabled());

  // A second wait within the first starts the 2 s again.
  generator->WaitGenerator();
  Step(90);
  generator->WaitGenerator();
  Step(60);
  EXPECT_FALSE(generator->enabled()) << "the first wait's end must not cut the second short";
  Step(65);
  EXPECT_TRUE(generator->enabled());

  // Given up during a pending wait: it stays off.
  generator->WaitGenerator();
  Step(30);
  generator->StopGenerator();
  Step(200);
  EXPECT_FALSE(generator->enabled());
  EXPECT_TRUE(generator->IsStopped());
  generator->WaitGenerator();
  Step(200);
  EXPECT_FALSE(generator->enabled());
}

TEST_F(EnemyGeneratorTest, ReportsAMissingItemGenerator) {
  MakeGenerator(1);
  EXPECT_TRUE(log.Contains("item: null"));
  EXPECT_NE(GameManager::GetEnemyGenerator(), nullptr);
}

// Two minutes of stage 1 in the real play scene with a finger sweeping the ships left and right.
class StageScenarioTest : public testsupport::GameFixture {};

// A finger held down from frame 10 that sweeps the ships across the lower screen every 4 s.
std::string SweepingFinger(int frames) {
  std::string touches = "10 down 270 800\n";
  for (int frame = 12; frame < frames; frame += 4) {
    const float phase = static_cast<float>(frame % 240) / 240.0f;
    const float x = 270.0f + 200.0f * (phase < 0.5f ? phase * 4 - 1 : 3 - phase * 4);
    touches += std::to_string(frame) + " move " + std::to_string(static_cast<int>(x)) + " 780\n";
  }
  return touches;
}

TEST_F(StageScenarioTest, TwoMinutesOfStageOne) {
  engine::Random::InitState(1);
  ASSERT_TRUE(script->Parse(SweepingFinger(7200)));
  LoadScene("play");

  int maxLive = 0;
  size_t maxEnemyShots = 0;
  int startedAtFrame = -1;
  std::set<int> formations;
  for (int frame = 0; frame < 7200; ++frame) {
    Step();
    auto* generator = GameManager::GetEnemyGenerator();
    if (generator && generator->isActiveAndEnabled()) {
      if (startedAtFrame < 0) startedAtFrame = frame;
      if (generator->GetCurrentFormation()) formations.insert(generator->GetCurrentFormation()->GetEnemyId());
    }
    int live = 0;
    for (const auto& slot : GameManager::GetEnemyObjectArray()) live += slot ? 1 : 0;
    maxLive = std::max(maxLive, live);
    if (frame % 10 == 0)
      maxEnemyShots = std::max(maxEnemyShots, engine::GameObject::FindGameObjectsWithTag("AttackEnemy").size());
  }
  ASSERT_GE(startedAtFrame, 0) << "the intro never switched the waves on";
  EXPECT_GE(formations.size(), 3u);
  EXPECT_GT(maxLive, 0);
  EXPECT_GT(maxEnemyShots, 0u) << "the enemies never fired";
  EXPECT_GT(GameManager::GetDeathEnemyCount(), 0) << "the ships' fire destroyed nothing";
  EXPECT_GT(GameManager::GetScore(), 0);
}

// The whole of stage 1 up to the boss entry, with the real HUD and items. The ships are kept
// alive (a blind sweep would lose them to aimed fire long before), so the schedule runs its course.
TEST_F(StageScenarioTest, StageOneRunsToTheBossEntry) {
  constexpr int kFrames = 60 * 60 * 5;
  engine::Random::InitState(1);
  ASSERT_TRUE(script->Parse(SweepingFinger(kFrames)));
  LoadScene("play");
  int bossAt = -1;
  for (int frame = 0; frame < kFrames && bossAt < 0; ++frame) {
    for (int ship = 0; ship < 3; ++ship)
      if (GameManager::GetPlayerLife(ship) > 0) GameManager::SetPlayerLife(ship, 5);
    Step();
    if (GameManager::IsBossAppearFlag()) bossAt = frame;
  }
  ASSERT_GE(bossAt, 0) << "no boss entry within five minutes";
  EXPECT_EQ(engine::GameObject::Find("Colony /Stopper"), nullptr) << "the boss waits for the end of the colony";
  EXPECT_NE(engine::GameObject::Find("BossAppearSequence(Clone)"), nullptr) << "the boss entry was started";
  EXPECT_NE(engine::GameObject::Find("boss_st1(Clone)"), nullptr) << "the stage's boss came with it";
  EXPECT_NE(engine::GameObject::Find("UI Root (2D)/Camera/Anchor_TL/Panel_TL/score_spr0"), nullptr)
      << "the real HUD is up";
  Step(120);
  for (const engine::LogLine& line : log.Lines())
    if (line.level == engine::LogLevel::Error) ADD_FAILURE() << line.text;
}

}  // namespace
