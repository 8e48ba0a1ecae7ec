/*
 * Pins down how a manager reached through MonoSingleton comes into being, is initialised and goes
 * away. A call to instance() returns the known object, else one already in the scene, else a
 * temporary one it creates, and Init runs once for the object that becomes the instance. A probe
 * class counts those runs in total and per object, so a repeated Init can be told from a second
 * instance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/MonoSingleton.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

class ProbeManager : public game::MonoSingleton<ProbeManager> {
 public:
  inline static int initCalls = 0;
  int ownInits = 0;
  void Init() override {
    ++initCalls;
    ++ownInits;
  }
};

class MonoSingletonTest : public coretest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The counter is static and would carry over from the test before.
    ProbeManager::initCalls = 0;
  }

  // Counts by name prefix, which rfind with position 0 tests without searching further, and skips
  // objects already marked for destruction.
  static int TempObjects() {
    int count = 0;
    for (engine::GameObject* g : engine::World::Get().Objects())
      if (g->name.rfind("Temp Instance of ", 0) == 0 && !g->IsDestroyRequested()) ++count;
    return count;
  }
};

TEST_F(MonoSingletonTest, OnAnEmptySceneOneTemporaryInstanceIsMadeAndInitRunsOnce) {
  ProbeManager* first = ProbeManager::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name, "Temp Instance of ProbeManager");
  EXPECT_TRUE(log.Contains("No instance of ProbeManager, a temporary one is created."));
  EXPECT_EQ(ProbeManager::initCalls, 1);

  // A frame passes to show that it brings no further Init.
  Step();
  EXPECT_EQ(ProbeManager::instance(), first);
  EXPECT_EQ(ProbeManager::initCalls, 1);
  EXPECT_EQ(TempObjects(), 1);
  EXPECT_FALSE(first->gameObject().IsPersistent()) << "a manager lives only as long as its scene";
}

TEST_F(MonoSingletonTest, TheFirstComponentCreatedIsTheInstanceAndLaterOnesAreNot) {
  auto* first = engine::GameObject::Create("Manager")->AddComponent<ProbeManager>();
  auto* second = engine::GameObject::Create("Manager")->AddComponent<ProbeManager>();

  EXPECT_EQ(ProbeManager::instance(), first);
  EXPECT_EQ(first->ownInits, 1);
  EXPECT_EQ(second->ownInits, 0);
  EXPECT_EQ(TempObjects(), 0);
  EXPECT_FALSE(log.Contains("No instance of"));
}

TEST_F(MonoSingletonTest, AfterDeleteInstanceALaterCallMakesANewInstanceWithItsOwnInit) {
  ProbeManager* first = ProbeManager::instance();
  // The Ref can still be asked once the object is gone; the raw pointer must not be used then.
  engine::Ref<ProbeManager> firstRef(first);
  first->DeleteInstance();
  Step();
  EXPECT_FALSE(firstRef) << "the old instance is destroyed";

  ProbeManager* next = ProbeManager::instance();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->ownInits, 1);
  EXPECT_EQ(ProbeManager::initCalls, 2);
}

// The spare gets its own Init when it takes over as the instance, and the repeated call adds none.
TEST_F(MonoSingletonTest, AfterDeleteInstanceAComponentLeftInTheSceneIsFoundAndInitialisedOnce) {
  auto* first = engine::GameObject::Create("Manager")->AddComponent<ProbeManager>();
  auto* spare = engine::GameObject::Create("Spare")->AddComponent<ProbeManager>();
  first->DeleteInstance();
  Step();

  EXPECT_EQ(ProbeManager::instance(), spare);
  EXPECT_EQ(ProbeManager::instance(), spare);
  EXPECT_EQ(spare->ownInits, 1);
  EXPECT_EQ(TempObjects(), 0);
}

TEST_F(MonoSingletonTest, QuittingForgetsTheInstanceButNeverRepeatsItsInit) {
  ProbeManager* first = ProbeManager::instance();
  world->SendApplicationQuit();

  EXPECT_EQ(ProbeManager::instance(), first) << "found again among the scene's objects";
  EXPECT_EQ(first->ownInits, 1);
}

// Uses no fixture, because a fixture would supply a world; the assertion stops the test if one is
// left over.
TEST(MonoSingletonWithoutWorldTest, InstanceWithoutAWorldLogsAndReturnsNull) {
  ASSERT_FALSE(engine::World::Exists());
  engine::LogRecorder log;
  EXPECT_EQ(ProbeManager::instance(), nullptr);
  EXPECT_TRUE(log.Contains("Problem during the creation of ProbeManager"));
}

}  // namespace
