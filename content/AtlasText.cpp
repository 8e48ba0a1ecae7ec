/*
 * Turns a string into a mask of coverage values from 0 to 1, placed relative to the text's pen
 * start and baseline, and can widen or soften that mask. Advance and Render share one layout step,
 * which picks a face and a pen position for each character, so measured and drawn text agree.
 * Dilate and Blur return larger masks whose left and top move out to match, so a caller can lay
 * all of them at one origin.
 */
#include "content/AtlasText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/core/Debug.h"
#include "engine/gui/Font.h"
#include "engine/gui/FontFace.h"

namespace content {
namespace {

// face is borrowed from the Layout that holds the glyph, so a glyph must not outlive it.
struct PlacedGlyph {
  const engine::FontFace* face = nullptr;
  int glyph = 0;
  float scale = 0;
  float pen = 0;
  int thicken = 0;  // extra pixels of faux bold
};

using Weight = AtlasData::Weight;

// The condensed cut lies beside the bold one; without it the bold one serves.
std::string CondensedPath(const std::string& boldPath) {
  // fonts/DejaVuSans-Bold.ttf becomes fonts/DejaVuSansCondensed-Bold.ttf. The last match is
  // replaced, so a folder of the same name stays; an error while looking counts as no file.
  std::string path = boldPath;
  const std::string bold = "DejaVuSans-Bold", condensed = "DejaVuSansCondensed-Bold";
  if (size_t at = path.rfind(bold); at != std::string::npos) path.replace(at, bold.size(), condensed);
  std::error_code ignored;
  return std::filesystem::exists(path, ignored) ? path : boldPath;
}

std::shared_ptr<engine::FontFace> LatinFace(Weight weight) {
  const engine::Font::Files& files = engine::Font::files();
  if (weight == Weight::Regular) return engine::FontFace::Load(files.regular);
  if (weight == Weight::Condensed) return engine::FontFace::Load(CondensedPath(files.bold));
  return engine::FontFace::Load(files.bold);
}

std::shared_ptr<engine::FontFace> JapaneseFace() { return engine::FontFace::Load(engine::Font::files().japanese); }

// A face without a bold weight is thickened by about one pixel in 24 of its size.
int ThickenPixels(float size) { return std::max(1, static_cast<int>(std::lround(size / 24.0f))); }

void ReportMissing(char32_t codePoint) {
  // Kept for the whole run, since one text is laid out several times while it is fitted and drawn;
  // each character is logged once.
  static std::set<char32_t> reported;
  if (reported.insert(codePoint).second)
    engine::Debug::LogWarning("Atlas text: no font has U+" + std::to_string(static_cast<unsigned>(codePoint)) +
                              "; drawn as the missing-glyph box");
}

// Keeps the faces alive for the layout's lifetime.
struct Layout {
  std::shared_ptr<engine::FontFace> latin, japanese;
  std::vector<PlacedGlyph> glyphs;
  float advance = 0;
};

// The Latin face is tried first, then the Japanese one; glyph 0 means a face lacks the character.
// Without either face, characters are dropped and the advance stays 0.
Layout Arrange(const std::u32string& text, float size, Weight weight) {
  Layout layout;
  layout.latin = LatinFace(weight);
  layout.japanese = JapaneseFace();
  const engine::FontFace* previousFace = nullptr;
  int previousGlyph = 0;
  float pen = 0;
  for (char32_t c : text) {
    PlacedGlyph placed;
    if (layout.latin && layout.latin->GlyphIndex(c) != 0) {
      placed.face = layout.latin.get();
    } else if (layout.japanese && layout.japanese->GlyphIndex(c) != 0) {
      placed.face = layout.japanese.get();
      // Condensed needs this as well as Bold, since only the Latin side has cuts of its own for
      // them.
      if (weight != Weight::Regular) placed.thicken = ThickenPixels(size);
    } else {
      ReportMissing(c);
      placed.face = layout.latin ? layout.latin.get() : layout.japanese.get();
    }
    if (!placed.face) continue;
    placed.glyph = placed.face->GlyphIndex(c);
    placed.scale = placed.face->ScaleForSize(size);
    // Kerning works within one face only; glyph numbers of another face mean something else.
    if (placed.face == previousFace) pen += placed.face->KernAdvance(previousGlyph, placed.glyph, placed.scale);
    placed.pen = pen;
    // The extra pixels count in the advance, or a thickened glyph would run into the next.
    pen += placed.face->AdvanceWidth(placed.glyph, placed.scale) + static_cast<float>(placed.thicken);
    previousFace = placed.face;
    previousGlyph = placed.glyph;
    layout.glyphs.push_back(placed);
  }
  layout.advance = pen;
  return layout;
}

// Does not check bounds: x and y must lie inside the mask. Reads that may fall outside go through
// CellOr0.
float& Cell(AtlasText::Mask& m, int x, int y) {
  return m.coverage[static_cast<size_t>(y) * static_cast<size_t>(m.width) + static_cast<size_t>(x)];
}
float CellOr0(const AtlasText::Mask& m, int x, int y) {
  if (x < 0 || y < 0 || x >= m.width || y >= m.height) return 0;
  return m.coverage[static_cast<size_t>(y) * static_cast<size_t>(m.width) + static_cast<size_t>(x)];
}

AtlasText::Mask Blank(int width, int height, int left, int top) {
  AtlasText::Mask m;
  m.width = width;
  m.height = height;
  m.left = left;
  m.top = top;
  m.coverage.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0.0f);
  return m;
}

// One pass of a box blur along x or y.
AtlasText::Mask BoxBlur(const AtlasText::Mask& in, int radius, bool alongX) {
  AtlasText::Mask out = Blank(in.width, in.height, in.left, in.top);
  // Divides by the full window even at the edges, where cells outside count as 0. With radius 1 a
  // lone 1 becomes three cells of one third.
  const float norm = 1.0f / static_cast<float>(2 * radius + 1);
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x) {
      float sum = 0;
      for (int k = -radius; k <= radius; ++k) sum += alongX ? CellOr0(in, x + k, y) : CellOr0(in, x, y + k);
      Cell(out, x, y) = sum * norm;
    }
  return out;
}

}  // namespace

