/*
 * Turns cameras and registered renderers into CameraPass values and hands those to a Renderer.
 * DrawCameras must let the renderers prepare first, since BuildPass then reads the meshes and
 * bounds that this step may rebuild. BuildPass copies the camera and light settings, filters the
 * registry, emits one item per material slot, sorts the items and finally runs the contributors.
 * The contributor table is shared by the whole process and has no lock.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"

namespace engine {
namespace {

// A function-local static exists from the first call on, so a contributor can be added even while
// other globals are being constructed. The map walks in id order, which is the order of adding.
std::map<int, SceneRenderer::Contributor>& Contributors() {
  static std::map<int, SceneRenderer::Contributor> c;
  return c;
}

// A missing material shows up loudly instead of vanishing.
const Material& Placeholder() {
  // Static because draw items keep its address. Empty slots share that one address, so they also
  // fall into one material group.
  static const Material m = [] {
    Material p("Missing", ShaderKind::Unlit);
    p.setColor(Color(1, 0, 1, 1));
    return p;
  }();
  return m;
}

// The range test comes first: shifting a 32-bit value by a negative count, or by 32 or more, is
// undefined. With mask 5 (binary 101), layer 2 is in and layer 1 is not.
bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

}  // namespace

// Ids count up from 1 and are not handed out again, so a stale id cannot remove a later
// contributor.
int SceneRenderer::AddContributor(Contributor contributor) {
  static int next = 1;
  Contributors()[next] = std::move(contributor);
  return next++;
}

void SceneRenderer::RemoveContributor(int id) { Contributors().erase(id); }

// The pass points at the camera, meshes, materials and game objects without owning them, so draw
// it before any of those is destroyed.
CameraPass SceneRenderer::BuildPass(const Camera& camera) {
  CameraPass pass;
  pass.camera = &camera;
  pass.cameraName = camera.name();
  pass.depth = camera.depth;
  pass.isUiCamera = camera.isUiCamera;
  pass.viewport = camera.pixelRect();
  pass.view = camera.worldToCameraMatrix();
  pass.projection = camera.projectionMatrix();
  pass.clearFlags = camera.clearFlags;
  pass.backgroundColor = camera.backgroundColor;
  if (camera.clearFlags == CameraClearFlags::Skybox) pass.skybox = RenderSettings::skybox();
  pass.ambient = RenderSettings::ambientLight();
  if (const Light* light = Light::Current()) {
    pass.hasLight = true;
    const Vector3 d = light->direction();
    // Normalising a zero vector would give NaN, so such a light shines straight down.
    pass.lightDirection = glm::length(d) > 0 ? glm::normalize(d) : Vector3(0, -1, 0);
    const float k = light->intensity;
    // Intensity is folded into the colour: red 0.8 at intensity 0.5 is passed on as 0.4. Alpha
    // stays 1.
    pass.lightColor = {light->color.r * k, light->color.g * k, light->color.b * k, 1};
  }

  const Frustum frustum(pass.projection * pass.view);
  const Vector3 eye = camera.transform().position();
  const Vector3 forward = camera.transform().forward();
  // Materials are grouped in the order first met, so the order is the same in every run.
  std::unordered_map<const Material*, int> group;
  struct Sortable {
    DrawItem item;
    int queue;
    int group;
  };
  std::vector<Sortable> sortable;
  for (RendererComponent* r : RenderRegistry::renderers()) {
    if (!r->isActiveAndEnabled() || !InMask(camera.cullingMask, r->gameObject().layer)) continue;
    const Mesh* mesh = r->meshForDrawing();
    // A renderer with no slots draws nothing, while a slot holding null is still drawn, with the
    // placeholder.
    if (!mesh || mesh->vertexCount() == 0 || r->sharedMaterials().empty()) continue;
    const Bounds bounds = r->worldBounds();
    if (!frustum.Touches(bounds)) continue;
    const glm::mat4 matrix = r->drawMatrix();
    // Depth is measured along the view direction, not as distance from the eye. Looking down +z
    // from the origin, a box centred at (3, 0, 10) has depth 10. The slots of one renderer share
    // this value.
    const float viewDepth = glm::dot(bounds.center - eye, forward);
    const auto& materials = r->sharedMaterials();
    for (size_t i = 0; i < materials.size(); ++i) {
      const Material* material = materials[i] ? materials[i].get() : &Placeholder();
      // Slots beyond the last submesh draw that submesh again: three materials on two submeshes
      // use submeshes 0, 1, 1.
      const int submesh = std::min(static_cast<int>(i), mesh->subMeshCount() - 1);
      // emplace keeps an existing entry, so a material met again gets its old number and a new one
      // gets the next: 0, 1, 2.
      auto found = group.emplace(material, static_cast<int>(group.size())).first;
      sortable.push_back({DrawItem{mesh, submesh, material, matrix, viewDepth, &r->gameObject()},
                          material->renderQueue(), found->second});
    }
  }
  // Opaque materials go front to back by their nearest mesh, so the depth test turns away what
  // nearer ones hide (the far backdrop behind the colony) before it is shaded.
  std::vector<float> nearest(group.size(), std::numeric_limits<float>::max());
  for (const Sortable& s : sortable)
    nearest[static_cast<size_t>(s.group)] = std::min(nearest[static_cast<size_t>(s.group)], s.item.viewDepth);
  // Stable, so items that tie keep registry and slot order from frame to frame. If opaque material
  // A has items at depths 5 and 20 and B has one at 10, the nearest depths are 5 and 10, and the
  // order is A5, A20, B10.
  std::stable_sort(sortable.begin(), sortable.end(), [&nearest](const Sortable& a, const Sortable& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue >= Shader::kTransparentQueueStart) return a.item.viewDepth > b.item.viewDepth;  // back to front
    if (a.group != b.group) {
      const float na = nearest[static_cast<size_t>(a.group)], nb = nearest[static_cast<size_t>(b.group)];
      // Without the group number as tie-break, two materials with the same nearest depth would
      // interleave.
      return na != nb ? na < nb : a.group < b.group;
    }
    return a.item.viewDepth < b.item.viewDepth;  // front to back within a material
  });
  pass.items.reserve(sortable.size());
  for (Sortable& s : sortable) pass.items.push_back(s.item);

  // A contributor may add or remove contributors; walk a copy.
  const auto contributors = Contributors();
  // Contributed items are appended after the sort and stay where they are put. A contributor
  // removed during this walk still runs for this camera, because the copy holds it.
  for (const auto& [id, contribute] : contributors)
    if (contribute) contribute(camera, pass);
  return pass;
}

std::vector<CameraPass> SceneRenderer::BuildPasses() {
  std::vector<CameraPass> passes;
  for (const Camera* camera : Camera::allCameras()) passes.push_back(BuildPass(*camera));
  return passes;
}

void SceneRenderer::DrawCameras(Renderer& renderer) {
  // A copy: preparing must not see the list change under it.
  const std::vector<RendererComponent*> renderers = RenderRegistry::renderers();
  // Disabled renderers are prepared too; a trail relies on that to keep sampling while hidden.
  for (RendererComponent* r : renderers) r->PrepareFrame();
  for (const CameraPass& pass : BuildPasses()) renderer.DrawScene(pass);
}

}  // namespace engine
