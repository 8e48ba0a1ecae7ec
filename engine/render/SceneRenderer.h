#pragma once
#include <functional>
#include <vector>

#include "engine/render/CameraPass.h"

namespace engine {

class Renderer;

// Turns the registered cameras and renderers into camera passes and hands them to a renderer:
// 3D cameras by depth, then UI cameras. Per camera: renderers that are enabled, on an active
// object, on a layer in the culling mask and inside the view; opaque queues grouped by material,
// the groups front to back by their nearest mesh and each group front to back; queues from 2500
// up back to front.
class SceneRenderer {
 public:
  // Adds draw items to a camera's pass after its own (the UI toolkit's sprite batches), in the
  // order given. Returns an id for RemoveContributor.
  using Contributor = std::function<void(const Camera& camera, CameraPass& pass)>;
  static int AddContributor(Contributor contributor);
  static void RemoveContributor(int id);

  // Every camera's pass for this frame, in drawing order.
  static std::vector<CameraPass> BuildPasses();
  static CameraPass BuildPass(const Camera& camera);
  // Prepares the renderers (trails), builds the passes and draws them. Inside a frame.
  static void DrawCameras(Renderer& renderer);
};

}  // namespace engine
