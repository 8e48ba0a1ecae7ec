/*
 * Samples an object's position over time and turns the samples into a ribbon mesh in world space.
 * PrepareFrame adds a point at the front of the deque, drops old ones from the back, and calls
 * Rebuild only while the trail is shown. Rebuild makes two vertices per point, and meshForDrawing
 * offers the result once it has any.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// A trail of more points than this drops its oldest ones (a runaway time setting).
constexpr size_t kMaxPoints = 1024;

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void TrailRenderer::Clear() {
  points_.clear();
  mesh_.Clear();
}

void TrailRenderer::PrepareFrame() {
  const float now = Time::time();
  const Vector3 here = transform().position();
  // A negative distance counts as 0, which adds a point on each call while emitting; NaN or
  // infinity falls back to 0.1.
  const float minDistance = std::isfinite(minVertexDistance) ? std::max(minVertexDistance, 0.0f) : 0.1f;
  if (emitting && (points_.empty() || glm::length(here - points_.front().position) >= minDistance))
    points_.push_front({here, now});
  // A negative, NaN or infinite time gives a life of 0, so points older than the current moment
  // go.
  const float life = std::isfinite(time) ? std::max(time, 0.0f) : 0.0f;
  while (!points_.empty() && (now - points_.back().time > life || points_.size() > kMaxPoints)) points_.pop_back();
  if (!isActiveAndEnabled()) return;
  const Camera* view = Camera::main();
  Rebuild(view ? view->transform().position() : Vector3(0), view != nullptr);
}

void TrailRenderer::Rebuild(Vector3 viewPosition, bool hasView) {
  // The head follows the object even between samples.
  std::vector<Point> line;
  // The object's current position leads the line. Points within 1e-5 of the last one kept are
  // skipped, since they give no direction; an object at rest can thus end with one point and no
  // ribbon.
  line.push_back({transform().position(), Time::time()});
  for (const Point& p : points_)
    if (glm::length(p.position - line.back().position) > 1e-5f) line.push_back(p);
  if (line.size() < 2) {
    mesh_.Clear();
    return;
  }
  const float life = std::max(time, 1e-6f);
  const float now = Time::time();
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  for (size_t i = 0; i < line.size(); ++i) {
    const Vector3 p = line[i].position;
    // The direction runs from the newer neighbour to the older one, which smooths corners. The
    // ends have one neighbour and use the point itself for the other.
    const Vector3 step = line[std::min(i + 1, line.size() - 1)].position - line[i > 0 ? i - 1 : 0].position;
    const Vector3 along = glm::length(step) > 1e-6f ? glm::normalize(step) : Vector3(0, 0, 1);
    const Vector3 toView = hasView ? viewPosition - p : Vector3(0, 1, 0);
    // Perpendicular to both path and view, so the ribbon turns its flat side to the camera. When
    // the path points at the camera the product vanishes; the z axis is tried next, then x is used
    // outright, so normalize never gets a zero vector.
    Vector3 side = glm::cross(along, toView);
    if (glm::length(side) < 1e-6f) side = glm::cross(along, Vector3(0, 0, 1));
    if (glm::length(side) < 1e-6f) side = Vector3(1, 0, 0);
    side = glm::normalize(side);
    // Age as a fraction of life. At age 0.25 of 0.5 seconds t is 0.5, so widths 1 and 0 give a
    // half width of 0.25.
    const float t = std::clamp((now - line[i].time) / life, 0.0f, 1.0f);
    const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
    const Vector3 normal = glm::length(toView) > 0 ? glm::normalize(toView) : Vector3(0, 1, 0);
    const Color c = Lerp(startColor, endColor, t);
    vertices.push_back(p - side * half);
    vertices.push_back(p + side * half);
    normals.insert(normals.end(), {normal, normal});
    uv.push_back({t, 0});
    uv.push_back({t, 1});
    colors.insert(colors.end(), {c, c});
    if (i > 0) {
      // Point i owns vertices 2i and 2i + 1. For i = 1, a is 0 and the quad becomes triangles 0,
      // 1, 2 and 1, 3, 2.
      const int a = static_cast<int>(2 * i - 2);
      triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
  mesh_.setVertices(std::move(vertices));
  mesh_.setNormals(std::move(normals));
  mesh_.setUv(std::move(uv));
  mesh_.setColors(std::move(colors));
  mesh_.setTriangles(std::move(triangles));
}

// Null makes the scene renderer skip the trail.
const Mesh* TrailRenderer::meshForDrawing() const { return mesh_.vertexCount() > 0 ? &mesh_ : nullptr; }

}  // namespace engine
