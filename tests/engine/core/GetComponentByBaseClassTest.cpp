#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Stand-ins for a weapon mount family: callers hold the base and never name the kind.
class MountBase : public Behaviour {};
class VulcanMount : public MountBase {};
class LaserMount : public MountBase {};
class AimedVulcanMount : public VulcanMount {};
class Unrelated : public Behaviour {};

struct ByBaseClass : testing::Test {
  World world;
};
}  // namespace

TEST_F(ByBaseClass, TheBaseFindsTheFirstDerivedComponentInComponentOrder) {
  GameObject* mount = GameObject::Create("w_s_vulcan_01");
  auto* unrelated = mount->AddComponent<Unrelated>();
  auto* aimed = mount->AddComponent<AimedVulcanMount>();
  auto* laser = mount->AddComponent<LaserMount>();
  EXPECT_EQ(mount->GetComponent<MountBase>(), aimed);
  EXPECT_EQ(mount->GetComponent<VulcanMount>(), aimed);  // through two levels
  EXPECT_EQ(mount->GetComponent<LaserMount>(), laser);
  EXPECT_EQ(mount->GetComponent<Behaviour>(), unrelated);
  EXPECT_EQ(mount->GetComponents<MountBase>(), (std::vector<MountBase*>{aimed, laser}));

  // Switched off, on a switched-off object: still found (the parts switch their mounts off).
  aimed->setEnabled(false);
  mount->SetActive(false);
  EXPECT_EQ(mount->GetComponent<MountBase>(), aimed);

  // A removed component is passed over.
  DestroyImmediate(aimed);
  EXPECT_EQ(mount->GetComponent<MountBase>(), laser);
  EXPECT_EQ(mount->GetComponent<VulcanMount>(), nullptr);
}

TEST_F(ByBaseClass, SearchesDownTheTreeHonourTheInactiveFlag) {
  GameObject* part = GameObject::Create("back");
  GameObject* mount = GameObject::Create("WeaponValcanPlayer");
  mount->transform().SetParent(&part->transform(), false);
  auto* vulcan = mount->AddComponent<VulcanMount>();
  mount->SetActive(false);
  EXPECT_EQ(part->GetComponentInChildren<MountBase>(), nullptr);
  EXPECT_EQ(part->GetComponentInChildren<MountBase>(true), vulcan);
  EXPECT_EQ(part->GetComponentsInChildren<MountBase>(true), std::vector<MountBase*>{vulcan});
  EXPECT_EQ(mount->GetComponentInParent<MountBase>(), vulcan);
}
