#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;
struct CameraPass;

// One quad of the GUI pass: a screen rectangle (pixels, origin top-left), a texture (null = white),
// its texture rectangle (0..1, origin bottom-left, as textures are addressed) and a tint.
struct GuiQuad {
  Rect rect;
  const Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  Color color;
};

// Draws a frame. The window and offscreen backends draw with OpenGL ES 3.0; the null backend
// records what it would draw.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void BeginFrame(int width, int height, Color clear) = 0;
  // One camera's view of the scene (see SceneRenderer), drawn before the GUI. Backends that draw
  // no 3D ignore it.
  virtual void DrawScene(const CameraPass& /*pass*/) {}
  // GUI quads in drawing order (back to front).
  virtual void DrawGui(const std::vector<GuiQuad>& quads) = 0;
  virtual void EndFrame() = 0;
  // RGBA8 of the last finished frame, rows top to bottom. False when the backend cannot.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
};

}  // namespace engine
