// The clip rules the bosses stand on: events added at run time to their own copies of a shared
// clip, frame ranges counted at 30 frames a second, a clip at speed 0 that still plays, an event at
// time 0 that fires in the frame of Play, Play and Stop in one frame, and the default clip that
// starts again when the object is switched back on.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;
using namespace animtest;

namespace {
using Strings = std::vector<std::string>;
using Rules = AnimTest;

// A model clip as the modelling tool exports it: no frame rate given (so 30 a second), x reads the
// frame number over frames 0..200.
std::shared_ptr<AnimationClip> ModelTake() {
  auto clip = std::make_shared<AnimationClip>("Take 001");
  clip->SetCurve("", "localPosition.x", AnimationCurve{{0, 0}, {200 / 30.0f, 200}});
  return clip;
}

// Runs, in the Update of chosen frames (counted from 1), the actions given for them: the place
// where game code calls Play and Stop.
class Director : public Behaviour {
 public:
  std::map<int, std::function<void()>> at;
  void Update() override {
    const int frame = static_cast<int>(World::Get().frameIndex() + 1 - Listener::frameOrigin);
    if (auto it = at.find(frame); it != at.end()) it->second();
  }
};
}  // namespace

TEST_F(Rules, EventsAddedToOneBossesCopyStayWithThatBossAndReachSwitchedOffComponents) {
  Resources::Register<AnimationClip>("Anim/test_boss_take", ModelTake);
  const Prefab boss("boss_st3", [](GameObject& g) {
    auto* a = g.AddComponent<Animation>();
    a->clip = Resources::Load<AnimationClip>("Anim/test_boss_take");
    a->playAutomatically = false;
  });
  Strings journalA, journalB;
  const std::initializer_list<std::string> orders{"OrderAttack_00", "OrderAttack_01"};
  GameObject* a = Instantiate(boss);
  GameObject* b = Instantiate(boss);
  a->AddComponent<Listener>(&journalA, orders);
  a->AddComponent<Listener>(&journalA, orders)->setEnabled(false);  // a switched-off script hears too
  b->AddComponent<Listener>(&journalB, orders)->setEnabled(false);
  Animation* animA = a->GetComponent<Animation>();
  Animation* animB = b->GetComponent<Animation>();
  animA->AddClip(animA->clip, "Dummy Take 001", 0, 100);
  animB->AddClip(animB->clip, "Dummy Take 001", 0, 100);
  animA->GetClip("Dummy Take 001")->AddEvent(20 / 30.0f, "OrderAttack_00");
  animB->GetClip("Dummy Take 001")->AddEvent(50 / 30.0f, "OrderAttack_01");
  animA->Play("Dummy Take 001");
  animB->Play("Dummy Take 001");
  Step(200);
  EXPECT_EQ(journalA, (Strings{"OrderAttack_00@40", "OrderAttack_00@40"}));
  EXPECT_EQ(journalB, (Strings{"OrderAttack_01@100"}));
  EXPECT_NE(animA->GetClip("Dummy Take 001"), animB->GetClip("Dummy Take 001"));
  EXPECT_TRUE(Resources::Load<AnimationClip>("Anim/test_boss_take")->events().empty());
  EXPECT_EQ(animA->clip, animB->clip);  // the model clip itself stays shared
  Resources::ClearCache();
}

TEST_F(Rules, FrameRangesCountAtThirtyFramesASecond) {
  struct Case {
    const char* name;
    int first, last;
    float speed;
    int framesToEnd;  // game frames at 60 a second until a Once clip stops
    float startX;     // the model frame shown after the first game frame
  };
  const Case cases[] = {
      {"Dummy Take 001", 0, 100, 1.0f, 200, 0.5f},
      {"MOTION_1", 0, 120, 1.0f, 240, 0.5f},
      {"MOTION_1 at battle speed 2", 0, 120, 2.0f, 120, 1.0f},
      {"a range from the middle", 30, 60, 1.0f, 60, 30.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animation* a = MakePlayer("boss", ModelTake());
    EXPECT_EQ(a->clip->frameRate(), 30.0f);
    a->AddClip(a->clip, c.name, c.first, c.last);
    EXPECT_FLOAT_EQ(a->GetClip(c.name)->length(), static_cast<float>(c.last - c.first) / 30.0f);
    a->SetSpeed(c.name, c.speed);
    a->Play(c.name);
    Step();
    EXPECT_NEAR(X(a), c.startX, 1e-3f);
    Step(c.framesToEnd - 2);
    EXPECT_TRUE(a->IsPlaying(c.name));
    Step();
    EXPECT_FALSE(a->IsPlaying(c.name));
    EXPECT_NEAR(X(a), static_cast<float>(c.last), 1e-3f);
    DestroyImmediate(&a->gameObject());
  }
}

TEST_F(Rules, AClipAtSpeedZeroStillPlaysAndHoldsItsPose) {
  auto clip = ModelTake();
  clip->AddEvent(0, "Begin");
  Animation* a = MakePlayer("boss", clip);
  a->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"Begin"});
  a->SetSpeed("Take 001", 0);  // set before Play: the speed stays with the clip
  a->Play();
  Step(600);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_TRUE(a->IsPlaying("Take 001"));
  EXPECT_EQ(X(a), 0.0f);
  EXPECT_EQ(journal, (Strings{"Begin@1"}));  // once, not every frame it stands on it

  // Stopped to 0 in the middle of play, it holds there and goes on when given a speed again.
  a->SetSpeed("Take 001", 1);
  Step(60);
  a->SetSpeed("Take 001", 0);
  Step(60);
  EXPECT_TRUE(a->IsPlaying("Take 001"));
  EXPECT_NEAR(X(a), 30.0f, 1e-3f);
  a->SetSpeed("Take 001", 1);
  Step(60);
  EXPECT_NEAR(X(a), 60.0f, 1e-3f);
}

