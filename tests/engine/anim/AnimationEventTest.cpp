/*
 * Tests when the events of a clip reach the components of the playing object, and what happens
 * when a handler changes the player in the middle of a step. MakeMarked sets up the usual player
 * and points listener at its recorder; a test may then give a message an action with Listen, calls
 * Play, and steps the world. The recorder notes name, frame and argument in the journal, so
 * comparing the journal checks order, timing and number of calls at once. Later tests do the same
 * with curve writes that wake other components.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimatedProperties.h"
#include "engine/core/Instantiate.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;
using namespace animtest;

namespace {
using Strings = std::vector<std::string>;

class Events : public AnimTest {
 protected:
  // A 10-frame clip (1/6 s) with events at its start, its middle frame and its end, on an object
  // that records them.
  Animation* MakeMarked(WrapMode wrap, const std::string& name = "p") {
    // The ten frames last 10 / 60 s, so at speed 1 each world step moves the clip by one frame and
    // Mid falls on step 5.
    auto clip = FrameRamp("marked", 10, wrap);
    clip->AddEvent(0, "Start");
    clip->AddEvent(5 / 60.0f, "Mid");
    clip->AddEvent(10 / 60.0f, "End");
    Animation* a = MakePlayer(name, clip);
    // Points at the recorder of the latest player only; a test with two players must attach its
    // action before the second call or fetch the recorder from the object.
    listener =
        a->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"Start", "Mid", "End"});
    return a;
  }
  Listener* listener = nullptr;
};
}  // namespace

TEST_F(Events, FireOnceEachAsPlaybackPassesThemByWrapMode) {
  struct Case {
    const char* label;
    WrapMode wrap;
    float speed;
    int frames;
    Strings expected;
  };
  // In a loop the end of one lap is the start of the next, so step 10 fires End and then Start. A
  // ping-pong turn fires its event once. At speed 25 one step covers 25 clip frames: two whole
  // laps and half a third, which ends with Start and Mid.
  const Case cases[] = {
      {"once", WrapMode::Once, 1, 30, {"Start@1", "Mid@5", "End@10"}},
      {"clamp", WrapMode::ClampForever, 1, 30, {"Start@1", "Mid@5", "End@10"}},
      {"loop: both ends every lap",
       WrapMode::Loop,
       1,
       25,
       {"Start@1", "Mid@5", "End@10", "Start@10", "Mid@15", "End@20", "Start@20", "Mid@25"}},
      {"ping-pong: once at each turn",
       WrapMode::PingPong,
       1,
       40,
       {"Start@1", "Mid@5", "End@10", "Mid@15", "Start@20", "Mid@25", "End@30", "Mid@35", "Start@40"}},
      {"once backwards", WrapMode::Once, -1, 30, {"End@1", "Mid@5", "Start@10"}},
      {"loop backwards",
       WrapMode::Loop,
       -1,
       20,
       {"End@1", "Mid@5", "Start@10", "End@10", "Mid@15", "Start@20", "End@20"}},
      {"loop, 2.5 laps a frame",
       WrapMode::Loop,
       25,
       1,
       {"Start@1", "Mid@1", "End@1", "Start@1", "Mid@1", "End@1", "Start@1", "Mid@1"}},
      {"once, all in one frame", WrapMode::Once, 50, 3, {"Start@1", "Mid@1", "End@1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Animation* a = MakeMarked(c.wrap);
    a->SetSpeed("marked", c.speed);
    a->Play();
    Step(c.frames);
    EXPECT_EQ(journal, c.expected);
    journal.clear();
    // A looping or clamped player would otherwise go on running into the next case; the frame
    // count restarts too, so each case counts from 1.
    DestroyImmediate(&a->gameObject());
    RestartFrameCount();
  }
}

TEST_F(Events, TimesOnFrameBoundariesFireInThatFrameNotTheNext) {
  // Event times as game code writes them: seconds, frames of a 30 fps model, sums of float steps.
  struct Case {
    float time;
    int frame;
  };
  // Frame counts times a float frame step come out a hair above the summed frame times.
  const Case cases[] = {{1 / 60.0f, 1},         {3 * (1 / 60.0f), 3}, {0.1f + 0.2f, 18},
                        {19 * (1 / 60.0f), 19}, {20 / 30.0f, 40},     {1.0f, 60},
                        {1.6666666f, 100},      {4.6666665f, 280},    {5.6666665f, 340}};
  auto clip = std::make_shared<AnimationClip>("Dummy Take 001", 6.0f);
  for (const Case& c : cases) clip->AddEvent(c.time, "At", c.frame);
  Animation* a = MakePlayer("boss", clip);
  a->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"At"});
  a->Play();
  Step(400);
  Strings expected;
  // The event's argument is the expected frame, so a correct entry shows the same number twice, as
  // in At@18(18).
  for (const Case& c : cases) expected.push_back("At@" + std::to_string(c.frame) + "(" + std::to_string(c.frame) + ")");
  EXPECT_EQ(journal, expected);
}

TEST_F(Events, ArgumentsArriveAndEveryComponentHearsButAnInactiveObjectDoesNot) {
  auto clip = std::make_shared<AnimationClip>("c", 1.0f);
  clip->AddEvent(0.5f, "Fire", 3);
  clip->AddEvent(0.5f, "Say", "left");  // same time: in the order added
  Animation* a = MakePlayer("p", clip);
  a->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"Fire", "Say"});
  // Switching the recorder off does not keep the message from it, so Fire is noted twice.
  a->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"Fire"})->setEnabled(false);
  a->Play();
  Step(30);
  EXPECT_EQ(journal, (Strings{"Fire@30(3)", "Fire@30(3)", "Say@30(left)"}));
}

TEST_F(Events, FrameRangeClipsFireTheirEventsAtShiftedTimes) {
  auto model = std::make_shared<AnimationClip>("Take 001", 0.0f, 30.0f);
  model->SetCurve("", "localPosition.x", AnimationCurve{{0, 0}, {200 / 30.0f, 200}});
  model->AddEvent(10 / 30.0f, "Early");
  model->AddEvent(60 / 30.0f, "InRange");
  Animation* a = MakePlayer("boss", model);
  // Cuts frames 50 to 70, so InRange moves to (60 - 50) / 30 s, which is step 20; Early at frame
  // 10 falls outside the cut.
  a->AddClip(a->clip, "Dummy Take 001", 50, 70);
  a->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"Early", "InRange", "Order"});
  a->GetClip("Dummy Take 001")->AddEvent(0.5f, "Order");  // added at run time to the player's own clip
  a->Play("Dummy Take 001");
  Step(60);
  EXPECT_EQ(journal, (Strings{"InRange@20", "Order@30"}));
  EXPECT_EQ(model->events().size(), 2u);
}

// ---- handlers that change the player under it ----

TEST_F(Events, AHandlerThatStopsOrReplaysEndsTheRestOfTheStep) {
  Animation* a = MakeMarked(WrapMode::Loop);
  a->SetSpeed("marked", 25);  // 2.5 laps a frame
  // Without the Stop the first step would fire eight events, as in the 2.5 laps case above.
  listener->Listen("Mid", [&](const Value&) { a->Stop(); });
  a->Play();
  Step(3);
  EXPECT_EQ(journal, (Strings{"Start@1", "Mid@1"}));  // and nothing after
  EXPECT_FALSE(a->IsPlaying());

  // Playing another clip from a handler: the old clip's later events are dropped, the new clip runs.
  journal.clear();
  a->AddClip(FrameRamp("next", 10), "next");
  listener->Listen("Start", [&](const Value&) { a->Play("next"); });
  a->Play("marked");
  Step(2);
  // At speed 25 Mid and End of marked were also due in step 4. The next clip starts in that step
  // but first moves in step 5, hence x is 1 after two steps.
  EXPECT_EQ(journal, (Strings{"Start@4"}));
  EXPECT_TRUE(a->IsPlaying("next"));
  EXPECT_NEAR(X(a), 1.0f, 1e-4f);
}

TEST_F(Events, ReplayingFromTheEndEventKeepsAOnceClipGoing) {
  Animation* a = MakeMarked(WrapMode::Once);
  // The handler runs as the clip reaches its end, so the new Play must win over the stop that a
  // Once clip gets there.
  listener->Listen("End", [&](const Value&) { a->Play(); });
  a->Play();
  Step(15);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_EQ(journal, (Strings{"Start@1", "Mid@5", "End@10", "Start@11", "Mid@15"}));
  EXPECT_NEAR(X(a), 5.0f, 1e-4f);
}

TEST_F(Events, DeactivatedByAHandlerTheRestWaitsAndTheClipGoesOnWhenBackOn) {
  Animation* a = MakeMarked(WrapMode::Once);
  // With automatic play on, switching the object back on would start the clip again from 0 instead
  // of letting it continue.
  a->playAutomatically = false;
  listener->Listen("Mid", [&](const Value&) { a->gameObject().SetActive(false); });
  a->Play();
  Step(10);
  EXPECT_TRUE(a->IsPlaying());
  a->gameObject().SetActive(true);
  Step(5);
  EXPECT_FALSE(a->IsPlaying());
  // Steps 6 to 10 pass while the object is off; the five clip frames left after Mid then run in
  // steps 11 to 15.
  EXPECT_EQ(journal, (Strings{"Start@1", "Mid@5", "End@15"}));
}

TEST_F(Events, DestroyedAtOnceByAHandlerWithAnotherPlayerAfterItInTheFrame) {
  Animation* doomed = MakeMarked(WrapMode::Loop, "doomed");
  listener->Listen("Mid", [&](const Value&) { DestroyImmediate(&doomed->gameObject()); });
  Animation* after = MakeMarked(WrapMode::Loop, "after");
  doomed->SetSpeed("marked", 25);
  doomed->Play();
  after->Play();
  Step(6);
  // The doomed player's remaining laps are dropped, while the player after it in the same step
  // still gets its turn.
  EXPECT_EQ(journal, (Strings{"Start@1", "Mid@1", "Start@1", "Mid@5"}));
  EXPECT_NEAR(X(after), 6.0f, 1e-4f);
}

TEST_F(Events, DestroyedLaterTheFramesEventsStillArrive) {
  Ref<GameObject> later(&MakeMarked(WrapMode::Once)->gameObject());
  // Destroy, unlike DestroyImmediate, leaves the object in place until the step's events are out;
  // the Ref reads false afterwards.
  listener->Listen("Start", [&](const Value&) { Destroy(later.Get()); });
  later->GetComponent<Animation>()->SetSpeed("marked", 50);
  later->GetComponent<Animation>()->Play();
  Step(2);
  EXPECT_EQ(journal, (Strings{"Start@1", "Mid@1", "End@1"}));
  EXPECT_FALSE(later);
}

TEST_F(Events, TheClipMayBeExtendedOrRemovedByItsOwnHandler) {
  Animation* a = MakeMarked(WrapMode::Loop);
  // The event list grows while the step is going through it; the added End at clip frame 2 then
  // fires in step 2.
  listener->Listen("Start", [&](const Value&) { a->GetClip("marked")->AddEvent(2 / 60.0f, "End"); });
  // Mid removes the playing clip, which also stops the player, so the End at clip frame 10 is
  // never reached.
  listener->Listen("Mid", [&](const Value&) { a->RemoveClip("marked"); });
  a->Play();
  Step(8);
  EXPECT_EQ(journal, (Strings{"Start@1", "End@2", "Mid@5"}));
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(a->GetClipCount(), 0);
}

TEST_F(Events, AHandlerMayCreateOrDestroyOtherPlayers) {
  Prefab spawned("Spawned", [](GameObject& g) { g.AddComponent<Animation>()->clip = FrameRamp("ramp", 10); });
  std::vector<Ref<GameObject>> made;
  Animation* spawner = MakeMarked(WrapMode::Loop, "spawner");
  Animation* victim = MakeMarked(WrapMode::Loop, "victim");
  // By now listener belongs to the victim, which was made last, so the spawner's recorder is
  // fetched from its object.
  auto* spawnerListener = spawner->gameObject().GetComponent<Listener>();
  spawnerListener->Listen("Mid", [&](const Value&) {
    made.emplace_back(Instantiate(spawned));
    DestroyImmediate(&victim->gameObject());
  });
  spawner->Play();
  victim->Play();
  Step(5);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(X(made[0]->GetComponent<Animation>()), 0.0f);  // joins from the next frame
  Step();
  EXPECT_NEAR(X(made[0]->GetComponent<Animation>()), 1.0f, 1e-4f);
  EXPECT_EQ(system->PlayerCount(), 2);
  EXPECT_EQ(journal, (Strings{"Start@1", "Start@1", "Mid@5"}));  // the victim's Mid never came
}

namespace {
// Destroys a given object, or stops a player, as soon as it is switched on.
class Tripwire : public Behaviour {
 public:
  void OnEnable() override {
    if (GameObject* g = target.Get()) DestroyImmediate(g);
    if (Animation* a = player.Get()) a->Stop();
  }
  Ref<GameObject> target;
  Ref<Animation> player;
};
// Stops a player whenever a clip writes to it.
class Brake : public Behaviour, public AnimatedProperties {
 public:
  // Returning true claims the property. The stop happens inside the player's own curve write, so
  // the curves and events after it must be left out.
  bool SetAnimatedFloat(const std::string&, float) override {
    ++writes;
    if (Animation* a = player.Get()) a->Stop();
    return true;
  }
  Ref<Animation> player;
  int writes = 0;
};
}  // namespace

TEST_F(Events, CurvesThatWakeCodeWhichDestroysOrStopsThePlayerAreSafe) {
  GameObject* root = GameObject::Create("root");
  GameObject* fuse = GameObject::Create("fuse");
  fuse->transform().SetParent(&root->transform());
  // Off before the Tripwire is added, so that OnEnable first runs when the clip's active curve
  // switches the fuse on.
  fuse->SetActive(false);
  fuse->AddComponent<Tripwire>()->target = root;
  auto clip = std::make_shared<AnimationClip>("light", 1.0f);
  clip->SetCurve("fuse", "active", AnimationCurve{{0, 1}});
  clip->SetCurve("", "localPosition.x", AnimationCurve{{0, 7}});  // after the fuse: never reached
  clip->AddEvent(0, "Never");
  auto* a = root->AddComponent<Animation>();
  root->AddComponent<Listener>(&journal, std::initializer_list<std::string>{"Never"});
  a->clip = clip;
  Ref<GameObject> alive(root);
  a->Play();
  Step(2);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(journal.empty());

  // The same fuse stopping the player instead: the stopped clip's later curves are not applied.
  GameObject* host = GameObject::Create("host");
  GameObject* switchedOn = GameObject::Create("fuse");
  switchedOn->transform().SetParent(&host->transform());
  switchedOn->SetActive(false);
  auto* stopper = host->AddComponent<Animation>();
  switchedOn->AddComponent<Tripwire>()->player = stopper;
  stopper->clip = clip;
  stopper->Play();
  Step();
  EXPECT_FALSE(stopper->IsPlaying());
  EXPECT_EQ(host->transform().localPosition().x, 0.0f);

  auto braking = std::make_shared<AnimationClip>("brake", 1.0f);
  braking->SetCurve("", "anything", AnimationCurve{{0, 0}, {1, 1}});
  braking->SetCurve("", "localPosition.y", AnimationCurve{{0, 4}});
  braking->AddEvent(0, "Never");
  Animation* b = MakePlayer("braked", braking);
  auto* brake = b->gameObject().AddComponent<Brake>();
  brake->player = b;
  b->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"Never"});
  b->Play();
  Step(3);
  EXPECT_EQ(brake->writes, 1);
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_EQ(b->transform().localPosition().y, 0.0f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Events, EventsPastTheEndAreReportedAndNeverFire) {
  auto clip = FrameRamp("short", 10);
  clip->AddEvent(5.0f, "TooLate");
  Animation* a = MakePlayer("p", clip);
  a->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"TooLate"});
  a->SetWrapMode("short", WrapMode::Loop);
  a->Play();
  // Sixty steps are six laps of a clip 10 / 60 s long; the event at 5 s lies outside each of them
  // and is logged once, not per lap.
  Step(60);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(log.Count("\"TooLate\""), 1);
}

TEST_F(Events, TimeScaleZeroFiresNothingAndSpeedZeroHoldsAfterAStartEvent) {
  Animation* a = MakeMarked(WrapMode::Loop);
  a->SetSpeed("marked", 0);
  a->Play();
  Step(5);
  EXPECT_EQ(journal, (Strings{"Start@1"}));  // playing from 0, standing still
  a->SetSpeed("marked", 1);
  Time::setTimeScale(0);
  Step(20);
  EXPECT_EQ(journal, (Strings{"Start@1"}));
  Time::setTimeScale(1);
  Step(5);
  // Steps go on counting while time stands still: 5 held, 20 frozen and 5 moving put Mid in step
  // 30.
  EXPECT_EQ(journal, (Strings{"Start@1", "Mid@30"}));
}
