/*
 * Paints the colony's pictures from code and registers each one as a texture that is made when it
 * is first read. Registration ties a path and a fixed size to a maker; the maker fills a canvas
 * pixel by pixel and turns it into a texture. A district's picture is an atlas: its palette comes
 * from the stage, its seed from stage and district, and the ground, facade and roof painters then
 * fill cells whose places ColonyLayout gives. Plates and glass panes have one painter each, shared
 * by two pictures that differ in colours and spacing. Seeds are fixed or derived from the
 * arguments, so painting a picture again gives the same result.
 */
#include "content/ColonyTextures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/ColonyLayout.h"
#include "content/PlayCanvas.h"
#include "content/PlayNoise.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/core/BackGround.h"

namespace content {
namespace {
using engine::Color;

// Grime: one tileable field of soft noise, made once and shared by every picture.
constexpr int kGrimeSize = 128;
float Grime(int x, int y) {
  // A function-local static is built on the first call, and the language makes other threads that
  // arrive meanwhile wait for it, so painting from several threads needs no lock here.
  static const std::vector<float> field = [] {
    std::vector<float> f(kGrimeSize * kGrimeSize);
    for (int j = 0; j < kGrimeSize; ++j)
      for (int i = 0; i < kGrimeSize; ++i)
        f[static_cast<size_t>(j * kGrimeSize + i)] =
            PlayNoise::Fbm(static_cast<float>(i) / 16.0f, static_cast<float>(j) / 16.0f, 3, 77u, 8);
    return f;
  }();
  // The remainder of a negative number is negative in C++, so the size is added and the remainder
  // taken again: x = -1 gives -1, then 127, which is the last column.
  const int i = ((x % kGrimeSize) + kGrimeSize) % kGrimeSize, j = ((y % kGrimeSize) + kGrimeSize) % kGrimeSize;
  return field[static_cast<size_t>(j * kGrimeSize + i)];
}

// A stage's colours: mid-tone and desaturated, so the ships and shots stand out over them.
struct Palette {
  Color ground, road, plaza, park, roof, wall, window, accent;
};

Palette PaletteFor(int stage) {
  struct Base {
    int stage;
    Color tone;
    Color accent;
  };
  static constexpr Base kBases[] = {
      {1, {0.50f, 0.49f, 0.47f}, {0.42f, 0.50f, 0.52f}},  {2, {0.53f, 0.50f, 0.45f}, {0.54f, 0.45f, 0.38f}},
      {3, {0.46f, 0.49f, 0.52f}, {0.40f, 0.46f, 0.56f}},  {4, {0.48f, 0.49f, 0.44f}, {0.49f, 0.50f, 0.40f}},
      {5, {0.52f, 0.48f, 0.45f}, {0.55f, 0.44f, 0.40f}},  {6, {0.48f, 0.46f, 0.51f}, {0.48f, 0.43f, 0.53f}},
      {7, {0.45f, 0.49f, 0.52f}, {0.38f, 0.50f, 0.52f}},  {9, {0.40f, 0.42f, 0.45f}, {0.38f, 0.42f, 0.50f}},
      {10, {0.52f, 0.48f, 0.40f}, {0.56f, 0.48f, 0.34f}}, {11, {0.44f, 0.44f, 0.44f}, {0.50f, 0.38f, 0.38f}},
  };
  // A stage without a row in the table keeps this first row, so it gets the colours of stage 1.
  Base b = kBases[0];
  for (const Base& k : kBases)
    if (k.stage == stage) b = k;
  Palette p;
  p.ground = b.tone;
  p.road = Shade(b.tone, 0.64f);
  p.plaza = Mix(b.tone, Color(0.72f, 0.72f, 0.72f), 0.25f);
  p.park = Mix(b.tone, Color(0.34f, 0.42f, 0.34f), 0.5f);
  p.roof = Mix(b.tone, b.accent, 0.35f);
  p.wall = Mix(b.tone, Color(0.78f, 0.78f, 0.8f), 0.3f);
  // The one colour that is the same in every stage; the others derive from the stage's tone or
  // accent.
  p.window = Color(0.16f, 0.2f, 0.27f);
  p.accent = b.accent;
  return p;
}

using Block = ColonyLayout::Block;

// --- the ground tile ---

void PaintBlock(PlayCanvas& c, int x0, int y0, int size, Block type, const Palette& p, uint32_t seed) {
  const float centre = static_cast<float>(size) * 0.5f;
  constexpr int kerb = 5;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The pattern uses coordinates local to the block, the grime those of the whole canvas. The
      // seed shifts the grime sideways by 0 to 96 pixels (seed 1001 gives 31), so a block's dirt
      // differs between seeds.
      const int gx = x0 + x, gy = y0 + y;
      const float g = Grime(gx + static_cast<int>(seed % 97), gy);
      Color col = p.ground;
      switch (type) {
        case Block::Towers:
          col = Shade(p.plaza, (x % 16 == 0 || y % 16 == 0) ? 0.86f : 1.0f);
          break;
        case Block::Housing:
          col = Mix(p.park, p.ground, 0.5f);
          // Paths four pixels wide, repeated every 42 pixels in both directions.
          if (x % 42 < 4 || y % 42 < 4) col = p.plaza;
          break;
        case Block::Park:
          col = Shade(p.park, 0.85f + 0.3f * g);
          break;
        case Block::Plaza: {
          // The 512 keeps x - y from going negative for blocks up to that size. Division truncates
          // toward zero, so without it all differences from -9 to 9 would fall into one band,
          // nearly twice as wide as the others.
          const bool diagonal = ((x + y) / 10 + (x - y + 512) / 10) % 2 == 0;
          col = Shade(p.plaza, diagonal ? 1.0f : 0.92f);
          break;
        }
        case Block::Industry:
          col = Shade(p.road, 1.45f);
          if (x % 32 == 0 || y % 32 == 0) col = Shade(col, 0.8f);
          break;
        case Block::Dome: {
          const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
          col = d < centre * 0.86f ? Shade(p.park, 0.9f + 0.25f * g) : p.plaza;
          // A ring five pixels wide, set after the disc so that it shows on top of the garden.
          if (std::fabs(d - centre * 0.55f) < 2.5f) col = p.plaza;
          break;
        }
        // Not a kind of block but their number; PaintGround's loop stops before it.
        case Block::Count:
          break;
      }
      // The pavement round every block.
      if (x < kerb || y < kerb || x >= size - kerb || y >= size - kerb) col = Shade(p.plaza, 0.85f);
      c.Set(gx, gy, Shade(col, 0.88f + 0.2f * g));
    }
  // Details: trees and a pond in parks, pipes in industry, a fountain on plazas.
  if (type == Block::Park || type == Block::Housing) {
    const int trees = type == Block::Park ? 34 : 10;
    for (int i = 0; i < trees; ++i) {
      // Each tree takes its position and size from three separate hash draws. The margin of 10
      // keeps its centre at least that far from the block's sides.
      const float tx = 10 + PlayNoise::Hash01(i, 1, seed) * static_cast<float>(size - 20);
      const float ty = 10 + PlayNoise::Hash01(i, 2, seed) * static_cast<float>(size - 20);
      c.Spot(static_cast<float>(x0) + tx, static_cast<float>(y0) + ty, 4.0f + 3.0f * PlayNoise::Hash01(i, 3, seed),
             Shade(p.park, 0.6f), 0.85f, 0.4f);
    }
    // Painted after the trees, so the pond covers those that fall on it.
    if (type == Block::Park)
      c.Spot(static_cast<float>(x0) + centre * 1.25f, static_cast<float>(y0) + centre * 0.75f, 16,
             Mix(p.window, Color(0.35f, 0.45f, 0.55f), 0.6f), 0.9f, 0.7f);
  }
  if (type == Block::Plaza) {
    // The basin goes first, then the smaller water on top of it; the other way round the water
    // would be hidden.
    c.Spot(static_cast<float>(x0) + centre, static_cast<float>(y0) + centre, 14, Shade(p.plaza, 0.75f), 1.0f, 0.85f);
    c.Spot(static_cast<float>(x0) + centre, static_cast<float>(y0) + centre, 8, Color(0.42f, 0.5f, 0.56f), 1.0f, 0.8f);
  }
  if (type == Block::Industry)
    for (int i = 0; i < 3; ++i) {
      // Three pipes, starting 24, 58 and 92 pixels down the block and stopping 8 pixels short of
      // its sides.
      const int py = y0 + 24 + i * 34;
      c.FillRect(x0 + 8, py, x0 + size - 8, py + 3, Mix(p.road, p.accent, 0.4f));
    }
}

// Asphalt with a dashed line down the middle, along the picture's height.
void PaintRoad(PlayCanvas& c, int x0, int y0, int size, const Palette& p) {
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Color col = Shade(p.road, 0.9f + 0.25f * Grime(x0 + x, y0 + y + 40));
      // The line is three pixels wide. Dashes of 16 pixels alternate with gaps of 16, so the
      // pattern repeats every 32 pixels and joins up end to end when the cell's size is a multiple
      // of that.
      if (std::abs(x - size / 2) < 2 && (y / 16) % 2 == 0) col = Mix(col, p.plaza, 0.6f);
      if (x < 6 || x >= size - 6) col = Shade(p.road, 0.8f);
      c.Set(x0 + x, y0 + y, col);
    }
}

