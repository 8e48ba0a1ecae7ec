/*
 * Checks the layer matrix, the sphere query and the treatment of bad numbers in the physics
 * engine. IgnoreLayerCollision fills the matrix and the contact search of each Step goes by it,
 * using the layer an object has at that moment. Scenes come from the fixture's helpers, contact
 * lines are read with Take, and complaints are counted in its log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Layers.h"
#include "tests/engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {
class LayersAndQueries : public PhysicsWorld {
 protected:
  const int water = LayerMask::NameToLayer("Water");
  static constexpr int kPlayer = 8;
  static constexpr int kEnemyShot = 9;
};
}  // namespace

// An entry set as (shot, water) reads the same as (water, shot). Leaving out the third argument
// means ignore, and false takes the entry back.
TEST_F(LayersAndQueries, LayerMatrixIsSymmetricAndResets) {
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(water, kEnemyShot));
  Physics::IgnoreLayerCollision(kEnemyShot, water);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(water, kEnemyShot));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kEnemyShot, water));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(water, water));
  Physics::IgnoreLayerCollision(water, kEnemyShot, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kEnemyShot, water));
  Physics::IgnoreLayerCollision(31, 31);
  Physics::Reset();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(31, 31));
}

TEST_F(LayersAndQueries, LayersOutsideTheMatrixAreLoggedAndChangeNothing) {
  Physics::IgnoreLayerCollision(32, 0);
  Physics::IgnoreLayerCollision(-1, 0);
  EXPECT_EQ(log.Count("IgnoreLayerCollision: layers must be 0..31"), 2);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(40, 0));
  EXPECT_TRUE(log.Contains("GetIgnoreLayerCollision: layers must be 0..31, got 40"));
  // A layer that wrapped round instead of being refused, such as 32 landing on 0, would show up in
  // this row.
  for (int layer = 0; layer < 32; ++layer) EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, layer));
}

TEST_F(LayersAndQueries, ShipOnWaterIsNotHitWhileWaterAndEnemyShotsAreIgnored) {
  Physics::IgnoreLayerCollision(water, kEnemyShot);
  auto* ship = Sphere("ship", {0, 0, 0}, 0.5f, true, kPlayer);
  Sphere("bullet", {0.5f, 0, 0}, 0.3f, true, kEnemyShot);
  Step();
  EXPECT_EQ(Take(), (Journal{"ship:Enter bullet", "bullet:Enter ship", "ship:Stay bullet", "bullet:Stay ship"}));

  // Hit: invulnerable for a while. The contact ends and a new bullet goes through unnoticed.
  ship->gameObject().layer = water;
  // Nothing has moved: the change of layer alone ends the contact.
  Step();
  EXPECT_EQ(Take(), (Journal{"ship:Exit bullet", "bullet:Exit ship"}));
  Sphere("second", {-0.5f, 0, 0}, 0.3f, true, kEnemyShot);
  Step(5);
  EXPECT_TRUE(Take().empty());

  // Both bullets still overlap the ship, so they come back as new contacts with Enter, the older
  // bullet first, and all Enter lines precede the Stay lines.
  ship->gameObject().layer = kPlayer;
  Step();
  EXPECT_EQ(Take(), (Journal{"ship:Enter bullet", "bullet:Enter ship", "ship:Enter second", "second:Enter ship",
                             "ship:Stay bullet", "bullet:Stay ship", "ship:Stay second", "second:Stay ship"}));
}

// Layer 40 is treated as layer 0, which ignores the shots here, so the overlapping spheres raise
// nothing. Three steps give one log line, not three.
TEST_F(LayersAndQueries, ObjectLayerOutsideTheMatrixCountsAsDefaultAndIsLoggedOnce) {
  Physics::IgnoreLayerCollision(0, kEnemyShot);
  Sphere("odd", {0, 0, 0}, 0.5f, true, 40);
  Sphere("bullet", {0.5f, 0, 0}, 0.3f, true, kEnemyShot);
  Step(3);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(log.Count("layer 40 is not 0..31"), 1);
}

// The disabled and the inactive sphere sit right at the centre and are still skipped, while solids
// and triggers both count. The results are ordered by creation, not by distance.
TEST_F(LayersAndQueries, OverlapSphereFindsLiveCollidersInCreationOrderExactly) {
  auto* far = Sphere("far", {2.4f, 0, 0}, 0.5f, false);  // reaches 1.9
  auto* enemy = Sphere("enemy", {0, 0, 0}, 0.5f, false, kEnemyShot);
  auto* trigger = Sphere("trigger", {1, 0, 0}, 0.2f, true);
  auto* touching = Sphere("touching", {0, 0, 2.5f}, 0.5f, false);  // exactly at the edge
  Sphere("disabled", {0, 0, 0}, 1)->setEnabled(false);
  Sphere("inactive", {0, 0, 0}, 1)->gameObject().SetActive(false);
  Sphere("outside", {10, 0, 0}, 1);
  // The nearest corner is at 2.2 - 1 = 1.2 on both x and z, and the root of 1.44 + 1.44 is about
  // 1.70, within the radius of 2. For cornerBox it is 1.5 on both, so its bounds still reach into
  // those of the query sphere, and only an exact test leaves it out.
  auto* nearBox = Object("nearBox", {2.2f, 0, 2.2f})->AddComponent<BoxCollider>();  // corner 1.70 away
  nearBox->size = {2, 2, 2};
  Object("cornerBox", {2.5f, 0, 2.5f})->AddComponent<BoxCollider>()->size = {2, 2, 2};  // corner 2.12 away

  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2), (std::vector<Collider*>{far, enemy, trigger, touching, nearBox}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2, 1 << kEnemyShot), (std::vector<Collider*>{enemy}));
  // The same answer as plain components, for the particles.
  EXPECT_EQ(Physics::OverlapSphereComponents({0, 0, 0}, 2, 1 << kEnemyShot), (std::vector<Component*>{enemy}));
  // This mask takes out the shot layer and layer 0, which between them hold all the colliders in
  // reach.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2, ~(1 << kEnemyShot) & ~(1 << 0)), (std::vector<Collider*>{}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2, Physics::AllLayers & ~(1 << kEnemyShot)),
            (std::vector<Collider*>{far, trigger, touching, nearBox}));
}

TEST_F(LayersAndQueries, BadQueriesAndSettingsAreLoggedWithSafeResults) {
  // A valid query at the origin would find this sphere, so the empty answers come from refusing
  // the input.
  Sphere("here", {0, 0, 0}, 1);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1).empty());
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, std::numeric_limits<float>::quiet_NaN()).empty());
  EXPECT_TRUE(Physics::OverlapSphere({std::numeric_limits<float>::infinity(), 0, 0}, 1).empty());
  EXPECT_EQ(log.Count("OverlapSphere: bad centre or radius"), 3);

  Physics::SetGridCellSize(0);
  Physics::SetGridCellSize(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Physics::gridCellSize(), Physics::kDefaultGridCellSize);
  EXPECT_EQ(log.Count("SetGridCellSize"), 2);
}

TEST_F(LayersAndQueries, ColliderWithNonFiniteNumbersIsLeftOutAndLoggedOnce) {
  auto* lost = Sphere("lost", {0, 0, 0}, 1);
  Sphere("other", {0, 0, 0}, 1);
  // Both spheres share a centre and would touch; only the NaN position keeps the contact from
  // being raised.
  Place(lost, {std::numeric_limits<float>::quiet_NaN(), 0, 0});
  Step(3);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(log.Count("not a finite number"), 1);
  EXPECT_EQ(lost->bounds().extents, Vector3(0));
  Place(lost, {0, 0, 0});
  Step();
  // Once its position is finite again the collider takes part as before: Enter and Stay for each
  // of the two sides, 2 * 2 = 4 lines.
  EXPECT_EQ(Take().size(), 4u);
}
