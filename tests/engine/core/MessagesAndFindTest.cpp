/*
 * Checks how messages reach the components of an object, how Value converts their arguments, and
 * which objects the name, path, tag and type searches return. Probe components write the callbacks
 * and messages they get into the fixture's journal. Tests clear it after setting up, since adding,
 * disabling or deactivating a Probe writes entries too.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

using namespace engine;

namespace {
struct Messages : testing::Test {
  std::vector<std::string> journal;  // declared first: the world's teardown still writes to it
  World world;
};
}  // namespace

TEST_F(Messages, ReachEveryComponentInOrderAndConvertNumbers) {
  GameObject* g = GameObject::Create("g");
  g->AddComponent<Probe>(&journal, "first");
  // Disabled on purpose: a disabled component still gets messages, unlike one on an inactive
  // object.
  g->AddComponent<Probe>(&journal, "second")->setEnabled(false);
  journal.clear();
  g->SendMessage("Amount", 3.9f);  // a float reaches an int handler truncated
  g->SendMessage("Nobody");        // no receiver: nothing happens
  EXPECT_EQ(journal, (std::vector<std::string>{"first:Amount 3", "second:Amount 3"}));
}

TEST_F(Messages, InactiveObjectsReceiveNothing) {
  GameObject* g = GameObject::Create("g");
  g->AddComponent<Probe>(&journal);
  g->SetActive(false);
  journal.clear();
  g->SendMessage("Ping");
  EXPECT_TRUE(journal.empty());
}

TEST_F(Messages, AHandlerMayDestroyTheReceiverMidDelivery) {
  struct Killer : Behaviour {
    // Handlers are registered by name; SendMessage looks for that name.
    Killer() { On("Ping", &Killer::Ping); }
    void Ping() { DestroyImmediate(&gameObject()); }
  };
  GameObject* g = GameObject::Create("g");
  // Added before the Probe, so its handler runs first and the object is gone before the Probe's
  // turn comes.
  g->AddComponent<Killer>();
  g->AddComponent<Probe>(&journal);
  journal.clear();
  g->SendMessage("Ping");
  EXPECT_EQ(journal, (std::vector<std::string>{"g:OnDisable", "g:OnDestroy"}));  // no Ping
}

TEST_F(Messages, ValueConversions) {
  EXPECT_EQ(Value(2.75f).AsInt(), 2);
  // Conversion cuts towards zero; rounding down would give -3.
  EXPECT_EQ(Value(-2.75f).AsInt(), -2);
  EXPECT_FLOAT_EQ(Value(3).AsFloat(), 3.0f);
  EXPECT_TRUE(Value(true).AsBool());
  EXPECT_EQ(Value("title").AsString(), "title");
  EXPECT_EQ(Value().AsInt(), 0);
  EXPECT_EQ(Value(1e30f).AsInt(), 0);  // out of range reads as 0, never undefined
}

TEST_F(Messages, FindByNameSkipsInactiveAndTheFirstCreatedWins) {
  GameObject* a = GameObject::Create("twin");
  GameObject* b = GameObject::Create("twin");
  EXPECT_EQ(GameObject::Find("twin"), a);
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("twin"), b);
  // The inactive object is found again, and as the older of the two it wins over b.
  EXPECT_EQ(GameObject::FindIncludingInactive("twin"), a);
}

TEST_F(Messages, FindByPathWalksInactiveChildren) {
  // The trailing space is part of the name, and the path below has to carry it too: names are
  // matched without trimming.
  GameObject* colony = GameObject::Create("Colony ");
  GameObject* stopper = GameObject::Create("Stopper");
  stopper->transform().SetParent(&colony->transform());
  stopper->SetActive(false);
  EXPECT_EQ(GameObject::Find("Colony /Stopper"), stopper);
  EXPECT_EQ(colony->transform().Find("Stopper"), &stopper->transform());
  EXPECT_EQ(GameObject::Find("Colony /Missing"), nullptr);
  EXPECT_EQ(GameObject::Find("Stopper"), nullptr);  // by name: active objects only
}

TEST_F(Messages, FindByTagAndByType) {
  GameObject* e1 = GameObject::Create("e1");
  e1->tag = "Enemy";
  GameObject* e2 = GameObject::Create("e2");
  e2->tag = "Enemy";
  e2->AddComponent<Probe>(&journal);
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), e1);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
  // The type search goes by active objects as well, so deactivating e2 further down hides its
  // Probe.
  EXPECT_EQ(FindObjectOfType<Probe>(), e2->GetComponent<Probe>());
  e2->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 0u);
}

TEST_F(Messages, DestroyedObjectsAreNotFound) {
  GameObject* g = GameObject::Create("gone");
  // No frame is stepped after this: an object waiting for its destruction is already hidden from
  // Find.
  Destroy(g);
  EXPECT_EQ(GameObject::Find("gone"), nullptr);
}