// The district's number plays no part here; districts differ through the seed alone.
void PaintGround(PlayCanvas& c, int district, const Palette& p, uint32_t seed) {
  (void)district;
  constexpr int cell = ColonyLayout::kCellPixels;
  for (int k = 0; k < static_cast<int>(Block::Count); ++k) {
    int column = 0, row = 0;
    ColonyLayout::PatchCell(static_cast<Block>(k), column, row);
    // The step of 13 is wider than the range of district numbers, so no two districts of a stage
    // share a seed between their blocks: in stage 1, district 5 has 1005 for the first block,
    // while district 1 already has 1014 for the second.
    PaintBlock(c, column * cell, row * cell, cell, static_cast<Block>(k), p, seed + static_cast<uint32_t>(k) * 13u);
  }
  PaintRoad(c, ColonyLayout::kRoadColumn * cell, ColonyLayout::kRoadRow * cell, cell, p);
}

// --- the facade strip and the roofs ---

void PaintFacade(PlayCanvas& c, const Palette& p, uint32_t seed) {
  constexpr int cell = ColonyLayout::kCellPixels;
  constexpr int x0 = ColonyLayout::kFacadeColumn * cell, y0 = ColonyLayout::kFacadeRow * cell;
  constexpr int width = cell, height = 2 * cell;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int floor = y / 10, column = x / 9;
      // Each floor is 10 pixels high and each column 9 wide; the window takes rows 2 to 7 and
      // columns 2 to 6 of that, so it is 5 by 6 pixels with wall all round.
      const bool window = y % 10 >= 2 && y % 10 < 8 && x % 9 >= 2 && x % 9 < 7;
      Color col = Shade(p.wall, (column % 5 == 0) ? 0.85f : 1.0f);
      if (window) {
        // Hashed by column and floor, not by pixel, so a whole window is either lit or dark. About
        // one in ten falls below 0.1 and glows warm; the rest use the same draw to vary their dark
        // tone.
        const float lit = PlayNoise::Hash01(column, floor, seed);
        col = lit < 0.1f ? Color(0.9f, 0.76f, 0.5f) : Shade(p.window, 0.8f + 0.5f * lit);
      }
      c.Set(x0 + x, y0 + y, Shade(col, 0.9f + 0.15f * Grime(x, y)));
    }
}

