/*
 * Tests how an AnimationClip stores curves and events and how CopyFrames cuts a part out of it.
 * ModelClip builds the shared sample, in which both the x curve and the event arguments carry
 * frame numbers, so XAt and EventFrames can tell which model frame a cut shows after its times
 * have moved to zero. Each test builds clips of its own, and the checks for bad input also look in
 * the log.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"

using namespace engine;

namespace {
// A model clip at 30 frames a second: x reads the frame number over frames 0..130, with events at
// frames 0, 49, 50, 100 and 129.
std::shared_ptr<AnimationClip> ModelClip() {
  // The length starts at 0 and grows to the last curve key, 130 / 30 = 4.33 s.
  auto clip = std::make_shared<AnimationClip>("Take 001", 0.0f, 30.0f);
  clip->SetCurve("body", "localPosition.x", AnimationCurve{{0, 0}, {130 / 30.0f, 130}});
  clip->SetCurve("", "localScale.y", AnimationCurve{{0, 1}, {1, 2, KeyInterpolation::Step}, {2, 3}});
  for (int frame : {0, 49, 50, 100, 129}) clip->AddEvent(frame / 30.0f, "Frame", frame);
  clip->wrapMode = WrapMode::Loop;
  return clip;
}

// Reads curves()[0], so the x curve has to be the first one added to the clip.
float XAt(const AnimationClip& clip, float time) { return clip.curves()[0].curve.Evaluate(time); }

std::vector<int> EventFrames(const AnimationClip& clip) {
  std::vector<int> out;
  for (const auto& e : clip.events()) out.push_back(e.parameter.AsInt());
  return out;
}
}  // namespace

TEST(AnimationClip, CurvesReplaceBySlotGrowTheLengthAndBumpTheRevision) {
  AnimationClip clip("walk", 0.5f);
  const uint64_t before = clip.revision();
  clip.SetCurve("a", "localPosition.x", AnimationCurve{{0, 0}, {2, 1}});
  clip.SetCurve("a", "localPosition.y", AnimationCurve{{0, 0}, {1, 1}});
  clip.SetCurve("a", "localPosition.x", AnimationCurve{{0, 5}});  // same slot: replaced
  ASSERT_EQ(clip.curves().size(), 2u);
  EXPECT_FLOAT_EQ(clip.curves()[0].curve.Evaluate(1), 5.0f);
  // The constructor's 0.5 s became 2 s with the first curve; its replacement ends at 0 s and takes
  // nothing back.
  EXPECT_FLOAT_EQ(clip.length(), 2.0f);  // grown to the last key, and never shrunk by a curve
  EXPECT_GT(clip.revision(), before);
}

TEST(AnimationClip, EventsStayInTimeOrderAndBadTimesAreLogged) {
  LogRecorder log;
  AnimationClip clip("c", 2);
  clip.AddEvent(1.0f, "B");
  clip.AddEvent(0.5f, "A");
  clip.AddEvent(1.0f, "C");  // same time as B: after it
  clip.AddEvent(-3.0f, "Early");
  std::vector<std::string> names;
  for (const auto& e : clip.events()) names.push_back(e.functionName);
  EXPECT_EQ(names, (std::vector<std::string>{"Early", "A", "B", "C"}));
  // The time -3 was raised to 0, which also puts Early ahead of A.
  EXPECT_EQ(clip.events()[0].time, 0.0f);
  EXPECT_TRUE(log.Contains("\"Early\""));

  AnimationClip bad("bad", -1.0f, 0.0f);
  EXPECT_EQ(bad.length(), 0.0f);
  EXPECT_EQ(bad.frameRate(), AnimationClip::kModelFrameRate);
  EXPECT_TRUE(log.Contains("frame rate"));
}

TEST(AnimationClip, CopyHasEventsOfItsOwn) {
  auto shared = ModelClip();
  auto copy = shared->Copy();
  copy->AddEvent(1.0f, "BossOnly");
  EXPECT_EQ(shared->events().size(), 5u);
  EXPECT_EQ(copy->events().size(), 6u);
  EXPECT_EQ(copy->name, "Take 001");
  EXPECT_EQ(copy->wrapMode, WrapMode::Loop);
  EXPECT_FLOAT_EQ(copy->length(), shared->length());
}

TEST(AnimationClip, FrameRangesShiftCurvesAndKeepTheEventsInRange) {
  auto model = ModelClip();
  struct Case {
    const char* name;
    int first, last;
    float length;
    float xAtStart, xAtEnd;
    std::vector<int> events;
  };
  const Case cases[] = {
      {"START", 0, 50, 50 / 30.0f, 0, 50, {0, 49, 50}},
      {"IDLE", 49, 50, 1 / 30.0f, 49, 50, {49, 50}},  // both edges are in the range
      {"ATTACK", 100, 129, 29 / 30.0f, 100, 129, {100, 129}},
      {"TAIL", 120, 200, 80 / 30.0f, 120, 130, {129}},  // frames past the model hold its last pose
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto part = model->CopyFrames(c.name, c.first, c.last);
    EXPECT_EQ(part->name, c.name);
    EXPECT_NEAR(part->length(), c.length, 1e-5f);
    EXPECT_EQ(part->frameRate(), 30.0f);
    EXPECT_EQ(part->wrapMode, WrapMode::Loop);
    EXPECT_NEAR(XAt(*part, 0), c.xAtStart, 1e-3f);
    EXPECT_NEAR(XAt(*part, part->length()), c.xAtEnd, 1e-3f);
    EXPECT_EQ(part->curves()[0].path, "body");
    EXPECT_EQ(EventFrames(*part), c.events);
    // Event times count from the cut's first frame: TAIL keeps the event of frame 129 at (129 -
    // 120) / 30 = 0.3 s.
    EXPECT_NEAR(part->events().front().time, (c.events.front() - c.first) / 30.0f, 1e-5f);
  }
  // The stepped scale curve keeps its step inside a range: frames 40..50 are 1.33 s..1.67 s.
  auto stepped = model->CopyFrames("S", 40, 50);
  EXPECT_FLOAT_EQ(stepped->curves()[1].curve.Evaluate(0.0f), 2.0f);
  // 0.3 s into the cut is 1.63 s in the model, still before the key at 2 s; a linear curve would
  // have moved off 2 by now.
  EXPECT_FLOAT_EQ(stepped->curves()[1].curve.Evaluate(0.3f), 2.0f);
  EXPECT_EQ(model->events().size(), 5u);  // the source is untouched
}

TEST(AnimationClip, BadFrameRangesAreLoggedAndMadeSafe) {
  LogRecorder log;
  auto model = ModelClip();
  auto fromNegative = model->CopyFrames("neg", -10, 30);
  // The first frame is raised to 0, so frames 0 to 30 remain: 1 s at 30 a second.
  EXPECT_NEAR(fromNegative->length(), 1.0f, 1e-6f);
  auto backwards = model->CopyFrames("back", 60, 20);
  // A last frame before the first gives a clip of no length that holds the pose of frame 60.
  EXPECT_EQ(backwards->length(), 0.0f);
  EXPECT_NEAR(XAt(*backwards, 0), 60, 1e-3f);
  EXPECT_TRUE(log.Contains("\"neg\""));
  EXPECT_TRUE(log.Contains("\"back\""));
}
