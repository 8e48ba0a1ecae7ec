/*
 * Draws one camera's view of the scene. Draw clears the viewport, plans the item list into
 * operations, bakes small meshes into a shared stream buffer, then runs the operations, with the
 * sky slotted in before the first one that doesn't write depth. Large meshes live in GPU buffers
 * of their own that Prepare fills on first use or after a change, and DrawInView leaves out their
 * clusters outside the view. Textures come through a callback from the renderer, so uploads happen
 * while materials are applied. ReleaseDeadMeshes frees the buffers of meshes that are gone.
 */
#include "engine/render/gles3/Gles3SceneDrawer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Frustum.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshClusters.h"
#include "engine/render/Texture.h"
#include "engine/render/gles3/CompactVertex.h"
#include "engine/render/gles3/Gles3Shader.h"
#include "engine/render/gles3/PackedVertex.h"

namespace engine {
namespace {

// Lighting is worked out per vertex. A colour byte of 127 arrives as 127 / 255 and is scaled back
// to 1, so bytes above it brighten. Batched meshes come in world space already and use identity
// matrices here.
const char* kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uTexST;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0));
  vec2 uv = aUv * uTexST.xy + uTexST.zw;
  // Mesh uv start at the picture's bottom-left; the texture's first row is its top.
  vUv = vec2(uv.x, 1.0 - uv.y);
  // Vertex colours arrive as bytes over 0..2 (see PackedVertex).
  vec4 c = uColor * (aColor * (255.0 / 127.0));
  if (uLit == 1) {
    vec3 n = uNormalMatrix * aNormal.xyz;
    float len = length(n);
    n = len > 0.0 ? n / len : vec3(0.0, 1.0, 0.0);
    c.rgb *= uAmbient + uLightColor * max(dot(n, uLightDir), 0.0);
  }
  vColor = c;
}
)";

// Additive colour is multiplied by alpha here because its blend function is GL_ONE, GL_ONE; mode 1
// leaves that to GL_SRC_ALPHA in the blend.
const char* kMeshFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform int uMode;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  if (uMode == 0) c.a = 1.0;           // opaque: the frame stays opaque whatever the tint's alpha
  else if (uMode == 2) c.rgb *= c.a;   // additive: alpha fades the glow
  fragColor = c;
}
)";

const char* kSkyVertexShader = R"(#version 300 es
out vec2 vPos;
void main() {
  // One triangle covering the viewport: (0,0), (2,0), (0,2).
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vPos = p;
  // On the far plane: drawn after the opaque meshes, it only fills what they left.
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* kSkyFragmentShader = R"(#version 300 es
precision highp float;
uniform int uMode;
uniform sampler2D uTexture;
uniform vec4 uTexRect;
uniform vec4 uTint;
uniform vec4 uTop;
uniform vec4 uBottom;
in vec2 vPos;
out vec4 fragColor;
void main() {
  if (uMode == 1) {
    vec2 uv = uTexRect.xy + vPos * uTexRect.zw;
    fragColor = vec4((texture(uTexture, vec2(uv.x, 1.0 - uv.y)) * uTint).rgb, 1.0);
  } else {
    fragColor = vec4(mix(uBottom, uTop, clamp(vPos.y, 0.0, 1.0)).rgb, 1.0);
  }
}
)";

constexpr Color kSkyTop{0.05f, 0.07f, 0.2f, 1}, kSkyBottom{0.0f, 0.0f, 0.03f, 1};

// Sent to the mesh fragment shader as uMode, so the values must match the numbers tested there.
enum BlendMode { kOpaque = 0, kAlpha = 1, kAdd = 2 };

// Skybox falls under kOpaque as well, which is why WritesDepth checks for it separately.
BlendMode ModeOf(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::Transparent:
      return kAlpha;
    case ShaderKind::Additive:
      return kAdd;
    default:
      return kOpaque;
  }
}