// The four roofs are a plain one with machinery boxes, a glazed one, a garden and a landing pad.
// The kind also selects the cell through RoofCell, so the numbers here must keep the layout's
// order.
void PaintRoofs(PlayCanvas& c, const Palette& p, uint32_t seed) {
  constexpr int size = ColonyLayout::kCellPixels;
  for (int kind = 0; kind < 4; ++kind) {
    int column = 0, row = 0;
    ColonyLayout::RoofCell(kind, column, row);
    const int x0 = column * size, top = row * size;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const bool border = x < 6 || y < 6 || x >= size - 6 || y >= size - 6;
        Color col = p.roof;
        switch (kind) {
          case 0:
            col = Shade(p.roof, border ? 1.15f : 0.95f);
            break;
          case 1:
            col = border ? p.wall : ((x % 16 < 14 && y % 10 < 8) ? Color(0.22f, 0.26f, 0.34f) : Shade(p.wall, 0.8f));
            break;
          case 2:
            col = border ? p.plaza : Shade(p.park, 0.85f + 0.3f * Grime(x * 2, y * 2));
            break;
          case 3:
            col = border ? Shade(p.accent, 0.8f) : Shade(p.road, 1.2f);
            break;
        }
        c.Set(x0 + x, top + y, Shade(col, 0.92f + 0.12f * Grime(x + 30, y)));
      }
    if (kind == 0)
      for (int i = 0; i < 5; ++i) {
        // The offset runs from 14 to 94 and the box is 22 wide, so it ends by 116 and stays within
        // a cell of 128 pixels. Boxes may overlap one another.
        const int bx = x0 + 14 + static_cast<int>(PlayNoise::Hash01(i, kind, seed) * 80);
        const int by = top + 14 + static_cast<int>(PlayNoise::Hash01(i, kind + 9, seed) * 80);
        c.FillRect(bx, by, bx + 22, by + 16, Shade(p.wall, 0.7f));
        c.FillRect(bx + 3, by + 3, bx + 19, by + 13, Shade(p.wall, 0.55f));
      }
    if (kind == 3) {
      // The pad and its H are laid out round 64, which is the middle only of a 128-pixel cell. The
      // bars, at 50 to 56 and 72 to 78, and the crossbar between them are symmetric about that
      // point.
      const float cx = static_cast<float>(x0) + 64, cy = static_cast<float>(top) + 64;
      c.Spot(cx, cy, 40, Shade(p.plaza, 1.1f), 1.0f, 0.9f);
      // Slightly smaller than the spot beneath it, so only a pale rim of that one remains.
      c.Spot(cx, cy, 34, Shade(p.road, 1.2f), 1.0f, 0.9f);
      c.FillRect(x0 + 50, top + 44, x0 + 56, top + 84, Shade(p.plaza, 1.1f));
      c.FillRect(x0 + 72, top + 44, x0 + 78, top + 84, Shade(p.plaza, 1.1f));
      c.FillRect(x0 + 56, top + 61, x0 + 72, top + 67, Shade(p.plaza, 1.1f));
    }
  }
}

