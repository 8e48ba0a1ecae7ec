#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Where a picture has texels that show, so a blended quad can be drawn only where it changes the
// frame: a quad is cut into bands a tile high, each trimmed to the texel columns that show in it.
// A clear texel blends to the frame's own colour, so the pieces give the very picture the whole
// quad gives. A texel counts as showing when one within kReach of it is not clear: bilinear
// filtering reads a texel beyond the sample, and a sample may land a little off its place. Kept
// per texel column, not per tile, so a sprite is not widened by its neighbours in an atlas.
// A quad, or part of one, as corners: screen pixels (origin top-left) and texture coordinates
// (t = 0 at the picture's top row). Pieces of one quad share their edges exactly.
struct QuadPiece {
  float left, top, right, bottom;
  float sLeft, sRight, tTop, tBottom;
  static QuadPiece Whole(const GuiQuad& quad);
};

class VisibleTiles {
 public:
  static constexpr int kTile = 8;
  static constexpr int kReach = 2;

  VisibleTiles() = default;
  // From RGBA8 pixels, rows top to bottom; a picture of the wrong size shows everywhere.
  VisibleTiles(const std::vector<uint8_t>& rgba, int width, int height);

  // Appends the pieces of a quad of this picture that show: the whole quad when it reads outside
  // the picture, none when it is clear.
  void Trim(const GuiQuad& quad, std::vector<QuadPiece>& out) const;

 private:
  // Whether texel column x shows anywhere in tile row r.
  bool Shows(int x, int r) const { return (Mask(x / kTile, r) >> (x % kTile)) & 1u; }
  uint8_t Mask(int column, int r) const { return shows_[static_cast<size_t>(r * columns_ + column)]; }

  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
  std::vector<uint8_t> shows_;  // per tile, rows top to bottom: a bit per texel column that shows
};

}  // namespace engine
