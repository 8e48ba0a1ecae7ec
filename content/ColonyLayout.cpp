/*
 * Turns cells of the district atlas into uv rectangles and picks a city block's kind from a table.
 * The uv getters choose a cell, CellRect scales it to pixels, and PixelRect flips and insets it.
 * No state is kept, so equal arguments give equal results.
 */
#include "content/ColonyLayout.h"

namespace content {
namespace {
// Half a texel in from each edge, so linear filtering does not pick up the neighbouring cell.
constexpr float kInset = 0.5f / ColonyLayout::kAtlasSize;

// The facade's pixels (384, 256)-(512, 512) give u 0.75 to 1 and v 0 to 0.5, before the inset.
ColonyMesh::UvRect PixelRect(int x0, int y0, int x1, int y1) {
  const float s = static_cast<float>(ColonyLayout::kAtlasSize);
  // Pixel rows run from the top; uv from the bottom.
  return {x0 / s + kInset, 1.0f - y1 / s + kInset, x1 / s - kInset, 1.0f - y0 / s - kInset};
}

ColonyMesh::UvRect CellRect(int column, int row, int rows = 1) {
  constexpr int c = ColonyLayout::kCellPixels;
  return PixelRect(column * c, row * c, (column + 1) * c, (row + rows) * c);
}
}  // namespace

ColonyLayout::Block ColonyLayout::BlockAt(int district, uint32_t seed) {
  // Towers; gardens under domes; industry; a mix; low housing round plazas.
  static constexpr Block kMix[kDistrictCount][8] = {
      {Block::Towers, Block::Towers, Block::Towers, Block::Housing, Block::Park, Block::Plaza, Block::Towers,
       Block::Housing},
      {Block::Dome, Block::Park, Block::Housing, Block::Dome, Block::Towers, Block::Park, Block::Housing, Block::Plaza},
      {Block::Industry, Block::Industry, Block::Towers, Block::Plaza, Block::Industry, Block::Housing, Block::Towers,
       Block::Industry},
      {Block::Towers, Block::Dome, Block::Industry, Block::Housing, Block::Plaza, Block::Park, Block::Towers,
       Block::Housing},
      {Block::Housing, Block::Housing, Block::Plaza, Block::Towers, Block::Dome, Block::Housing, Block::Park,
       Block::Towers},
  };
  const int d = district < 1 ? 0 : (district > kDistrictCount ? kDistrictCount - 1 : district - 1);
  // Bits 5 to 7 choose the kind. The ground mesh mirrors the patch by bits 0 and 1 and tones it by
  // bits 8 to 15, so these choices share no bits.
  return kMix[d][(seed >> 5) % 8];
}

// Kinds fill the cells row by row: Dome, 5, lands at column 1, row 1. The next cell is the road's,
// so a seventh kind would collide with it.
void ColonyLayout::PatchCell(Block block, int& column, int& row) {
  const int k = static_cast<int>(block) % static_cast<int>(Block::Count);
  column = k % 4;
  row = k / 4;
}

void ColonyLayout::RoofCell(int kind, int& column, int& row) {
  // The second modulo brings negative kinds into range: -1 becomes 3.
  const int k = ((kind % 4) + 4) % 4;
  column = k < 3 ? k : 0;
  row = k < 3 ? 2 : 3;
}

ColonyMesh::UvRect ColonyLayout::PatchUv(Block block) {
  int column = 0, row = 0;
  PatchCell(block, column, row);
  return CellRect(column, row);
}

ColonyMesh::UvRect ColonyLayout::RoadUv() { return CellRect(kRoadColumn, kRoadRow); }

ColonyMesh::UvRect ColonyLayout::FacadeUv() { return CellRect(kFacadeColumn, kFacadeRow, 2); }

ColonyMesh::UvRect ColonyLayout::RoofUv(int kind) {
  int column = 0, row = 0;
  RoofCell(kind, column, row);
  return CellRect(column, row);
}

}  // namespace content
