/*
 * Cuts a range of a triangle index list into pieces, each with a bounding box. Without regrouping
 * the pieces are consecutive runs and the indices stay untouched; with it, the triangles are
 * copied out, grouped by place through recursive halving, and written back over the same range.
 * The recursion records just the size of each group, left to right, so the last pass finds the
 * boundaries by adding the sizes up.
 */
#include "engine/render/MeshClusters.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

struct Triangle {
  uint32_t a, b, c;
  Vector3 centre;
};

// The corners start inverted so that the first vertex sets both. The count must be above zero,
// which holds for each run and leaf below.
Bounds BoxOf(const std::vector<Vector3>& vertices, const uint32_t* indices, uint32_t count) {
  Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (uint32_t k = 0; k < count; ++k) {
    lo = glm::min(lo, vertices[indices[k]]);
    hi = glm::max(hi, vertices[indices[k]]);
  }
  return Bounds::FromMinMax(lo, hi);
}

// Splits [begin, end) in halves by place until each part is small enough; the parts' sizes go to
// leaves in order.
void Regroup(std::vector<Triangle>::iterator begin, std::vector<Triangle>::iterator end, uint32_t maxTriangles,
             std::vector<uint32_t>& leaves) {
  const auto n = static_cast<uint32_t>(end - begin);
  if (n <= maxTriangles) {
    leaves.push_back(n);
    return;
  }
  Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (auto t = begin; t != end; ++t) {
    lo = glm::min(lo, t->centre);
    hi = glm::max(hi, t->centre);
  }
  const Vector3 size = hi - lo;
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  std::vector<float> keys;
  keys.reserve(n);
  for (auto t = begin; t != end; ++t) keys.push_back(t->centre[axis]);
  std::nth_element(keys.begin(), keys.begin() + n / 2, keys.end());
  const float middle = keys[n / 2];
  // Strictly below the middle goes left: centres 1, 2, 2, 9 have middle 2 and split into one and
  // three. The stable partition keeps the order within each half.
  auto split = std::stable_partition(begin, end, [&](const Triangle& t) { return t.centre[axis] < middle; });
  // All on one side of the middle (many centres at one place): cut by count instead.
  if (split == begin || split == end) split = begin + n / 2;
  Regroup(begin, split, maxTriangles, leaves);
  Regroup(split, end, maxTriangles, leaves);
}

}  // namespace

std::vector<MeshClusters::Cluster> MeshClusters::Cut(const std::vector<Vector3>& vertices,
                                                     std::vector<uint32_t>& indices, uint32_t first, uint32_t count,
                                                     uint32_t maxTriangles, bool regroup) {
  std::vector<Cluster> clusters;
  // Counted in indices: 512 triangles make 1536. The minimum of one triangle keeps the loop step
  // above zero and lets Regroup end.
  const uint32_t run = std::max(maxTriangles, 1u) * 3;
  if (count <= run) return clusters;
  if (!regroup) {
    for (uint32_t start = first; start < first + count; start += run) {
      const uint32_t n = std::min(run, first + count - start);
      clusters.push_back({start, n, BoxOf(vertices, &indices[start], n)});
    }
    return clusters;
  }
  std::vector<Triangle> triangles;
  triangles.reserve(count / 3);
  for (uint32_t k = first; k + 2 < first + count; k += 3) {
    const uint32_t a = indices[k], b = indices[k + 1], c = indices[k + 2];
    triangles.push_back({a, b, c, (vertices[a] + vertices[b] + vertices[c]) / 3.0f});
  }
  std::vector<uint32_t> leaves;
  Regroup(triangles.begin(), triangles.end(), std::max(maxTriangles, 1u), leaves);
  // The triangles hold copies of their indices, so the range can be overwritten in place.
  uint32_t k = first;
  for (const Triangle& t : triangles) {
    indices[k++] = t.a;
    indices[k++] = t.b;
    indices[k++] = t.c;
  }
  uint32_t start = first;
  for (uint32_t leaf : leaves) {
    clusters.push_back({start, leaf * 3, BoxOf(vertices, &indices[start], leaf * 3)});
    start += leaf * 3;
  }
  return clusters;
}

}  // namespace engine