TEST_F(Rules, AnEventAtTimeZeroFiresInTheFrameOfPlay) {
  auto clip = ModelTake();
  clip->AddEvent(0, "Begin");
  Animation* a = MakePlayer("boss", clip);
  a->playAutomatically = false;
  a->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"Begin"});
  auto* director = a->gameObject().AddComponent<Director>();
  director->at[3] = [&] { a->Play(); };
  director->at[10] = [&] { a->Play(); };  // played again while playing: from 0, and it fires again
  director->at[20] = [&] {
    a->SetSpeed("Take 001", 0);
    a->Play();
  };
  Step(30);
  EXPECT_EQ(journal, (Strings{"Begin@3", "Begin@10", "Begin@20"}));
}

TEST_F(Rules, PlayAndStopInOneFrame) {
  struct Case {
    const char* label;
    std::function<void(Animation&)> update;  // what the game does in the Update of frame 5
    bool playing;
    float x;  // after frame 5
    Strings events;
  };
  const Case cases[] = {
      {"Play then Stop: nothing moves, nothing fires",
       [](Animation& a) {
         a.Play();
         a.Stop();
       },
       false,
       0.0f,
       {}},
      {"Stop then Play: from the start, firing its first event",
       [](Animation& a) {
         a.Stop();
         a.Play();
       },
       true,
       0.5f,
       {"Begin@5"}},
      {"Play, Stop by name, Play: one start",
       [](Animation& a) {
         a.Play("Take 001");
         a.Stop("Take 001");
         a.Play("Take 001");
       },
       true,
       0.5f,
       {"Begin@5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RestartFrameCount();
    auto clip = ModelTake();
    clip->AddEvent(0, "Begin");
    Animation* a = MakePlayer("boss", clip);
    a->playAutomatically = false;
    a->gameObject().AddComponent<Listener>(&journal, std::initializer_list<std::string>{"Begin"});
    a->gameObject().AddComponent<Director>()->at[5] = [&] { c.update(*a); };
    Step(5);
    EXPECT_EQ(a->IsPlaying(), c.playing);
    EXPECT_NEAR(X(a), c.x, 1e-4f);
    EXPECT_EQ(journal, c.events);
    journal.clear();
    DestroyImmediate(&a->gameObject());
  }
}

TEST_F(Rules, TheDefaultClipStartsAgainWhenItsObjectIsSwitchedBackOn) {
  // The entrance switches the boss off and on again; its core carries the clip player.
  GameObject* root = GameObject::Create("boss_st2(Clone)");
  GameObject* core = GameObject::Create("core");
  core->transform().SetParent(&root->transform(), false);
  auto* a = core->AddComponent<Animation>();
  a->clip = ModelTake();
  core->AddComponent<Listener>(&journal, std::initializer_list<std::string>{"OrderAttack_01"});
  a->AddClip(a->clip, "Dummy Take 001", 0, 120);
  a->GetClip("Dummy Take 001")->AddEvent(0, "OrderAttack_01");
  a->clip = a->GetClip("Dummy Take 001");  // made the default clip
  a->SetSpeed("Dummy Take 001", 2);
  Step(30);
  EXPECT_EQ(journal, Strings{});  // not played: it was not the default when the object came
  root->SetActive(false);
  Step(10);
  root->SetActive(true);
  EXPECT_TRUE(a->IsPlaying("Dummy Take 001"));
  Step();
  EXPECT_NEAR(X(a), 1.0f, 1e-4f);  // from the start, at its own speed
  EXPECT_EQ(journal, Strings{"OrderAttack_01@41"});
  Step(30);
  EXPECT_NEAR(X(a), 31.0f, 1e-3f);

  // Switched off and on in the middle of play: from the start again.
  core->SetActive(false);
  core->SetActive(true);
  Step();
  EXPECT_NEAR(X(a), 1.0f, 1e-4f);

  // Without playing automatically the clip is left where it was.
  a->playAutomatically = false;
  Step(9);
  root->SetActive(false);
  root->SetActive(true);
  Step();
  EXPECT_NEAR(X(a), 11.0f, 1e-3f);
}

// A boss's parts break away while its clip still animates them: playing the clip again skips the
// gone part quietly and still drives the rest, while a path that never was there warns once.
TEST_F(Rules, APartDestroyedSinceTheLastPlayIsSkippedQuietlyAndAMistypedPathStillWarns) {
  GameObject* root = GameObject::Create("boss_st1(Clone)");
  GameObject* wing = GameObject::Create("wing");
  wing->transform().SetParent(&root->transform(), false);
  GameObject* core = GameObject::Create("core");
  core->transform().SetParent(&root->transform(), false);
  auto clip = std::make_shared<AnimationClip>("Take 001", 0.0f, 60.0f);
  const AnimationCurve ramp{{0, 0}, {1, 60}};
  clip->SetCurve("wing", "localPosition.x", ramp);
  clip->SetCurve("core", "localPosition.x", ramp);
  Animation* a = root->AddComponent<Animation>();
  a->clip = clip;
  a->Play();
  Step(3);
  EXPECT_FALSE(log.Contains("not among its children"));

  DestroyImmediate(wing);
  a->Play();
  Step(3);
  EXPECT_FALSE(log.Contains("not among its children")) << "the wing was there once: it broke away";
  EXPECT_NEAR(core->transform().localPosition().x, 3.0f, 1e-3f) << "the rest of the clip still plays";

  clip->SetCurve("wnig", "localPosition.x", ramp);
  a->Play();
  Step();
  a->Play();
  Step();
  EXPECT_EQ(log.Count("animates \"wnig\", which is not among its children"), 1);
}
