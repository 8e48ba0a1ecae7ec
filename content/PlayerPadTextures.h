#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace content {

// The virtual pad's pictures: a translucent ring for the base and a bright knob, drawn by code.
class PlayerPadTextures {
 public:
  static constexpr const char* kBasePath = "True/VPad/v_pad_00";
  static constexpr const char* kKnobPath = "True/VPad/v_pad_01";
  static constexpr int kBaseSize = 160;
  static constexpr int kKnobSize = 72;

  static std::shared_ptr<engine::Texture> MakeBase();
  static std::shared_ptr<engine::Texture> MakeKnob();
  static void Register();
};

}  // namespace content
