/*
 * Checks the life of objects and components: which callbacks run, in what order, and when
 * destruction takes effect. Probe writes its callbacks to the fixture's journal as
 * "name:callback", and Ref handles show whether an object still exists. Creation callbacks run at
 * once on an active object, Start waits for the next frame, and Destroy is carried out within
 * world.Step(), so the position of the Step calls in a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

using namespace engine;

namespace {
class Base : public Behaviour {};
class Derived : public Base {};

struct Lifecycle : testing::Test {
  std::vector<std::string> journal;  // declared first: the world's teardown still writes to it
  World world;
};
}  // namespace

TEST_F(Lifecycle, GetComponentFindsTheFirstOfATypeOrDerivedType) {
  GameObject* g = GameObject::Create("g");
  // The derived component goes first, so the search for Base has to accept it by inheritance; an
  // exact type match would return the second one.
  auto* d = g->AddComponent<Derived>();
  g->AddComponent<Base>();
  EXPECT_EQ(g->GetComponent<Base>(), d);
  EXPECT_EQ(g->GetComponents<Base>().size(), 2u);
  EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
}

TEST_F(Lifecycle, AwakeAndOnEnableRunAtOnceStartBeforeTheFirstUpdate) {
  GameObject* g = GameObject::Create("a");
  g->AddComponent<Probe>(&journal);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  world.Step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:OnGUI"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForItsCreationHookUntilActivated) {
  GameObject* parent = GameObject::Create("p");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c");
  // The child is not switched off itself; it counts as inactive through its parent, which is
  // enough to hold back Awake.
  child->transform().SetParent(&parent->transform());
  child->AddComponent<Probe>(&journal);
  world.Step();
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoFrameCallsButStillReceivesMessages) {
  GameObject* g = GameObject::Create("d");
  auto* p = g->AddComponent<Probe>(&journal);
  p->setEnabled(false);
  journal.clear();
  world.Step();
  EXPECT_TRUE(journal.empty());
  g->SendMessage("Ping");
  EXPECT_EQ(journal, (std::vector<std::string>{"d:Ping"}));
  // Start has not run yet, because the component was disabled before its first frame. The journal
  // still holds "d:Ping" at index 0, so the new entries begin at 1.
  p->setEnabled(true);
  world.Step();
  EXPECT_EQ(journal[1], "d:OnEnable");
  EXPECT_EQ(journal[2], "d:Start");
}

TEST_F(Lifecycle, DestroyIsCarriedOutAtTheEndOfTheUpdatePhases) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->transform().SetParent(&parent->transform());
  parent->AddComponent<Probe>(&journal);
  child->AddComponent<Probe>(&journal);
  // These handles do not keep their objects alive; they turn empty once the objects are destroyed.
  Ref<GameObject> refParent(parent), refChild(child);
  world.Step();
  journal.clear();

  Destroy(parent);
  EXPECT_TRUE(refParent);  // still there until the end of the update phases
  world.Step();
  EXPECT_FALSE(refParent);
  EXPECT_FALSE(refChild);
  EXPECT_TRUE(refParent == nullptr) << "an emptied handle compares equal to null";
  // Updates of the frame still ran, then OnDisable for all, then OnDestroy, then no GUI.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate", "p:OnDisable",
                                               "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateRemovesAtOnceAndIsSafeInsideACallback) {
  struct SelfDestroyer : Behaviour {
    // Removes the object while the world is in the middle of calling its Update, so the frame loop
    // must cope with its list changing.
    void Update() override { DestroyImmediate(&gameObject()); }
  };
  GameObject* g = GameObject::Create("s");
  g->AddComponent<SelfDestroyer>();
  Ref<GameObject> ref(g);
  world.Step();
  EXPECT_FALSE(ref);
  world.Step();  // nothing left to call
  EXPECT_EQ(GameObject::Find("s"), nullptr);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsForScaledTime) {
  GameObject* g = GameObject::Create("late");
  Ref<GameObject> ref(g);
  Destroy(g, 0.5f);
  // 29 frames are about 0.483 s, just short of the delay. The two that follow bring it to about
  // 0.517 s, which leaves room for rounding at the 0.5 s mark.
  for (int i = 0; i < 29; ++i) world.Step();
  EXPECT_TRUE(ref);
  world.Step();
  world.Step();
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  GameObject* g = GameObject::Create("g");
  auto* p = g->AddComponent<Probe>(&journal);
  Ref<Probe> ref(p);
  Destroy(p);
  // The component disappears from lookups at once, before the frame that carries out its
  // destruction.
  EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(g->IsAlive());
}

TEST_F(Lifecycle, CloneIsNamedBeforeItsHooksRun) {
  std::string nameInAwake;
  // Copies the object's name during Awake, which shows whether "(Clone)" was added before the
  // callbacks ran.
  struct NameSpy : Behaviour {
    std::string* out;
    explicit NameSpy(std::string* o) : out(o) {}
    void Awake() override { *out = gameObject().name; }
  };
  // The builder receives the root object and fills it with components and children; Instantiate
  // names the result after the prefab.
  Prefab prefab("Sound", [&](GameObject& root) {
    root.AddComponent<NameSpy>(&nameInAwake);
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&root.transform(), false);
  });
  GameObject* clone = Instantiate(prefab);
  EXPECT_EQ(clone->name, "Sound(Clone)");
  EXPECT_EQ(nameInAwake, "Sound(Clone)");
  EXPECT_NE(clone->transform().Find("Child"), nullptr);
}

TEST_F(Lifecycle, PrefabAwakeRunsAfterTheWholeHierarchyExists) {
  // Starts at -1 so that an Awake that did not run can be told from one that saw no children.
  int childrenSeen = -1;
  struct Counter : Behaviour {
    int* out;
    explicit Counter(int* o) : out(o) {}
    void Awake() override { *out = transform().childCount(); }
  };
  Prefab prefab("P", [&](GameObject& root) {
    // Added before the children on purpose: an Awake run straight away, as on an ordinary active
    // object, would count 0 instead of 3.
    root.AddComponent<Counter>(&childrenSeen);
    for (int i = 0; i < 3; ++i) GameObject::Create("c")->transform().SetParent(&root.transform(), false);
  });
  Instantiate(prefab);
  EXPECT_EQ(childrenSeen, 3);
}

TEST_F(Lifecycle, DeactivatingCallsOnDisableAndReactivatingOnEnableWithoutASecondAwake) {
  GameObject* g = GameObject::Create("g");
  g->AddComponent<Probe>(&journal);
  g->SetActive(false);
  g->SetActive(true);
  // The second activation repeats OnEnable alone, so one-time setup belongs in Awake and anything
  // undone in OnDisable belongs in OnEnable.
  EXPECT_EQ(journal, (std::vector<std::string>{"g:Awake", "g:OnEnable", "g:OnDisable", "g:OnEnable"}));
}
