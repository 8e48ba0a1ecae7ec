/*
 * Tests how Animation players move their clips and write the curves to objects. A test builds a
 * player, starts it with Play, by instantiating a prefab or by activating its object, and steps
 * the world; the AnimationSystem in the fixture then advances the registered players and applies
 * their curves. FrameRamp writes the clip's frame number into x, so at speed 1 the value read by
 * X() is the number of steps played. The last tests cover what curves drive: component properties,
 * child paths, Euler angles and shared clips.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimatedProperties.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;
using namespace animtest;

namespace {
using Playback = AnimTest;

// True when two rotations face the same way (q and -q are the same rotation).
bool SameRotation(Quaternion a, Quaternion b) { return std::fabs(glm::dot(a, b)) > 0.9999f; }
}  // namespace

TEST_F(Playback, WrapModesOverTenFrameClip) {
  // A 10-frame clip: x reads the clip frame shown after n frames of play.
  struct Case {
    WrapMode wrap;
    int frames;
    float x;
    bool playing;
  };
  // Past the tenth frame a loop drops whole laps, so 12 steps show 2. Ping-pong runs back first:
  // 12 steps show 20 - 12 = 8, and after a full there-and-back of 20 steps, 23 show 3.
  const Case cases[] = {
      {WrapMode::Once, 1, 1, true},           {WrapMode::Once, 9, 9, true},
      {WrapMode::Once, 10, 10, false},  // last values applied, then stopped
      {WrapMode::Default, 10, 10, false},     {WrapMode::ClampForever, 10, 10, true},
      {WrapMode::ClampForever, 25, 10, true}, {WrapMode::Loop, 9, 9, true},
      {WrapMode::Loop, 12, 2, true},          {WrapMode::Loop, 30, 0, true},
      {WrapMode::PingPong, 12, 8, true},      {WrapMode::PingPong, 20, 0, true},
      {WrapMode::PingPong, 23, 3, true},
  };
  for (const Case& c : cases) {
    Animation* a = MakePlayer("p", FrameRamp("ramp", 10, c.wrap));
    ASSERT_TRUE(a->Play());
    Step(c.frames);
    EXPECT_NEAR(X(a), c.x, 1e-3f) << "mode " << static_cast<int>(c.wrap) << " after " << c.frames;
    EXPECT_EQ(a->IsPlaying(), c.playing) << "mode " << static_cast<int>(c.wrap) << " after " << c.frames;
    DestroyImmediate(&a->gameObject());
  }
}

TEST_F(Playback, AStoppedOnceClipLeavesTheObjectToTheGameWhileClampForeverHoldsIt) {
  Animation* once = MakePlayer("once", FrameRamp("ramp", 10, WrapMode::Once));
  Animation* held = MakePlayer("held", FrameRamp("ramp", 10, WrapMode::ClampForever));
  once->Play();
  held->Play();
  // Ten steps bring both clips to their last frame; the Once player applies it and stops, the
  // other stays in play.
  Step(10);
  once->transform().setLocalPosition({3, 0, 0});
  held->transform().setLocalPosition({3, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(X(once), 3.0f);
  EXPECT_FLOAT_EQ(X(held), 10.0f);  // re-applied every frame while it holds
}

TEST_F(Playback, WrapModeComesFromTheStateThenTheClipThenThePlayer) {
  Animation* a = MakePlayer("p", FrameRamp("ramp", 10));
  // The player's own mode counts only while the state and the clip are left at Default; with all
  // three at Default the result is Once. Each setting below outranks the one before it, and it
  // takes effect on the clip already playing.
  EXPECT_EQ(a->GetWrapMode("ramp"), WrapMode::Once);  // everything Default
  a->Play();
  a->wrapMode = WrapMode::Loop;
  EXPECT_EQ(a->GetWrapMode("ramp"), WrapMode::Loop);
  a->GetClip("ramp")->wrapMode = WrapMode::PingPong;
  EXPECT_EQ(a->GetWrapMode("ramp"), WrapMode::PingPong);
  a->SetWrapMode("ramp", WrapMode::ClampForever);
  EXPECT_EQ(a->GetWrapMode("ramp"), WrapMode::ClampForever);
  // Both Loop and PingPong would show 5 after 15 steps; the clamp set last shows 10.
  Step(15);
  EXPECT_FLOAT_EQ(X(a), 10.0f);
  EXPECT_TRUE(a->IsPlaying());
}

TEST_F(Playback, SpeedScalesAndANegativeSpeedPlaysBackFromTheEnd) {
  Animation* fast = MakePlayer("fast", FrameRamp("ramp", 10));
  Animation* back = MakePlayer("back", FrameRamp("ramp", 10));
  Animation* backSetFirst = MakePlayer("backSetFirst", FrameRamp("ramp", 10));
  fast->SetSpeed("ramp", 2);
  fast->Play();
  back->Play();
  back->SetSpeed("ramp", -1);  // right after Play: still starts from the end
  backSetFirst->SetSpeed("ramp", -1);
  backSetFirst->Play();
  Step();
  EXPECT_FLOAT_EQ(X(fast), 2.0f);
  // One step back from the end: 10 - 1 = 9, whichever of Play and SetSpeed came first.
  EXPECT_NEAR(X(back), 9.0f, 1e-4f);
  EXPECT_NEAR(X(backSetFirst), 9.0f, 1e-4f);
  // Five steps at speed 2 make ten clip frames, which ends the fast player; the backward ones need
  // ten steps to reach 0.
  Step(4);
  EXPECT_FALSE(fast->IsPlaying());
  EXPECT_FLOAT_EQ(X(fast), 10.0f);
  Step(5);
  EXPECT_FALSE(back->IsPlaying());
  EXPECT_NEAR(X(back), 0.0f, 1e-4f);
  EXPECT_EQ(fast->GetSpeed("ramp"), 2.0f);
}

TEST_F(Playback, TimeScaleZeroSpeedZeroAndSwitchingOffFreezeTheClip) {
  Animation* scaled = MakePlayer("scaled", FrameRamp("ramp", 60));
  Animation* still = MakePlayer("still", FrameRamp("ramp", 60));
  Animation* off = MakePlayer("off", FrameRamp("ramp", 60));
  Animation* hidden = MakePlayer("hidden", FrameRamp("ramp", 60));
  for (Animation* a : {scaled, still, off, hidden}) a->Play();
  Step(5);
  // Time scale 0 freezes all four players, so the ten steps below move nothing; once it is back at
  // 1, only scaled goes on and the other three show their own reasons to stand still.
  Time::setTimeScale(0);
  still->SetSpeed("ramp", 0);
  off->setEnabled(false);
  hidden->gameObject().SetActive(false);
  Step(10);
  EXPECT_NEAR(X(scaled), 5.0f, 1e-4f);
  Time::setTimeScale(1);
  Step(10);
  EXPECT_NEAR(X(scaled), 15.0f, 1e-4f);
  EXPECT_NEAR(X(still), 5.0f, 1e-4f);
  EXPECT_NEAR(X(off), 5.0f, 1e-4f);
  EXPECT_NEAR(X(hidden), 5.0f, 1e-4f);
  // Frozen is not stopped: IsPlaying stays true for a player whose component or object is off or
  // whose speed is 0.
  for (Animation* a : {scaled, still, off, hidden}) EXPECT_TRUE(a->IsPlaying());
  // Half time scale: half speed.
  Time::setTimeScale(0.5f);
  Step(10);
  EXPECT_NEAR(X(scaled), 20.0f, 1e-3f);
}

TEST_F(Playback, SetTimeJumpsAndGetTimeReads) {
  Animation* a = MakePlayer("p", FrameRamp("ramp", 60));
  a->Play();
  a->SetTime("ramp", 0.5f);
  // 0.5 s is clip frame 30, and the step moves on from there to 31.
  Step();
  EXPECT_NEAR(X(a), 31.0f, 1e-3f);
  EXPECT_NEAR(a->GetTime("ramp"), 31 / 60.0f, 1e-5f);
  a->Sample();  // no movement
  EXPECT_NEAR(a->GetTime("ramp"), 31 / 60.0f, 1e-5f);
}

TEST_F(Playback, PlayRestartsStopsTheOthersAndUnknownNamesAreRefusedOnce) {
  Animation* a = MakePlayer("robot", FrameRamp("Take 001", 100));
  a->AddClip(FrameRamp("other", 10), "other");
  EXPECT_TRUE(a->Play("Take 001"));  // the default clip answers to its name without AddClip
  Step(5);
  EXPECT_TRUE(a->Play("other"));
  EXPECT_FALSE(a->IsPlaying("Take 001"));
  EXPECT_TRUE(a->IsPlaying("other"));
  Step(3);
  // Play on the clip already playing starts it over: one step later x is 1, where going on would
  // give 4.
  EXPECT_TRUE(a->Play("other"));  // from 0 again
  Step();
  EXPECT_NEAR(X(a), 1.0f, 1e-4f);

  EXPECT_FALSE(a->Play("Missing"));
  EXPECT_FALSE(a->Play("Missing"));
  EXPECT_EQ(log.Count("no clip named \"Missing\""), 1);
  EXPECT_TRUE(a->IsPlaying("other"));  // a refused Play changes nothing

  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  a->Play("other");
  a->Stop("other");
  EXPECT_FALSE(a->IsPlaying("other"));

  Animation* empty = GameObject::Create("empty")->AddComponent<Animation>();
  EXPECT_FALSE(empty->Play());
  EXPECT_TRUE(log.Contains("without a default clip"));
}

TEST_F(Playback, FrameRangeClipsOfTheDefaultClipPlayUnderTheirOwnNames) {
  // The robot set-up: three clips cut from the model's 30 fps clip, IDLE made the default.
  auto model = std::make_shared<AnimationClip>("Take 001", 0.0f, 30.0f);
  model->SetCurve("", "localPosition.x", AnimationCurve{{0, 0}, {130 / 30.0f, 130}});
  Animation* a = MakePlayer("3", model);
  // The cuts come first because they are made from a->clip, which still has to be the model;
  // making IDLE the default ends that.
  a->AddClip(a->clip, "START", 0, 50);
  a->AddClip(a->clip, "IDLE", 49, 50);
  a->AddClip(a->clip, "ATTACK", 100, 129);
  a->clip = a->GetClip("IDLE");
  a->SetWrapMode("IDLE", WrapMode::Once);
  EXPECT_EQ(a->GetClipCount(), 3);  // the model clip was never played here
  ASSERT_TRUE(a->Play());
  EXPECT_TRUE(a->IsPlaying("IDLE"));
  Step(2);  // one frame at 30 fps
  EXPECT_NEAR(X(a), 50.0f, 1e-3f);
  EXPECT_FALSE(a->IsPlaying());
  a->Play("ATTACK");
  // Two steps are one model frame here, so ATTACK shows 100 + 1; 57 steps show 100 + 28.5.
  Step(2);
  EXPECT_NEAR(X(a), 101.0f, 1e-3f);
  Step(55);
  EXPECT_NEAR(X(a), 128.5f, 1e-3f);
  EXPECT_TRUE(a->IsPlaying("ATTACK"));
  Step();  // 58 frames at 60 fps = 29 at 30
  EXPECT_NEAR(X(a), 129.0f, 1e-3f);
  EXPECT_FALSE(a->IsPlaying("ATTACK"));
  a->RemoveClip("ATTACK");
  EXPECT_EQ(a->GetClip("ATTACK"), nullptr);
  EXPECT_FALSE(a->Play("ATTACK"));
}

TEST_F(Playback, PlayAutomaticallyStartsTheDefaultClipWhenTheObjectIsActivated) {
  Prefab robot("Robot", [](GameObject& g) { g.AddComponent<Animation>()->clip = FrameRamp("Take 001", 20); });
  Prefab still("Still", [](GameObject& g) {
    auto* a = g.AddComponent<Animation>();
    a->clip = FrameRamp("Take 001", 20);
    a->playAutomatically = false;
  });
  GameObject* g = Instantiate(robot);
  GameObject* s = Instantiate(still);
  Animation* a = g->GetComponent<Animation>();
  // Instantiate activates the finished object, with the clip already set, so play begins before
  // the first step.
  EXPECT_TRUE(a->IsPlaying("Take 001"));
  EXPECT_FALSE(s->GetComponent<Animation>()->IsPlaying());
  Step(5);
  EXPECT_NEAR(X(a), 5.0f, 1e-4f);
  g->SetActive(false);
  g->SetActive(true);  // activated again: from the start
  Step();
  EXPECT_NEAR(X(a), 1.0f, 1e-4f);

  // Created inactive: nothing until the first activation.
  GameObject* late = GameObject::Create("late");
  // Off before the component is added, so that setting the clip and stepping start nothing.
  late->SetActive(false);
  auto* lateAnim = late->AddComponent<Animation>();
  lateAnim->clip = FrameRamp("Take 001", 20);
  Step(3);
  EXPECT_FALSE(lateAnim->IsPlaying());
  late->SetActive(true);
  EXPECT_TRUE(lateAnim->IsPlaying());
}

TEST_F(Playback, PlayersAdvanceInCreationOrderAndLeaveTheRegistryWhenDestroyed) {
  auto clip = std::make_shared<AnimationClip>("tick", 1.0f);
  clip->AddEvent(0, "Tick");
  // "first" is created first but stays inactive (not yet registered) until after "second" plays.
  GameObject* first = GameObject::Create("first");
  first->SetActive(false);
  first->AddComponent<Animation>()->clip = clip;
  first->AddComponent<animtest::Listener>(&journal, std::initializer_list<std::string>{});
  // The action runs after Listen has pushed its note, so journal.back() is that note and gets the
  // name of the object that heard it.
  first->GetComponent<animtest::Listener>()->Listen("Tick", [&](const Value&) { journal.back() += " first"; });
  GameObject* second = GameObject::Create("second");
  second->AddComponent<animtest::Listener>(&journal, std::initializer_list<std::string>{})
      ->Listen("Tick", [&](const Value&) { journal.back() += " second"; });
  second->AddComponent<Animation>()->clip = clip;
  second->GetComponent<Animation>()->Play();
  first->SetActive(true);  // plays automatically
  EXPECT_EQ(system->PlayerCount(), 2);
  Step();
  // The second player registered first, yet its note comes last: the order follows creation, not
  // registration.
  EXPECT_EQ(journal, (std::vector<std::string>{"Tick@1 first", "Tick@1 second"}));
  Destroy(first);
  Step();
  EXPECT_EQ(system->PlayerCount(), 1);
}

TEST(PlaybackWithoutSystem, PlayersDoNothingAndSaySoOnce) {
  LogRecorder log;
  // A world without the fixture's AnimationSystem; the log is declared first so that it is still
  // there during the world's teardown.
  World bare;
  auto* a = GameObject::Create("lonely")->AddComponent<Animation>();
  a->clip = FrameRamp("ramp", 10);
  a->Play();
  a->setEnabled(false);
  a->setEnabled(true);  // OnEnable looks again, says nothing more
  bare.Step();
  EXPECT_EQ(a->transform().localPosition().x, 0.0f);
  EXPECT_EQ(log.Count("no AnimationSystem"), 1);
}

// ---- what the curves drive ----

namespace {
// A component with one animated float, as a renderer exposes its material's alpha.
class Fader : public Behaviour, public AnimatedProperties {
 public:
  bool SetAnimatedFloat(const std::string& name, float value) override {
    // Refusing other names lets the player offer them to the next component.
    if (name != "material._Color.a") return false;
    alpha = value;
    ++writes;
    return true;
  }
  float alpha = 1;
  int writes = 0;
};
class Deaf : public Behaviour, public AnimatedProperties {
 public:
  bool SetAnimatedFloat(const std::string&, float) override {
    // Counts each offer and refuses it, so the player has to go on to the component behind it.
    ++asked;
    return false;
  }
  int asked = 0;
};
}  // namespace

TEST_F(Playback, ComponentPropertiesAreOfferedToEachComponentUntilOneTakesThem) {
  auto clip = std::make_shared<AnimationClip>("fade");
  clip->SetCurve("", "material._Color.a", AnimationCurve{{0, 1}, {1, 0}});
  clip->SetCurve("", "material._Glow", AnimationCurve{{0, 1}, {1, 0}});
  Animation* a = MakePlayer("ship", clip);
  auto* deaf = a->gameObject().AddComponent<Deaf>();
  auto* fader = a->gameObject().AddComponent<Fader>();
  a->Play();
  Step(30);
  EXPECT_NEAR(fader->alpha, 0.5f, 1e-4f);
  EXPECT_EQ(fader->writes, 30);
  EXPECT_EQ(deaf->asked, 60);                     // asked first for both properties
  EXPECT_EQ(log.Count("\"material._Glow\""), 1);  // nobody takes it: said once
  EXPECT_FALSE(log.Contains("\"material._Color.a\""));
}

TEST_F(Playback, ChildPathsReachInactiveDescendantsAndMissingOnesAreSkippedWithOneLine) {
  GameObject* root = GameObject::Create("boss");
  GameObject* body = GameObject::Create("body");
  GameObject* arm = GameObject::Create("arm");
  body->transform().SetParent(&root->transform());
  arm->transform().SetParent(&body->transform());
  arm->SetActive(false);
  auto clip = std::make_shared<AnimationClip>("open", 1.0f);
  clip->SetCurve("body/arm", "localScale.z", AnimationCurve{{0, 1}, {1, 3}});
  clip->SetCurve("body/arm", "active", AnimationCurve{{0, 0, KeyInterpolation::Step}, {0.5f, 1}});
  clip->SetCurve("body/leg", "localPosition.y", AnimationCurve{{0, 0}, {1, 1}});
  clip->SetCurve("body", "localPosition.y", AnimationCurve{{0, 0}, {1, 6}});
  auto* a = root->AddComponent<Animation>();
  a->clip = clip;
  a->Play();
  // 15 steps are 0.25 s: scale z is 1 + 2 * 0.25 and body y is 6 * 0.25, both 1.5, while the
  // stepped active curve holds 0 until 0.5 s.
  Step(15);
  EXPECT_NEAR(arm->transform().localScale().z, 1.5f, 1e-4f);  // moved while switched off
  EXPECT_FALSE(arm->activeSelf());
  EXPECT_NEAR(body->transform().localPosition().y, 1.5f, 1e-4f);
  Step(15);
  EXPECT_TRUE(arm->activeSelf());
  // Runs past the clip's end at step 60, so the Play below starts it anew.
  Step(60);
  EXPECT_EQ(log.Count("\"body/leg\""), 1);
  a->Play();  // paths are looked up again, still without a second line
  Step();
  EXPECT_EQ(log.Count("\"body/leg\""), 1);
  // A child that appears later is found at the next Play.
  GameObject* leg = GameObject::Create("leg");
  // Added after the last lookup, so the leg stays unknown to the player until Play resolves the
  // paths again.
  leg->transform().SetParent(&body->transform());
  a->Play();
  Step(30);
  EXPECT_NEAR(leg->transform().localPosition().y, 0.5f, 1e-4f);
}

TEST_F(Playback, EulerAnglesInterpolateAsNumbersAndKeepTheAxesNotAnimated) {
  auto clip = std::make_shared<AnimationClip>("spin", 1.0f);
  // Interpolated as rotations, 0 and 720 degrees would be the same pose and nothing would turn; as
  // numbers they give 12 degrees a step.
  clip->SetCurve("", "localEulerAngles.y", AnimationCurve{{0, 0}, {1, 720}});  // two whole turns
  Animation* a = MakePlayer("core", clip);
  a->transform().setLocalEulerAngles({30, 0, 0});
  a->Play();
  struct Case {
    int frames;  // frames played so far
    float y;
  };
  int played = 0;
  for (const Case& c : {Case{15, 180}, Case{30, 360}, Case{40, 480}, Case{45, 540}}) {
    Step(c.frames - played);
    played = c.frames;
    EXPECT_TRUE(SameRotation(a->transform().localRotation(), Transform::Euler({30, c.y, 0})))
        << "after " << c.frames << " frames";
  }
  // The game turned it meanwhile: the new pose is read back, and only y is driven.
  a->transform().setLocalEulerAngles({0, 0, 45});
  // Step 50 of 60 gives 720 * 50 / 60 = 600 for y; x 0 and z 45 come from the game's pose.
  Step(5);
  EXPECT_TRUE(SameRotation(a->transform().localRotation(), Transform::Euler({0, 600, 45})));

  // A pitch past 90 degrees reads back as another triple (180 - x, y + 180, z + 180); the yaw the
  // game set must not flip while the clip drives only the pitch.
  auto flip = std::make_shared<AnimationClip>("flip", 1.0f);
  flip->SetCurve("", "localEulerAngles.x", AnimationCurve{{0, 0}, {1, 180}});
  Animation* f = MakePlayer("flipper", flip);
  f->transform().setLocalEulerAngles({0, 45, 0});
  f->Play();
  // At step 31 x is 93, which reads back as (87, 225, 180). Taking y from there would turn the
  // object to yaw 225 instead of 45, so the whole way is checked step by step.
  for (int frame = 1; frame <= 60; ++frame) {
    Step();
    const float x = 3.0f * static_cast<float>(frame);
    ASSERT_TRUE(SameRotation(f->transform().localRotation(), Transform::Euler({x, 45, 0}))) << "frame " << frame;
  }
}

TEST_F(Playback, SharedClipsFromResourcesAndPrivateCopies) {
  Resources::Register<AnimationClip>("Anim/test_camera", [] {
    auto c = std::make_shared<AnimationClip>("game_start_camera", 0.5f);
    c->SetCurve("", "localPosition.z", AnimationCurve{{0, -10}, {0.5f, 0}});
    return c;
  });
  auto shared = Resources::Load<AnimationClip>("Anim/test_camera");
  ASSERT_TRUE(shared);
  Animation* plain = MakePlayer("plain", shared);
  Animation* boss = MakePlayer("boss", nullptr);
  // AddClip gets a copy so that the event added next, due in step 15, stays off the clip that the
  // plain player uses.
  boss->AddClip(shared->Copy(), "mine");
  boss->GetClip("mine")->AddEvent(0.25f, "Order");
  plain->gameObject().AddComponent<animtest::Listener>(&journal, std::initializer_list<std::string>{"Order"});
  boss->gameObject().AddComponent<animtest::Listener>(&journal, std::initializer_list<std::string>{"Order"});
  plain->Play();
  boss->Play("mine");
  Step(30);
  EXPECT_EQ(journal, (std::vector<std::string>{"Order@15"}));  // only the copy has it
  EXPECT_TRUE(shared->events().empty());
  EXPECT_FLOAT_EQ(plain->transform().localPosition().z, 0.0f);
  // A second Load returns the same clip object, which is why an event added to it would reach each
  // of its users.
  EXPECT_EQ(Resources::Load<AnimationClip>("Anim/test_camera"), shared);
  Resources::ClearCache();
}
