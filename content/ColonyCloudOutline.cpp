#include "content/ColonyCloudOutline.h"

#include <algorithm>
#include <cmath>

#include "content/ColonyTextures.h"

namespace content {
namespace {
using engine::Vector2;

// The part of a convex polygon where dot(direction, p) <= limit.
std::vector<Vector2> Clip(const std::vector<Vector2>& polygon, Vector2 direction, float limit) {
  std::vector<Vector2> out;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float da = glm::dot(direction, a) - limit, db = glm::dot(direction, b) - limit;
    if (da <= 0) out.push_back(a);
    if ((da < 0) != (db < 0) && da != db) out.push_back(a + (b - a) * (da / (da - db)));
  }
  return out;
}

std::vector<Vector2> Outline() {
  constexpr int n = ColonyTextures::kCloudSize;
  const float texel = 1.0f / n, margin = ColonyCloudOutline::kMarginTexels * texel;
  // Each texel not clear, as a uv box grown by the margin (texture rows run down, v up).
  std::vector<Vector2> lows, highs;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      if (ColonyTextures::CloudAlpha(x, y) <= 0.0f) continue;
      lows.push_back({static_cast<float>(x) * texel - margin, 1.0f - static_cast<float>(y + 1) * texel - margin});
      highs.push_back({static_cast<float>(x + 1) * texel + margin, 1.0f - static_cast<float>(y) * texel + margin});
    }
  std::vector<Vector2> polygon = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (lows.empty()) return polygon;
  for (int k = 0; k < ColonyCloudOutline::kCuts; ++k) {
    const float angle = glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / ColonyCloudOutline::kCuts;
    const Vector2 d(std::cos(angle), std::sin(angle));
    float reach = -1e9f;
    for (size_t i = 0; i < lows.size(); ++i)
      reach =
          std::max(reach, std::max(d.x * lows[i].x, d.x * highs[i].x) + std::max(d.y * lows[i].y, d.y * highs[i].y));
    polygon = Clip(polygon, d, reach);
  }
  // Start at the left end: puffs are wider than deep, and the polygon is cut into a strip from
  // its first corner.
  std::rotate(polygon.begin(),
              std::min_element(polygon.begin(), polygon.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; }),
              polygon.end());
  return polygon;
}
}  // namespace

const std::vector<Vector2>& ColonyCloudOutline::Corners() {
  static const std::vector<Vector2> corners = Outline();
  return corners;
}

}  // namespace content
