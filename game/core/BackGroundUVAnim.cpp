/*
 * Awake fetches the material and zeroes its offset; Update then advances the offset by frame time
 * and writes it as the vertical one.
 */
#include "game/core/BackGroundUVAnim.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"

namespace game {

void BackGroundUVAnim::Awake() {
  offset = 0;
  auto* renderer = gameObject().GetComponent<engine::RendererComponent>();
  if (!renderer) {
    engine::Debug::LogWarning("BackGroundUVAnim on '" + name() + "': no renderer; nothing scrolls");
    return;
  }
  refMaterial = renderer->material();
  refMaterial->setMainTextureOffset(engine::Vector2(0, 0));
}

void BackGroundUVAnim::Update() {
  offset += engine::Time::deltaTime() * SCROLL_PER_SECOND;
  // One subtraction is enough for frames up to 4 s: 1.01 becomes 0.01.
  if (offset > 1) offset -= 1;
  if (refMaterial) refMaterial->setMainTextureOffset(engine::Vector2(0, offset));
}

}  // namespace game
