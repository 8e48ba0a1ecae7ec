/*
 * Covers scene loading, shared resources, layer names and random draws. The scene tests share a
 * fixture that registers two scenes whose builders create probes. A load request takes effect only
 * when the world steps, so these tests ask first, step, and then look objects up by name. The
 * random tests seed the shared generator before drawing, so their results do not depend on which
 * tests ran earlier.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

using namespace engine;

namespace {
struct Scenes : testing::Test {
  std::vector<std::string> journal;  // declared first: the world's teardown still writes to it
  World world;
  void SetUp() override {
    // The builders hold this fixture's address, so they are valid only during its test; SetUp
    // registers both names again for the next one.
    SceneManager::RegisterScene("one", [this] {
      GameObject::Create("Driver1")->AddComponent<Probe>(&journal);
      GameObject::Create("Other1");
    });
    SceneManager::RegisterScene("two", [this] { GameObject::Create("Driver2")->AddComponent<Probe>(&journal); });
  }
};
}  // namespace

TEST_F(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  LogRecorder log;
  // Builds the scene at once, without a step, unlike the request made below.
  world.LoadSceneNow("one");
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  SceneManager::LoadScene("two");
  EXPECT_NE(GameObject::Find("Driver1"), nullptr);  // not yet
  world.Step();
  EXPECT_EQ(GameObject::Find("Driver1"), nullptr);
  EXPECT_NE(GameObject::Find("Driver2"), nullptr);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "two");
  EXPECT_TRUE(log.Contains("scene: two"));
  // The persistent object keeps its place before the new scene's objects.
  EXPECT_EQ(world.Objects().front(), keeper);
}

TEST_F(Scenes, AdditiveLoadKeepsTheCurrentScene) {
  world.LoadSceneNow("one");
  SceneManager::LoadSceneAdditive("two");
  world.Step();
  EXPECT_NE(GameObject::Find("Driver1"), nullptr);
  EXPECT_NE(GameObject::Find("Driver2"), nullptr);
  // The first scene stays the active one although the second scene's objects are now live too.
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "one");
}

TEST_F(Scenes, TheLastLoadRequestOfAFrameWinsAndAnUnknownSceneIsLogged) {
  world.LoadSceneNow("one");
  LogRecorder log;
  SceneManager::LoadScene("two");
  SceneManager::LoadScene("one");
  world.Step();
  // The later request overwrites the earlier one, so two calls give one load and one log line.
  EXPECT_EQ(log.Count("scene: "), 1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "one");
  SceneManager::LoadScene("nowhere");
  world.Step();
  EXPECT_TRUE(log.Contains("scene not found: nowhere"));
  // A failed load leaves the running scene as it was.
  EXPECT_NE(GameObject::Find("Driver1"), nullptr);
}

TEST_F(Scenes, AnUnregisteredSceneIsGoneAndTheOthersStay) {
  SceneManager::RegisterScene("three", [] {});
  ASSERT_TRUE(SceneManager::HasScene("three"));
  SceneManager::UnregisterScene("three");
  // Removing a name that was never there must not disturb the registered ones.
  SceneManager::UnregisterScene("never registered");
  EXPECT_FALSE(SceneManager::HasScene("three"));
  EXPECT_EQ(SceneManager::FindScene("three"), nullptr);
  EXPECT_TRUE(SceneManager::HasScene("one"));
  LogRecorder log;
  SceneManager::LoadScene("three");
  world.Step();
  EXPECT_TRUE(log.Contains("scene not found: three"));
}

TEST_F(Scenes, ResourcesAreSharedByPathAndAMissingPathLogsOnce) {
  struct Material {
    Color color;
  };
  int made = 0;
  Resources::Register<Material>("True/Test/mat", [&made] {
    ++made;
    return std::make_shared<Material>();
  });
  auto a = Resources::Load<Material>("True/Test/mat");
  a->color = Color(1, 0, 0);
  // The colour written through the first handle shows up in a second load, so both point to one
  // object, and the factory ran once.
  EXPECT_EQ(Resources::Load<Material>("True/Test/mat")->color, Color(1, 0, 0));
  EXPECT_EQ(made, 1);
  LogRecorder log;
  EXPECT_EQ(Resources::Load<Material>("True/Test/none"), nullptr);
  EXPECT_EQ(Resources::Load<Material>("True/Test/none"), nullptr);
  // Two misses give one log line, so a path looked up every frame does not flood the log.
  EXPECT_EQ(log.Count("resource not found: True/Test/none"), 1);
}

TEST(Layers, BuiltInAndDefinedNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  LayerMask::Define(8, "Player");
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  // A mask holds bits, not indices: layer 8 gives 1 << 8 = 256.
  EXPECT_EQ(LayerMask::GetMask("Player"), 256);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
}

TEST(RandomDraws, WholeNumberDrawsNeverReturnTheUpperEnd) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    int v = Random::Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
  }
  // Over 10000 draws, missing one of five values is practically impossible, so this shows that 0
  // to 4 are all reached.
  EXPECT_EQ(seen.size(), 5u);
  // Equal ends return that value instead of failing on an empty range.
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(-2, -1), -2);
}

TEST(RandomDraws, RealDrawsStayInsideBothEndsAndASeedReplays) {
  Random::InitState(42);
  std::vector<float> first;
  for (int i = 0; i < 100; ++i) {
    float v = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    first.push_back(v);
  }
  Random::InitState(42);
  // Compared exactly, because the same seed must replay the same values bit for bit.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(-1.0f, 1.0f), first[static_cast<size_t>(i)]);
}

TEST(RandomDraws, ClockSeedingIsSkippedWhenTheSeedIsFixed) {
  Random::InitState(5);
  // This setting outlives the test, so it is switched back at the end.
  Random::SetSeedFixed(true);
  // Learns the first draw after seed 5. The same seeding is then repeated with a clock call in
  // between; had the clock reseeded the generator, the draw would almost surely differ.
  const int expected = [] {
    Random::InitState(5);
    return Random::Range(0, 1000000);
  }();
  Random::InitState(5);
  Random::InitStateFromClock();
  EXPECT_EQ(Random::Range(0, 1000000), expected);
  Random::SetSeedFixed(false);
}
