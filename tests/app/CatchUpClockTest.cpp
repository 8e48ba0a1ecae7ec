#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CatchUpClock.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// Moments in game frames' time from the first call, and the steps owed at each (worked by hand).
struct ClockCase {
  std::string name;
  std::vector<double> moments;
  std::vector<int> owed;
};

class CatchUpClockTest : public testing::TestWithParam<ClockCase> {};

TEST_P(CatchUpClockTest, OwesTheStepsOfTheTimeGoneUpToItsCap) {
  app::CatchUpClock clock(4);
  std::vector<int> owed;
  for (double moment : GetParam().moments) owed.push_back(clock.StepsOwed(100.0 + moment * kStep));
  EXPECT_EQ(owed, GetParam().owed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CatchUpClockTest,
                         testing::Values(
                             // Drawn at the game's rate: one step each time, the first at once.
                             ClockCase{"on_time", {0, 1.1, 2.1, 3.1}, {1, 1, 1, 1}},
                             // Too early for the next step: none, and the time waits for the next call.
                             ClockCase{"early", {0, 0.6, 1.2, 1.3}, {1, 0, 1, 0}},
                             // A draw that takes 2.4 frames' time: 2, 2 (2.8 owed), 3 (3.2 owed), 2 (2.6 owed).
                             ClockCase{"slow_draw", {0, 2.4, 4.8, 7.2, 9.6}, {1, 2, 2, 3, 2}},
                             // A stall: four steps, and what is beyond them dropped rather than owed.
                             ClockCase{"stall", {0, 60, 60.5, 61.5}, {1, 4, 0, 1}}),
                         [](const testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

}  // namespace