float AtlasText::Advance(const std::u32string& text, float size, Weight weight) {
  return Arrange(text, size, weight).advance;
}

AtlasText::Mask AtlasText::Render(const std::u32string& text, float size, Weight weight) {
  const Layout layout = Arrange(text, size, weight);
  struct Piece {
    engine::FontFace::Bitmap bitmap;
    int x, y, thicken;
  };
  std::vector<Piece> pieces;
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (const PlacedGlyph& g : layout.glyphs) {
    Piece piece{g.face->Rasterize(g.glyph, g.scale), 0, 0, g.thicken};
    // A blank has no bitmap, but its advance has already moved the glyphs after it.
    if (piece.bitmap.width == 0 || piece.bitmap.height == 0) continue;
    // The pen is rounded per glyph here, not while it adds up, so rounding errors do not pile up
    // along the text.
    piece.x = static_cast<int>(std::lround(g.pen)) + piece.bitmap.offsetX;
    piece.y = piece.bitmap.offsetY;
    minX = std::min(minX, piece.x);
    minY = std::min(minY, piece.y);
    maxX = std::max(maxX, piece.x + piece.bitmap.width + piece.thicken);
    maxY = std::max(maxY, piece.y + piece.bitmap.height);
    pieces.push_back(std::move(piece));
  }
  if (pieces.empty()) return {};
  Mask mask = Blank(maxX - minX, maxY - minY, minX, minY);
  for (const Piece& p : pieces)
    for (int y = 0; y < p.bitmap.height; ++y)
      for (int x = 0; x < p.bitmap.width + p.thicken; ++x) {
        // Faux bold: the glyph laid over itself shifted right, pixel by pixel.
        float c = 0;
        // The strongest of the shifted copies counts, not their sum: with thicken 1 a row of 0,
        // 255, 0 becomes 0, 1, 1, 0.
        for (int k = 0; k <= p.thicken; ++k) {
          const int sx = x - k;
          if (sx < 0 || sx >= p.bitmap.width) continue;
          c = std::max(c, p.bitmap.coverage[static_cast<size_t>(y) * static_cast<size_t>(p.bitmap.width) +
                                            static_cast<size_t>(sx)] /
                              255.0f);
        }
        float& cell = Cell(mask, p.x - minX + x, p.y - minY + y);
        // Neighbouring glyphs may overlap, so their coverage adds up, capped at 1.
        cell = std::min(1.0f, cell + c);
      }
  return mask;
}

