#include "engine/render/MeshClusters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/Mesh.h"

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

// A mesh grouped when made holds what the renderer would cut of it in the frame of its upload:
// the same triangle order and clusters; small sub-meshes none, edits forget them, and a renderer
// cutting another size gets none.
TEST(MeshClustersTest, AMeshGroupedWhenMadeHoldsTheRenderersClusters) {
  QuadRow row(64);
  std::vector<uint32_t> cut = row.indices;
  const auto expected = MeshClusters::Cut(row.vertices, cut, 0, static_cast<uint32_t>(cut.size()), 16, true);
  Mesh mesh("row");
  mesh.setVertices(row.vertices);
  mesh.setTriangles(std::vector<int>(row.indices.begin(), row.indices.end()), 0);
  mesh.setTriangles({0, 1, 2}, 1);
  const uint64_t version = mesh.version();
  mesh.GroupInClusters(16);
  EXPECT_GT(mesh.version(), version);
  EXPECT_EQ(mesh.triangles(0), std::vector<int>(cut.begin(), cut.end()));
  const std::vector<MeshClusters::Cluster>* clusters = mesh.clusters(0, 16);
  ASSERT_NE(clusters, nullptr);
  ASSERT_EQ(clusters->size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ((*clusters)[k].first, expected[k].first);
    EXPECT_EQ((*clusters)[k].count, expected[k].count);
    EXPECT_EQ((*clusters)[k].bounds.center, expected[k].bounds.center);
  }
  ASSERT_NE(mesh.clusters(1, 16), nullptr);
  EXPECT_TRUE(mesh.clusters(1, 16)->empty());
  EXPECT_EQ(mesh.clusters(0, 512), nullptr);
  EXPECT_EQ(mesh.clusters(2, 16), nullptr);

  Mesh copy(mesh);
  ASSERT_NE(copy.clusters(0, 16), nullptr);
  mesh.setColors(std::vector<Color>(row.vertices.size(), Color::White()));
  EXPECT_EQ(mesh.clusters(0, 16), nullptr);
}

}  // namespace
}  // namespace engine
