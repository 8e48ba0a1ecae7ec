/*
 * Makes a beam flicker by moving its texture. Start fetches the material and sets the tiling once;
 * Update then changes just the offset whenever the timer runs out. Without a renderer the material
 * stays null and nothing is drawn differently.
 */
#include "game/player/ThunderAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"

namespace game {

void ThunderAnimation::Start() {
  auto* renderer = gameObject().GetComponent<engine::RendererComponent>();
  if (!renderer) return;
  refMaterial = renderer->material();
  refMaterial->setMainTextureOffset({0.0f, offset});
  const engine::Vector3 scale = transform().localScale();
  // A z scale of 8 with ratio 0.5 gives 4 repeats.
  refMaterial->setMainTextureScale({scale.x, scale.z * ratio});
}

void ThunderAnimation::Update() {
  time -= engine::Time::deltaTime();
  if (time > 0.0f) return;
  // Random in [0, 1): the top end would be the same picture as 0.
  offset = engine::Random::Range(0.0f, 1.0f);
  if (offset >= 1.0f) offset = 0.0f;
  if (refMaterial) refMaterial->setMainTextureOffset({0.0f, offset});
  time = WAIT_TIME;
}

}  // namespace game
