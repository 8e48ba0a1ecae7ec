/*
 * Keeps a light in RenderRegistry between OnEnable and OnDisable, and picks the first registered
 * light that is switched on and sits on an active object.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Light::~Light() {
  // The registry holds a raw pointer, which must not outlive the light.
  if (registered_) RenderRegistry::Remove(this);
}

bool Light::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::Current() {
  for (Light* l : RenderRegistry::lights())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

void Light::OnEnable() {
  RenderRegistry::Add(this);
  registered_ = true;
}

void Light::OnDisable() {
  RenderRegistry::Remove(this);
  registered_ = false;
}

void Light::OnDestroy() { OnDisable(); }

}  // namespace engine
