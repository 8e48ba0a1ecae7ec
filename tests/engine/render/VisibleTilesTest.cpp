#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/gles3/VisibleTiles.h"

namespace engine {
namespace {

// A clear picture with opaque boxes painted on it.
struct Picture {
  int width, height;
  std::vector<uint8_t> rgba;

  Picture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
  void Box(int x0, int y0, int x1, int y1) {  // texels x0..x1-1, rows y0..y1-1 from the top
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4 + 3] = 255;
  }
  bool Clear(int x, int y) const {
    x = std::clamp(x, 0, width - 1);  // the GUI's textures clamp to their edges
    y = std::clamp(y, 0, height - 1);
    return rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4 + 3] == 0;
  }
  // Whether a bilinear read at texel coordinates s, t (t down from the top) meets a texel that shows.
  bool ReadShows(float s, float t) const {
    const int x = static_cast<int>(std::floor(s - 0.5f)), y = static_cast<int>(std::floor(t - 0.5f));
    return !Clear(x, y) || !Clear(x + 1, y) || !Clear(x, y + 1) || !Clear(x + 1, y + 1);
  }
  // A quad showing texels x0..x1, rows y0..y1 (from the top) at a screen rectangle.
  GuiQuad Quad(Rect rect, float x0, float y0, float x1, float y1) const {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    GuiQuad q;
    q.rect = rect;
    q.uv = Rect(x0 / w, 1.0f - y1 / h, (x1 - x0) / w, (y1 - y0) / h);
    return q;
  }
};

// The pieces hold every screen point of the quad whose read shows, with the texel coordinates the
// whole quad gives there; they stay inside the quad and do not overlap.
void ExpectPiecesDrawWhatShows(const Picture& picture, const GuiQuad& quad, const std::vector<QuadPiece>& pieces) {
  const QuadPiece whole = QuadPiece::Whole(quad);
  const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
  for (const QuadPiece& p : pieces) {
    EXPECT_GE(p.left, whole.left);
    EXPECT_LE(p.right, whole.right);
    EXPECT_GE(p.top, whole.top);
    EXPECT_LE(p.bottom, whole.bottom);
  }
  constexpr int kSteps = 97;  // not a multiple of any size here, so points fall between texels
  for (int i = 0; i < kSteps; ++i)
    for (int j = 0; j < kSteps; ++j) {
      const float fx = (static_cast<float>(i) + 0.5f) / kSteps, fy = (static_cast<float>(j) + 0.5f) / kSteps;
      const float x = whole.left + (whole.right - whole.left) * fx, y = whole.top + (whole.bottom - whole.top) * fy;
      const float s = whole.sLeft + (whole.sRight - whole.sLeft) * fx,
                  t = whole.tTop + (whole.tBottom - whole.tTop) * fy;
      int holding = 0;
      for (const QuadPiece& p : pieces) {
        if (x < p.left || x >= p.right || y < p.top || y >= p.bottom) continue;
        ++holding;
        const float gx = (x - p.left) / (p.right - p.left), gy = (y - p.top) / (p.bottom - p.top);
        EXPECT_NEAR((p.sLeft + (p.sRight - p.sLeft) * gx) * w, s * w, 1e-2f);
        EXPECT_NEAR((p.tTop + (p.tBottom - p.tTop) * gy) * h, t * h, 1e-2f);
      }
      EXPECT_LE(holding, 1) << "pieces overlap at " << x << ", " << y;
      if (picture.ReadShows(s * w, t * h)) {
        EXPECT_EQ(holding, 1) << "a texel that shows is cut away at " << x << ", " << y;
      }
    }
}

float Area(const std::vector<QuadPiece>& pieces) {
  float area = 0;
  for (const QuadPiece& p : pieces) area += (p.right - p.left) * (p.bottom - p.top);
  return area;
}

TEST(VisibleTiles, PiecesDrawEveryPartThatShowsAndLeaveTheClearOut) {
  Picture picture(64, 48);
  picture.Box(10, 6, 30, 20);   // a plate
  picture.Box(40, 30, 41, 31);  // a single texel
  picture.Box(0, 44, 64, 48);   // a band along the bottom edge
  const VisibleTiles tiles(picture.rgba, picture.width, picture.height);
  struct Case {
    const char* name;
    GuiQuad quad;
  };
  const Case cases[] = {
      {"the whole picture at its size", picture.Quad({0, 0, 64, 48}, 0, 0, 64, 48)},
      {"stretched and moved", picture.Quad({13.3f, 7.1f, 150.7f, 61.9f}, 0, 0, 64, 48)},
      {"shrunk", picture.Quad({2, 3, 40.5f, 30.25f}, 0, 0, 64, 48)},
      {"part of the picture, off the tile grid", picture.Quad({5, 5, 70, 55}, 3.5f, 2.25f, 45.75f, 39.5f)},
      {"mirrored across", picture.Quad({0, 0, 64, 48}, 64, 0, 0, 48)},
      {"upside down", picture.Quad({0, 0, 64, 48}, 0, 48, 64, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<QuadPiece> pieces;
    tiles.Trim(c.quad, pieces);
    ExpectPiecesDrawWhatShows(picture, c.quad, pieces);
    EXPECT_LT(Area(pieces), 0.6f * c.quad.rect.width * c.quad.rect.height);
  }
}

TEST(VisibleTiles, ASpriteIsNotWidenedByItsNeighboursInTheAtlas) {
  Picture picture(64, 16);
  picture.Box(0, 0, 13, 16);   // the sprite, texels 0..12; clear 13..19, its part of the atlas
  picture.Box(24, 0, 64, 16);  // its neighbour, beyond a gap but in the same tiles
  const VisibleTiles tiles(picture.rgba, picture.width, picture.height);
  const GuiQuad quad = picture.Quad({0, 0, 20, 16}, 0, 0, 20, 16);
  std::vector<QuadPiece> pieces;
  tiles.Trim(quad, pieces);
  ExpectPiecesDrawWhatShows(picture, quad, pieces);
  for (const QuadPiece& p : pieces) EXPECT_LE(p.right, 13.0f + VisibleTiles::kReach);
}

TEST(VisibleTiles, QuadsItCannotTrimStayWholeAndClearOnesGo) {
  Picture picture(32, 32);
  picture.Box(8, 8, 16, 16);
  const VisibleTiles tiles(picture.rgba, picture.width, picture.height);
  const GuiQuad clear = picture.Quad({0, 0, 10, 10}, 20, 20, 30, 30);
  const GuiQuad beyond = picture.Quad({0, 0, 40, 40}, -4, 0, 36, 32);  // reads the clamped edge
  const GuiQuad flat = picture.Quad({0, 0, 10, 10}, 8, 8, 8, 16);
  std::vector<QuadPiece> pieces;
  tiles.Trim(clear, pieces);
  EXPECT_TRUE(pieces.empty());
  for (const GuiQuad& q : {beyond, flat}) {
    pieces.clear();
    tiles.Trim(q, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    const QuadPiece whole = QuadPiece::Whole(q);
    EXPECT_EQ(pieces[0].left, whole.left);
    EXPECT_EQ(pieces[0].right, whole.right);
    EXPECT_EQ(pieces[0].sLeft, whole.sLeft);
    EXPECT_EQ(pieces[0].tBottom, whole.tBottom);
  }
  // Pixels of the wrong size: nothing known, so all of it shows.
  const VisibleTiles unknown(std::vector<uint8_t>(10, 0), 32, 32);
  pieces.clear();
  unknown.Trim(clear, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(Area(pieces), 100.0f);
}

}  // namespace
}  // namespace engine
