#include "content/Layers.h"

#include "engine/core/Layers.h"

namespace content {

void RegisterLayers() {
  // "Water" is the engine's layer 4: a ship sits on it while invulnerable.
  engine::LayerMask::Define(8, "Player");
  engine::LayerMask::Define(9, "Item");
  engine::LayerMask::Define(10, "Enemy");
  engine::LayerMask::Define(11, "GUI");
}

}  // namespace content
