#include "content/Layers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

namespace content {

void RegisterLayers() {
  // "Water" is the engine's layer 4: a ship sits on it while invulnerable.
  engine::LayerMask::Define(8, "Player");
  engine::LayerMask::Define(9, "Item");
  engine::LayerMask::Define(10, "Enemy");
  engine::LayerMask::Define(11, "GUI");
  // The player's shots share the "Player" layer with the ships: they pass through the ships, the
  // options and each other, and through a ship that is invulnerable ("Water").
  engine::Physics::IgnoreLayerCollision(8, 8);
  engine::Physics::IgnoreLayerCollision(8, 4);
}

}  // namespace content
