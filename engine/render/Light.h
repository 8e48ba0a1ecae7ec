#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional };

// A directional light shining along its transform's forward. Lit materials take Lambert light
// from the first enabled light on an active object, plus RenderSettings' ambient colour.
class Light : public Component {
 public:
  ~Light() override;

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool isActiveAndEnabled() const;
  // The direction the light travels, in world space.
  Vector3 direction() const;

  // The light Lit materials use this frame, or null.
  static Light* Current();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool enabled_ = true;
  bool registered_ = false;
};

}  // namespace engine