// --- plates, decks and glass ---

// The sides of the pictures, known before they are painted: they are painted only when first read.
constexpr int kPlateSize = 256;
constexpr int kPaneSize = 128;
constexpr int kLightSize = 32;
constexpr int kGuideWidth = 16, kGuideHeight = 64;
constexpr int kSkinSize = 64;

// Hull plates with seams and bolts; every few rows, when asked, a band of warning stripes.
std::shared_ptr<engine::Texture> Plates(const std::string& name, Color base, Color seam, int plate, int hazardEvery,
                                        uint32_t seed) {
  PlayCanvas c(kPlateSize, kPlateSize);
  for (int y = 0; y < kPlateSize; ++y)
    for (int x = 0; x < kPlateSize; ++x) {
      const int px = x / plate, py = y / plate, lx = x % plate, ly = y % plate;
      // Hashed by plate, so each plate has one even shade.
      Color col = Shade(base, 0.86f + 0.2f * PlayNoise::Hash01(px, py, seed));
      if (lx < 2 || ly < 2) col = seam;
      // Bolts run in two columns, five pixels in from either side. A plate of 32 has them at rows
      // 4, 12, 20 and 28, all clear of the seam.
      if ((lx == 5 || lx == plate - 5) && ly % 8 == 4) col = Shade(base, 1.25f);
      // Testing hazardEvery first keeps a zero, which means no stripes, out of the remainder. With
      // plates of 32 and a value of 4, stripes fall on plate rows 1 and 5, on every second plate,
      // in pixel rows 13 to 18.
      if (hazardEvery > 0 && py % hazardEvery == 1 && px % 2 == 0 && ly > plate * 2 / 5 && ly < plate * 3 / 5 &&
          ((x + y) / 6) % 2 == 0)
        col = Color(0.62f, 0.55f, 0.34f);
      c.Set(x, y, Shade(col, 0.88f + 0.18f * Grime(x, y)));
    }
  return c.ToTexture(name);
}

