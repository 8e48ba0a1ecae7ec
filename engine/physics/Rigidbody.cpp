/*
 * Keeps a body in the physics registry from OnEnable until OnDisable, OnDestroy or destruction,
 * and moves its transform in a straight line while it is not kinematic.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsRegistry.h"

namespace engine {

Rigidbody::~Rigidbody() { SetRegistered(false); }

// Disable, destroy and the destructor may each ask for removal; the flag lets only the first
// request reach the registry.
void Rigidbody::SetRegistered(bool on) {
  if (on == registered_) return;
  registered_ = on;
  if (on)
    PhysicsRegistry::Add(*this);
  else
    PhysicsRegistry::Remove(*this);
}

void Rigidbody::OnEnable() { SetRegistered(true); }
void Rigidbody::OnDisable() { SetRegistered(false); }
void Rigidbody::OnDestroy() { SetRegistered(false); }

void Rigidbody::Advance(float dt) {
  if (useGravity) reportedGravity_.Warning("physics: Rigidbody on \"" + name() + "\": useGravity is not simulated");
  if (isKinematic) return;
  // Each step adds to the last position, so one NaN would stay in the transform for good.
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) {
    reportedVelocity_.Warning("physics: Rigidbody on \"" + name() + "\": non-finite velocity; not moved");
    return;
  }
  Transform& t = transform();
  t.setPosition(t.position() + velocity * dt);
}

}  // namespace engine
