/*
 * Holds triangle data that is either edited by hand or built by a maker when first read. Readers
 * go through Made, which calls Make while held_ is false; Make takes the result of MakeAhead if
 * there is one and else runs the maker. ReleaseData lets the vectors go but keeps a summary, from
 * which counts and bounds are answered. Edits call EditByHand first, which fills in the data and
 * drops the maker for good. Edits raise version_, while making and releasing leave it alone, since
 * the contents are the same.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/render/GpuReleaseQueue.h"

namespace engine {
namespace {
uint64_t NextMeshId() {
  // Atomic because makers create meshes on other threads. Counting starts at 1, so 0 is not handed
  // out.
  static std::atomic<uint64_t> next{1};
  return next++;
}
// More sub-meshes than any model needs; keeps a bad count from allocating without end.
constexpr int kMaxSubMeshes = 256;
// triangles() returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<int> kNoTriangles;
}  // namespace

Mesh::Mesh(std::string name_) : name(std::move(name_)), id_(NextMeshId()) {}

Mesh::~Mesh() { GpuReleaseQueue::PushMesh(id_); }

Mesh::Mesh(const Mesh& other) : id_(NextMeshId()) { CopyDataOf(other); }

Mesh& Mesh::operator=(const Mesh& other) {
  // Without this, assigning a mesh to itself would strip its maker in CopyDataOf.
  if (this == &other) return *this;
  CopyDataOf(other);
  // The id stays, so the higher version is what tells a renderer that the contents changed.
  ++version_;
  return *this;
}

void Mesh::CopyDataOf(const Mesh& other) {
  // A copy is a mesh of its own, held and edited by hand, even of one made when read.
  other.Made();
  maker_ = nullptr;
  ahead_ = {};
  held_ = true;
  name = other.name;
  vertices_ = other.vertices_;
  normals_ = other.normals_;
  uv_ = other.uv_;
  colors_ = other.colors_;
  submeshes_ = other.submeshes_;
  clusters_ = other.clusters_;
  clusterTriangles_ = other.clusterTriangles_;
}

void Mesh::setVertices(std::vector<Vector3> v) {
  EditByHand();
  vertices_ = std::move(v);
  ++version_;
}
void Mesh::setNormals(std::vector<Vector3> n) {
  EditByHand();
  normals_ = std::move(n);
  ++version_;
}
void Mesh::setUv(std::vector<Vector2> uv) {
  EditByHand();
  uv_ = std::move(uv);
  ++version_;
}
void Mesh::setColors(std::vector<Color> c) {
  EditByHand();
  colors_ = std::move(c);
  ++version_;
}

const std::vector<int>& Mesh::triangles(int submesh) const {
  Made();
  if (submesh < 0 || submesh >= subMeshCount()) return kNoTriangles;
  return submeshes_[static_cast<size_t>(submesh)];
}

void Mesh::setTriangles(std::vector<int> indices, int submesh) {
  // The range check comes before EditByHand, so a refused call leaves the mesh and its maker as
  // they were.
  if (submesh < 0 || submesh >= kMaxSubMeshes) {
    Debug::LogError("Mesh '" + name + "': sub-mesh " + std::to_string(submesh) + " out of range, ignored");
    return;
  }
  if (indices.size() % 3 != 0) {
    Debug::LogWarning("Mesh '" + name + "': " + std::to_string(indices.size()) +
                      " indices is not whole triangles, the rest is dropped");
    // For example, 7 indices are cut to 6, which is two triangles.
    indices.resize(indices.size() - indices.size() % 3);
  }
  EditByHand();
  // Setting sub-mesh 3 on a mesh with one sub-mesh grows it to four, with 1 and 2 left empty.
  if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(indices);
  ++version_;
}

void Mesh::setSubMeshCount(int count) {
  EditByHand();
  submeshes_.resize(static_cast<size_t>(std::clamp(count, 1, kMaxSubMeshes)));
  ++version_;
}

int Mesh::vertexCount() const {
  if (!held_) {
    Measure();
    return kept_.vertexCount;
  }
  return static_cast<int>(vertices_.size());
}

int Mesh::subMeshCount() const {
  if (!held_) {
    Measure();
    return static_cast<int>(kept_.indexCounts.size());
  }
  return static_cast<int>(submeshes_.size());
}

int Mesh::triangleCount(int submesh) const {
  // subMeshCount() also measures a mesh that does not hold its data, so kept_ is filled before the
  // next line reads it.
  if (submesh < 0 || submesh >= subMeshCount()) return 0;
  if (!held_) return kept_.indexCounts[static_cast<size_t>(submesh)] / 3;
  return static_cast<int>(submeshes_[static_cast<size_t>(submesh)].size() / 3);
}

int Mesh::indexCount() const {
  if (!held_) {
    Measure();
    size_t n = 0;
    for (int count : kept_.indexCounts) n += static_cast<size_t>(count);
    return static_cast<int>(n);
  }
  size_t n = 0;
  for (const auto& s : submeshes_) n += s.size();
  return static_cast<int>(n);
}

void Mesh::Clear() {
  EditByHand();
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  submeshes_.assign(1, {});
  ++version_;
}

void Mesh::RecalculateNormals() {
  EditByHand();
  std::vector<Vector3> sum(vertices_.size(), Vector3(0));
  const int count = vertexCount();
  for (const auto& tris : submeshes_)
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
      if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
      // Unnormalised: larger triangles weigh more.
      const Vector3 n = glm::cross(vertices_[static_cast<size_t>(b)] - vertices_[static_cast<size_t>(a)],
                                   vertices_[static_cast<size_t>(c)] - vertices_[static_cast<size_t>(a)]);
      sum[static_cast<size_t>(a)] += n;
      sum[static_cast<size_t>(b)] += n;
      sum[static_cast<size_t>(c)] += n;
    }
  for (Vector3& n : sum) {
    const float len = glm::length(n);
    // A vertex in no valid triangle, or one whose normals cancel out, has length 0 and points up
    // instead of dividing by zero.
    n = len > 0 ? n / len : Vector3(0, 1, 0);
  }
  normals_ = std::move(sum);
  ++version_;
}

Bounds Mesh::bounds() const {
  if (!held_) {
    Measure();
    return kept_.bounds;
  }
  // The box is computed once per version; boundsVersion_ starts at 0 and version_ at 1, so the
  // first call always computes it.
  if (boundsVersion_ == version_) return bounds_;
  boundsVersion_ = version_;
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return bounds_;
  }
  Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const Vector3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  return bounds_;
}

std::shared_ptr<Mesh> Mesh::MadeWhenRead(std::string name, Maker make) {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->maker_ = std::move(make);
  // With an empty maker the mesh counts as holding its data and behaves as an ordinary empty one.
  mesh->held_ = !mesh->maker_;
  return mesh;
}

void Mesh::Make() const {
  // Made when read is logically const: the same data every time. Such meshes are only ever made
  // by MadeWhenRead, never as const objects, so writing through this is sound.
  Mesh& self = const_cast<Mesh&>(*this);
  // Set before the maker runs, so that a maker that returns null leaves an empty mesh and is not
  // called again on each read.
  self.held_ = true;
  std::shared_ptr<Mesh> made;
  // The exchange leaves ahead_ invalid, so the result is taken once; get() waits if the thread is
  // still working.
  if (ahead_.valid())
    made = std::exchange(self.ahead_, {}).get();
  else if (maker_)
    made = maker_();
  if (!made) {
    Debug::LogError("Mesh '" + name + "': its maker made nothing; it stays empty");
    return;
  }
  // The maker may hand back a mesh that is itself made when read, whose vectors are empty until
  // this call.
  made->Made();
  self.vertices_ = std::move(made->vertices_);
  self.normals_ = std::move(made->normals_);
  self.uv_ = std::move(made->uv_);
  self.colors_ = std::move(made->colors_);
  self.submeshes_ = std::move(made->submeshes_);
  self.clusters_ = std::move(made->clusters_);
  self.clusterTriangles_ = made->clusterTriangles_;
}

void Mesh::MakeAhead() const {
  if (held_ || !maker_ || ahead_.valid() || !GpuReleaseQueue::HasCollector()) return;
  // The makers are pure functions of their piece: nothing they touch is shared.
  ahead_ = std::async(std::launch::async, maker_).share();
}

bool Mesh::IsMadeAhead() const {
  // A wait of zero seconds only asks for the state and does not block.
  return ahead_.valid() && ahead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Mesh::ReleaseEverywhere() const {
  if (!maker_) return;
  GpuReleaseQueue::PushMesh(id_);
  ReleaseData();
  // Data made ahead and never read goes too (waiting for its thread, if still at work).
  ahead_ = {};
}

bool Mesh::ReleaseData() const {
  if (!maker_ || !held_) return static_cast<bool>(maker_);
  // Must run while held_ is still true: the counts come from the live vectors, and bounds() would
  // otherwise answer from the old summary.
  KeepSummary();
  Mesh& self = const_cast<Mesh&>(*this);
  // Moved-from temporaries, not clear(): the memory itself must go.
  self.vertices_ = std::vector<Vector3>();
  self.normals_ = std::vector<Vector3>();
  self.uv_ = std::vector<Vector2>();
  self.colors_ = std::vector<Color>();
  self.submeshes_ = std::vector<std::vector<int>>(1);
  self.clusters_ = {};
  self.held_ = false;
  return true;
}

void Mesh::KeepSummary() const {
  kept_.vertexCount = static_cast<int>(vertices_.size());
  kept_.indexCounts.clear();
  for (const auto& s : submeshes_) kept_.indexCounts.push_back(static_cast<int>(s.size()));
  kept_.bounds = bounds();
  kept_.known = true;
}

void Mesh::Measure() const {
  // Once known, the summary stays good after the data is gone, because a maker builds the same
  // mesh each time.
  if (kept_.known) return;
  Make();
  ReleaseData();
}

void Mesh::EditByHand() {
  // The data has to be made before the maker is dropped, or an edit to one list would lose all the
  // others.
  Made();
  maker_ = nullptr;
  clusters_.clear();
  clusterTriangles_ = 0;
}

void Mesh::GroupInClusters(uint32_t maxTriangles) {
  EditByHand();
  const size_t n = vertices_.size();
  std::vector<std::vector<MeshClusters::Cluster>> grouped;
  for (std::vector<int>& tris : submeshes_) {
    // Only whole, valid triangles can be grouped; a mesh with others is drawn as it is.
    if (std::any_of(tris.begin(), tris.end(), [n](int i) { return i < 0 || static_cast<size_t>(i) >= n; })) return;
    std::vector<uint32_t> indices(tris.begin(), tris.end());
    grouped.push_back(
        MeshClusters::Cut(vertices_, indices, 0, static_cast<uint32_t>(indices.size()), maxTriangles, true));
    // The reordered indices go back into the sub-mesh, because the clusters refer to ranges in
    // that order.
    std::copy(indices.begin(), indices.end(), tris.begin());
  }
  clusters_ = std::move(grouped);
  clusterTriangles_ = maxTriangles;
  ++version_;
}

const std::vector<MeshClusters::Cluster>* Mesh::clusters(int submesh, uint32_t maxTriangles) const {
  Made();
  // The cluster size must match exactly: a mesh grouped with 128 gives null when asked for 64. An
  // ungrouped mesh has an empty clusters_, so it gives null for 0 as well.
  if (clusterTriangles_ != maxTriangles || submesh < 0 || static_cast<size_t>(submesh) >= clusters_.size())
    return nullptr;
  return &clusters_[static_cast<size_t>(submesh)];
}

}  // namespace engine
