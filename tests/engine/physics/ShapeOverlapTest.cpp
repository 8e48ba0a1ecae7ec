/*
 * Compares the overlap test and its distance helpers for spheres, boxes and capsules with answers
 * worked out by hand. One table of named pairs feeds two tests: the first runs each pair in both
 * argument orders and again after a shared rotation and shift, the second picks separated pairs by
 * name and confirms that their bounding boxes do intersect. A case's name is therefore also its
 * key, and must be spelled the same in both places. The last two tests bypass the table for exact
 * distances and zero-size shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeOverlap.h"

using engine::Quaternion;
using engine::ShapeOverlap;
using engine::Transform;
using engine::Vector3;
using engine::WorldShape;

namespace {

// Half the diagonal of a square with half-size 1. A box of half-size 1 turned 45 degrees reaches
// 1.4142 along the axis instead of 1, so two such edges meet when the centres are 2 * 1.4142 =
// 2.8284 apart.
const float kRoot2 = std::sqrt(2.0f);

WorldShape Sphere(Vector3 c, float r) { return WorldShape::Sphere(c, r); }
// The sizes are half extents and the angles degrees: {1, 1, 1} spans -1 to 1 on each axis before
// turning.
WorldShape Box(Vector3 c, Vector3 half, Vector3 euler = {0, 0, 0}) {
  return WorldShape::Box(c, Transform::Euler(euler), half);
}
// The points a and b end the core segment, and the round caps reach r beyond them: from y = -1 to
// y = 1 with r = 0.5 the capsule is 3 tall.
WorldShape Capsule(Vector3 a, Vector3 b, float r) { return WorldShape::Capsule(a, b, r); }

// The same shape after a rigid motion: overlap must not depend on where the pair sits.
WorldShape Moved(const WorldShape& s, Quaternion q, Vector3 shift) {
  // The copy keeps the sizes, which a rigid motion leaves alone. Points of every shape kind are
  // moved, so one helper serves all three.
  WorldShape m = s;
  // Turn about the origin first, then shift. Both shapes of a pair must get the same order, or
  // their relative position would change.
  m.center = q * s.center + shift;
  m.segmentA = q * s.segmentA + shift;
  m.segmentB = q * s.segmentB + shift;
  // Axes are directions, so they turn but take no shift; adding one would spoil their unit length.
  for (auto& axis : m.axis) axis = q * axis;
  return m;
}

// The expected answer holds for the pair in either order, so a case is listed once.
struct Case {
  std::string name;
  WorldShape a, b;
  bool overlaps;
};

// Hand-worked cases. "touching" means the gap is exactly 0; each exactness case has boxes
// around the shapes that do overlap, so only the exact test can tell them apart.
std::vector<Case> Cases() {
  // Several pairs share one distance: from (1.6, 0, 1.6) to the box corner at (1, 0, 1) is 0.6 *
  // sqrt(2) = 0.8485, so radius 0.8 misses and 0.9 hits. The end-to-end capsules have the same gap
  // against radius sums 0.8 and 0.9. The diamonds' faces look along the diagonal, where they touch
  // at centre distance 2: 1.5 * sqrt(2) = 2.1213 is apart, 1.35 * sqrt(2) = 1.9092 overlaps.
  return {
      {"sphere-sphere overlapping", Sphere({0, 0, 0}, 1), Sphere({1.5f, 0, 0}, 1), true},
      {"sphere-sphere touching", Sphere({0, 0, 0}, 1), Sphere({0, 0, 2}, 1), true},
      {"sphere-sphere apart", Sphere({0, 0, 0}, 1), Sphere({2.01f, 0, 0}, 1), false},
      {"sphere-sphere apart on a diagonal", Sphere({0, 0, 0}, 1), Sphere({1.5f, 0, 1.5f}, 1), false},

      {"sphere-box face touching", Sphere({2, 0, 0}, 1), Box({0, 0, 0}, {1, 1, 1}), true},
      {"sphere-box face apart", Sphere({2.01f, 0, 0}, 1), Box({0, 0, 0}, {1, 1, 1}), false},
      {"sphere inside box", Sphere({0.2f, 0, 0}, 0.1f), Box({0, 0, 0}, {1, 1, 1}), true},
      {"sphere-box near corner, out of reach", Sphere({1.6f, 0, 1.6f}, 0.8f), Box({0, 0, 0}, {1, 1, 1}), false},
      {"sphere-box near corner, in reach", Sphere({1.6f, 0, 1.6f}, 0.9f), Box({0, 0, 0}, {1, 1, 1}), true},
      {"sphere-box turned 45, at its corner", Sphere({1.9f, 0, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
      {"sphere-box turned 45, past its corner", Sphere({2.0f, 0, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
       false},

      {"sphere-capsule at the side", Sphere({0.9f, 0.3f, 0}, 0.5f), Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), true},
      {"sphere-capsule at the cap, touching", Sphere({0, 2.2f, 0}, 0.7f), Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), true},
      {"sphere-capsule past the cap", Sphere({0.6f, 1.6f, 0}, 0.3f), Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), false},
      {"sphere-capsule side apart", Sphere({1.02f, 0, 0}, 0.5f), Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), false},

      {"box-box overlapping", Box({0, 0, 0}, {1, 1, 1}), Box({1.5f, 0.5f, 0}, {1, 1, 1}), true},
      {"box-box faces touching", Box({0, 0, 0}, {1, 1, 1}), Box({0, 0, 2}, {1, 1, 1}), true},
      {"box-box faces apart", Box({0, 0, 0}, {1, 1, 1}), Box({2.01f, 0, 0}, {1, 1, 1}), false},
      {"box-box diamonds apart on the diagonal", Box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
       Box({1.5f, 0, 1.5f}, {1, 1, 1}, {0, 45, 0}), false},
      {"box-box diamonds overlapping on the diagonal", Box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
       Box({1.35f, 0, 1.35f}, {1, 1, 1}, {0, 45, 0}), true},
      // Crossed edges: only the axis across both edges separates these (gap 0.05).
      {"box-box crossed edges apart", Box({0, 0, 0}, {1, 1, 1}, {0, 0, 45}),
       Box({0, 2 * kRoot2 + 0.05f, 0}, {1, 1, 1}, {45, 0, 0}), false},
      {"box-box crossed edges overlapping", Box({0, 0, 0}, {1, 1, 1}, {0, 0, 45}),
       Box({0, 2 * kRoot2 - 0.05f, 0}, {1, 1, 1}, {45, 0, 0}), true},
      {"box-box long thin across", Box({0, 0, 0}, {5, 0.1f, 0.1f}), Box({0, 0, 0}, {0.1f, 0.1f, 5}), true},

      {"capsule-capsule side by side touching", Capsule({0, 0, 0}, {0, 0, 2}, 0.5f),
       Capsule({1, 0, -1}, {1, 0, 3}, 0.5f), true},
      {"capsule-capsule side by side apart", Capsule({0, 0, 0}, {0, 0, 2}, 0.5f),
       Capsule({1.01f, 0, -1}, {1.01f, 0, 3}, 0.5f), false},
      {"capsule-capsule crossed, in reach", Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
       Capsule({0, 0.9f, -2}, {0, 0.9f, 2}, 0.5f), true},
      {"capsule-capsule crossed, out of reach", Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
       Capsule({0, 1.1f, -2}, {0, 1.1f, 2}, 0.5f), false},
      {"capsule-capsule end to end, out of reach", Capsule({0, 0, 0}, {2, 0, 0}, 0.4f),
       Capsule({2.6f, 0, 0.6f}, {4, 0, 2}, 0.4f), false},
      {"capsule-capsule end to end, in reach", Capsule({0, 0, 0}, {2, 0, 0}, 0.45f),
       Capsule({2.6f, 0, 0.6f}, {4, 0, 2}, 0.45f), true},
      {"capsule-capsule in line touching", Capsule({0, 0, 0}, {2, 0, 0}, 0.5f), Capsule({3, 0, 0}, {5, 0, 0}, 0.5f),
       true},

      {"capsule-box lying on top", Capsule({-3, 1.5f, 0}, {3, 1.5f, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), true},
      {"capsule-box above the top", Capsule({-3, 1.52f, 0}, {3, 1.52f, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), false},
      {"capsule through the box", Capsule({-3, 0.2f, 0.1f}, {3, -0.2f, 0}, 0.1f), Box({0, 0, 0}, {1, 1, 1}), true},
      {"capsule end near the box corner, out of reach", Capsule({1.6f, 0, 1.6f}, {3, 0, 3}, 0.8f),
       Box({0, 0, 0}, {1, 1, 1}), false},
      {"capsule end near the box corner, in reach", Capsule({1.6f, 0, 1.6f}, {3, 0, 3}, 0.9f),
       Box({0, 0, 0}, {1, 1, 1}), true},
      // The nearest point lies mid-segment, 1/sqrt(2) = 0.7071 from the vertical edge x = z = 1.
      {"capsule passing the box edge, out of reach", Capsule({3, 0, 0}, {-1, 0, 4}, 0.70f), Box({0, 0, 0}, {1, 1, 1}),
       false},
      {"capsule passing the box edge, in reach", Capsule({3, 0, 0}, {-1, 0, 4}, 0.72f), Box({0, 0, 0}, {1, 1, 1}),
       true},
      {"capsule-box turned, apart", Capsule({1.2f, -1, 1.2f}, {1.2f, 1, 1.2f}, 0.5f),
       Box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
      {"capsule-box turned, in reach", Capsule({0.9f, -1, 0.9f}, {0.9f, 1, 0.9f}, 0.5f),
       Box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
  };
}

}  // namespace

TEST(ShapeOverlap, HandWorkedCasesHoldEitherWayRoundAndAfterARigidMotion) {
  // Three different angles, so no box axis stays on a world axis.
  const Quaternion turn = Transform::Euler({30, -70, 20});
  // Floats near 250 are about 0.000015 apart, while the narrowest gap in the table is about 0.007,
  // so rounding cannot close a separated pair. The touching pairs have no such margin and need the
  // overlap test to accept a gap of nearly 0.
  const Vector3 shift(-13.5f, 4.0f, 250.25f);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShapeOverlap::Overlaps(c.a, c.b), c.overlaps);
    // Mixed pairs such as sphere-box must give the same answer when the box comes first.
    EXPECT_EQ(ShapeOverlap::Overlaps(c.b, c.a), c.overlaps);
    EXPECT_EQ(ShapeOverlap::Overlaps(Moved(c.a, turn, shift), Moved(c.b, turn, shift)), c.overlaps);
  }
}

TEST(ShapeOverlap, SeparatedCasesHaveOverlappingBoxesSoTheExactTestDecides) {
  // Guards the table above: a case whose boxes are apart would prove nothing about exactness.
  for (const char* name :
       {"sphere-sphere apart on a diagonal", "sphere-box near corner, out of reach", "sphere-capsule past the cap",
        "box-box diamonds apart on the diagonal", "capsule-capsule end to end, out of reach",
        "capsule passing the box edge, out of reach", "capsule-box turned, apart"}) {
    SCOPED_TRACE(name);
    for (const Case& c : Cases())
      if (c.name == name) {
        // For the two spheres of radius 1 at the origin and (1.5, 0, 1.5), the boxes share 0.5 on
        // x and z, yet the centres are 2.1213 apart, more than the radius sum of 2.
        EXPECT_TRUE(c.a.Aabb().Intersects(c.b.Aabb()));
      }
  }
}

// The helpers return squared distances, so a gap of 3 reads as 9, and the tolerance applies to the
// square.
TEST(ShapeOverlap, DistancesMatchHandValues) {
  // Skew segments 3 apart; a point and a segment; parallel overlapping segments.
  EXPECT_NEAR(ShapeOverlap::SegmentSegmentDistanceSquared({-1, 0, 0}, {1, 0, 0}, {0, 3, -1}, {0, 3, 1}), 9.0f, 1e-5f);
  // A segment with equal ends stands for a point, here 2 above the other segment.
  EXPECT_NEAR(ShapeOverlap::SegmentSegmentDistanceSquared({2, 2, 0}, {2, 2, 0}, {0, 0, 0}, {4, 0, 0}), 4.0f, 1e-5f);
  // Parallel segments have no single nearest pair: every x from 1 to 4 gives the same gap of 2.
  EXPECT_NEAR(ShapeOverlap::SegmentSegmentDistanceSquared({0, 0, 0}, {4, 0, 0}, {1, 0, 2}, {6, 0, 2}), 4.0f, 1e-5f);
  // Half extents differ on each axis, so mixing up two axes changes the results below.
  const WorldShape box = Box({0, 0, 0}, {1, 2, 3});
  EXPECT_NEAR(ShapeOverlap::SegmentBoxDistanceSquared({4, 0, 0}, {4, 0, 0}, box), 9.0f, 1e-5f);
  // The point lies 1 past a face on each axis, so the nearest point is the corner: 1 + 1 + 1 = 3.
  EXPECT_NEAR(ShapeOverlap::SegmentBoxDistanceSquared({2, 3, 4}, {2, 3, 4}, box), 3.0f, 1e-5f);
  // Both ends lie 4 outside the box, but the segment runs through it; measuring from the ends
  // alone would give 16.
  EXPECT_NEAR(ShapeOverlap::SegmentBoxDistanceSquared({-5, 0, 0}, {5, 0, 0}, box), 0.0f, 1e-6f);
  // The nearest point is (1.5, 0, 1.5), half a unit from the edge on x and on z: 0.25 + 0.25 =
  // 0.5.
  EXPECT_NEAR(ShapeOverlap::SegmentBoxDistanceSquared({3, 0, 0}, {-1, 0, 4}, Box({0, 0, 0}, {1, 1, 1})), 0.5f, 1e-5f);
}

// Zero lengths leave no direction to normalise, so dividing by them would give NaN instead of an
// answer.
TEST(ShapeOverlap, DegenerateShapesStillWork) {
  // A zero-length capsule is a sphere; a zero-size box is a point.
  EXPECT_TRUE(ShapeOverlap::Overlaps(Capsule({0, 0, 0}, {0, 0, 0}, 1), Sphere({1.05f, 0, 0}, 0.1f)));
  // The point lies exactly on the sphere's surface, which counts as touching.
  EXPECT_TRUE(ShapeOverlap::Overlaps(Box({1, 0, 0}, {0, 0, 0}), Sphere({0, 0, 0}, 1)));
  // As a point at x = 1.1, it is 0.1 outside the face at x = 1; the next check puts it on that
  // face.
  EXPECT_FALSE(ShapeOverlap::Overlaps(Box({1.1f, 0, 0}, {0, 0, 0}), Box({0, 0, 0}, {1, 1, 1})));
  EXPECT_TRUE(ShapeOverlap::Overlaps(Box({1.0f, 0, 0}, {0, 0, 0}), Box({0, 0, 0}, {1, 1, 1})));
}
