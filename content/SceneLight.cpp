/*
 * Creates a light object turned by fixed Euler angles and also writes the ambient colour to the
 * shared render settings, so a call affects more than its object.
 */
#include "content/SceneLight.h"

#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace content {

void BuildDirectionalLight() {
  engine::GameObject* object = engine::GameObject::Create("Directional light");
  object->transform().setEulerAngles({58, 150, 0});
  auto* light = object->AddComponent<engine::Light>();
  light->color = Palette::kSunlight;
  light->intensity = 0.72f;
  engine::RenderSettings::setAmbientLight(Palette::kAmbient);
}

}  // namespace content
