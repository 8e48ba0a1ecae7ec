/*
 * Collects quads for the frame in progress and publishes them at EndFrame with their clear colour
 * and size, so readers see the last finished frame and not a partial one.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::BeginFrame(int width, int height, Color clear) {
  currentQuads_.clear();
  currentClear_ = clear;
  currentWidth_ = width;
  currentHeight_ = height;
}

void NullRenderer::DrawGui(const std::vector<GuiQuad>& quads) {
  currentQuads_.insert(currentQuads_.end(), quads.begin(), quads.end());
}

void NullRenderer::EndFrame() {
  // Swapping avoids copying the quads.
  lastQuads_.swap(currentQuads_);
  currentQuads_.clear();
  lastClear_ = currentClear_;
  lastWidth_ = currentWidth_;
  lastHeight_ = currentHeight_;
  ++frameCount_;
}

bool NullRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  rgba.clear();
  width = height = 0;
  return false;
}

}  // namespace engine
