/*
 * Records what a frame would have drawn instead of drawing it. BeginFrame empties the current
 * lists, DrawScene adds one camera record per pass, DrawGui appends quads, and EndFrame publishes
 * the lot as the last frame. The accessors and FindCamera read only the published set, so a frame
 * still being recorded does not show in them.
 */
#include "engine/render/null/NullRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

std::vector<std::string> NullRenderer::CameraRecord::objectNames() const {
  std::vector<std::string> names;
  for (const DrawRecord& d : draws) names.push_back(d.object);
  return names;
}

void NullRenderer::BeginFrame(int width, int height, Color clear) {
  currentQuads_.clear();
  currentCameras_.clear();
  currentClear_ = clear;
  currentWidth_ = width;
  currentHeight_ = height;
}

void NullRenderer::DrawScene(const CameraPass& pass) {
  CameraRecord record;
  record.camera = pass.cameraName;
  record.depth = pass.depth;
  record.isUiCamera = pass.isUiCamera;
  record.clearFlags = pass.clearFlags;
  record.drewSkybox = pass.skybox != nullptr;
  record.viewport = pass.viewport;
  for (const DrawItem& item : pass.items) {
    DrawRecord d;
    // An item without an object, material or mesh keeps the record's defaults, such as an empty
    // name or zero triangles.
    if (item.object) d.object = item.object->name;
    if (item.material) {
      d.material = item.material->name;
      d.shader = item.material->shader;
    }
    if (item.mesh) d.triangleCount = item.mesh->triangleCount(item.submesh);
    d.materialPointer = item.material;
    d.viewDepth = item.viewDepth;
    record.draws.push_back(std::move(d));
  }
  currentCameras_.push_back(std::move(record));
}

void NullRenderer::DrawGui(const std::vector<GuiQuad>& quads) {
  currentQuads_.insert(currentQuads_.end(), quads.begin(), quads.end());
}

void NullRenderer::EndFrame() {
  // Swapping hands the older lists' storage to the next frame without a copy.
  lastQuads_.swap(currentQuads_);
  currentQuads_.clear();
  lastCameras_.swap(currentCameras_);
  currentCameras_.clear();
  lastClear_ = currentClear_;
  lastWidth_ = currentWidth_;
  lastHeight_ = currentHeight_;
  ++frameCount_;
}

// The first match in drawing order wins; the pointer holds only until the next EndFrame.
const NullRenderer::CameraRecord* NullRenderer::FindCamera(const std::string& name) const {
  for (const CameraRecord& c : lastCameras_)
    if (c.camera == name) return &c;
  return nullptr;
}

bool NullRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  rgba.clear();
  width = height = 0;
  return false;
}

}  // namespace engine
