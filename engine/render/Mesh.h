#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"  // one box type for the whole engine
#include "engine/core/Math.h"
#include "engine/render/MeshClusters.h"

namespace engine {

// Triangles with per-vertex positions and optional normals, texture coordinates (origin at the
// picture's bottom-left) and colours. Any change bumps version(), so the renderer uploads the mesh
// again only when it changed. Sub-meshes share the vertices; a renderer's material i draws sub-mesh i.
// Lists that do not match the vertex count are ignored when drawn (missing normals point up,
// missing uv are 0, missing colours white); triangles with an index out of range are not drawn.
class Mesh {
 public:
  explicit Mesh(std::string name = {});
  ~Mesh();
  // A copy is a new mesh: its own id, not uploaded.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::string name;

  // A mesh whose data 'make' builds the first time anything reads it, and which may let that data
  // go again once the renderer holds its own copy (ReleaseData). Scenery is made this way: a
  // headless run never draws it, so never builds it, and a window keeps it only on the GPU. The
  // maker must build the same mesh every time; the version stays, so nothing is uploaded again.
  using Maker = std::function<std::shared_ptr<Mesh>()>;
  static std::shared_ptr<Mesh> MadeWhenRead(std::string name, Maker make);
  // Lets the data of a mesh made when read go (its bounds and counts stay known); the next read
  // makes it again. False, and nothing let go, for a mesh built by hand.
  bool ReleaseData() const;
  // Starts making the data of a mesh made when read on a thread of its own, so that the frame
  // that first reads it (the renderer's upload) finds it made. Nothing without a GL renderer (a
  // headless run never builds scenery), for a mesh holding its data or one already being made.
  void MakeAhead() const;
  // A mesh made ahead whose data is ready: reading it now costs next to nothing.
  bool IsMadeAhead() const;
  bool IsBeingMadeAhead() const { return ahead_.valid(); }
  // Takes in the data made ahead, waiting for its thread if need be; nothing for a mesh that is
  // not being made ahead.
  void TakeMadeAhead() const {
    if (ahead_.valid()) Made();
  }
  // Lets a mesh made when read go everywhere: the renderer's GPU copy (through GpuReleaseQueue)
  // and its data. Drawn again, it is made and uploaded again. Nothing for a mesh built by hand.
  void ReleaseEverywhere() const;
  bool IsMadeWhenRead() const { return static_cast<bool>(maker_); }
  // False while a mesh made when read has not been made or has let its data go.
  bool HoldsData() const { return held_; }

  const std::vector<Vector3>& vertices() const {
    Made();
    return vertices_;
  }
  void setVertices(std::vector<Vector3> v);
  const std::vector<Vector3>& normals() const {
    Made();
    return normals_;
  }
  void setNormals(std::vector<Vector3> n);
  const std::vector<Vector2>& uv() const {
    Made();
    return uv_;
  }
  void setUv(std::vector<Vector2> uv);
  const std::vector<Color>& colors() const {
    Made();
    return colors_;
  }
  void setColors(std::vector<Color> c);
  // Three indices per triangle. A sub-mesh past the count grows the count.
  const std::vector<int>& triangles(int submesh = 0) const;
  // The triangles of one sub-mesh (0 out of range); counts and bounds of a mesh made when read are
  // known without holding its data.
  int triangleCount(int submesh = 0) const;
  void setTriangles(std::vector<int> indices, int submesh = 0);
  int subMeshCount() const;
  void setSubMeshCount(int count);
  int vertexCount() const;
  // All triangles' indices, sub-meshes in order.
  int indexCount() const;
  void Clear();

  // Per-vertex normals from the triangles around each vertex (area-weighted).
  void RecalculateNormals();
  // The box around the vertices (kept up to date on its own; kept for callers used to asking).
  void RecalculateBounds() {}
  Bounds bounds() const;

  // Orders each sub-mesh's triangles by place into clusters of at most maxTriangles
  // (MeshClusters::Cut, regrouped) and keeps the clusters, so that a renderer cutting large
  // meshes the same way need not do it in the frame that uploads this one; a maker that does it
  // does it on the thread that makes its mesh ahead. For meshes drawn in any order only (opaque).
  // Any later edit forgets the clusters.
  void GroupInClusters(uint32_t maxTriangles);
  // The clusters of a sub-mesh grouped with maxTriangles (their index ranges within the
  // sub-mesh); null if it was not grouped so, or is small enough to need none.
  const std::vector<MeshClusters::Cluster>* clusters(int submesh, uint32_t maxTriangles) const;

  // Marks the mesh changed after editing data in place through a builder.
  void MarkDirty() { ++version_; }
  uint64_t version() const { return version_; }
  // Unique for the process: the renderer's upload cache key.
  uint64_t id() const { return id_; }

 private:
  // Builds the data of a mesh made when read that does not hold it; nothing for other meshes.
  void Made() const {
    if (!held_) Make();
  }
  void Make() const;
  // A mesh made when read that does not hold its data learns its counts and bounds: made, measured
  // and let go again, so asking for them never keeps the data.
  void Measure() const;
  void KeepSummary() const;
  // A mesh edited by hand can no longer be made again: its maker goes, its data is made first.
  void EditByHand();
  void CopyDataOf(const Mesh& other);

  std::vector<Vector3> vertices_, normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> submeshes_{1};
  std::vector<std::vector<MeshClusters::Cluster>> clusters_;  // per sub-mesh, when grouped
  uint32_t clusterTriangles_ = 0;                             // 0: not grouped
  uint64_t version_ = 1;
  uint64_t id_;
  mutable Bounds bounds_;
  mutable uint64_t boundsVersion_ = 0;
  Maker maker_;
  // The data being made on a thread (MakeAhead), taken by the next Make.
  mutable std::shared_future<std::shared_ptr<Mesh>> ahead_;
  bool held_ = true;
  // What a mesh made when read knows of itself while it does not hold its data.
  struct Summary {
    bool known = false;
    int vertexCount = 0;
    std::vector<int> indexCounts;  // per sub-mesh
    Bounds bounds;
  };
  mutable Summary kept_;
};

}  // namespace engine
