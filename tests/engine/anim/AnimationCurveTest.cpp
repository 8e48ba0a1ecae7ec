#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Debug.h"

using namespace engine;

namespace {
// Keys: ramp 0 -> 10 over [0, 1], a jump to 20 at 1, a stepped hold from 2 and a drop to 0 at 3.
AnimationCurve Sample() { return AnimationCurve{{0, 0}, {1, 10}, {1, 20}, {2, 20, KeyInterpolation::Step}, {3, 0}}; }
}  // namespace

TEST(AnimationCurve, InterpolatesLinearlyHoldsStepsAndClampsOutside) {
  const AnimationCurve curve = Sample();
  struct Case {
    float time;
    float expected;
  };
  const Case cases[] = {
      {-1.0f, 0.0f},                                                 // before the first key: its value
      {0.0f, 0.0f},    {0.25f, 2.5f}, {0.5f, 5.0f},  {0.99f, 9.9f},  // just before the jump, still on the ramp
      {1.0f, 20.0f},                                  // two keys at one time: the later one wins from there on
      {1.5f, 20.0f},   {2.0f, 20.0f}, {2.5f, 20.0f},  // stepped: no slide toward the next key
      {2.999f, 20.0f}, {3.0f, 0.0f},  {9.0f, 0.0f},   // after the last key: its value
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f) << "t = " << c.time;
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurve, KeysAddedOutOfOrderAreSortedAndBadKeysAreRefused) {
  LogRecorder log;
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(5), 0.0f);  // empty reads 0
  curve.AddKey(2, 20);
  curve.AddKey(0, 0);
  EXPECT_FALSE(curve.AddKey(1, std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1));
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_EQ(curve.keys()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10.0f);
  EXPECT_EQ(log.Count("not a number"), 2);
  EXPECT_FLOAT_EQ(curve.lastKeyTime(), 2.0f);
}

TEST(AnimationCurve, CutKeepsTheValuesAtBothEdgesAndShiftsToZero) {
  const AnimationCurve curve = Sample();
  const AnimationCurve part = curve.Cut(0.5f, 2.5f);
  // Edges interpolated, inner keys kept: 5 at 0, the ramp end and jump at 0.5, the step at 1.5.
  EXPECT_FLOAT_EQ(part.Evaluate(0), 5.0f);
  EXPECT_FLOAT_EQ(part.Evaluate(0.25f), 7.5f);
  EXPECT_FLOAT_EQ(part.Evaluate(0.5f), 20.0f);
  EXPECT_FLOAT_EQ(part.Evaluate(1.75f), 20.0f);  // still stepped
  EXPECT_FLOAT_EQ(part.Evaluate(2.0f), 20.0f);
  EXPECT_FLOAT_EQ(part.lastKeyTime(), 2.0f);

  // A cut starting inside a stepped stretch stays stepped up to the next key.
  const AnimationCurve held = curve.Cut(2.25f, 3.0f);
  EXPECT_FLOAT_EQ(held.Evaluate(0.5f), 20.0f);
  EXPECT_FLOAT_EQ(held.Evaluate(0.75f), 0.0f);

  // Past the last key: the last value throughout.
  const AnimationCurve beyond = curve.Cut(4, 5);
  EXPECT_FLOAT_EQ(beyond.Evaluate(0), 0.0f);
  EXPECT_FLOAT_EQ(beyond.Evaluate(1), 0.0f);
  EXPECT_TRUE(AnimationCurve().Cut(0, 1).empty());
}
