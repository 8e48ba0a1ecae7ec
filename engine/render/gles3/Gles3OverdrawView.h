#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A debug view of how many times each pixel is shaded. While counting, every fragment that
// passes the depth test adds one to the stencil buffer; Paint then turns the counts into greys
// (red rises kStep per layer, so the mean is read back from the picture; green and blue are full
// at kBrightAt layers). Needs a stencil buffer and the
// renderer's GL context.
class Gles3OverdrawView {
 public:
  static constexpr int kStep = 8;              // red levels per layer
  static constexpr int kLevels = 255 / kStep;  // counts from here up share the last colour
  static constexpr int kBrightAt = 6;

  Gles3OverdrawView() = default;
  ~Gles3OverdrawView();
  Gles3OverdrawView(const Gles3OverdrawView&) = delete;
  Gles3OverdrawView& operator=(const Gles3OverdrawView&) = delete;

  bool Init();
  // From here on every drawn fragment counts (the stencil must be cleared to 0 first).
  void BeginCounting();
  // Replaces the frame's colours with its counts and stops counting.
  void Paint(int width, int height);
  // Mean shaded layers per pixel of a painted frame (RGBA8).
  static double MeanLayers(const std::vector<uint8_t>& rgba);

 private:
  uint32_t program_ = 0, vao_ = 0;
  int colorUniform_ = -1;
};

}  // namespace engine
