/*
 * Checks that HierarchySwitch disables the chosen behaviours of an object tree and later
 * re-enables just those it had disabled itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchySwitch.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
struct Script : Behaviour {};
struct Tagged : Behaviour {};
}  // namespace

TEST(HierarchySwitchTest, RestoresExactlyWhatItSwitchedOffInactiveChildrenIncluded) {
  World world;
  GameObject* root = GameObject::Create("Player");
  GameObject* child = GameObject::Create("0");
  child->transform().SetParent(&root->transform());
  child->SetActive(false);
  auto* a = root->AddComponent<Script>();
  auto* alreadyOff = root->AddComponent<Script>();
  alreadyOff->setEnabled(false);
  auto* hidden = child->AddComponent<Script>();
  auto* gone = child->AddComponent<Script>();
  auto* kept = child->AddComponent<Tagged>();

  // Two scripts on the root and three behaviours on the inactive child; transforms are not
  // counted.
  EXPECT_EQ(HierarchySwitch::List(*root).size(), 5u);
  HierarchySwitch record;
  // Three are recorded: a, hidden and gone. The filter turns kept away, and alreadyOff is left out
  // because it was off before; recording it would make Restore switch it on.
  record.SwitchOff(*root, [](const Component& c) { return dynamic_cast<const Tagged*>(&c) == nullptr; });
  EXPECT_EQ(record.size(), 3u);
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(hidden->enabled());
  EXPECT_TRUE(kept->enabled());

  // Restore has to pass over a recorded component that no longer exists.
  DestroyImmediate(gone);
  record.Restore();
  EXPECT_TRUE(a->enabled());
  EXPECT_TRUE(hidden->enabled());
  EXPECT_FALSE(alreadyOff->enabled());
  EXPECT_EQ(record.size(), 0u);
}
