/*
 * Checks the score arithmetic, the hi-score and the raw setter. Score and GameManager are used
 * through static calls, so their state carries over from one case to the next unless it is reset.
 * The rank is set through GameManager first, because AddScore scales the points by it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "tests/game/core/HubTestSupport.h"

namespace {

using game::GameManager;
using game::Score;

class ScoreTest : public hubtest::HubFixture {
 protected:
  // Ranks picked from the rank table: VERY_EASY stage 1 is 1, NORMAL stage 1 is 4, loop 3 is 10.
  static void UseRank(int rank) {
    switch (rank) {
      case 1:
        GameManager::SetGameLevel(GameManager::GAME_LEVEL::VERY_EASY);
        break;
      case 4:
        GameManager::SetGameLevel(GameManager::GAME_LEVEL::NORMAL);
        break;
      case 10:
        // Two calls with -1 advance the run until the rank is 10; the check after the switch
        // confirms it.
        GameManager::SetStageNumber(-1);
        GameManager::SetStageNumber(-1);
        break;
      default:
        FAIL() << "no set-up for rank " << rank;
    }
    // A failed ASSERT or FAIL leaves this helper but not the test that called it.
    ASSERT_EQ(GameManager::GetGameRank(), rank);
  }
};

TEST_F(ScoreTest, AdditionsGrowWithTheRankAndAreTruncated) {
  struct Case {
    int rank, start, points, expected;
  };
  // The factor is 1 + 0.1 * (rank - 1): 15 points at rank 10 give 15 + 13.5 = 28.5, stored as 28.
  // The INT_MAX and INT_MIN rows need a bonus outside the int range, so the result must be clamped
  // without wrapping.
  const std::vector<Case> cases = {
      {1, 0, 10, 10},              // rank 1 adds the points unchanged
      {10, 0, 10, 19},             // 1.9 times at rank 10
      {10, 0, 15, 28},             // 28.5 truncated
      {4, 0, 100, 130},            // a tenth more per rank above 1
      {1, 9999950, 100, 9999999},  // capped
      {10, 5000, -5000, 0},        // minus the score with its negative bonus stops at 0
      {10, 9999999, INT_MAX, 9999999},
      {10, 10, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank << ", " << c.start << " + " << c.points);
    GameManager::Reset();
    Score::Reset();
    UseRank(c.rank);
    Score::SetScore(c.start);
    Score::AddScore(c.points);
    EXPECT_EQ(Score::GetScore(), c.expected);
  }
}

TEST_F(ScoreTest, HiScoreFollowsTheHighestScoreSinceInit) {
  game::PlayerData::GetInstance()->Set(game::PlayerData::DATA_KEY::HI_SCORE, 50);
  // A leftover score of 123 must not become the hi-score: Init clears it and takes the stored 50.
  Score::SetScore(123);
  Score::Init();
  EXPECT_EQ(Score::GetScore(), 0);
  EXPECT_EQ(Score::GetHiScore(), 50);

  UseRank(1);
  Score::AddScore(40);
  EXPECT_EQ(Score::GetHiScore(), 50);
  Score::AddScore(40);
  EXPECT_EQ(Score::GetHiScore(), 80);
  Score::AddScore(-80);
  EXPECT_EQ(Score::GetScore(), 0);
  EXPECT_EQ(Score::GetHiScore(), 80) << "the hi-score never falls";
}

// Both values lie outside the 0 to 9999999 that AddScore keeps to.
TEST_F(ScoreTest, SetScoreStoresTheValueUnchecked) {
  Score::SetScore(20000000);
  EXPECT_EQ(Score::GetScore(), 20000000);
  Score::SetScore(-3);
  EXPECT_EQ(Score::GetScore(), -3);
}

}  // namespace
