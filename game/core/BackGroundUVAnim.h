#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

// Scrolls the main texture of its renderer's material up the picture, a quarter of the texture
// per second, round and round.
class BackGroundUVAnim : public engine::Behaviour {
 public:
  static constexpr float SCROLL_PER_SECOND = 0.25f;

  void Awake() override;
  void Update() override;

  // This renderer's own copy of its material.
  std::shared_ptr<engine::Material> refMaterial;
  // 0..1.
  float offset = 0;
};

}  // namespace game
