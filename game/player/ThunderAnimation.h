#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

// The flicker of a thunder beam: its texture jumps to a random offset along the beam forty times
// a second. Sits on the beam's model.
class ThunderAnimation : public engine::Behaviour {
 public:
  static constexpr float WAIT_TIME = 0.025f;

  // Takes the material and lays the texture along the beam (before the first frame, so the
  // numbers a template sets after adding the component count).
  void Start() override;
  void Update() override;

  // The renderer's own copy of its material.
  std::shared_ptr<engine::Material> refMaterial;
  float offset = 0.0f;
  // Texture repeats along the beam per unit of its length scale.
  float ratio = 1.0f;
  float time = 0.0f;
};

}  // namespace game
