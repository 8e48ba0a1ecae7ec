/*
 * Steps a World frame by frame and checks when coroutines resume, how they end, in which order
 * objects are updated and how the clocks advance. Runner supplies routines that wait in different
 * ways; they report through the shared journal or through flags owned by the test. A routine gets
 * as far as its first wait when it is started, and later parts run inside world.Step(), so
 * expectations are counted in steps of one sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

using namespace engine;

namespace {
struct Frames : testing::Test {
  std::vector<std::string> journal;  // declared first: the world's teardown still writes to it
  World world;
};

// Writes routine progress into the journal.
class Runner : public Behaviour {
 public:
  // The journal is borrowed from the fixture and has to outlive this component.
  explicit Runner(std::vector<std::string>* j) : j_(j) {}
  void Update() override { j_->push_back("Update"); }
  void LateUpdate() override { j_->push_back("LateUpdate"); }
  Routine Steps() {
    j_->push_back("r0");
    co_await Wait::NextFrame();
    j_->push_back("r1");
    co_await Wait::NextFrame();
    j_->push_back("r2");
  }
  Routine SleepScaled(float s, bool* done) {
    co_await Wait::Seconds(s);
    *done = true;
  }
  Routine SleepReal(float s, bool* done) {
    co_await Wait::RealSeconds(s);
    *done = true;
  }
  Routine UntilFlag(bool* flag, bool* done) {
    // The flag is captured by pointer, so a change the test makes between frames is seen at the
    // next check.
    co_await Wait::Until([flag] { return *flag; });
    *done = true;
  }
  Routine Outer(bool* done) {
    // Starts Steps on the same Runner and waits for its handle; the inner routine needs two frames
    // to finish.
    co_await Wait::For(StartCoroutine(Steps()));
    *done = true;
  }

 private:
  std::vector<std::string>* j_;
};
}  // namespace

TEST_F(Frames, RoutineRunsToItsFirstWaitThenResumesAfterUpdateAndBeforeLateUpdate) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>(&journal);
  r->StartCoroutine(r->Steps());
  EXPECT_EQ(journal, (std::vector<std::string>{"r0"}));
  world.Step();
  world.Step();
  world.Step();
  // The third step adds no routine entry: Steps ended after r2, and its object simply goes on
  // updating.
  EXPECT_EQ(journal, (std::vector<std::string>{"r0", "Update", "r1", "LateUpdate", "Update", "r2", "LateUpdate",
                                               "Update", "LateUpdate"}));
}

TEST_F(Frames, ScaledWaitsStallAtTimeScaleZeroRealWaitsGoOn) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>(&journal);
  bool scaled = false, real = false;
  Time::setTimeScale(0);
  r->StartCoroutine(r->SleepScaled(0.5f, &scaled));
  r->StartCoroutine(r->SleepReal(0.5f, &real));
  // 40 frames are about 0.67 s of real time, enough for the 0.5 s real wait, while scaled time
  // does not move at all.
  for (int i = 0; i < 40; ++i) world.Step();
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
  Time::setTimeScale(1);
  // 0.5 s is 30 frames; the extra one absorbs rounding in the summed frame times.
  for (int i = 0; i < 31; ++i) world.Step();
  EXPECT_TRUE(scaled);
}

TEST_F(Frames, WaitUntilAndWaitForAnotherRoutine) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>(&journal);
  bool flag = false, untilDone = false, outerDone = false;
  r->StartCoroutine(r->UntilFlag(&flag, &untilDone));
  r->StartCoroutine(r->Outer(&outerDone));
  world.Step();
  EXPECT_FALSE(untilDone);
  EXPECT_FALSE(outerDone);
  flag = true;
  world.Step();
  EXPECT_TRUE(untilDone);
  // Steps finishes during the second frame. The third frame gives Outer time to notice, whichever
  // of the two is resumed first.
  world.Step();
  EXPECT_TRUE(outerDone);
}

TEST_F(Frames, RoutinesGoOnWhenDisabledAndEndWhenDeactivatedOrDestroyed) {
  GameObject* g = GameObject::Create("r");
  auto* r = g->AddComponent<Runner>(&journal);
  RoutineHandle h = r->StartCoroutine(r->Steps());
  r->setEnabled(false);
  world.Step();
  EXPECT_EQ(journal.back(), "r1");
  // Deactivating ends the routine for good: r2 is still outstanding here, and switching the object
  // back on does not bring it back.
  g->SetActive(false);
  EXPECT_TRUE(h.IsDone());
  g->SetActive(true);
  world.Step();
  EXPECT_EQ(journal.back(), "r1");

  RoutineHandle h2 = r->StartCoroutine(r->Steps());
  Destroy(g);
  world.Step();
  // The handle can still be asked after the component that ran the routine is gone.
  EXPECT_TRUE(h2.IsDone());
}

TEST_F(Frames, ARoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
  struct SelfStopper : Behaviour {
    int after = 0;
    Routine Run() {
      co_await Wait::NextFrame();
      gameObject().SetActive(false);
      ++after;  // the code up to the next wait still runs
      co_await Wait::NextFrame();
      ++after;
    }
  };
  GameObject* g = GameObject::Create("s");
  auto* s = g->AddComponent<SelfStopper>();
  RoutineHandle h = s->StartCoroutine(s->Run());
  // More frames than the routine has waits, so a second increment would show if it were resumed
  // after the deactivation.
  for (int i = 0; i < 4; ++i) world.Step();
  EXPECT_EQ(s->after, 1);
  EXPECT_TRUE(h.IsDone());
}

TEST_F(Frames, UpdateOrderIsPersistentObjectsFirstThenCreationOrder) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Probe>(&journal);
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Probe>(&journal);
  DontDestroyOnLoad(b);
  // This first frame uses up the one-time Start calls, so the journal compared below holds one
  // ordinary frame.
  world.Step();
  journal.clear();
  world.Step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"b:Update", "a:Update", "b:LateUpdate", "a:LateUpdate", "b:OnGUI", "a:OnGUI"}));
}

TEST_F(Frames, ClocksAdvanceOneSixtiethPerFrame) {
  for (int i = 0; i < 60; ++i) world.Step();
  EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
  Time::setTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) world.Step();
  // The second batch adds 60 frames at half speed: 1.0 + 0.5 = 1.5 s scaled, but 1.0 + 1.0 = 2.0 s
  // unscaled.
  EXPECT_NEAR(Time::time(), 1.5f, 1e-5f);
  EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-5f);
  double fake = 100.0;
  // With a source set, the real-time clock returns that source's value as it stands instead of the
  // sum of frame times.
  Time::SetRealtimeSource([&] { return fake; });
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 100.0f);
  EXPECT_EQ(Time::frameCount(), 120u);
}
