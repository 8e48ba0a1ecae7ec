#pragma once
#include <deque>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// A ribbon behind a moving object: the positions of the last `time` seconds (game time), widest
// at the object, facing the main camera. Switched off, it stops drawing but keeps sampling, so it
// shows the recent path when switched on again.
class TrailRenderer : public RendererComponent {
 public:
  float time = 0.5f;        // seconds a point lives
  float startWidth = 1.0f;  // at the object
  float endWidth = 0.0f;    // at the oldest point
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);
  float minVertexDistance = 0.1f;  // a new point once the object moved this far
  bool emitting = true;

  // Forgets every point.
  void Clear();
  int positionCount() const { return static_cast<int>(points_.size()); }

  void PrepareFrame() override;
  const Mesh* meshForDrawing() const override;
  glm::mat4 drawMatrix() const override { return glm::mat4(1.0f); }  // the ribbon is in world space

 private:
  struct Point {
    Vector3 position;
    float time;
  };
  void Rebuild(Vector3 viewPosition, bool hasView);

  std::deque<Point> points_;
  Mesh mesh_{"Trail"};
};

}  // namespace engine
