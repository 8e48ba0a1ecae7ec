#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

// Cuts a large triangle list into clusters, each with the box round its vertices, so a renderer
// can skip the ones out of view: the colony is one mesh per district, mostly out of sight.
class MeshClusters {
 public:
  // The size the GL renderer cuts large meshes into.
  static constexpr uint32_t kRendererTriangles = 512;

  struct Cluster {
    uint32_t first = 0, count = 0;  // indices, not triangles
    Bounds bounds;
  };

  // Clusters of at most maxTriangles over indices[first, first + count), which must be whole
  // triangles indexing vertices. With regroup the triangles are reordered by place (a split on
  // the longer side at the middle triangle, again and again; each half keeps its order), for
  // meshes whose drawing order does not matter. Without it the clusters are runs in the given
  // order, as blending needs. None when the range fits in one cluster.
  static std::vector<Cluster> Cut(const std::vector<Vector3>& vertices, std::vector<uint32_t>& indices, uint32_t first,
                                  uint32_t count, uint32_t maxTriangles, bool regroup);
};

}  // namespace engine
