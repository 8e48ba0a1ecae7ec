#include "engine/render/gles3/VisibleTiles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A stretch of the quad, 0 at its first edge and 1 at its last, along one side.
struct Stretch {
  float from, to;
};

// The point at f of the way from a to b, exact at both ends, so pieces meet the quad's own edges.
float At(float a, float b, float f) {
  if (f <= 0.0f) return a;
  if (f >= 1.0f) return b;
  return a + (b - a) * f;
}

// Where texels lo..hi lie along a side that reads texels first..last.
Stretch StretchOf(float lo, float hi, float first, float last) {
  const float a = (lo - first) / (last - first), b = (hi - first) / (last - first);
  return {std::clamp(std::min(a, b), 0.0f, 1.0f), std::clamp(std::max(a, b), 0.0f, 1.0f)};
}

}  // namespace

QuadPiece QuadPiece::Whole(const GuiQuad& q) {
  // uv has its origin at the picture's bottom-left; texture row 0 (uploaded first, so at t = 0)
  // is the picture's top row: t = 1 - v.
  return {
      q.rect.x,     q.rect.y, q.rect.xMax(), q.rect.yMax(), q.uv.x, q.uv.x + q.uv.width, 1.0f - (q.uv.y + q.uv.height),
      1.0f - q.uv.y};
}

VisibleTiles::VisibleTiles(const std::vector<uint8_t>& rgba, int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      columns_((width_ + kTile - 1) / kTile),
      rows_((height_ + kTile - 1) / kTile),
      shows_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0) {
  if (rgba.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    std::fill(shows_.begin(), shows_.end(), 0xFF);
    return;
  }
  // Per texel row, the columns with a texel that is not clear within kReach across...
  std::vector<uint8_t> across(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  for (int y = 0; y < height_; ++y) {
    const uint8_t* row = &rgba[static_cast<size_t>(y) * static_cast<size_t>(width_) * 4];
    uint8_t* out = &across[static_cast<size_t>(y) * static_cast<size_t>(width_)];
    for (int x = 0; x < width_; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      for (int k = std::max(x - kReach, 0); k <= std::min(x + kReach, width_ - 1); ++k) out[k] = 1;
    }
  }
  // ...then per tile row, those of the rows within kReach of it.
  for (int r = 0; r < rows_; ++r) {
    const int y0 = std::max(r * kTile - kReach, 0), y1 = std::min((r + 1) * kTile - 1 + kReach, height_ - 1);
    for (int y = y0; y <= y1; ++y) {
      const uint8_t* row = &across[static_cast<size_t>(y) * static_cast<size_t>(width_)];
      for (int x = 0; x < width_; ++x)
        if (row[x]) shows_[static_cast<size_t>(r * columns_ + x / kTile)] |= static_cast<uint8_t>(1u << (x % kTile));
    }
  }
}

void VisibleTiles::Trim(const GuiQuad& quad, std::vector<QuadPiece>& out) const {
  const QuadPiece whole = QuadPiece::Whole(quad);
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // Texels the quad reads: s across from the left, t down from the top row.
  const float s0 = whole.sLeft * w, s1 = whole.sRight * w, t0 = whole.tTop * h, t1 = whole.tBottom * h;
  const float sLo = std::min(s0, s1), sHi = std::max(s0, s1), tLo = std::min(t0, t1), tHi = std::max(t0, t1);
  // Reading past the edges (clamped, or a picture without tiles) or no texels: drawn as it is.
  if (!(sHi > sLo) || !(tHi > tLo) || sLo < 0 || tLo < 0 || sHi > w || tHi > h) {
    out.push_back(whole);
    return;
  }
  const int firstColumn = static_cast<int>(sLo);
  const int lastColumn = std::min(static_cast<int>(std::ceil(sHi)) - 1, width_ - 1);
  const int firstRow = static_cast<int>(tLo) / kTile;
  const int lastRow = std::min(static_cast<int>(std::ceil(tHi)) - 1, height_ - 1) / kTile;

  // A band of tile rows that show the same columns, as texels.
  struct Band {
    float tFrom, tTo, sFrom, sTo;
  };
  std::vector<Band> bands;
  for (int r = firstRow; r <= lastRow; ++r) {
    int first = firstColumn;
    while (first <= lastColumn && !Shows(first, r))
      first = Mask(first / kTile, r) == 0 ? (first / kTile + 1) * kTile : first + 1;  // a clear tile at once
    if (first > lastColumn) continue;
    int last = lastColumn;
    while (!Shows(last, r)) --last;
    const Band band{std::max(tLo, static_cast<float>(r * kTile)), std::min(tHi, static_cast<float>((r + 1) * kTile)),
                    std::max(sLo, static_cast<float>(first)), std::min(sHi, static_cast<float>(last + 1))};
    if (!bands.empty() && bands.back().tTo == band.tFrom && bands.back().sFrom == band.sFrom &&
        bands.back().sTo == band.sTo)
      bands.back().tTo = band.tTo;
    else
      bands.push_back(band);
  }

  for (const Band& band : bands) {
    const Stretch across = StretchOf(band.sFrom, band.sTo, s0, s1);
    const Stretch down = StretchOf(band.tFrom, band.tTo, t0, t1);
    out.push_back({At(whole.left, whole.right, across.from), At(whole.top, whole.bottom, down.from),
                   At(whole.left, whole.right, across.to), At(whole.top, whole.bottom, down.to),
                   At(whole.sLeft, whole.sRight, across.from), At(whole.sLeft, whole.sRight, across.to),
                   At(whole.tTop, whole.tBottom, down.from), At(whole.tTop, whole.tBottom, down.to)});
  }
}

}  // namespace engine
