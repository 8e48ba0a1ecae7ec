#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gui/GUI.h"

namespace engine {

class Font;

// Places text: lines split at '\n', optional word wrap to the rect's width (between words, and
// between Japanese characters), then each line aligned in the rect per the anchor. Glyphs snap to
// whole pixels so nearest-filtered atlas texels land one to one.
class TextLayout {
 public:
  struct PlacedGlyph {
    Rect rect;
    const Texture* texture;
    Rect uv;
  };
  static std::vector<PlacedGlyph> Layout(Font& font, const std::u32string& text, Rect rect, TextAnchor anchor,
                                         bool wordWrap);
  // Width of the widest line and the height of all lines, without wrapping.
  static Vector2 Measure(Font& font, const std::u32string& text);

  // Lines after splitting and wrapping (maxWidth <= 0 or !wordWrap: no wrapping).
  static std::vector<std::u32string> BreakLines(Font& font, const std::u32string& text, bool wordWrap, float maxWidth);
  static float LineWidth(Font& font, const std::u32string& line);
};

}  // namespace engine