// Counts the pixel rows of an H above the baseline, in the Latin face even for Japanese text.
// Without a face or a bitmap it falls back to 0.73 of the size.
float AtlasText::CapHeight(float size, Weight weight) {
  auto face = LatinFace(weight);
  if (!face) return size * 0.73f;
  const engine::FontFace::Bitmap h = face->Rasterize(face->GlyphIndex(U'H'), face->ScaleForSize(size));
  return h.height > 0 ? static_cast<float>(-h.offsetY) : size * 0.73f;
}

AtlasText::Mask AtlasText::Dilate(const Mask& mask, float radius) {
  if (mask.empty() || radius <= 0) return mask;
  // The falloff is 1 up to radius and reaches 0 at radius + 1: with radius 1.5, distance 2 weighs
  // 0.5 and distance 3 nothing, so a reach of 3 is enough.
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  Mask out = Blank(mask.width + 2 * reach, mask.height + 2 * reach, mask.left - reach, mask.top - reach);
  // The falloff of every offset in reach, worked out once instead of per pixel.
  const int span = 2 * reach + 1;
  std::vector<float> falloff(static_cast<size_t>(span) * static_cast<size_t>(span));
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      falloff[static_cast<size_t>((dy + reach) * span + dx + reach)] =
          std::clamp(radius + 1.0f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
  // The most coverage in each row within reach of each output column: a row whose most is no
  // more than the best found so far cannot raise it, and most rows near no text hold nothing.
  std::vector<float> rowMost(static_cast<size_t>(mask.height) * static_cast<size_t>(out.width), 0.0f);
  for (int sy = 0; sy < mask.height; ++sy)
    for (int x = 0; x < out.width; ++x) {
      // Output column x lies over mask column x - reach, so a window of reach to both sides runs
      // from x - 2 * reach to x.
      const int c0 = std::max(0, x - 2 * reach), c1 = std::min(mask.width - 1, x);
      float most = 0;
      for (int sx = c0; sx <= c1; ++sx) most = std::max(most, CellOr0(mask, sx, sy));
      rowMost[static_cast<size_t>(sy) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] = most;
    }
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      float best = 0;
      for (int dy = -reach; dy <= reach && best < 1; ++dy) {
        const int sy = y - reach + dy;
        if (sy < 0 || sy >= mask.height) continue;
        if (rowMost[static_cast<size_t>(sy) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] <= best)
          continue;
        const float* row = &mask.coverage[static_cast<size_t>(sy) * static_cast<size_t>(mask.width)];
        const float* weights = &falloff[static_cast<size_t>((dy + reach) * span)];
        // Only the columns inside the mask: the cells outside it are 0 and never win.
        const int dx0 = std::max(-reach, reach - x), dx1 = std::min(reach, mask.width - 1 - x + reach);
        for (int dx = dx0; dx <= dx1; ++dx) {
          const float c = row[x - reach + dx];
          // Weights are at most 1, so a cell no stronger than best cannot win.
          if (c <= best) continue;
          best = std::max(best, c * weights[dx + reach]);
        }
      }
      Cell(out, x, y) = best;
    }
  return out;
}

AtlasText::Mask AtlasText::Blur(const Mask& mask, int radius) {
  if (mask.empty() || radius <= 0) return mask;
  // Two passes spread the mask by radius each, so this border holds all of it.
  const int border = 2 * radius;
  Mask padded = Blank(mask.width + 2 * border, mask.height + 2 * border, mask.left - border, mask.top - border);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) Cell(padded, x + border, y + border) = CellOr0(mask, x, y);
  // The second pass turns the flat box into a tent: along one axis with radius 1, a lone 1 becomes
  // 1/9, 2/9, 3/9, 2/9, 1/9.
  for (int pass = 0; pass < 2; ++pass) padded = BoxBlur(BoxBlur(padded, radius, true), radius, false);
  return padded;
}

}  // namespace content
