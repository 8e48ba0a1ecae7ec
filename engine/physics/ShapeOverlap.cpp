#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

bool WithinReach(float distanceSquared, float reach) {
  const float r = reach + ShapeOverlap::kContactSlop;
  return distanceSquared <= r * r;
}

// How far a coordinate lies outside [-h, h], squared.
float OutsideSquared(float x, float h) {
  if (x > h) return (x - h) * (x - h);
  if (x < -h) return (x + h) * (x + h);
  return 0;
}

}  // namespace

float ShapeOverlap::SegmentSegmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  // Closest points of two segments, clamping one parameter then the other.
  constexpr float kTiny = 1e-12f;
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kTiny && e <= kTiny) {
    // Both are points.
  } else if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments: any s works, the clamps below find the nearest pair.
      s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const Vector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(gap, gap);
}

float ShapeOverlap::SegmentBoxDistanceSquared(Vector3 a, Vector3 b, const WorldShape& box) {
  // In the box's frame the squared distance along the segment is a convex piecewise quadratic
  // in t, with pieces split where a coordinate crosses a face plane. The minimum of each piece
  // is found in closed form, so the result is exact up to rounding.
  Vector3 p(0), d(0);
  const Vector3 h = box.halfExtents;
  for (int i = 0; i < 3; ++i) {
    p[i] = glm::dot(a - box.center, box.axis[i]);
    d[i] = glm::dot(b - a, box.axis[i]);
  }
  auto distanceAt = [&](float t) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) sum += OutsideSquared(p[i] + t * d[i], h[i]);
    return sum;
  };

  std::array<float, 8> cuts{};
  size_t n = 0;
  cuts[n++] = 0;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (float face : {-h[i], h[i]}) {
      const float t = (face - p[i]) / d[i];
      if (t > 0 && t < 1) cuts[n++] = t;
    }
  }
  cuts[n++] = 1;
  // At most eight cuts: an insertion sort keeps them in order without the library's bulk sort.
  for (size_t k = 1; k < n; ++k)
    for (size_t j = k; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);

  float best = distanceAt(0);
  for (size_t k = 0; k < n; ++k) best = std::min(best, distanceAt(cuts[k]));
  for (size_t k = 0; k + 1 < n; ++k) {
    const float t0 = cuts[k], t1 = cuts[k + 1];
    if (!(t1 > t0)) continue;
    // Which faces are passed is fixed inside the piece: read it at the middle.
    const float mid = 0.5f * (t0 + t1);
    float qa = 0, qb = 0;
    for (int i = 0; i < 3; ++i) {
      const float x = p[i] + mid * d[i];
      if (x <= h[i] && x >= -h[i]) continue;
      const float face = x > h[i] ? h[i] : -h[i];
      qa += d[i] * d[i];
      qb += 2 * d[i] * (p[i] - face);
    }
    if (qa > 0) best = std::min(best, distanceAt(std::clamp(-qb / (2 * qa), t0, t1)));
  }
  return best;
}

bool ShapeOverlap::BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  // Separating axis test over the 15 candidate axes. The small epsilon on |R| keeps nearly
  // parallel edges, whose cross product vanishes, from reporting a false separation.
  constexpr float kParallel = 1e-6f;
  const float slop = kContactSlop;
  float R[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(a.axis[i], b.axis[j]);
      absR[i][j] = std::fabs(R[i][j]) + kParallel;
    }
  const Vector3 offset = b.center - a.center;
  const float t[3] = {glm::dot(offset, a.axis[0]), glm::dot(offset, a.axis[1]), glm::dot(offset, a.axis[2])};
  const Vector3& ea = a.halfExtents;
  const Vector3& eb = b.halfExtents;

  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::fabs(t[i]) > ea[i] + rb + slop) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    const float dist = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::fabs(dist) > ra + eb[j] + slop) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float dist = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
      // The axis A_i x B_j is not unit length: scale the slop with it.
      const float length = std::sqrt(std::max(0.0f, 1.0f - R[i][j] * R[i][j]));
      if (dist > ra + rb + slop * length) return false;
    }
  }
  return true;
}

bool ShapeOverlap::Overlaps(const WorldShape& a, const WorldShape& b) {
  using Kind = WorldShape::Kind;
  const bool aBox = a.kind == Kind::Box, bBox = b.kind == Kind::Box;
  if (aBox && bBox) return BoxesOverlap(a, b);
  // Spheres and capsules are both a segment with a radius (a sphere's segment is one point).
  if (aBox) return WithinReach(SegmentBoxDistanceSquared(b.segmentA, b.segmentB, a), b.radius);
  if (bBox) return WithinReach(SegmentBoxDistanceSquared(a.segmentA, a.segmentB, b), a.radius);
  return WithinReach(SegmentSegmentDistanceSquared(a.segmentA, a.segmentB, b.segmentA, b.segmentB),
                     a.radius + b.radius);
}

}  // namespace engine
