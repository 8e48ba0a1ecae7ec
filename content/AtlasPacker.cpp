#include "content/AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace content {
namespace {

// The lowest free row across [x, x + width) of the picture; each segment is a run of columns
// filled down to the same row.
struct Segment {
  int x, y, width;
};

// Row at which a rectangle of that width would sit if its left edge were at segment i; -1 when
// it would stick out on the right.
int RowAt(const std::vector<Segment>& skyline, size_t i, int width, int pictureWidth) {
  if (skyline[i].x + width > pictureWidth) return -1;
  int row = 0, covered = 0;
  for (size_t j = i; j < skyline.size() && covered < width; ++j) {
    row = std::max(row, skyline[j].y);
    covered += skyline[j].width;
  }
  return row;
}

void Occupy(std::vector<Segment>& skyline, int x, int width, int bottom) {
  std::vector<Segment> next;
  for (const Segment& s : skyline) {
    const int end = s.x + s.width;
    if (end <= x || s.x >= x + width) {
      next.push_back(s);
      continue;
    }
    if (s.x < x) next.push_back({s.x, s.y, x - s.x});
    if (s.x <= x) next.push_back({x, bottom, width});
    if (end > x + width) next.push_back({x + width, s.y, end - (x + width)});
  }
  // Merge neighbours at one row.
  skyline.clear();
  for (const Segment& s : next) {
    if (!skyline.empty() && skyline.back().y == s.y && skyline.back().x + skyline.back().width == s.x)
      skyline.back().width += s.width;
    else
      skyline.push_back(s);
  }
}

}  // namespace

AtlasPacker::Result AtlasPacker::Pack(const std::vector<engine::Vector2>& sizes, int width, int border) {
  Result result;
  result.rects.assign(sizes.size(), engine::Rect());
  result.placed.assign(sizes.size(), false);
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : sizes[a].x > sizes[b].x;
  });

  std::vector<Segment> skyline = {{0, 0, width}};
  int used = 0;
  for (size_t index : order) {
    const int w = static_cast<int>(sizes[index].x) + 2 * border;
    const int h = static_cast<int>(sizes[index].y) + 2 * border;
    int bestRow = std::numeric_limits<int>::max(), bestX = 0;
    for (size_t i = 0; i < skyline.size(); ++i) {
      const int row = RowAt(skyline, i, w, width);
      if (row >= 0 && row < bestRow) {
        bestRow = row;
        bestX = skyline[i].x;
      }
    }
    if (bestRow == std::numeric_limits<int>::max()) continue;
    Occupy(skyline, bestX, w, bestRow + h);
    result.rects[index] = engine::Rect(static_cast<float>(bestX + border), static_cast<float>(bestRow + border),
                                       sizes[index].x, sizes[index].y);
    result.placed[index] = true;
    used = std::max(used, bestRow + h);
  }
  result.height = std::max(4, (used + 3) / 4 * 4);
  return result;
}

}  // namespace content
