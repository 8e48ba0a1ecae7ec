#pragma once
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Rigidbody;

// Base of every shape that takes part in trigger contacts and overlap queries. While enabled on
// an active object it is registered with the physics; the physics phase reads its world shape.
// A pair of colliders raises trigger callbacks when at least one of them is a trigger.
class Collider : public Component {
 public:
  ~Collider() override;

  bool HasEnabledFlag() const override { return true; }
  bool GetEnabledFlag() const override { return enabled(); }
  void SetEnabledFlag(bool on) override { setEnabled(on); }
  bool enabled() const { return enabled_; }
  // Switching off ends the collider's contacts: OnTriggerExit comes in the next physics phase.
  void setEnabled(bool on);
  // Enabled, created and on an active object: it takes part in contacts and queries.
  bool isActiveAndEnabled() const { return registered_; }

  bool isTrigger = false;
  Vector3 center{0, 0, 0};  // offset from the object's origin, in local space

  // The shape placed by the transform's position, rotation and lossy scale.
  virtual WorldShape worldShape() const = 0;
  // World-space box around the shape (empty at the origin for a shape with bad numbers).
  Bounds bounds() const;
  // The rigid body this collider moves with: on its own object or the nearest ancestor.
  Rigidbody* attachedRigidbody() const;

  // Sealed, so that an override can never lose the registration.
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

  // Logs a bad setting once for this collider; the caller then uses a safe value.
  void ReportBadSetting(const std::string& what) const;

 private:
  void UpdateRegistration();

  bool enabled_ = true;
  bool hooked_ = false;  // between OnEnable and OnDisable
  bool registered_ = false;
  mutable LogOnce reported_;
};

}  // namespace engine
