/*
 * Pins down the static time functions of ClipTimeline with plain numbers, with no scene or player
 * behind them: mapping a running time into a clip, choosing a usable wrap mode, and collecting the
 * events a step passes.
 */
#include <gtest/gtest.h>

#include "engine/anim/ClipTimeline.h"

using namespace engine;

TEST(ClipTimeline, PlaybackTimeMapsOntoTheClipByWrapMode) {
  struct Case {
    WrapMode wrap;
    double time;
    double expected;
  };
  // With a length of 2, PingPong has a period of 4: 2.5 is on the way back at 4 - 2.5 = 1.5, and
  // 4.5 is 0.5 into the next lap.
  const Case cases[] = {
      {WrapMode::Once, -1, 0},        {WrapMode::Once, 1.5, 1.5},      {WrapMode::Once, 7, 2},
      {WrapMode::ClampForever, 9, 2}, {WrapMode::Loop, 2.5, 0.5},      {WrapMode::Loop, 4, 0},
      {WrapMode::Loop, -0.5, 1.5},    {WrapMode::PingPong, 1.5, 1.5},  {WrapMode::PingPong, 2.5, 1.5},
      {WrapMode::PingPong, 4.5, 0.5}, {WrapMode::PingPong, -0.5, 0.5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ClipTimeline::LocalTime(c.time, 2.0, c.wrap), c.expected, 1e-9)
        << "mode " << static_cast<int>(c.wrap) << " at " << c.time;
  EXPECT_EQ(ClipTimeline::LocalTime(5, 0, WrapMode::Loop), 0);
}

TEST(ClipTimeline, DefaultMeansOnceAndAnEmptyClipCannotCycle) {
  EXPECT_EQ(ClipTimeline::Playable(WrapMode::Default, 1), WrapMode::Once);
  EXPECT_EQ(ClipTimeline::Playable(WrapMode::Loop, 1), WrapMode::Loop);
  EXPECT_EQ(ClipTimeline::Playable(WrapMode::Loop, 0), WrapMode::ClampForever);
  EXPECT_EQ(ClipTimeline::Playable(WrapMode::PingPong, 0), WrapMode::ClampForever);
}

TEST(ClipTimeline, AStepOverManyLapsIsCappedNotStalled) {
  const std::vector<AnimationEvent> events{{0.5f, "Tick", {}}};
  bool capped = false;
  const ClipTimeline::Move move{0, 1e9, false};
  const auto passed = ClipTimeline::PassedEvents(events, 1.0, WrapMode::Loop, move, true, true, 1000, &capped);
  EXPECT_TRUE(capped);
  EXPECT_EQ(passed.size(), 1000u);
  // A huge time far from zero stays finite and orderly.
  const ClipTimeline::Move far{1e15, 1e15 + 3, false};
  // Ticks at 0.5, 1.5 and 2.5 past 1e15 make three; a float could not tell these times apart, a
  // double can.
  EXPECT_EQ(ClipTimeline::PassedEvents(events, 1.0, WrapMode::Loop, far, false, true, 1000, &capped).size(), 3u);
}