// The layout of a vertex array of PackedVertex or CompactVertex (uv as 16-bit fractions).
template <class Vertex>
void SetupVertexLayout() {
  // The vertex array and vertex buffer must be bound already: the calls record that buffer in that
  // array. Compact uv arrive as unsigned shorts that GL maps from 0..65535 to 0..1, so the shader
  // reads both kinds as plain floats.
  constexpr bool kFractionUv = std::is_same_v<Vertex, CompactVertex>;
  const GLsizei stride = sizeof(Vertex);
  for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glVertexAttribPointer(2, 2, kFractionUv ? GL_UNSIGNED_SHORT : GL_FLOAT, kFractionUv ? GL_TRUE : GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
}

// Packs one vertex; lists that do not match the vertex count give defaults.
template <class Vertex>
void PushVertex(std::vector<Vertex>& out, const Mesh& m, size_t i, const glm::mat4* model,
                const glm::mat3* normalMatrix) {
  // normalMatrix is read whenever model is set, so a caller gives both or neither. Without them
  // the vertex stays in mesh space.
  const size_t n = static_cast<size_t>(m.vertexCount());
  Vector3 p = m.vertices()[i];
  Vector3 normal = m.normals().size() == n ? m.normals()[i] : Vector3(0, 1, 0);
  const Vector2 uv = m.uv().size() == n ? m.uv()[i] : Vector2(0);
  const Color c = m.colors().size() == n ? m.colors()[i] : Color::White();
  if (model) {
    p = Vector3(*model * Vector4(p, 1));
    normal = *normalMatrix * normal;
  }
  out.push_back(Vertex::Pack(p, normal, uv, c));
}

// Packs the whole mesh into the vertex buffer bound, with its layout on the vertex array bound.
template <class Vertex>
void UploadVertices(const Mesh& mesh) {
  std::vector<Vertex> vertices;
  vertices.reserve(static_cast<size_t>(mesh.vertexCount()));
  for (size_t i = 0; i < static_cast<size_t>(mesh.vertexCount()); ++i) PushVertex(vertices, mesh, i, nullptr, nullptr);
  SetupVertexLayout<Vertex>();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
}

// A mesh without uv passes too, as all_of is true for an empty list; PushVertex then gives its
// vertices a uv of 0.
bool UvFitCompactVertices(const Mesh& m) {
  return std::all_of(m.uv().begin(), m.uv().end(), [](Vector2 uv) { return CompactVertex::Fits(uv); });
}

// Decides both the depth mask and the moment the sky is drawn, so the two stay in step.
bool WritesDepth(const Material& m) { return ModeOf(m.shader) == kOpaque && m.shader != ShaderKind::Skybox; }

// Covers every submesh because they are uploaded as one index buffer. An index past the vertex
// count would make the GPU read outside the vertex data.
bool IndicesValid(const Mesh& m) {
  const int n = m.vertexCount();
  for (int s = 0; s < m.subMeshCount(); ++s)
    for (int i : m.triangles(s))
      if (i < 0 || i >= n) return false;
  return true;
}

// The inverse transpose keeps normals at right angles to their surface under uneven scale:
// stretching x by 2 halves the normal's x instead of doubling it.
glm::mat3 NormalMatrix(const glm::mat4& model) {
  const glm::mat3 m(model);
  // A squashed-flat matrix has no inverse; its normals are meaningless anyway.
  if (std::fabs(glm::determinant(m)) < 1e-12f) return m;
  return glm::transpose(glm::inverse(m));
}

}  // namespace

// One planned draw. item points into pass.items, so it lasts only as long as the Draw call; for a
// batch it is the first small item of the run and gives the material.
struct Gles3SceneDrawer::Op {
  const DrawItem* item;
  bool batched;
  uint32_t first, count;  // batched: range in the stream index buffer
};

Gles3SceneDrawer::~Gles3SceneDrawer() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  if (streamVao_) glDeleteVertexArrays(1, &streamVao_);
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
  if (streamVbo_) glDeleteBuffers(1, &streamVbo_);
  if (streamIbo_) glDeleteBuffers(1, &streamIbo_);
  if (samplerLinear_) glDeleteSamplers(1, &samplerLinear_);
  if (samplerNearest_) glDeleteSamplers(1, &samplerNearest_);
  if (meshProgram_) glDeleteProgram(meshProgram_);
  if (skyProgram_) glDeleteProgram(skyProgram_);
}

