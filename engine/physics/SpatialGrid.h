#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"

namespace engine {

// Broad phase on the X-Z plane: boxes are dropped into square cells, and only boxes that share a
// cell and meet in 3D become candidate pairs. A box too large for the grid (or far outside it)
// is paired with every other box instead.
class SpatialGrid {
 public:
  using Pair = std::pair<uint32_t, uint32_t>;  // box indices, first < second

  static constexpr int kMaxCellsPerBox = 64;

  // Candidate pairs for `boxes`, sorted and without repeats. `allowed(i, j)` (i < j) drops a
  // pair before any further work.
  template <class Allowed>
  void FindPairs(const std::vector<Bounds>& boxes, float cellSize, Allowed&& allowed, std::vector<Pair>& out) {
    out.clear();
    Build(boxes, cellSize);
    auto consider = [&](uint32_t i, uint32_t j) {
      if (i > j) std::swap(i, j);
      if (allowed(i, j) && boxes[i].Intersects(boxes[j])) out.emplace_back(i, j);
    };
    for (size_t start = 0; start < entries_.size();) {
      size_t end = start + 1;
      while (end < entries_.size() && entries_[end].cell == entries_[start].cell) ++end;
      for (size_t a = start; a < end; ++a)
        for (size_t b = a + 1; b < end; ++b) consider(entries_[a].box, entries_[b].box);
      start = end;
    }
    for (size_t k = 0; k < oversized_.size(); ++k) {
      const uint32_t big = oversized_[k];
      for (uint32_t other = 0; other < boxes.size(); ++other)
        if (other != big && !(isOversized_[other] && other < big)) consider(big, other);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }

 private:
  struct Entry {
    uint64_t cell;
    uint32_t box;
    bool operator<(const Entry& o) const { return cell != o.cell ? cell < o.cell : box < o.box; }
  };
  void Build(const std::vector<Bounds>& boxes, float cellSize);

  std::vector<Entry> entries_;
  std::vector<uint32_t> oversized_;
  std::vector<bool> isOversized_;
};

}  // namespace engine
