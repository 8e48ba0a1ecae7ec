/*
 * Samples envelopes at chosen times and gate lengths and compares the levels with values worked
 * from the four stages. One test takes an ordinary envelope, the other takes zero, negative and
 * NaN settings, where edges still need a minimum width and levels must stay within 0 to 1.
 */
#include "engine/audio/synth/Envelope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(EnvelopeTest, LevelFollowsAttackDecaySustainRelease) {
  const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    double t, gate, level;
  };
  // With the gate at 0.5 the release runs until 0.7, so at 0.6 half of the sustain level 0.5 is
  // left, which is 0.25.
  const Case cases[] = {
      {0.0, 0.5, 0.0},
      {0.05, 0.5, 0.5},
      {0.1, 0.5, 1.0},
      {0.15, 0.5, 0.75},
      {0.3, 0.5, 0.5},
      {0.6, 0.5, 0.25},
      {0.7, 0.5, 0.0},
      {0.9, 0.5, 0.0},
      {-1.0, 0.5, 0.0},
      // Let go during the attack: the release falls from where the note got to.
      {0.05, 0.05, 0.5},
      {0.15, 0.05, 0.25},
      {0.25, 0.05, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(e.Level(c.t, c.gate), c.level, 1e-6) << c.t << " gate " << c.gate;
  EXPECT_NEAR(e.Length(0.5), 0.7, 1e-6);
}

TEST(EnvelopeTest, EdgesAreNeverSharpEnoughToClick) {
  const Envelope sharp{0.0f, 0.0f, 1.0f, 0.0f};
  EXPECT_EQ(sharp.Level(0.0, 1.0), 0.0) << "starts from silence";
  EXPECT_NEAR(sharp.Level(Envelope::kMinimumEdge / 2, 1.0), 0.5, 1e-6);
  EXPECT_NEAR(sharp.Level(1.0 + Envelope::kMinimumEdge / 2, 1.0), 0.5, 1e-6) << "and fades back";
  EXPECT_NEAR(sharp.Length(1.0), 1.0 + Envelope::kMinimumEdge, 1e-9);

  const Envelope garbage{NAN, -1.0f, 7.0f, NAN};
  for (double t : {0.0, 0.001, 0.5, 1.0, 1.001, 2.0}) {
    const double level = garbage.Level(t, 1.0);
    EXPECT_TRUE(level >= 0.0 && level <= 1.0) << t << " gives " << level;
  }
}

}  // namespace
}  // namespace engine
