/*
 * Checks the packed vertex layouts by packing values and reading them back, each within the
 * rounding its storage allows. PackedVertex stores colours in bytes and squeezes normals, leaving
 * position and uv as they are; CompactVertex also stores uv as 16-bit fractions, so Fits has to be
 * asked first whether a uv lies in the unit square.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/gles3/CompactVertex.h"
#include "engine/render/gles3/PackedVertex.h"

namespace engine {
namespace {

TEST(PackedVertex, ColoursKeepZeroOneAndTwiceExactlyAndClampTheRest) {
  struct Case {
    float in, out;
  };
  // One is stored as 127, so two is 254 and still exact. A half is 63.5, rounded up to 64; nine
  // stops at 255, a little over two.
  const Case cases[] = {{0.0f, 0.0f},
                        {1.0f, 1.0f},
                        {2.0f, 2.0f},
                        {0.5f, 64.0f / 127.0f},
                        {9.0f, 255.0f / 127.0f},
                        {-1.0f, 0.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(PackedVertex::UnpackColor(PackedVertex::ColorByte(c.in)), c.out) << "channel " << c.in;
  // Any colour in 0..2 comes back within half a step.
  for (float v = 0.0f; v <= 2.0f; v += 0.013f)
    EXPECT_NEAR(PackedVertex::UnpackColor(PackedVertex::ColorByte(v)), v, 0.5f / 127.0f + 1e-6f);
}

TEST(PackedVertex, NormalsKeepTheirDirectionWhateverTheirLength) {
  const Vector3 normals[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {3, 4, 0}, {-0.2f, 0.5f, 0.7f}};
  for (const Vector3& n : normals) {
    const Vector3 back = PackedVertex::UnpackNormal(PackedVertex::PackNormal(n));
    const Vector3 want = glm::normalize(n);
    // One step of 1/511 is allowed per axis, measured against the normalised input.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], want[k], 1.0f / 511.0f) << "axis " << k;
  }
  // A zero normal has no direction, and normalising it would divide by zero; it must come back as
  // zero.
  EXPECT_EQ(PackedVertex::UnpackNormal(PackedVertex::PackNormal(Vector3(0))), Vector3(0));
}

TEST(PackedVertex, PositionAndUvPassUnchanged) {
  const PackedVertex v = PackedVertex::Pack({1.25f, -3.5f, 1e4f}, {0, 1, 0}, {50.75f, -0.125f}, Color(0.25f, 1, 2, 1));
  EXPECT_EQ(v.x, 1.25f);
  EXPECT_EQ(v.y, -3.5f);
  EXPECT_EQ(v.z, 1e4f);
  EXPECT_EQ(v.u, 50.75f);
  EXPECT_EQ(v.v, -0.125f);
  EXPECT_EQ(v.g, 127);
  EXPECT_EQ(v.b, 254);
}

// Scenery's vertices: uv in the unit square as 16-bit fractions, within a thousandth of a texel of
// a 4096-pixel picture; the rest as in PackedVertex. Uv outside the square do not fit.
TEST(CompactVertex, UvInTheUnitSquareKeepTheirPlaceAndTheRestIsPackedAlike) {
  for (float t : {0.0f, 1.0f, 0.5f, 0.5f / 512.0f, 1.0f - 0.5f / 512.0f, 0.3337f}) {
    EXPECT_NEAR(static_cast<float>(CompactVertex::UvFraction(t)) / 65535.0f, t, 0.5f / 65535.0f + 1e-7f) << t;
    EXPECT_TRUE(CompactVertex::Fits({t, 1.0f - t}));
  }
  EXPECT_EQ(CompactVertex::UvFraction(1.0f), 65535);
  for (Vector2 outside : {Vector2(1.01f, 0.5f), Vector2(0.5f, -0.001f), Vector2(50.75f, 0)})
    EXPECT_FALSE(CompactVertex::Fits(outside));
  // Not a number must be refused too, though it is neither below 0 nor above 1.
  EXPECT_FALSE(CompactVertex::Fits({std::numeric_limits<float>::quiet_NaN(), 0}));

  const Vector3 n(-0.2f, 0.5f, 0.7f);
  const Color c(0.25f, 1, 2, 1);
  const CompactVertex v = CompactVertex::Pack({1.25f, -3.5f, 1e4f}, n, {0.25f, 0.75f}, c);
  const PackedVertex w = PackedVertex::Pack({1.25f, -3.5f, 1e4f}, n, {0.25f, 0.75f}, c);
  EXPECT_EQ(v.x, w.x);
  EXPECT_EQ(v.z, w.z);
  EXPECT_EQ(v.normal, w.normal);
  // 0.25 x 65535 = 16383.75 rounds up to 16384; 0.75 x 65535 = 49151.25 rounds down to 49151.
  EXPECT_EQ(v.u, 16384);
  EXPECT_EQ(v.v, 49151);
  EXPECT_EQ(v.g, w.g);
  EXPECT_EQ(v.b, w.b);
}

}  // namespace
}  // namespace engine
