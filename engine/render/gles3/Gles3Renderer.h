#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles3/VisibleTiles.h"

namespace engine {

class Gles3OverdrawView;
class Gles3SceneDrawer;

// Where a Gles3Renderer draws its frames.
enum class FrameTarget {
  Offscreen,   // a framebuffer of its own, of the frame's size; nothing reaches a window
  WindowCopy,  // the same, copied to the window's framebuffer at EndFrame: readable at any time
  // Straight into the window's framebuffer, a full-screen copy less per frame; its pixels can be
  // read until the frame is presented. Needs a window with depth and stencil.
  Window,
};

// OpenGL ES 3.0 backend. Needs a current GL ES 3 context (see Window) for its whole life. The
// caller presents (swaps) the window's frames.
class Gles3Renderer : public Renderer {
 public:
  // Null, with a logged reason, when there is no usable context or the shaders fail.
  static std::unique_ptr<Gles3Renderer> Create(FrameTarget target);
  ~Gles3Renderer() override;
  Gles3Renderer(const Gles3Renderer&) = delete;
  Gles3Renderer& operator=(const Gles3Renderer&) = delete;

  void BeginFrame(int width, int height, Color clear) override;
  void DrawScene(const CameraPass& pass) override;
  void DrawGui(const std::vector<GuiQuad>& quads) override;
  void EndFrame() override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

  // Draw calls issued in the last finished frame (consecutive quads sharing a texture share one;
  // runs of small meshes sharing a material share one).
  int lastFrameDrawCalls() const { return lastStats_.drawCalls; }
  const RenderStats& lastFrameStats() const { return lastStats_; }

  // Debug: frames show how many times each pixel was shaded (see Gles3OverdrawView) instead of
  // their colours, and lastFrameOverdraw gives the mean.
  void SetOverdrawView(bool on) { overdrawView_ = on; }
  // Frame pixels per game pixel, (0..1] (see WindowOptions::pixelScale): BeginFrame, the camera
  // viewports and the GUI quads stay in game pixels; the frame is drawn and read at this scale.
  void SetPixelScale(float scale);
  double lastFrameOverdraw() const { return lastOverdraw_; }

 private:
  explicit Gles3Renderer(FrameTarget target);
  bool Init();
  bool EnsureFramebuffer(int width, int height);
  void ReleaseFramebuffer();
  void DeleteReleasedTextures();
  // Scene textures get mip levels, so a picture seen small reads a small copy of itself: less
  // shimmer, and texture reads that stay in the cache. The GUI draws its textures at their size.
  uint32_t Bind(const Texture* texture);
  uint32_t Upload(const Texture& texture, bool withMipmaps = false);
  // The tiles of a GUI picture that show, as worked out when this version of it was uploaded;
  // null when not known (its quads are drawn whole).
  const VisibleTiles* ShownTiles(const Texture& texture) const;
  void WarnOnce(const std::string& key, const std::string& text);

  struct TilesRecord {
    const Texture* owner;
    uint64_t version;
    VisibleTiles tiles;
  };
  struct TextureRecord {
    const Texture* owner;
    int width, height;
    bool nearest;
    bool mipmapped = false;
  };

  FrameTarget target_;
  uint32_t program_ = 0, vao_ = 0, vbo_ = 0, whiteTexture_ = 0;
  int screenUniform_ = -1, samplerUniform_ = -1;
  int maxTextureSize_ = 0, maxFramebufferSize_ = 0;
  uint32_t framebuffer_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;  // 0: the window's own
  int fbWidth_ = 0, fbHeight_ = 0;
  int frameWidth_ = 0, frameHeight_ = 0;  // in game pixels
  int outWidth_ = 0, outHeight_ = 0;      // in frame pixels
  float pixelScale_ = 1.0f;
  bool inFrame_ = false, hasFinishedFrame_ = false;
  RenderStats stats_, lastStats_;
  std::unique_ptr<Gles3SceneDrawer> scene_;
  std::unique_ptr<Gles3OverdrawView> overdraw_;
  bool overdrawView_ = false;
  double lastOverdraw_ = 0;
  static constexpr int kFramesBetweenTrims = 180;
  int framesSinceTrim_ = 0;
  std::vector<float> vertices_;
  size_t vboCapacity_ = 0;
  // Names this renderer made, with the texture each belongs to: a name from another context or a
  // copied texture is caught and uploaded anew.
  std::unordered_map<uint32_t, TextureRecord> textures_;
  std::unordered_map<uint32_t, TilesRecord> tiles_;  // by GL name, as textures_
  std::vector<QuadPiece> pieces_;
  std::set<std::string> warned_;
};

}  // namespace engine
