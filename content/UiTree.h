#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace content {

// The pieces every 2D UI tree is made of. One UI unit is one screen pixel on a 540 x 960 screen.
struct UiTree {
  // A root object at that world height (trees far apart, so tap spheres never reach another
  // tree's buttons) with its UIRoot and PAMEUtilScalableUIRoot on the layout's size.
  static engine::GameObject* BuildRoot(const std::string& name, float worldY);
  // An orthographic UI camera under the parent drawing that layer only, after the 3D cameras.
  static engine::GameObject* BuildCamera(const std::string& name, engine::GameObject* parent, const char* layerName,
                                         float depth);
  // The toolkit's eight anchors ("Anchor", "Anchor_TL", ...) with their panels ("Panel", "Panel_TL",
  // ...) under a UI camera.
  static void BuildAnchoredPanels(engine::GameObject* camera);
  // A new object under the parent on the parent's layer.
  static engine::GameObject* BuildChild(const std::string& name, engine::GameObject* parent);
};

}  // namespace content
