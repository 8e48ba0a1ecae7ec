#pragma once
#include <vector>

namespace engine {

class Camera;
class Light;
class RendererComponent;

// The live cameras, renderers and lights, each added while its object is active (OnEnable) and
// removed when it is switched off or destroyed, so drawing never scans the world. In the order
// added.
class RenderRegistry {
 public:
  static const std::vector<Camera*>& cameras();
  static const std::vector<RendererComponent*>& renderers();
  static const std::vector<Light*>& lights();

  static void Add(Camera* c);
  static void Remove(Camera* c);
  static void Add(RendererComponent* r);
  static void Remove(RendererComponent* r);
  static void Add(Light* l);
  static void Remove(Light* l);
};

}  // namespace engine
