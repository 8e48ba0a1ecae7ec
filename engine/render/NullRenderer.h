#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// The headless backend: draws nothing, remembers what each frame would have drawn so tests can
// look at it.
class NullRenderer : public Renderer {
 public:
  void BeginFrame(int width, int height, Color clear) override;
  void DrawGui(const std::vector<GuiQuad>& quads) override;
  void EndFrame() override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

  // Frames finished so far.
  uint64_t frameCount() const { return frameCount_; }
  // What the last finished frame drew, in drawing order.
  const std::vector<GuiQuad>& lastFrameQuads() const { return lastQuads_; }
  Color clearColor() const { return lastClear_; }
  int width() const { return lastWidth_; }
  int height() const { return lastHeight_; }

 private:
  uint64_t frameCount_ = 0;
  std::vector<GuiQuad> currentQuads_, lastQuads_;
  Color currentClear_ = Color::Black(), lastClear_ = Color::Black();
  int currentWidth_ = 0, currentHeight_ = 0, lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace engine
