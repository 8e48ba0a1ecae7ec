#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class RenderSystem;

class Camera;
class Texture;
class UIAnchor;
class UIPanel;
class UISprite;

// The UI toolkit's place in the frame. Layout (root scales, UI camera projections, anchor
// positions) runs at the start of every frame, so the frame's code and its hit tests see this
// frame's screen, and again before drawing, so whatever the frame's code moved is drawn where it
// now is. CollectQuads turns the registered widgets into screen quads for the renderer.
class UiSystem : public EngineSystem {
 public:
  void InputSnapshot() override { Layout(); }
  void Render() override { Layout(); }

  // Roots first, then cameras, then anchors (outer anchors before the ones inside them).
  void Layout();

  // Appends, per UI camera in depth order, a quad (pixels from the top-left) for every shown
  // widget whose layer the camera draws: ordered by panel (depth, then creation), then widget
  // depth (lower first, behind), then creation; cut to the panel's clip range and to the camera's
  // viewport with the texture rectangle cut to match. Fully transparent widgets add nothing.
  void CollectQuads(std::vector<GuiQuad>& out);
  // Has the render system draw the sprites between the 3D cameras and the immediate-mode GUI.
  void AttachTo(RenderSystem& render);

 private:
  struct Entry {
    const UISprite* sprite;
    const UIPanel* panel;
    const Texture* texture;
    Rect uv;
    uint32_t layerBit;
  };
  static void AddQuad(const Camera& camera, const Entry& entry, std::vector<GuiQuad>& out);

  std::vector<Entry> entries_;
  std::vector<UIAnchor*> anchors_;
};

}  // namespace engine
