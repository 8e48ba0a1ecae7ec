/*
 * Holds the process-wide layer matrix and grid cell size, and answers sphere queries straight from
 * PhysicsRegistry. The physics phase reads the same settings through LayersCollide and
 * gridCellSize, so a change takes effect at its next contact search. Bad arguments are logged and
 * leave the settings as they were.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/ShapeOverlap.h"

namespace engine {
namespace {

struct Settings {
  // All zero at the start, so every pair of layers collides.
  std::array<uint32_t, Physics::kLayerCount> ignored{};  // bit b of row a: a and b never touch
  float cellSize = Physics::kDefaultGridCellSize;
};
// Built on first use, so it is ready even for a call made during static initialisation.
Settings& S() {
  static Settings s;
  return s;
}

constexpr float kMinCellSize = 0.01f;

}  // namespace

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) {
    Debug::LogError("Physics.IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layerA) + " and " +
                    std::to_string(layerB));
    return;
  }
  // Both rows are written to keep the matrix symmetric: ignoring (2, 5) sets bit 5 of row 2 and
  // bit 2 of row 5. LayersCollide relies on this, as it reads one row only.
  auto set = [ignore](uint32_t& row, int bit) {
    if (ignore)
      row |= 1u << bit;
    else
      row &= ~(1u << bit);
  };
  set(S().ignored[static_cast<size_t>(layerA)], layerB);
  set(S().ignored[static_cast<size_t>(layerB)], layerA);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) {
    Debug::LogError("Physics.GetIgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layerA) + " and " +
                    std::to_string(layerB));
    return false;
  }
  return (S().ignored[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

// Falls back to layer 0 without logging, unlike the two calls above.
bool Physics::LayersCollide(int layerA, int layerB) {
  const int a = IsValidLayer(layerA) ? layerA : 0;
  const int b = IsValidLayer(layerB) ? layerB : 0;
  return !((S().ignored[static_cast<size_t>(a)] >> b) & 1u);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
  std::vector<Collider*> out;
  // A radius of 0 is accepted and probes a single point.
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z) || !std::isfinite(radius) ||
      radius < 0) {
    Debug::LogWarning("Physics.OverlapSphere: bad centre or radius " + std::to_string(radius) + "; nothing found");
    return out;
  }
  const WorldShape probe = WorldShape::Sphere(center, radius);
  // Widened by the contact slop so that the box test does not drop shapes that only just touch.
  const Bounds probeBox = probe.Aabb().Expanded(ShapeOverlap::kContactSlop);
  // Unsigned, so AllLayers (-1) becomes 32 set bits and the shift below brings in zeros.
  const auto mask = static_cast<uint32_t>(layerMask);
  for (Collider* c : PhysicsRegistry::Colliders()) {
    const int layer = IsValidLayer(c->gameObject().layer) ? c->gameObject().layer : 0;
    if (!((mask >> layer) & 1u)) continue;
    const WorldShape shape = c->worldShape();
    // The cheap box test spares most distant shapes the exact one; a shape with bad numbers is
    // skipped silently.
    if (!shape.IsFinite() || !shape.Aabb().Intersects(probeBox)) continue;
    if (ShapeOverlap::Overlaps(probe, shape)) out.push_back(c);
  }
  return out;
}

std::vector<Component*> Physics::OverlapSphereComponents(Vector3 center, float radius, int layerMask) {
  const std::vector<Collider*> found = OverlapSphere(center, radius, layerMask);
  // The range constructor converts each pointer to its base, which needs the full Collider type;
  // order is kept.
  return std::vector<Component*>(found.begin(), found.end());
}

void Physics::SetGridCellSize(float size) {
  // The finite test comes first because NaN would pass the comparison.
  if (!std::isfinite(size) || size < kMinCellSize) {
    Debug::LogWarning("Physics.SetGridCellSize: " + std::to_string(size) + " is not a usable cell size; keeping " +
                      std::to_string(S().cellSize));
    return;
  }
  S().cellSize = size;
}

float Physics::gridCellSize() { return S().cellSize; }

void Physics::Reset() { S() = Settings(); }

}  // namespace engine
