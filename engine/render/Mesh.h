#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"  // one box type for the whole engine
#include "engine/core/Math.h"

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

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void setVertices(std::vector<Vector3> v);
  const std::vector<Vector3>& normals() const { return normals_; }
  void setNormals(std::vector<Vector3> n);
  const std::vector<Vector2>& uv() const { return uv_; }
  void setUv(std::vector<Vector2> uv);
  const std::vector<Color>& colors() const { return colors_; }
  void setColors(std::vector<Color> c);
  // Three indices per triangle. A sub-mesh past the count grows the count.
  const std::vector<int>& triangles(int submesh = 0) const;
  void setTriangles(std::vector<int> indices, int submesh = 0);
  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void setSubMeshCount(int count);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  // All triangles' indices, sub-meshes in order.
  int indexCount() const;
  void Clear();

  // Per-vertex normals from the triangles around each vertex (area-weighted).
  void RecalculateNormals();
  // The box around the vertices (kept up to date on its own; kept for callers used to asking).
  void RecalculateBounds() {}
  Bounds bounds() const;

  // Marks the mesh changed after editing data in place through a builder.
  void MarkDirty() { ++version_; }
  uint64_t version() const { return version_; }
  // Unique for the process: the renderer's upload cache key.
  uint64_t id() const { return id_; }

 private:
  std::vector<Vector3> vertices_, normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> submeshes_{1};
  uint64_t version_ = 1;
  uint64_t id_;
  mutable Bounds bounds_;
  mutable uint64_t boundsVersion_ = 0;
};

}  // namespace engine
