#pragma once
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"

namespace engine {

// A body that the physics phase moves by its velocity. There are no forces and no collisions:
// the game only needs shots and carriers that fly straight, and trigger contacts.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  Vector3 velocity{0, 0, 0};  // world units per second of scaled time
  bool isKinematic = false;   // kinematic bodies are moved by their owners only
  bool useGravity = false;    // not simulated; logged once when set

  // Moves the transform by velocity x dt unless kinematic.
  void Advance(float dt);

  // Sealed, so that an override can never lose the registration.
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  void SetRegistered(bool on);
  bool registered_ = false;
  LogOnce reportedGravity_;
  LogOnce reportedVelocity_;
};

}  // namespace engine