bool Gles3SceneDrawer::Init() {
  meshProgram_ = Gles3Shader::Link(kMeshVertexShader, kMeshFragmentShader, "Gles3Renderer (meshes)");
  skyProgram_ = Gles3Shader::Link(kSkyVertexShader, kSkyFragmentShader, "Gles3Renderer (sky)");
  if (!meshProgram_ || !skyProgram_) return false;
  auto at = [this](const char* name) { return glGetUniformLocation(meshProgram_, name); };
  // Filled by position, so this order must follow the order of the fields in u_; the same goes for
  // sky_ below.
  u_ = {at("uModel"),    at("uViewProj"),   at("uNormalMatrix"), at("uTexST"), at("uColor"),  at("uLit"),
        at("uLightDir"), at("uLightColor"), at("uAmbient"),      at("uMode"),  at("uTexture")};
  auto sky = [this](const char* name) { return glGetUniformLocation(skyProgram_, name); };
  sky_ = {sky("uMode"), sky("uTexture"), sky("uTexRect"), sky("uTint"), sky("uTop"), sky("uBottom")};

  // Material textures repeat (offsets scroll them); the GUI keeps the textures' own clamping.
  glGenSamplers(1, &samplerLinear_);
  glGenSamplers(1, &samplerNearest_);
  // A bound sampler overrides the texture's own filter and wrapping, so one texture can be clamped
  // in the GUI and repeat in the scene.
  for (GLuint s : {samplerLinear_, samplerNearest_}) {
    const GLint filter = s == samplerNearest_ ? GL_NEAREST : GL_LINEAR;
    // Smoothed textures read the nearest of their mip levels (the renderer makes them at upload).
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, s == samplerNearest_ ? GL_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }

  glGenVertexArrays(1, &streamVao_);
  glGenBuffers(1, &streamVbo_);
  glGenBuffers(1, &streamIbo_);
  // The vertex array remembers the index buffer and the attribute pointers. Draw later refills
  // both buffers under the same names, so this layout is set once.
  glBindVertexArray(streamVao_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
  SetupVertexLayout<PackedVertex>();
  // Stays empty: the sky triangle is made from gl_VertexID and reads no attributes.
  glGenVertexArrays(1, &skyVao_);
  glBindVertexArray(0);
  return glGetError() == GL_NO_ERROR;
}

void Gles3SceneDrawer::WarnOnce(const std::string& key, const std::string& text) {
  if (warned_.insert(key).second) Debug::LogWarning("Gles3Renderer: " + text);
}

void Gles3SceneDrawer::ReleaseDeadMeshes() {
  for (uint64_t id : GpuReleaseQueue::TakeAllMeshes()) {
    auto it = meshes_.find(id);
    if (it == meshes_.end()) continue;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    meshes_.erase(it);
  }
}

// Returns the mesh's GPU copy, uploading it when it is new, has changed or was regrouped and now
// needs its own order; null means its indices are out of range. keepOrder is asked for by alpha
// blending, where triangle order shows.
const Gles3SceneDrawer::GpuMesh* Gles3SceneDrawer::Prepare(const Mesh& mesh, bool keepOrder, RenderStats& stats) {
  GpuMesh& g = meshes_[mesh.id()];
  // A mesh regrouped for opaque drawing is sent again in its own order for blending.
  const bool orderFits = g.keptOrder || !keepOrder;
  // A copy in its own order serves both uses. A mesh drawn opaque and then blended is thus sent
  // twice, after which both use the second copy instead of swapping back and forth.
  if (g.vao && g.version == mesh.version() && orderFits) return g.valid ? &g : nullptr;
  g.version = mesh.version();
  g.keptOrder = keepOrder;
  g.valid = IndicesValid(mesh);
  if (!g.valid) {
    WarnOnce("index:" + mesh.name, "mesh '" + mesh.name + "' has triangle indices out of range, not drawn");
    return nullptr;
  }
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  }
  std::vector<uint32_t> indices;
  g.ranges.clear();
  g.clusters.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    // Submeshes lie one after another in a single index buffer: 300 and 60 indices give the ranges
    // {0, 300} and {300, 60}.
    const uint32_t first = static_cast<uint32_t>(indices.size());
    for (int i : mesh.triangles(s)) indices.push_back(static_cast<uint32_t>(i));
    g.ranges.push_back({first, static_cast<uint32_t>(indices.size()) - first});
    // A mesh grouped when it was made (on its maker's thread) brings its clusters along.
    static_assert(kClusterTriangles == MeshClusters::kRendererTriangles);
    const std::vector<MeshClusters::Cluster>* grouped = keepOrder ? nullptr : mesh.clusters(s, kClusterTriangles);
    if (!grouped) {
      g.clusters.push_back(
          MeshClusters::Cut(mesh.vertices(), indices, first, g.ranges.back().count, kClusterTriangles, !keepOrder));
      continue;
    }
    g.clusters.push_back(*grouped);
    // Ready-made clusters count from the start of their submesh: one at 30 in a submesh starting
    // at 300 moves to 330.
    for (MeshClusters::Cluster& c : g.clusters.back()) c.first += first;
  }
  // The index buffer binding belongs to the vertex array, so binding that brings it back; the
  // array buffer binding doesn't and is set by hand.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  // Scenery's uv lie in its atlas: 24 bytes a vertex instead of 28.
  if (UvFitCompactVertices(mesh))
    UploadVertices<CompactVertex>(mesh);
  else
    UploadVertices<PackedVertex>(mesh);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  ++stats.meshUploads;
  // Scenery made when read lives on the GPU from now on; its data is made again if ever needed.
  mesh.ReleaseData();
  return &g;
}

