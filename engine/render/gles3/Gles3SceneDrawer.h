#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshClusters.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gles3/PackedVertex.h"

namespace engine {

struct CameraPass;
struct DrawItem;
class Material;
class Mesh;
class Texture;

// The 3D half of the GL ES 3.0 renderer: draws camera passes (sky, then the items in the order
// given) into the bound framebuffer. Meshes are uploaded once per version; runs of small meshes
// sharing a material are merged on the CPU into one draw call. Needs the renderer's GL context.
class Gles3SceneDrawer {
 public:
  // Uploads a texture if needed and returns its GL name (null: white).
  using TextureBinder = std::function<uint32_t(const Texture*)>;

  Gles3SceneDrawer() = default;
  ~Gles3SceneDrawer();
  Gles3SceneDrawer(const Gles3SceneDrawer&) = delete;
  Gles3SceneDrawer& operator=(const Gles3SceneDrawer&) = delete;

  bool Init();
  // Frees the buffers of meshes that died (see GpuReleaseQueue).
  void ReleaseDeadMeshes();
  // Draws one pass into the bound framebuffer of the given size, then leaves the GL state as the
  // GUI pass expects it (no depth test, no culling, no scissor, full viewport, no sampler).
  // The pass's viewport is in game pixels; the frame has pixelScale frame pixels to one of them.
  void Draw(const CameraPass& pass, int frameWidth, int frameHeight, float pixelScale, const TextureBinder& bind,
            RenderStats& stats);

  // Meshes with at most this many vertices are merged with their neighbours.
  static constexpr int kBatchVertexLimit = 300;
  // Sub-meshes with more triangles than this are cut into clusters of at most this many (see
  // MeshClusters), and only the clusters in view are drawn.
  static constexpr uint32_t kClusterTriangles = 512;

 private:
  struct IndexRange {
    uint32_t first = 0, count = 0;  // in the index buffer
  };
  struct GpuMesh {
    uint32_t vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    bool valid = false;
    std::vector<IndexRange> ranges;                            // per sub-mesh
    std::vector<std::vector<MeshClusters::Cluster>> clusters;  // per sub-mesh, in its own space; none if small
    bool keptOrder = false;  // triangles in the mesh's order (for blending), not regrouped by place
  };
  struct Op;
  // Uploads the mesh if new or changed; keepOrder when a blending material draws it.
  const GpuMesh* Prepare(const Mesh& mesh, bool keepOrder, RenderStats& stats);
  void DrawSky(const CameraPass& pass, const TextureBinder& bind, RenderStats& stats);
  void ApplyMaterial(const Material& m, const TextureBinder& bind);
  bool AppendToBatch(const DrawItem& item);
  // Draws the runs of a large sub-mesh that the view touches; the whole range for a small one.
  void DrawInView(const GpuMesh& gpu, size_t submesh, const glm::mat4& clip, RenderStats& stats);
  void WarnOnce(const std::string& key, const std::string& text);

  uint32_t meshProgram_ = 0, skyProgram_ = 0;
  uint32_t samplerLinear_ = 0, samplerNearest_ = 0;
  uint32_t streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0, skyVao_ = 0;
  size_t streamVboCapacity_ = 0, streamIboCapacity_ = 0;
  struct {
    int model, viewProj, normalMatrix, texST, color, lit, lightDir, lightColor, ambient, mode, texture;
  } u_{};
  struct {
    int mode, texture, texRect, tint, top, bottom;
  } sky_{};
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::vector<PackedVertex> batchVertices_;
  std::vector<uint32_t> batchIndices_;
  std::set<std::string> warned_;
};

}  // namespace engine
