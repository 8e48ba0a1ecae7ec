/*
 * Runs the enemy formations by hand against a live "play" scene and checks their run sizes,
 * routes, spawn times and clean-up. The fixture builds a generator of its own, from which a test
 * fetches a formation by pattern number. Ready starts a run and sets its enemy count, Update moves
 * the formation on and brings enemies in, and Step lets the engine's own frame pass. A formation
 * moves only when the test calls Update, so spawn times depend on pairing one Update with one
 * Step. Spawned enemies are found through the GameManager's enemy array or the snake's own
 * members.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/formations/EnemyGroup11.h"
#include "game/enemies/formations/EnemyGroup15.h"
#include "game/enemies/formations/EnemyGroupBoss01.h"
#include "game/enemies/formations/EnemyGroupMiddle04.h"
#include "tests/game/enemies/FormationTestSupport.h"

namespace {

using game::EnemyGenerator;
using game::EnemyGroup;

class FormationsTest : public testsupport::FormationFixture {
 protected:
  void SetUp() override {
    FormationFixture::SetUp();
    // The object stays inactive while the component is added, so the generator already has its
    // templates when it is switched on. The scene's own generator was destroyed by the base SetUp.
    auto* waves = engine::GameObject::Create("waves");
    waves->SetActive(false);
    generator = waves->AddComponent<EnemyGenerator>();
    generator->enemyPrefab = templates;
    waves->SetActive(true);
  }
  EnemyGroup* Formation(int pattern) { return generator->GetFormation(pattern); }
  EnemyGenerator* generator = nullptr;
};

// Run sizes, sub-groups and route lengths of every formation over many draws of the extra count.
TEST_F(FormationsTest, RunSizesAndRoutesMatchEachFormation) {
  // The sizes are whole-run totals over all sub-groups: pattern 6 with two sub-groups of 3, 4 or 5
  // gives 6, 8 or 10. Pattern 21 is the odd one, with five sub-groups but only four enemies.
  struct Case {
    int pattern, groups;
    std::set<int> sizes;
    std::vector<size_t> routeLengths;  // empty: not checked
  };
  const std::vector<Case> cases = {
      {0, 1, {10}, {18}},
      {1, 1, {10}, {12}},
      {2, 1, {10}, {4}},
      {3, 1, {10}, {4}},
      {4, 2, {10}, {2, 2}},
      {5, 2, {10}, {4, 4}},
      {6, 2, {6, 8, 10}, {6, 6}},
      {7, 3, {9, 12, 15}, {5, 5, 4}},
      {8, 8, {8}, {3, 3, 3, 3, 3, 3, 3, 3}},
      {9, 2, {10}, {3, 3}},
      {10, 1, {10}, {4}},
      {11, 1, {10}, {2}},
      {12, 1, {10, 11, 12}, {2}},
      {13, 1, {10, 11, 12}, {2}},
      {14, 1, {10, 11, 12}, {2}},
      {15, 1, {10, 11, 12}, {}},
      {16, 2, {10, 12, 14}, {}},
      {17, 2, {2}, {4, 4}},
      {18, 2, {2}, {3, 3}},
      {19, 2, {2}, {7, 7}},
      {20, 3, {3}, {9, 9, 9}},
      {21, 5, {4}, {5, 5, 5, 5, 5}},
      {22, 1, {1}, {3}},
      {23, 1, {1}, {4}},
      {24, 1, {1}, {3}},
      {25, 1, {1}, {3}},
      {26, 1, {1}, {2}},
      {27, 1, {1}, {6}},
      {28, 1, {1}, {2}},
      {29, 1, {1}, {4}},
  };
  for (const Case& c : cases) {
    EnemyGroup* group = Formation(c.pattern);
    ASSERT_NE(group, nullptr) << c.pattern;
    EXPECT_EQ(group->GetEnemyId(), c.pattern);
    EXPECT_EQ(group->GetEnemyGroupNum(), c.groups) << c.pattern;
    std::set<int> seen;
    // The sets must be equal, so an unexpected size fails and so does a listed size that never
    // turns up. If three sizes are equally likely, 40 draws miss one of them less than once in a
    // million runs. No Update comes between, so each count is read before an enemy has spawned.
    for (int run = 0; run < 40; ++run) {
      group->Ready(0);
      seen.insert(group->EnemyAllNum());
    }
    EXPECT_EQ(seen, c.sizes) << "pattern " << c.pattern;
    if (!c.routeLengths.empty()) {
      // Asserted, not just expected, because the loop below indexes the routes by the table's
      // length.
      ASSERT_EQ(group->GetRoutes().size(), c.routeLengths.size()) << c.pattern;
      for (size_t i = 0; i < c.routeLengths.size(); ++i)
        EXPECT_EQ(group->GetRoutes()[i].size(), c.routeLengths[i]) << c.pattern << " sub-group " << i;
    }
  }
}

TEST_F(FormationsTest, EntryPointsLieAboveTheScreen) {
  // Every fixed route starts off screen, so an enemy is invalid (unhittable) until it enters.
  for (int pattern = 0; pattern <= 10; ++pattern)
    for (const auto& route : Formation(pattern)->GetRoutes())
      EXPECT_TRUE(game::Hit::HitScreenOutObject(route.front())) << "pattern " << pattern;
  // Formation 4's entry rows sit sh / sw rows above the top edge.
  const auto& entry = Formation(4)->GetRoutes()[0].front();
  // Only the depth is compared with this point; the x of the entry is left unchecked.
  const auto expected = EnemyGroup::GridToWorld(-1, -EnemyGroup::sh / EnemyGroup::sw, false);
  EXPECT_NEAR(entry.z, expected.z, 1e-4f);
  EXPECT_GT(entry.z, game::Hit::screenTop);
}

// The run holds four enemies for five sub-groups, so the count reaches 0 with the fourth spawn and
// the fifth sub-group, the centre column, has none left. Slot 5 staying empty to the end shows
// this.
TEST_F(FormationsTest, TheCentreMidBossOfFormation21NeverComes) {
  EnemyGroup* group = Formation(EnemyGenerator::ENEMY_PATTERN::MIDDLE_PATTERN_04);
  group->Ready(EnemyGenerator::ENEMY_TYPE::MIDDLE_E);
  ASSERT_EQ(group->EnemyAllNum(), 4);
  // Slots fill from 4 down as the sub-groups come in: columns 4, 2, 1 and 5 at 0, 1.5, 3, 4.5 s.
  std::vector<float> filledAt(6, -1.0f);
  const float start = engine::Time::time();
  // 360 frames are six seconds at 60 frames a second, which goes past the last expected spawn at
  // 4.5 s. The array is read between Update and Step, so a new enemy is stamped with the time of
  // the frame that brought it in.
  for (int frame = 0; frame < 60 * 6; ++frame) {
    group->Update();
    for (size_t slot = 1; slot <= 5; ++slot)
      if (filledAt[slot] < 0 && game::GameManager::GetEnemyObjectArray()[slot])
        filledAt[slot] = engine::Time::time() - start;
    Step();
  }
  EXPECT_EQ(group->EnemyAllNum(), 0);
  EXPECT_LT(filledAt[5], 0.0f);
  // Indexed by slot, so the order is the reverse of arrival: slot 4 fills at once and slot 1 last.
  // Entry 0 is only padding. The tolerance is two and a half frames, about 0.04 s.
  const float expectedBySlot[] = {-1.0f, 4.5f, 3.0f, 1.5f, 0.0f};
  for (size_t slot = 1; slot <= 4; ++slot) EXPECT_NEAR(filledAt[slot], expectedBySlot[slot], 2.5f / 60.0f) << slot;
}

TEST_F(FormationsTest, ABossFormationSpawnsOnTheFirstUpdateWithoutAnId) {
  EnemyGroup* group = Formation(EnemyGenerator::ENEMY_PATTERN::BOSS_PATTERN_01);
  group->Ready(EnemyGenerator::ENEMY_TYPE::BOSS_01);
  // The run's single enemy comes in on this call, with no delay and no Step before it. The second
  // Update returns false because the run is then over.
  EXPECT_TRUE(group->Update());
  auto& slot = game::GameManager::GetEnemyObjectArray()[1];
  ASSERT_TRUE(slot);
  EXPECT_NE(slot->GetComponent<game::Enemy>()->enemyId, 23.0f);  // the formation gives no id
  EXPECT_FALSE(group->Update());
}

TEST_F(FormationsTest, Formation11AimsAtTheClampedPlayerAndFallsBackToTheHubsPlayer) {
  auto* group = static_cast<game::EnemyGroup11*>(Formation(11));
  engine::GameObject* player = group->refPlayerObject.Get();
  ASSERT_NE(player, nullptr);
  // The player stands in the bottom left corner, so the aimed point shows both rules: x is held to
  // 0.9 of the screen edge (an edge at -10 would give -9), while z is taken as it is.
  player->transform().setPosition({game::Hit::screenLeft, 0, game::Hit::screenBottom});
  group->Ready(0);
  Step();
  group->Update();
  const auto& route = group->GetRoutes()[0];
  EXPECT_NEAR(route[1].x, 0.9f * game::Hit::screenLeft, 1e-4f);
  EXPECT_NEAR(route[1].z, game::Hit::screenBottom, 1e-4f);
  EXPECT_NEAR(route[0].z, game::Hit::screenTop + 1, 1e-4f);

  // With the object it found gone, it asks the hub (here: none left) and does not crash.
  group->refPlayerObject.Reset();
  // Two seconds of updates without a player reference; getting through the loop is the whole
  // check.
  for (int frame = 0; frame < 120; ++frame) {
    group->Update();
    Step();
  }
  SUCCEED();
}

TEST_F(FormationsTest, SnakeMembersFollowTheLeadersTrack) {
  auto* snake = static_cast<game::EnemyGroup15*>(Formation(15));
  snake->Ready(0);
  const int members = snake->EnemyAllNum();
  ASSERT_NE(snake->GetLeader(), nullptr);
  // The track holds 20 entries for each member and one more: 10 members give 201.
  EXPECT_EQ(snake->GetTrack().size(), static_cast<size_t>(members * 20 + 1));

  std::vector<engine::Vector3> leaderAt;  // leader position written at each frame
  int lastSpawnFrame = 0;
  // Frames count from 1 so that lastSpawnFrame is a number of Updates. The 40 extra frames let the
  // last member move along the track after it has come in.
  for (int frame = 1; frame <= members * 20 + 40; ++frame) {
    const int before = snake->EnemyAllNum();
    snake->Update();
    if (snake->EnemyAllNum() < before) lastSpawnFrame = frame;
    // Recorded on every pass, with a zero vector if the leader is gone, so that an index into
    // leaderAt stays a frame number less one.
    leaderAt.push_back(snake->GetLeader() ? snake->GetLeader()->transform().position() : engine::Vector3{0.0f});
    Step();
  }
  EXPECT_EQ(lastSpawnFrame, members * 20);
  // Member j sits where the leader was 20 (j + 1) frames ago.
  const auto& first = snake->GetMembers(0);
  for (size_t j = 0; j < 3; ++j) {
    game::Enemy* member = first[j].Get();
    if (!member) continue;
    // With 10 members the loop runs 240 frames and the last index is 239, so member 0 is compared
    // with entry 219, member 1 with 199 and member 2 with 179.
    const engine::Vector3 expected = leaderAt[leaderAt.size() - 1 - 20 * (j + 1)];
    EXPECT_NEAR(member->transform().position().x, expected.x, 1e-3f) << j;
    EXPECT_NEAR(member->transform().position().z, expected.z, 1e-3f) << j;
  }
}

TEST_F(FormationsTest, SnakeRunsOutlastTheTrackBufferWithoutGoingOutOfRange) {
  // Several buffer wraps: the members' read positions stay inside the track.
  auto* snake = static_cast<game::EnemyGroup15*>(Formation(16));
  snake->Ready(3);
  int frames = 0;
  // The cap of 2400 frames, 40 seconds, makes a run that never ends fail the frame check below
  // instead of hanging.
  while (snake->Update() && frames < 60 * 40) {
    Step();
    ++frames;
  }
  EXPECT_TRUE(snake->IsOneLoop());
  EXPECT_LT(frames, 60 * 40) << "the leader should go once the heads are gone";
  EXPECT_EQ(snake->GetLeader(), nullptr);
}

TEST_F(FormationsTest, ANewSnakeRunRemovesTheOldLeader) {
  auto* snake = static_cast<game::EnemyGroup15*>(Formation(15));
  snake->Ready(0);
  // A Ref turns false once its object is gone, so the old leader can still be asked about after
  // the second Ready, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> old = snake->GetLeader();
  snake->Ready(0);
  Step();
  EXPECT_FALSE(old);
  EXPECT_NE(snake->GetLeader(), nullptr);
}

}  // namespace
