#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Material;

// Scene-wide drawing settings.
// The sky box is drawn behind everything for cameras that clear with it: its "_DownTex" texture
// filling the viewport when set (tinted by "_Color"), otherwise a vertical gradient from
// "_TopColor" to "_BottomColor".
class RenderSettings {
 public:
  static std::shared_ptr<Material> skybox();
  static void setSkybox(std::shared_ptr<Material> material);  // null: cameras clear with their colour
  static Color ambientLight();                                // default (0.4, 0.4, 0.4)
  static void setAmbientLight(Color c);
  // Kept for the game's settings; the renderer draws no fog.
  static bool fog();
  static void setFog(bool on);
  // Back to the defaults (tests, new worlds).
  static void Reset();
};

}  // namespace engine
