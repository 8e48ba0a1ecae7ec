#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Two bosses built alike, after a ship that has its own "back" and "left": a lookup from one
// boss must find only its own parts, including mounts that its creation step switched off.
struct SubtreeFind : testing::Test {
  World world;
  std::map<std::string, GameObject*> at;  // "<owner>:<path>" -> object

  GameObject* Add(const std::string& key, const std::string& name, GameObject* parent) {
    GameObject* g = GameObject::Create(name);
    if (parent) g->transform().SetParent(&parent->transform(), false);
    at[key] = g;
    return g;
  }
  void BuildBoss(const std::string& owner) {
    GameObject* root = Add(owner, "boss_st1(Clone)", nullptr);
    GameObject* core = Add(owner + ":core", "core", root);
    GameObject* back = Add(owner + ":back", "back", core);
    GameObject* vulcan = Add(owner + ":vulcan", "w_s_vulcan_01", back);
    Add(owner + ":mount", "WeaponValcanPlayer", vulcan)->SetActive(false);
    GameObject* left = Add(owner + ":left", "left", core);
    Add(owner + ":leftMount", "WeaponValcanPlayer", left);
  }
  void SetUp() override {
    GameObject* ship = Add("ship", "ship", nullptr);
    Add("ship:back", "back", ship);
    Add("ship:left", "left", ship);
    BuildBoss("a");
    BuildBoss("b");
  }
};

TEST_F(SubtreeFind, NamesAndPathsResolveInsideTheSubtreeOnly) {
  struct Case {
    const char* from;
    const char* query;
    bool includeInactive;
    const char* expected;  // key in `at`, or nullptr when nothing matches
  };
  const Case cases[] = {
      {"b", "back", true, "b:back"},  // never the ship's, which was created first
      {"b", "left", true, "b:left"},
      {"b:core", "back", true, "b:back"},
      {"b", "core/back/w_s_vulcan_01/WeaponValcanPlayer", true, "b:mount"},
      {"b", "boss_st1(Clone)/core/back/w_s_vulcan_01/WeaponValcanPlayer", true, "b:mount"},
      {"b:core", "back/w_s_vulcan_01/WeaponValcanPlayer", true, "b:mount"},
      {"b", "w_s_vulcan_01/WeaponValcanPlayer", true, "b:mount"},  // first name at any depth
      {"b", "WeaponValcanPlayer", true, "b:mount"},                // depth-first, child order
      {"b", "WeaponValcanPlayer", false, "b:leftMount"},           // the switched-off one skipped
      {"b", "core/back/w_s_vulcan_01/WeaponValcanPlayer", false, nullptr},
      {"b", "boss_st1(Clone)", true, "b"},  // the object itself is part of its subtree
      {"b:back", "left", true, nullptr},    // a sibling is outside
      {"b", "ship", true, nullptr},
      {"b", "core/missing", true, nullptr},
      {"b", "back/core", true, nullptr},  // a path runs downwards only
      {"b", "", true, nullptr},
  };
  for (const Case& c : cases) {
    Transform* found = at.at(c.from)->transform().FindInSubtree(c.query, c.includeInactive);
    Transform* expected = c.expected ? &at.at(c.expected)->transform() : nullptr;
    EXPECT_EQ(found, expected) << "from " << c.from << " find \"" << c.query << "\"";
  }
}

TEST_F(SubtreeFind, AnInactiveAncestorHidesTheSubtreeUnlessInactiveObjectsAreIncluded) {
  at.at("b:core")->SetActive(false);
  EXPECT_EQ(at.at("b")->transform().FindInSubtree("left", false), nullptr);
  EXPECT_EQ(at.at("b")->transform().FindInSubtree("left", true), &at.at("b:left")->transform());
}

TEST_F(SubtreeFind, ObjectsMarkedForDestructionAreSkipped) {
  Destroy(at.at("b:left"));
  EXPECT_EQ(at.at("b")->transform().FindInSubtree("left", true), nullptr);
  EXPECT_EQ(at.at("b")->transform().FindInSubtree("WeaponValcanPlayer", false), nullptr);
  Destroy(at.at("b:back"));
  EXPECT_EQ(at.at("b")->transform().FindInSubtree("w_s_vulcan_01", true), nullptr);
}

}  // namespace