// The sheen turns almost one full cycle over the picture (128 * 0.049 = 6.27), so it meets itself
// when the picture repeats. A step of 16 divides the 128 pixels evenly; a step of 21 makes six
// panes up to pixel 126, and the last two pixels are frame again.
std::shared_ptr<engine::Texture> GlassPanes(const std::string& name, Color pane, Color frame, int step) {
  PlayCanvas c(kPaneSize, kPaneSize);
  for (int y = 0; y < kPaneSize; ++y)
    for (int x = 0; x < kPaneSize; ++x) {
      // A soft diagonal sheen across the panes.
      const float sheen = 0.5f + 0.5f * std::sin(static_cast<float>(x + y) * 0.049f);
      Color col = Mix(pane, Color(0.85f, 0.9f, 0.95f), 0.18f * sheen);
      // Set after the sheen, so the frame keeps one flat colour.
      if (x % step < 2 || y % step < 2) col = frame;
      c.Set(x, y, col);
    }
  return c.ToTexture(name);
}

// The part after the last slash, or the whole path if it has none:
// "True/Colony3/Models/back_plane" gives "back_plane".
std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Keep in step with the table in PaletteFor: a stage added here alone is painted in stage 1's
// colours. There is no set for stage 8.
std::vector<int> ColonyTextures::StagesWithSet() { return {1, 2, 3, 4, 5, 6, 7, 9, 10, 11}; }

std::shared_ptr<engine::Texture> ColonyTextures::MakeDistrict(int stage, int district) {
  const Palette p = PaletteFor(stage);
  // Unique for each stage and district while districts stay below 1000: stage 3, district 2 gives
  // 3002.
  const uint32_t seed = 1000u * static_cast<uint32_t>(stage) + static_cast<uint32_t>(district);
  PlayCanvas c(ColonyLayout::kAtlasSize, ColonyLayout::kAtlasSize, p.ground);
  PaintGround(c, district, p, seed);
  PaintFacade(c, p, seed);
  PaintRoofs(c, p, seed);
  // Painted in the layout's pixels, kept at half: from the play camera the districts are always
  // seen at their first mip level or smaller, so the full size was never looked at.
  return c.ToHalfSizeTexture(BaseName(game::BackGround::ColonyTexturePath(stage, district)));
}

std::shared_ptr<engine::Texture> ColonyTextures::MakeHull() {
  // Plates of 32 pixels make eight rows on the 256-pixel picture, with warning stripes on every
  // fourth.
  return Plates("colony_out_naibu", Color(0.62f, 0.63f, 0.66f), Color(0.36f, 0.37f, 0.4f), 32, 4, 11u);
}

std::shared_ptr<engine::Texture> ColonyTextures::MakeDeck() {
  // Larger plates than the hull's, and the 0 turns the warning stripes off.
  return Plates("colony_mae", Color(0.42f, 0.43f, 0.46f), Color(0.26f, 0.27f, 0.3f), 64, 0, 12u);
}

std::shared_ptr<engine::Texture> ColonyTextures::MakeGlass() {
  return GlassPanes("garasu", Color(0.34f, 0.44f, 0.54f), Color(0.7f, 0.72f, 0.75f), 16);
}

std::shared_ptr<engine::Texture> ColonyTextures::MakeGlassRoof() {
  return GlassPanes("garasu_02", Color(0.48f, 0.56f, 0.64f), Color(0.78f, 0.8f, 0.82f), 21);
}

std::shared_ptr<engine::Texture> ColonyTextures::MakeLight() {
  // The canvas is white even where it is fully transparent, so filtering at the edge of the glow
  // blends in no dark colour.
  PlayCanvas c(kLightSize, kLightSize, Color(1, 1, 1, 0));
  for (int y = 0; y < kLightSize; ++y)
    for (int x = 0; x < kLightSize; ++x) {
      const float d = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f) / 16.0f;
      // In the corners d reaches about 1.37. Without the clamp the negative value would turn
      // positive when squared, and the corners would glow.
      const float glow = std::clamp(1.0f - d, 0.0f, 1.0f);
      c.Set(x, y, Color(1, 1, 1, glow * glow * (d < 0.25f ? 1.0f : 0.8f)));
    }
  return c.ToTexture("colony_light");
}

std::shared_ptr<engine::Texture> ColonyTextures::MakeGuide() {
  // One bright dash a repeat; scrolled, the dashes run down the window edges.
  PlayCanvas c(kGuideWidth, kGuideHeight, Color(1, 1, 1, 0));
  for (int y = 0; y < kGuideHeight; ++y)
    for (int x = 0; x < kGuideWidth; ++x) {
      const float across = 1.0f - std::fabs(static_cast<float>(x) - 7.5f) / 8.0f;
      // The dash peaks at row 10 and fades to nothing toward rows 0 and 20, so the picture's ends
      // match when it repeats.
      const float along = y < 20 ? 1.0f - std::fabs(static_cast<float>(y) - 10.0f) / 10.0f : 0.0f;
      // The 0.15 leaves a faint line between the dashes. At the peak the product is 0.9375 * 1.15
      // = 1.08, hence the clamp.
      c.Set(x, y, Color(1, 1, 1, std::clamp(across * (0.15f + along), 0.0f, 1.0f)));
    }
  return c.ToTexture("colony_guide_light");
}

