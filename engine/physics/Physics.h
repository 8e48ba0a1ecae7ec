#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Component;

// Physics settings and queries: which layers touch, overlap queries, the broad-phase grid.
class Physics {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int AllLayers = -1;
  static constexpr float kDefaultGridCellSize = 4.0f;

  // Everything collides by default. The matrix is symmetric: (a, b) is (b, a).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Enabled colliders on active objects (triggers included) whose shape meets the sphere and
  // whose layer is in the mask, in creation order.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers);
  // The same answer as plain components, for modules that must not know colliders (particles).
  static std::vector<Component*> OverlapSphereComponents(Vector3 center, float radius, int layerMask);

  // Cell size of the X-Z grid that pairs colliders cheaply (world units).
  static void SetGridCellSize(float size);
  static float gridCellSize();

  // Back to the defaults: every layer collides, default cell size.
  static void Reset();

  // A layer outside 0..31 counts as layer 0 (callers log it).
  static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
  static bool LayersCollide(int layerA, int layerB);
};

}  // namespace engine
