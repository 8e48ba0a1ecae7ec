#pragma once
#include <string>
#include <vector>

#include "content/AtlasData.h"

namespace content {

// Text drawn into atlas pictures with the system fonts of the engine's font code: Latin in the
// sans-serif (bold, regular or the condensed bold), anything it lacks (Japanese) from the Gothic
// face, thickened to match a bold weight, since that face has no bold of its own.
class AtlasText {
 public:
  // Coverage 0..1, row 0 at the top; (left, top) is the mask's top-left corner relative to the
  // pen's start on the baseline (y down).
  struct Mask {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<float> coverage;
    bool empty() const { return width == 0 || height == 0; }
  };

  // The pen's travel over the text at a size in pixels per em.
  static float Advance(const std::u32string& text, float size, AtlasData::Weight weight);
  static Mask Render(const std::u32string& text, float size, AtlasData::Weight weight);
  // Height of the Latin capitals above the baseline at that size.
  static float CapHeight(float size, AtlasData::Weight weight);

  // Grown by `radius` pixels in every direction (outlines).
  static Mask Dilate(const Mask& mask, float radius);
  // Softened by two box blurs of `radius` pixels (glows).
  static Mask Blur(const Mask& mask, int radius);
};

}  // namespace content