// Bakes one item into world space at the end of the stream lists, so items with different matrices
// can share a draw. An item with bad indices adds nothing and returns false.
bool Gles3SceneDrawer::AppendToBatch(const DrawItem& item) {
  const Mesh& m = *item.mesh;
  if (!IndicesValid(m)) {
    WarnOnce("index:" + m.name, "mesh '" + m.name + "' has triangle indices out of range, not drawn");
    return false;
  }
  // Taken before the vertices are added: with 100 already there, triangle 0, 1, 2 becomes 100,
  // 101, 102.
  const uint32_t base = static_cast<uint32_t>(batchVertices_.size());
  const glm::mat3 normalMatrix = NormalMatrix(item.localToWorld);
  for (size_t i = 0; i < static_cast<size_t>(m.vertexCount()); ++i)
    PushVertex(batchVertices_, m, i, &item.localToWorld, &normalMatrix);
  const bool mirrored = glm::determinant(glm::mat3(item.localToWorld)) < 0;
  const std::vector<int>& tris = m.triangles(item.submesh);
  // Stops before an incomplete last triangle.
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    // A mirroring matrix turns the winding round; baked into world space it must be put back.
    batchIndices_.push_back(base + static_cast<uint32_t>(tris[t]));
    batchIndices_.push_back(base + static_cast<uint32_t>(tris[t + (mirrored ? 2 : 1)]));
    batchIndices_.push_back(base + static_cast<uint32_t>(tris[t + (mirrored ? 1 : 2)]));
  }
  return true;
}

// Sets blending, depth writing, culling, uniforms and texture each time, since GL keeps what the
// last material left. The mesh program must be in use, as glUniform calls act on the current
// program.
void Gles3SceneDrawer::ApplyMaterial(const Material& m, const TextureBinder& bind) {
  const BlendMode mode = ModeOf(m.shader);
  if (mode == kOpaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // Destination alpha is kept: the frame stays opaque for screenshots.
    if (mode == kAlpha)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  }
  glDepthMask(WritesDepth(m) ? GL_TRUE : GL_FALSE);
  if (m.cullBackFaces) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  const Color c = m.color();
  glUniform4f(u_.color, c.r, c.g, c.b, c.a);
  glUniform1i(u_.lit, m.shader == ShaderKind::Lit ? 1 : 0);
  glUniform1i(u_.mode, mode);
  const std::shared_ptr<Texture> texture = m.mainTexture();
  const Vector2 scale = m.mainTextureScale(), offset = m.mainTextureOffset();
  glUniform4f(u_.texST, scale.x, scale.y, offset.x, offset.y);
  glActiveTexture(GL_TEXTURE0);
  // bind may upload, which binds textures on the active unit itself, so the unit is chosen before
  // and the result bound after.
  const GLuint name = bind(texture.get());
  glBindTexture(GL_TEXTURE_2D, name);
  glBindSampler(0, texture && texture->filterNearest ? samplerNearest_ : samplerLinear_);
}

