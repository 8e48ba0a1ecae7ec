#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/gui/GUI.h"
#include "game/core/FPS.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

using game::FPS;

class FPSTest : public coretest::CoreFixture {};

// Frame time is 1/60 s in floats; the sum first passes 1 s on the 61st frame (60 frames add
// up to 0.99999994 s), so a second at the fixed rate counts 61 frames.
constexpr int kFramesPerCountedSecond = 61;
// At half speed a frame adds 1/120 s; the sum first passes 1 s on frame 121.
constexpr int kHalfSpeedFrames = 121;

TEST_F(FPSTest, TheFrameThatPassesOneSecondIsCountedInThatSecondAndTheCountHolds) {
  for (int i = 1; i < kFramesPerCountedSecond; ++i) {
    FPS::Update();
    ASSERT_EQ(FPS::GetFPS(), 0) << "frame " << i;
  }
  FPS::Update();
  EXPECT_EQ(FPS::GetFPS(), kFramesPerCountedSecond);

  for (int i = 1; i < kFramesPerCountedSecond; ++i) {
    FPS::Update();
    ASSERT_EQ(FPS::GetFPS(), kFramesPerCountedSecond) << "held until the next second completes";
  }
  FPS::Update();
  EXPECT_EQ(FPS::GetFPS(), kFramesPerCountedSecond);
  EXPECT_FLOAT_EQ(FPS::GetRunningSum(), 2.0f * kFramesPerCountedSecond);
}

TEST_F(FPSTest, AHalvedTimeScaleCountsTwiceAsManyFramesPerSecond) {
  engine::Time::setTimeScale(0.5f);
  for (int i = 0; i < 130; ++i) FPS::Update();
  EXPECT_EQ(FPS::GetFPS(), kHalfSpeedFrames);
}

TEST_F(FPSTest, TheRunningSumCoversAWrapOfTheSixtyOneSlots) {
  // 70 seconds: more than the 61 slots, so the ring wraps without reading past its end.
  for (int i = 0; i < 70 * kFramesPerCountedSecond; ++i) FPS::Update();
  EXPECT_EQ(FPS::GetFPS(), kFramesPerCountedSecond);
  // Each second adds its count and takes off the slot after the one it writes: once the 61 slots
  // are full the sum holds at 60 seconds' worth.
  EXPECT_FLOAT_EQ(FPS::GetRunningSum(), 60.0f * kFramesPerCountedSecond);
}

TEST_F(FPSTest, DrawShowsTheLastCountAsTwoDigitsInItsColourThenWhite) {
  RegisterTexture("True/Other/font");
  for (int i = 0; i < kFramesPerCountedSecond; ++i) FPS::Update();
  FPS::SetColor(0, 1, 0, 1);
  engine::Color after;
  const auto quads = DrawInGuiPass([&] {
    FPS::DrawGUI(5, 6);
    after = engine::GUI::color();
  });

  ASSERT_EQ(quads.size(), 6u) << "\"FPS \" and two digits";
  for (const auto& q : quads) EXPECT_EQ(q.color, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(quads[0].rect, engine::Rect(5, 6, 20, 20));
  // 61 -> digits 6 and 1: columns 6 and 1 of row 0 (bottom-left v 0.75).
  EXPECT_NEAR(quads[4].uv.x, 6.0f / 14.0f, 1e-6f);
  EXPECT_NEAR(quads[5].uv.x, 1.0f / 14.0f, 1e-6f);
  EXPECT_NEAR(quads[5].uv.y, 0.75f, 1e-6f);
  EXPECT_EQ(after, engine::Color::White());
}

}  // namespace
