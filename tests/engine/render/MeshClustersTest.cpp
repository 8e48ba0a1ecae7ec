#include "engine/render/MeshClusters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

// A row of separate unit quads along X, laid down out of order (0, 10, 1, 11, ...), as a mesh
// builder that goes round a cylinder might.
struct QuadRow {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;
  explicit QuadRow(int quads) {
    for (int k = 0; k < quads; ++k) {
      const int q = (k % 2 == 0) ? k / 2 : quads / 2 + k / 2;
      const float x = static_cast<float>(q) * 2;
      const uint32_t base = static_cast<uint32_t>(vertices.size());
      vertices.insert(vertices.end(), {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 0, 1}, {x, 0, 1}});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
};

std::vector<std::array<uint32_t, 3>> SortedTriangles(const std::vector<uint32_t>& indices) {
  std::vector<std::array<uint32_t, 3>> t;
  for (size_t k = 0; k + 2 < indices.size(); k += 3) t.push_back({indices[k], indices[k + 1], indices[k + 2]});
  std::sort(t.begin(), t.end());
  return t;
}

TEST(MeshClustersTest, RegroupedClustersCoverEveryTriangleOnceInSmallBoxes) {
  QuadRow row(64);  // 128 triangles, 126 units long
  const std::vector<uint32_t> before = row.indices;
  const auto clusters = MeshClusters::Cut(row.vertices, row.indices, 0, static_cast<uint32_t>(row.indices.size()), 16,
                                          /*regroup=*/true);
  ASSERT_GE(clusters.size(), 8u);
  uint32_t next = 0;
  for (const auto& c : clusters) {
    EXPECT_EQ(c.first, next);  // contiguous, in order, whole triangles
    EXPECT_EQ(c.count % 3, 0u);
    EXPECT_LE(c.count, 16u * 3);
    // Neighbouring quads only: eight quads of two units span at most 16 units.
    EXPECT_LE(c.bounds.size().x, 16.0f);
    for (uint32_t k = c.first; k < c.first + c.count; ++k) {
      const Vector3 p = row.vertices[row.indices[k]];
      EXPECT_TRUE(p.x >= c.bounds.min().x - 1e-4f && p.x <= c.bounds.max().x + 1e-4f);
    }
    next += c.count;
  }
  EXPECT_EQ(next, row.indices.size());
  EXPECT_EQ(SortedTriangles(row.indices), SortedTriangles(before));  // the same triangles, windings kept
}

TEST(MeshClustersTest, InOrderClustersKeepTheIndicesAndSmallRangesGetNone) {
  QuadRow row(64);
  const std::vector<uint32_t> before = row.indices;
  const auto clusters = MeshClusters::Cut(row.vertices, row.indices, 0, static_cast<uint32_t>(row.indices.size()), 16,
                                          /*regroup=*/false);
  EXPECT_EQ(row.indices, before);
  ASSERT_EQ(clusters.size(), 8u);
  EXPECT_EQ(clusters[1].first, 48u);
  // Out-of-order quads make wide runs: the box holds quads from both ends of the row.
  EXPECT_GT(clusters[0].bounds.size().x, 60.0f);

  QuadRow small(8);
  EXPECT_TRUE(MeshClusters::Cut(small.vertices, small.indices, 0, 48, 16, true).empty());
}

TEST(MeshClustersTest, TrianglesAllAtOnePlaceAreStillCutBySize) {
  std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  std::vector<uint32_t> indices;
  for (int k = 0; k < 100; ++k) indices.insert(indices.end(), {0u, 1u, 2u});
  const auto clusters = MeshClusters::Cut(vertices, indices, 0, 300, 10, true);
  EXPECT_GE(clusters.size(), 10u);
  for (const auto& c : clusters) EXPECT_LE(c.count, 30u);
}

}  // namespace
}  // namespace engine
