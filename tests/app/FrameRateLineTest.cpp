/*
 * Feeds FrameRateLine made-up times with step and draw counts, and compares the lines it logs, so
 * no real clock is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameRateLine.h"
#include "engine/core/Debug.h"

namespace {

std::vector<std::string> Logged(const engine::LogRecorder& log) {
  std::vector<std::string> lines;
  for (const engine::LogLine& line : log.Lines()) lines.push_back(line.text);
  return lines;
}

TEST(FrameRateLineTest, LogsEachSecondsStepsAndDrawnFramesWhenTheNextSecondBegins) {
  engine::LogRecorder log;
  app::FrameRateLine line;
  for (int frame = 0; frame <= 120; ++frame) line.Add(frame / 60.0, 1, 1);  // two seconds at full speed
  EXPECT_EQ(Logged(log), (std::vector<std::string>{"fps: 60 steps, 60 drawn", "fps: 60 steps, 60 drawn"}));

  log.Clear();
  // Frame 120 above already opened the third second with 1 step and 1 draw. Batches 1 to 14 add 56
  // and 14, giving 57 and 15; batch 15 falls on 3.0 and starts the next second, which gets 15
  // batches of 4, or 60.
  for (int batch = 1; batch <= 30; ++batch) line.Add(2.0 + batch / 15.0, 4, 1);  // catching up four to a draw
  EXPECT_EQ(Logged(log), (std::vector<std::string>{"fps: 57 steps, 15 drawn", "fps: 60 steps, 15 drawn"}));
}

TEST(FrameRateLineTest, AfterAStallTheSecondsStartAfresh) {
  engine::LogRecorder log;
  app::FrameRateLine line;
  line.Add(0, 1, 1);
  line.Add(3.5, 4, 1);  // three seconds of nothing: one line for all of them
  // The new second began at 3.5, so 4.4 is still inside it; 4.5 closes it with 4 + 1 = 5 steps and
  // 2 draws.
  line.Add(4.4, 1, 1);
  EXPECT_EQ(Logged(log), (std::vector<std::string>{"fps: 1 steps, 1 drawn"}));
  line.Add(4.5, 1, 1);
  EXPECT_EQ(Logged(log), (std::vector<std::string>{"fps: 1 steps, 1 drawn", "fps: 5 steps, 2 drawn"}));
}

}  // namespace