float ColonyTextures::CloudAlpha(int x, int y) {
  // A soft, ragged puff: noise shaped by a falloff from the middle.
  const float half = kCloudSize * 0.5f;
  // Measured from pixel centres, so the picture spans -1 to 1 evenly about its middle.
  const float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
  const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
  const float n = PlayNoise::Fbm(static_cast<float>(x) / 24.0f, static_cast<float>(y) / 24.0f, 4, 501u);
  // The falloff counts twice: inside, it lowers the threshold the noise must pass near the middle;
  // outside, it forces the alpha to 0 at the rim whatever the noise. Halfway out, noise of 0.5
  // gives (0.5 + 0.45 - 0.75) * 2.2 * 0.5 = 0.22.
  return std::clamp((n + falloff * 0.9f - 0.75f) * 2.2f, 0.0f, 1.0f) * falloff;
}

std::shared_ptr<engine::Texture> ColonyTextures::MakeCloud() {
  PlayCanvas c(kCloudSize, kCloudSize, Color(1, 1, 1, 0));
  for (int y = 0; y < kCloudSize; ++y)
    for (int x = 0; x < kCloudSize; ++x) c.Set(x, y, Color(1, 1, 1, CloudAlpha(x, y)));
  return c.ToTexture("colony_cloud");
}

std::shared_ptr<engine::Texture> ColonyTextures::MakeSkin() {
  // Seen from far off in the intro: broad, soft panels with nothing fine enough to shimmer.
  PlayCanvas c(kSkinSize, kSkinSize);
  for (int y = 0; y < kSkinSize; ++y)
    for (int x = 0; x < kSkinSize; ++x) {
      // Four panels across and two down, each with one shade between 0.86 and 1.
      const float panel = 0.86f + 0.14f * PlayNoise::Hash01(x / 16, y / 32, 21u);
      const float seam = (x % 16 == 0 || y % 32 == 0) ? 0.82f : 1.0f;
      c.Set(x, y, Shade(Color(0.6f, 0.61f, 0.64f), panel * seam));
    }
  return c.ToTexture("colony_skin");
}

void ColonyTextures::Register() {
  // Painted from their names alone when first drawn, so a window keeps them only on the GPU, and
  // a headless run, or a stage's pictures that another stage's replace, never paints them.
  auto add = [](const std::string& path, int width, int height, const engine::Texture::Maker& make) {
    // The maker runs long after this call has returned, so the path, the sizes and the function
    // are captured by value.
    engine::Resources::Register<engine::Texture>(path, [path, width, height, make] {
      return engine::Texture::MadeWhenRead(width, height, BaseName(path), make);
    });
  };
  // MakeDistrict hands back its canvas at half size, so the size announced here is halved too. The
  // sizes below likewise must equal those of the canvases their makers paint.
  constexpr int kDistrictSize = ColonyLayout::kAtlasSize / 2;
  for (int stage : StagesWithSet())
    for (int d = 1; d <= kDistrictCount; ++d)
      add(game::BackGround::ColonyTexturePath(stage, d), kDistrictSize, kDistrictSize,
          [stage, d] { return MakeDistrict(stage, d); });
  add(kHull, kPlateSize, kPlateSize, MakeHull);
  add(kDeck, kPlateSize, kPlateSize, MakeDeck);
  add(kGlass, kPaneSize, kPaneSize, MakeGlass);
  add(kGlassRoof, kPaneSize, kPaneSize, MakeGlassRoof);
  add(kLight, kLightSize, kLightSize, MakeLight);
  // The one picture that is not square: width goes before height.
  add(kGuide, kGuideWidth, kGuideHeight, MakeGuide);
  add(kCloud, kCloudSize, kCloudSize, MakeCloud);
  add(kSkin, kSkinSize, kSkinSize, MakeSkin);
}

}  // namespace content
