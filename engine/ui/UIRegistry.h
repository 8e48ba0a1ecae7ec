#pragma once
#include <vector>

namespace engine {

class UIAnchor;
class UICamera;
class UIRoot;
class UISprite;

// The toolkit's components that take part now (enabled, on an active object), each list in
// creation order. Components add themselves in OnEnable and leave in OnDisable, so the UI system
// never scans the world.
class UIRegistry {
 public:
  static void Add(UISprite& sprite);
  static void Remove(UISprite& sprite);
  static const std::vector<UISprite*>& Sprites();

  static void Add(UIAnchor& anchor);
  static void Remove(UIAnchor& anchor);
  static const std::vector<UIAnchor*>& Anchors();

  static void Add(UIRoot& root);
  static void Remove(UIRoot& root);
  static const std::vector<UIRoot*>& Roots();

  static void Add(UICamera& camera);
  static void Remove(UICamera& camera);
  static const std::vector<UICamera*>& Cameras();
};

}  // namespace engine
