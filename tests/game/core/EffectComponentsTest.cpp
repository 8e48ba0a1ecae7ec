/*
 * Steps the effect components frame by frame on a small object and checks its scale, heading,
 * position, emission or removal against frame counts. MakeEffect stores the object in a counted-on
 * reference shared by the fixture, which Gone reads to tell whether the component has removed its
 * object. Tests that loop over cases remove the object and step once more before building the
 * next. Pauses are made by setting the time scale to 0 while frames go on. The rush explosion
 * tests add the game's sound object and watch the component's state, the play count and the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/EffectBossRushExplosion.h"
#include "game/core/EffectCharge.h"
#include "game/core/EffectHit.h"
#include "game/core/EffectRandomRolling.h"
#include "game/core/EffectRolling.h"
#include "game/core/EffectScaleLinear.h"
#include "game/core/EffectScaleRandom.h"
#include "game/core/EffectStartEnd.h"
#include "game/core/EffectTimeLimit.h"
#include "game/core/MySound.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// An effect object at scale 2 with a renderer, as an effect template makes one. The frame time is
// 1/60 s, so a time of n/60 s is n frames; the cases keep off exact frame boundaries.
class EffectComponentsTest : public testsupport::GameFixture {
 protected:
  // Some tests end with time frozen. The scale is set through a static call rather than on the
  // fixture, so it is put back here before the next test can meet it.
  void TearDown() override {
    engine::Time::setTimeScale(1.0f);
    GameFixture::TearDown();
  }

  // The renderer goes on first, so it is already there when the effect is added. The returned
  // pointer and the renderer pointer belong to the object: once Gone is true neither may be used.
  template <class Effect>
  Effect* MakeEffect() {
    effect = GameObject::Create("Effect");
    effect->transform().setLocalScale({2, 2, 2});
    renderer = effect->AddComponent<engine::MeshRenderer>();
    return effect->AddComponent<Effect>();
  }

  bool Gone() const { return !effect; }

  // Turns false when the object is destroyed, which a plain pointer could not show.
  engine::Ref<GameObject> effect;
  engine::MeshRenderer* renderer = nullptr;
};

// Scales are measured from the starting scale of 2. The expected scale and renderer state are not
// looked at when the object is expected to be gone.
struct ShrinkCase {
  const char* name;
  float scaleTime;
  bool death;
  int frames;
  float expectedScale;
  bool rendererOn;
  bool gone;
};

TEST_F(EffectComponentsTest, ScaleLinearShrinksToNothingOverItsTime) {
  // The scale is 2 * (1 - elapsed / scaleTime): 30 frames of a one-second shrink give 1, and 59
  // frames give 2/60. The finished cases use 61 frames because sixty float steps of 1/60 s add up
  // to slightly less than 1. A length of zero or less must count as finished without dividing by
  // it.
  const ShrinkCase cases[] = {
      {"half way", 1.0f, false, 30, 1.0f, true, false},
      {"the frame before the end", 1.0f, false, 59, 2.0f / 60.0f, true, false},
      {"ended, kept invisible", 1.0f, false, 61, 0.0f, false, false},
      {"ended, removed", 1.0f, true, 61, 0.0f, false, true},
      {"no length: ends at once, no NaN", 0.0f, false, 1, 0.0f, false, false},
      {"negative length: the same", -1.0f, false, 3, 0.0f, false, false},
  };
  for (const ShrinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* shrink = MakeEffect<game::EffectScaleLinear>();
    shrink->scaleTime = c.scaleTime;
    if (c.death) shrink->SetDeath();
    Step(c.frames);
    EXPECT_EQ(Gone(), c.gone);
    // The component and the renderer went with the object, so nothing below may touch them.
    if (Gone()) continue;
    const Vector3 s = effect->transform().localScale();
    EXPECT_FALSE(std::isnan(s.x));
    EXPECT_NEAR(s.x, c.expectedScale, 1e-4f);
    EXPECT_NEAR(s.z, c.expectedScale, 1e-4f);
    EXPECT_EQ(renderer->enabled(), c.rendererOn);
    // Destroy only requests the removal; the step carries it out before the next case makes its
    // object.
    engine::Destroy(effect.Get());
    Step();
  }
}

TEST_F(EffectComponentsTest, ScaleLinearRestartsWithInitAndStandsStillWhilePaused) {
  auto* shrink = MakeEffect<game::EffectScaleLinear>();
  shrink->scaleTime = 0.5f;
  Step(40);
  ASSERT_FALSE(renderer->enabled());
  // Restarts from the original scale, not from the 0 the first run ended on: 15 frames are half of
  // 0.5 s, so the scale is back at half of 2.
  shrink->Init();
  EXPECT_TRUE(renderer->enabled());
  Step(15);
  EXPECT_NEAR(effect->transform().localScale().x, 1.0f, 1e-4f);
  engine::Time::setTimeScale(0.0f);
  // A hundred frames of zero length add no time; unpaused they would have finished the shrink.
  Step(100);
  EXPECT_NEAR(effect->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_TRUE(renderer->enabled());
}

TEST_F(EffectComponentsTest, ScaleRandomFlickersUnderTheLinearShrinkAndKeepsItsRenderer) {
  auto* shrink = MakeEffect<game::EffectScaleRandom>();
  shrink->scaleTime = 1.0f;
  shrink->SetDeath();
  float smallest = 1.0f;
  // On frame 60 the summed time is still just short of one second, so the object must survive the
  // whole loop; the step after it removes it.
  for (int frame = 1; frame <= 60; ++frame) {
    Step();
    ASSERT_FALSE(Gone()) << "frame " << frame;
    const float linear = 2.0f * (1.0f - static_cast<float>(frame) / 60.0f);
    const float s = effect->transform().localScale().x;
    // The random factor stays between one half and one of the linear value, with a small allowance
    // for rounding.
    EXPECT_GE(s, linear * 0.5f - 1e-4f) << "frame " << frame;
    EXPECT_LE(s, linear + 1e-4f) << "frame " << frame;
    // Late frames are left out, since dividing by a linear value near zero would make the ratio
    // meaningless.
    if (linear > 0.5f) smallest = std::min(smallest, s / linear);
    EXPECT_TRUE(renderer->enabled());
  }
  // It does flicker: some frame fell well under the linear value.
  EXPECT_LT(smallest, 0.8f);
  Step();
  EXPECT_TRUE(Gone());
}

TEST_F(EffectComponentsTest, ScaleRandomWithoutDeathEndsAtZeroNotMirrored) {
  auto* shrink = MakeEffect<game::EffectScaleRandom>();
  shrink->scaleTime = 0.2f;
  // 30 frames are 0.5 s, far past the 0.2 s length. Without a stop at the end the scale would be 2
  // * (1 - 2.5) = -3, a mirrored object. The renderer stays on here, unlike after the linear
  // shrink.
  Step(30);
  ASSERT_FALSE(Gone());
  EXPECT_EQ(effect->transform().localScale().x, 0.0f);
  EXPECT_TRUE(renderer->enabled());
}

TEST_F(EffectComponentsTest, ChargePulsesFromTwoToHalfAndStopsWhilePaused) {
  auto* charge = MakeEffect<game::EffectCharge>();
  charge->scaleSpeed = 0.5f;
  std::vector<float> scales;
  for (int i = 0; i < 5; ++i) {
    Step();
    scales.push_back(effect->transform().localScale().x);
  }
  // 2 × 0.5 = 1, then 0.5 (not below half), then 0.25 would be: back to 2.
  EXPECT_EQ(scales, (std::vector<float>{1.0f, 0.5f, 2.0f, 1.0f, 0.5f}));
  engine::Time::setTimeScale(0.0f);
  Step(10);
  EXPECT_EQ(effect->transform().localScale().x, 0.5f);
}

TEST_F(EffectComponentsTest, HitSparkIsLiftedToItsHeightOnly) {
  auto* hit = MakeEffect<game::EffectHit>();
  hit->offset = 1.5f;
  effect->transform().setPosition({3, 7, -4});
  Step();
  const Vector3 p = effect->transform().position();
  EXPECT_FLOAT_EQ(p.x, 3.0f);
  // The offset replaces the height rather than adding to it: 7 becomes 1.5, not 8.5.
  EXPECT_FLOAT_EQ(p.y, 1.5f);
  EXPECT_FLOAT_EQ(p.z, -4.0f);
}

// The heading of the object's forward axis, degrees from +Z toward +X, in (-180, 180].
float Heading(const GameObject& object) {
  const Vector3 f = object.transform().forward();
  return std::atan2(f.x, f.z) * 180.0f / engine::kPi;
}

TEST_F(EffectComponentsTest, RollingTurnsByTheGatheredAngleEachFrameInItsDirection) {
  struct Case {
    float direction;
    int frames;
    float heading;
  };
  // 60 degrees a second is one a frame; the turns 1 + 2 + ... + n add up to n(n+1)/2.
  for (const Case& c : {Case{1.0f, 3, 6.0f}, Case{-1.0f, 3, -6.0f}, Case{1.0f, 10, 55.0f}}) {
    SCOPED_TRACE("direction " + std::to_string(c.direction) + ", " + std::to_string(c.frames) + " frames");
    auto* rolling = MakeEffect<game::EffectRolling>();
    EXPECT_EQ(rolling->rollDirection, 1.0f);
    EXPECT_NEAR(rolling->deg2Rad, 0.017453292f, 1e-9f);
    rolling->rollSpeed = 60.0f;
    // Set after the default direction of 1 was checked; -1 mirrors the turn, so three frames give
    // -(1 + 2 + 3) = -6 degrees.
    rolling->RollDirection(c.direction);
    Step(c.frames);
    EXPECT_NEAR(Heading(*effect), c.heading, 1e-2f);
    // The up axis has not tilted, so the turn is about the vertical alone.
    EXPECT_NEAR(effect->transform().up().y, 1.0f, 1e-5f);
    engine::Destroy(effect.Get());
    Step();
  }
}

TEST_F(EffectComponentsTest, RandomRollingTurnsOnItsFirstFrameAndWaitsAtMostItsWaitTime) {
  auto* rolling = MakeEffect<game::EffectRandomRolling>();
  rolling->rollWaitTime = 0.2f;
  Step();
  EXPECT_GE(rolling->angle, 0.0f);
  EXPECT_LE(rolling->angle, 360.0f);
  // Heading answers in (-180, 180], so an angle of 270 is expected as -90.
  float expected = rolling->angle > 180.0f ? rolling->angle - 360.0f : rolling->angle;
  EXPECT_NEAR(Heading(*effect), expected, 1e-2f);
  int turns = 1;
  for (int frame = 0; frame < 600; ++frame) {
    const float before = rolling->rollRestTime;
    ASSERT_GE(before, 0.0f);
    ASSERT_LE(before, 0.2f);
    Step();
    // The rest time falls while waiting, so a rise means a new wait was drawn, which happens with
    // a turn. A new wait shorter than what was left goes uncounted, which the wide bounds below
    // allow for.
    if (rolling->rollRestTime > before) ++turns;
  }
  // Waits drawn evenly up to 0.2 s average about 0.11 s with the frame lost to each; ten seconds
  // give about ninety turns.
  EXPECT_GT(turns, 60);
  EXPECT_LT(turns, 130);
}

TEST_F(EffectComponentsTest, StartEndEmitsOnlyInsideItsWindow) {
  struct Case {
    const char* name;
    float start, end;
    int firstOn, firstOff;  // frames; 0 = never
  };
  // The times fall between frames: 0.51 s is 30.6 frames, so the window opens on frame 31, and
  // 1.01 s is 60.6 frames, so it closes on frame 61. A window whose end is not after its start
  // still emits for one frame.
  const Case cases[] = {
      {"from the first frame", 0.0f, 1.01f, 1, 61},
      {"a later window", 0.51f, 1.01f, 31, 61},
      {"end before start: one frame", 0.51f, 0.1f, 31, 32},
      {"end equal to start: one frame", 0.51f, 0.51f, 31, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    effect = GameObject::Create("Particles");
    auto* emitter = effect->AddComponent<engine::ParticleEmitter>();
    // The emitter starts switched on, so the component has to turn it off itself while a later
    // window has not opened.
    ASSERT_TRUE(emitter->emit);
    auto* window = effect->AddComponent<game::EffectStartEnd>();
    window->start = c.start;
    window->end = c.end;
    int firstOn = 0, firstOff = 0;
    for (int frame = 1; frame <= 90; ++frame) {
      Step();
      if (emitter->emit && firstOn == 0) firstOn = frame;
      if (!emitter->emit && firstOn != 0 && firstOff == 0) firstOff = frame;
      // Reached on each frame before the window opens, the first one included, so not even one
      // early frame of particles passes.
      if (firstOn == 0) {
        ASSERT_FALSE(emitter->emit) << "frame " << frame;
      }
    }
    EXPECT_EQ(firstOn, c.firstOn);
    EXPECT_EQ(firstOff, c.firstOff);
    EXPECT_EQ(window->state, game::EffectStartEnd::ENDED);
    engine::Destroy(effect.Get());
    Step();
  }
}

TEST_F(EffectComponentsTest, TimeLimitRemovesItsObjectAfterItsLimitOfGameTime) {
  auto* limit = MakeEffect<game::EffectTimeLimit>();
  limit->timeLimit = 0.51f;
  Step(20);
  engine::Time::setTimeScale(0.0f);
  Step(300);
  ASSERT_FALSE(Gone());
  engine::Time::setTimeScale(1.0f);
  // With the 20 frames before the pause this makes 30, or 0.5 s, still under 0.51 s; the next step
  // passes it. The 300 frozen frames count for nothing.
  Step(10);
  EXPECT_FALSE(Gone());
  Step();
  EXPECT_TRUE(Gone());
}

// The rush explosion with the game's own sound object, so the sound's repeat lock is the real one.
class BossRushExplosionTest : public EffectComponentsTest {
 protected:
  void SetUp() override {
    // The world has to exist before the prefab is placed in it, and the sound table is read after
    // that.
    EffectComponentsTest::SetUp();
    ASSERT_TRUE(engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefab/Other/Sound")));
    childSound = game::MySound::sSounds.at(game::MySound::SE_EXPLOSION_BOSS_CHILD);
  }

  game::EffectBossRushExplosion* MakeExplosion(float childLife) {
    auto* explosion = MakeEffect<game::EffectBossRushExplosion>();
    GameObject* child = GameObject::Create("Blast");
    child->transform().SetParent(&effect->transform(), false);
    // With a life of 0 the child gets no time limit and stays until something else removes it.
    if (childLife > 0) child->AddComponent<game::EffectTimeLimit>()->timeLimit = childLife;
    return explosion;
  }

  // Frames until the explosion is gone, at most `limit`.
  int FramesToGo(int limit) {
    int frames = 0;
    // The limit ends the loop even if the explosion stays for good, so a failure shows as a count
    // out of range and not as a hang.
    while (!Gone() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  std::string childSound;
};

TEST_F(BossRushExplosionTest, FourSoundsAFifthOfASecondApartOfWhichTheLockLetsTwoBeHeard) {
  // Children of three seconds, 180 frames, keep the explosion alive through all 70 frames, so its
  // pointer stays valid in the loop.
  auto* explosion = MakeExplosion(3.0f);
  std::vector<int> soundFrames;
  for (int frame = 1; frame <= 70; ++frame) {
    const int before = explosion->state;
    Step();
    // The state moves on with each sound asked for, including those the repeat lock swallows; the
    // play count below holds just the two that got through.
    if (explosion->state != before) soundFrames.push_back(frame);
  }
  ASSERT_EQ(soundFrames.size(), 4u);
  EXPECT_EQ(soundFrames[0], 1);
  // 0.3 s apart, give or take the frame the timer crosses zero on.
  for (size_t i = 1; i < soundFrames.size(); ++i) {
    EXPECT_GE(soundFrames[i] - soundFrames[i - 1], 18);
    EXPECT_LE(soundFrames[i] - soundFrames[i - 1], 19);
  }
  EXPECT_EQ(audio->PlayCount(childSound), 2);
}

TEST_F(BossRushExplosionTest, GoesWhenItsChildrenHaveGoneOrAfterABoundedWait) {
  struct Case {
    const char* name;
    float childLife;  // 0: a child that never goes
    int minFrames, maxFrames;
  };
  // The fourth sound falls on about frame 55: 1 + 3 * 18. Short-lived children are gone by then,
  // so the explosion ends soon after; two-second children hold it to about frame 120. A child that
  // stays is waited for 8 more seconds, 480 frames, giving about frame 535.
  const Case cases[] = {
      {"children gone before the sounds end", 0.2f, 56, 58},
      {"waits for a child explosion of two seconds", 2.0f, 120, 123},
      {"a child that never goes", 0.0f, 55 + 8 * 60 - 2, 55 + 8 * 60 + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Otherwise a warning from an earlier case could be taken for this one's.
    log.Clear();
    MakeExplosion(c.childLife);
    const int frames = FramesToGo(2000);
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    // The warning belongs to the wait that ran out; an explosion whose children went in time must
    // not log it.
    EXPECT_EQ(log.Contains("EffectBossRushExplosion: a child explosion outlived"), c.childLife == 0.0f);
  }
}

}  // namespace
