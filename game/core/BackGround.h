#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// Moves one colony block down the screen (toward world Z below 0) and turns it slowly about the
// colony's long axis; at creation it gives the block's five district parts the stage's textures.
class BackGround : public engine::Behaviour {
 public:
  // Speed a scroll-out starts with, its growth per frame and its cap (world units per second).
  static constexpr float SCROLL_EFFECT_SPEED = 1000.0f;
  static constexpr float SCROLL_EFFECT_ACCEL = 1.01f;
  static constexpr float SCROLL_EFFECT_SPEED_MAX = 5000.0f;
  static constexpr int COLONY_PART_NUM = 5;

  void Awake() override;
  void Update() override;

  // Sets the stage textures on the parts "Colony_kyoju_01".."05".
  virtual void InitEachAwake();
  virtual void Stop();
  virtual void SetScrollSpeed(float speed);
  // Sends the block away at the end of a stage: fast, and faster every frame.
  virtual void SetScrollEffect();

  // "True/Colony_tex/Stage<s>/Colony<ss>_kukaku_<part>"; stage 8 has no set of its own and uses
  // stage 1's.
  static std::string ColonyTexturePath(int stage, int part);
  // "Colony_kyoju_0<part>".
  static std::string ColonyPartName(int part);

  // Set in the scene.
  float waitTime = 0;
  float scrollSp = 0;
  float rotSp = 0;

  float restTime = 0;
  bool isActive = false;
  // This block's own transform (lives as long as this component).
  engine::Transform* refTransform = nullptr;
  // 0 normal, 1 scroll-out.
  int state = 0;
};

}  // namespace game
