/*
 * Checks that a LogOnce lets one report through, whatever its level, until it is reset.
 * LogRecorder collects the lines so that they can be counted.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/LogOnce.h"

using namespace engine;

namespace {
struct Level {
  // A pointer to the reporting method, so that one loop runs the same checks on all three levels.
  void (LogOnce::*report)(const std::string&);
  LogLevel level;
};
}  // namespace

TEST(LogOnceTest, OnlyTheFirstReportReachesTheLogAtItsLevel) {
  for (const Level& c : {Level{&LogOnce::Log, LogLevel::Info}, Level{&LogOnce::Warning, LogLevel::Warning},
                         Level{&LogOnce::Error, LogLevel::Error}}) {
    // Both are made anew for each level; a LogOnce that had already reported would stay silent.
    LogRecorder log;
    LogOnce once;
    (once.*c.report)("first");
    (once.*c.report)("second");
    (once.*c.report)("first");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "first");
    EXPECT_EQ(log.Lines()[0].level, c.level);
  }
}

TEST(LogOnceTest, OneReportPerHolderAndResetLetsTheNextOneThrough) {
  LogRecorder log;
  LogOnce a, b;
  a.Warning("a");
  b.Error("b");
  a.Error("a again");
  EXPECT_EQ(log.Count("a"), 1) << "a second kind of report still shares the one flag";
  EXPECT_EQ(log.Count("b"), 1) << "each holder reports on its own";
  a.Reset();
  a.Warning("after reset");
  a.Warning("after reset");
  EXPECT_EQ(log.Count("after reset"), 1);
}
