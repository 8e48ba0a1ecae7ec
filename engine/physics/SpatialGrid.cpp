/*
 * Files boxes under square X-Z cells and sorts the entries, so that FindPairs can read each cell's
 * boxes as one run of equal keys.
 */
#include "engine/physics/SpatialGrid.h"

#include <cmath>

namespace engine {
namespace {
// Cell coordinates stay well inside int32 range; anything beyond goes to the oversized list.
constexpr double kMaxCellCoordinate = 1.0e8;
}  // namespace

void SpatialGrid::Build(const std::vector<Bounds>& boxes, float cellSize) {
  entries_.clear();
  oversized_.clear();
  isOversized_.assign(boxes.size(), false);
  const double inverse = 1.0 / static_cast<double>(cellSize);
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    const Vector3 lo = boxes[i].min(), hi = boxes[i].max();
    // Floor rounds negatives down too: with cells of size 2, x from -1 to 3 covers cells -1 to 1.
    const double x0 = std::floor(lo.x * inverse), x1 = std::floor(hi.x * inverse);
    const double z0 = std::floor(lo.z * inverse), z1 = std::floor(hi.z * inverse);
    // Tested on doubles, before the casts to int32_t below could overflow. NaN fails the
    // comparison and so also lands in the oversized list.
    const bool inRange = std::fabs(x0) < kMaxCellCoordinate && std::fabs(x1) < kMaxCellCoordinate &&
                         std::fabs(z0) < kMaxCellCoordinate && std::fabs(z1) < kMaxCellCoordinate;
    if (!inRange || (x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerBox) {
      oversized_.push_back(i);
      isOversized_[i] = true;
      continue;
    }
    for (auto x = static_cast<int32_t>(x0); x <= static_cast<int32_t>(x1); ++x)
      for (auto z = static_cast<int32_t>(z0); z <= static_cast<int32_t>(z1); ++z) {
        // Going through uint32_t stops a negative z from sign-extending over the half that holds
        // x.
        const uint64_t cell = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
        entries_.push_back({cell, i});
      }
  }
  std::sort(entries_.begin(), entries_.end());
}

}  // namespace engine
