#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/gles3/PackedVertex.h"

namespace engine {
namespace {

TEST(PackedVertex, ColoursKeepZeroOneAndTwiceExactlyAndClampTheRest) {
  struct Case {
    float in, out;
  };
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
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], want[k], 1.0f / 511.0f) << "axis " << k;
  }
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

}  // namespace
}  // namespace engine