// Draws a picture cropped to the viewport, or a two-colour gradient when there is none. It changes
// the program, blending, culling and depth mask, so the caller must set its own again.
void Gles3SceneDrawer::DrawSky(const CameraPass& pass, const TextureBinder& bind, RenderStats& stats) {
  const Material& sky = *pass.skybox;
  glEnable(GL_DEPTH_TEST);
  // The sky sits at depth 1.0, the value the clear left, so a strict less-than test would reject
  // it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glUseProgram(skyProgram_);
  const std::shared_ptr<Texture> face = sky.GetTexture("_DownTex");
  if (face && face->width() > 0 && face->height() > 0) {
    // Fill the viewport keeping the picture's shape: the longer side is cropped.
    const float viewAspect = pass.viewport.width / std::max(pass.viewport.height, 1.0f);
    const float pictureAspect = static_cast<float>(face->width()) / static_cast<float>(face->height());
    Vector2 span(1, 1);
    if (viewAspect > pictureAspect)
      span.y = pictureAspect / viewAspect;
    else
      span.x = viewAspect / pictureAspect;
    // Centres the crop. A 200x100 viewport and a square picture give aspects 2 and 1, so span is
    // (1, 0.5) and start is (0, 0.25): the middle half of the picture's height.
    const Vector2 start = (Vector2(1) - span) * 0.5f;
    const Vector2 scale = sky.GetTextureScale("_DownTex"), offset = sky.GetTextureOffset("_DownTex");
    glUniform4f(sky_.texRect, start.x * scale.x + offset.x, start.y * scale.y + offset.y, span.x * scale.x,
                span.y * scale.y);
    const Color tint = sky.color();
    glUniform4f(sky_.tint, tint.r, tint.g, tint.b, 1);
    glUniform1i(sky_.mode, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, bind(face.get()));
    glBindSampler(0, face->filterNearest ? samplerNearest_ : samplerLinear_);
    glUniform1i(sky_.texture, 0);
  } else {
    const Color top = sky.HasProperty("_TopColor") ? sky.GetColor("_TopColor") : kSkyTop;
    const Color bottom = sky.HasProperty("_BottomColor") ? sky.GetColor("_BottomColor") : kSkyBottom;
    glUniform4f(sky_.top, top.r, top.g, top.b, 1);
    glUniform4f(sky_.bottom, bottom.r, bottom.g, bottom.b, 1);
    glUniform1i(sky_.mode, 0);
  }
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

// Draws the clusters of one submesh that touch the view. clip includes the model matrix, so the
// frustum comes out in mesh space and the cluster bounds need no transforming.
void Gles3SceneDrawer::DrawInView(const GpuMesh& gpu, size_t submesh, const glm::mat4& clip, RenderStats& stats) {
  auto draw = [&stats](IndexRange r) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(r.first) * sizeof(uint32_t)));
    stats.triangles += static_cast<int>(r.count / 3);
    ++stats.drawCalls;
  };
  const std::vector<MeshClusters::Cluster>& clusters = gpu.clusters[submesh];
  if (clusters.empty()) {
    draw(gpu.ranges[submesh]);
    return;
  }
  // Neighbouring runs in view are drawn as one.
  const Frustum view(clip);
  IndexRange pending;
  for (const MeshClusters::Cluster& c : clusters) {
    if (!view.Touches(c.bounds)) continue;
    // Clusters {0, 96}, {96, 96} and {288, 96} in view give two draws, {0, 192} and {288, 96};
    // joining needs the second to start where the first ends.
    if (pending.count > 0 && pending.first + pending.count == c.first) {
      pending.count += c.count;
      continue;
    }
    if (pending.count > 0) draw(pending);
    pending = {c.first, c.count};
  }
  if (pending.count > 0) draw(pending);
}

