/*
 * Paints two small textures in code and registers their maker functions by resource path. The fade
 * texture is plain white throughout. The font sheet is first filled with transparent white, then
 * each entry of the glyph table is stamped, in opaque white blocks, into the cell that CellOf
 * gives its character. The table, CellOf and the cell constants have to agree, so a new glyph
 * needs a free cell that CellOf can reach.
 */
#include "content/Textures.h"

#include <array>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace content {
namespace {
// 5 x 7 glyphs, one string per row, '#' = ink. Our own lettering for the diagnostic font.
struct Glyph {
  // The character alone decides where the glyph goes, through CellOf; the order of the table does
  // not matter.
  char ch;
  std::array<const char*, 7> rows;
};
constexpr Glyph kGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
};

// The sheet is 14 x 4 cells of 16 pixels, 224 x 64 in all. The table fills rows 0 to 2, so the
// fourth row stays clear.
constexpr int kColumns = 14, kRows = 4, kCell = 16;

// Cell of a character, as the font's layout puts it: digits in row 0, A..N in row 1, O..Z in row 2.
void CellOf(char ch, int& column, int& row) {
  if (ch >= '0' && ch <= '9') {
    column = ch - '0';
    row = 0;
  } else {
    // Expects a capital letter. A counts as 0, so N (13) falls in column 13 of row 1 and O (14)
    // wraps to column 0 of row 2. Other characters would land in cells not meant for them or
    // outside the sheet.
    const int k = ch - 'A';
    column = k % kColumns;
    row = k / kColumns + 1;
  }
}
}  // namespace

std::shared_ptr<engine::Texture> MakeFadeTexture() {
  auto t = std::make_shared<engine::Texture>(4, 4, "True/Effect/Fade");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) t->SetPixel(x, y, engine::Color::White());
  return t;
}

std::shared_ptr<engine::Texture> MakeBitmapFontTexture() {
  auto t = std::make_shared<engine::Texture>(kColumns * kCell, kRows * kCell, "True/Other/font");
  t->filterNearest = true;
  // Background and ink are the same white and differ in alpha alone, so the background can add no
  // dark fringe to the letters.
  const engine::Color ink(1, 1, 1, 1), clear(1, 1, 1, 0);
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, clear);
  // Each 5 x 7 glyph is drawn two pixels a dot, centred in its 16 x 16 cell.
  for (const Glyph& g : kGlyphs) {
    int column = 0, row = 0;
    CellOf(g.ch, column, row);
    // A drawn glyph is 10 x 14 pixels, which leaves 6 across and 2 down to share out: 3 on the
    // left and 1 on top. P, in column 1 of row 2, starts at x 19, y 33.
    const int left = column * kCell + 3, top = row * kCell + 1;
    // d counts the four pixels of a dot's 2 x 2 block: d % 2 steps in x, d / 2 in y. A glyph's
    // first string goes to the lowest y.
    for (int gy = 0; gy < 7; ++gy)
      for (int gx = 0; gx < 5; ++gx)
        if (g.rows[static_cast<size_t>(gy)][gx] == '#')
          for (int d = 0; d < 4; ++d) t->SetPixel(left + gx * 2 + d % 2, top + gy * 2 + d / 2, ink);
  }
  return t;
}

void RegisterTextures() {
  engine::Resources::Register<engine::Texture>("True/Effect/Fade", MakeFadeTexture);
  engine::Resources::Register<engine::Texture>("True/Other/font", MakeBitmapFontTexture);
}

}  // namespace content
