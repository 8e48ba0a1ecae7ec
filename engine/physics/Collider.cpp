/*
 * Keeps a collider's place in PhysicsRegistry in step with its state. The enable flag and the
 * lifecycle hooks only record what changed, then UpdateRegistration decides from all of it whether
 * the collider belongs in the list.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  // Also covers colliders freed without their removal hooks (a world torn down mid-creation).
  if (registered_) PhysicsRegistry::Remove(*this);
}

void Collider::setEnabled(bool on) {
  // On an inactive object this only stores the flag; OnEnable registers the collider later.
  enabled_ = on;
  UpdateRegistration();
}

void Collider::UpdateRegistration() {
  const bool want = enabled_ && hooked_ && IsAlive();
  // Acts on changes only, so OnDisable followed by OnDestroy removes the collider once.
  if (want == registered_) return;
  registered_ = want;
  if (want)
    PhysicsRegistry::Add(*this);
  else
    PhysicsRegistry::Remove(*this);
}

void Collider::OnEnable() {
  hooked_ = true;
  UpdateRegistration();
}

void Collider::OnDisable() {
  hooked_ = false;
  UpdateRegistration();
}

void Collider::OnDestroy() {
  hooked_ = false;
  // Unregistered before the partners are told, so queries made in their callbacks no longer find
  // it.
  UpdateRegistration();
  // Partners hear OnTriggerExit now, while this collider still exists to be named.
  if (World::Exists())
    if (auto* system = World::Get().GetSystem<PhysicsSystem>()) system->ColliderDestroyed(*this);
}

Bounds Collider::bounds() const {
  const WorldShape shape = worldShape();
  return shape.IsFinite() ? shape.Aabb() : Bounds();
}

// Searched on each call, so a change of parent shows at once.
Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::ReportBadSetting(const std::string& what) const {
  reported_.Warning("physics: " + TypeName() + " on \"" + name() + "\": " + what);
}

}  // namespace engine