void Gles3SceneDrawer::Draw(const CameraPass& pass, int frameWidth, int frameHeight, float pixelScale,
                            const TextureBinder& bind, RenderStats& stats) {
  auto pixels = [pixelScale](float v) { return static_cast<int>(std::lround(v * pixelScale)); };
  // Edges are rounded, not widths, so neighbouring views meet: at scale 0.5, views 3 wide at 0 and
  // 3 cover 0..2 and 2..3, where rounded widths of 2 each would overlap.
  const int x = pixels(pass.viewport.x), y = pixels(pass.viewport.y);
  const int w = pixels(pass.viewport.x + pass.viewport.width) - x;
  const int h = pixels(pass.viewport.y + pass.viewport.height) - y;
  if (w > 0 && h > 0) {
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box, so this keeps one camera from wiping
    // another's part; the depth mask must be on for the depth clear.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    // Asking for a skybox without giving one falls back to the background colour.
    const bool sky = pass.clearFlags == CameraClearFlags::Skybox && pass.skybox;
    switch (pass.clearFlags) {
      case CameraClearFlags::Skybox:
      case CameraClearFlags::SolidColor:
        if (!sky) {
          const Color& c = pass.backgroundColor;
          glClearColor(c.r, c.g, c.b, 1.0f);  // the frame stays opaque
          glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
          glClear(GL_DEPTH_BUFFER_BIT);  // the sky comes after the opaque meshes
        }
        break;
      case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::Nothing:
        break;
    }

    // Plan: small meshes with one material become one draw from the stream buffer. In opaque
    // queues the depth buffer settles the order, so a material's whole run merges around its
    // large meshes; back-to-front queues merge only neighbours.
    std::vector<Op> ops;
    batchVertices_.clear();
    batchIndices_.clear();
    const size_t n = pass.items.size();
    auto small = [](const DrawItem& d) { return d.mesh->vertexCount() <= kBatchVertexLimit; };
    for (size_t i = 0; i < n;) {
      const DrawItem& item = pass.items[i];
      // A run is consecutive items of one material; it ends before an item without a mesh, so
      // small can read the mesh of the rest.
      size_t end = i + 1;
      while (end < n && pass.items[end].material == item.material && pass.items[end].mesh) ++end;
      if (!item.mesh || !item.material) {
        i = end;
        continue;
      }
      const bool anyOrder = item.material->renderQueue() < Shader::kTransparentQueueStart;
      for (size_t k = i; k < end;) {
        if (!small(pass.items[k])) {
          ops.push_back({&pass.items[k], false, 0, 0});
          ++k;
          continue;
        }
        // Small A, large B, small C in an opaque queue become one batch of A and C followed by B.
        // In a transparent queue they stay three draws in order, because the scan stops at B.
        // Large meshes ahead of k are listed already and aren't added again.
        const uint32_t first = static_cast<uint32_t>(batchIndices_.size());
        int merged = 0;
        size_t next = k;
        for (size_t m = k; m < end; ++m) {
          if (!small(pass.items[m])) {
            if (anyOrder) continue;
            break;
          }
          if (AppendToBatch(pass.items[m])) ++merged;
          next = m + 1;
        }
        if (merged > 1) stats.batchedItems += merged;
        ops.push_back({&pass.items[k], true, first, static_cast<uint32_t>(batchIndices_.size()) - first});
        if (!anyOrder) {
          k = next;
          continue;
        }
        // The run's small meshes are all in; its large ones follow.
        for (size_t m = k; m < end; ++m)
          if (!small(pass.items[m])) ops.push_back({&pass.items[m], false, 0, 0});
        k = end;
      }
      i = end;
    }
    stats.sceneItems += static_cast<int>(n);
    // All batches of this camera go up in one transfer; each op keeps its own index range.
    if (!batchIndices_.empty()) {
      glBindVertexArray(streamVao_);
      glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
      const size_t vbytes = batchVertices_.size() * sizeof(PackedVertex),
                   ibytes = batchIndices_.size() * sizeof(uint32_t);
      if (vbytes > streamVboCapacity_) streamVboCapacity_ = std::max(vbytes, streamVboCapacity_ * 2);
      if (ibytes > streamIboCapacity_) streamIboCapacity_ = std::max(ibytes, streamIboCapacity_ * 2);
      // Orphaned each time so the driver need not wait for the previous draws.
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamVboCapacity_), nullptr, GL_STREAM_DRAW);
      glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), batchVertices_.data());
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamIboCapacity_), nullptr, GL_STREAM_DRAW);
      glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), batchIndices_.data());
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // clockwise on screen is the front, as in game space
    glUseProgram(meshProgram_);
    const glm::mat4 viewProj = pass.projection * pass.view;
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    const Vector3 toLight = -pass.lightDirection;
    glUniform3f(u_.lightDir, toLight.x, toLight.y, toLight.z);
    const Color lc = pass.hasLight ? pass.lightColor : Color::Black();
    glUniform3f(u_.lightColor, lc.r, lc.g, lc.b);
    glUniform3f(u_.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    glUniform1i(u_.texture, 0);
    const Material* current = nullptr;
    bool skyPending = pass.clearFlags == CameraClearFlags::Skybox && pass.skybox;
    // The sky fills what the depth-writing meshes left, before anything is blended over it.
    auto drawSkyNow = [&] {
      DrawSky(pass, bind, stats);
      skyPending = false;
      // The sky has changed blending, culling, depth mask and texture, so the next op must apply
      // its material again even if it is the same.
      current = nullptr;
      glUseProgram(meshProgram_);
    };
    const glm::mat4 identity(1.0f);
    const glm::mat3 identity3(1.0f);
    for (const Op& op : ops) {
      // Happens when every mesh in the batch had bad indices or no triangles.
      if (op.batched && op.count == 0) continue;
      // The sky writes no depth, so opaque meshes that come after it still draw over it.
      if (skyPending && !WritesDepth(*op.item->material)) drawSkyNow();
      const GpuMesh* gpu = nullptr;
      if (!op.batched) {
        // Only alpha blending needs the mesh's own order; additive sums come out the same whatever
        // the order.
        gpu = Prepare(*op.item->mesh, ModeOf(op.item->material->shader) == kAlpha, stats);
        if (!gpu) continue;
      }
      if (op.item->material != current) {
        current = op.item->material;
        ApplyMaterial(*current, bind);
        ++stats.materialChanges;
      }
      if (op.batched) {
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
        glBindVertexArray(streamVao_);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(op.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(op.first) * sizeof(uint32_t)));
      } else {
        // A negative submesh counts as 0; one past the end is skipped.
        const size_t submesh = static_cast<size_t>(std::max(op.item->submesh, 0));
        if (submesh >= gpu->ranges.size() || gpu->ranges[submesh].count == 0) continue;
        const glm::mat4& model = op.item->localToWorld;
        const glm::mat3 normalMatrix = NormalMatrix(model);
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        // Front faces stay clockwise on screen under a mirroring matrix.
        glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
        glBindVertexArray(gpu->vao);
        DrawInView(*gpu, submesh, viewProj * model, stats);
        // Batches had their winding put back when baked and rely on clockwise.
        glFrontFace(GL_CW);
        continue;
      }
      stats.triangles += static_cast<int>(op.count / 3);
      ++stats.drawCalls;
    }
    // Reached when nothing but depth-writing meshes, or nothing at all, was drawn.
    if (skyPending) drawSkyNow();
  }
  // The GUI pass expects a plain 2D state.
  glBindVertexArray(0);
  // A sampler left on unit 0 would override the GUI textures' own clamping and filter.
  glBindSampler(0, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glViewport(0, 0, frameWidth, frameHeight);
}

}  // namespace engine
