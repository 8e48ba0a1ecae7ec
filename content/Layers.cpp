#include "content/Layers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

namespace content {

void RegisterLayers() {
  using engine::Physics;
  constexpr int kDefault = 0;
  // "Water" is the engine's layer 4: a ship sits on it while invulnerable.
  constexpr int kWater = 4;
  constexpr int kPlayer = 8, kItem = 9, kEnemy = 10, kGui = 11, kEnemyAttack = 12, kPlayerAttack = 13, kScrollGui = 14;
  engine::LayerMask::Define(kPlayer, Layers::kPlayer);
  engine::LayerMask::Define(kItem, Layers::kItem);
  engine::LayerMask::Define(kEnemy, Layers::kEnemy);
  engine::LayerMask::Define(kGui, Layers::kGui);
  engine::LayerMask::Define(kEnemyAttack, Layers::kEnemyAttack);
  engine::LayerMask::Define(kPlayerAttack, Layers::kPlayerAttack);
  engine::LayerMask::Define(kScrollGui, Layers::kScrollGui);

  // The player's shots meet enemies and items: they pass through the ships, the options, each
  // other and the enemies' bullets (shootable enemy shots carry a target part on "Enemy").
  for (int layer : {kWater, kPlayer, kEnemyAttack, kPlayerAttack}) Physics::IgnoreLayerCollision(kPlayerAttack, layer);
  // Enemy bullets meet the ships only; an invulnerable ship ("Water") lets them through, and
  // enemies pass through it as well.
  for (int layer : {kWater, kItem, kEnemy, kEnemyAttack}) Physics::IgnoreLayerCollision(kEnemyAttack, layer);
  Physics::IgnoreLayerCollision(kWater, kEnemy);
  Physics::IgnoreLayerCollision(kEnemy, kEnemy);
  Physics::IgnoreLayerCollision(kPlayer, kPlayer);
  Physics::IgnoreLayerCollision(kItem, kEnemy);
  Physics::IgnoreLayerCollision(kItem, kItem);
  // The HUD's tap boxes are found by overlap queries, which ignore layers; they never take part
  // in contacts with the play field, wherever the UI tree sits.
  for (int ui : {kGui, kScrollGui})
    for (int layer : {kDefault, kWater, kPlayer, kItem, kEnemy, kGui, kEnemyAttack, kPlayerAttack, kScrollGui})
      Physics::IgnoreLayerCollision(ui, layer);
}

}  // namespace content
