#pragma once
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"

namespace engine {

class Component;
class GameObject;
class ParticleEmitter;

// Moves every live particle emitter once a frame, in the clip phase, by the scaled frame time (so
// nothing moves, emits or collides while the time scale is 0), in the order the emitters came
// alive. Emitters register themselves while enabled on an active object; the world is never
// scanned.
//
// Particle contacts: for an emitter with `collides`, every particle asks the overlap query for
// the colliders its sphere touches, in the emitter's collision mask. Each touched object (once
// per particle, the emitter's own object left out) hears OnParticleCollision(emitter's object) on
// every component, enabled or not, while it is active; then the emitter's object hears
// OnParticleCollision(touched object) the same way. Callbacks may destroy or switch off either
// side: the pass re-checks both through handles and stops for an emitter that went away.
class ParticleSystem : public EngineSystem {
 public:
  // The colliders (or any components) whose objects a sphere touches.
  using OverlapQuery = std::function<std::vector<Component*>(Vector3 center, float radius, int layerMask)>;

  // Contacts through the given query (whoever builds the world passes the physics' one,
  // Physics::OverlapSphereComponents); null: particles touch nothing (logged once if one asks to).
  explicit ParticleSystem(OverlapQuery query);

  void Animate() override;

  // --- used by ParticleEmitter ---
  static void Register(ParticleEmitter& emitter);
  static void Unregister(ParticleEmitter& emitter);
  static const std::vector<ParticleEmitter*>& Emitters();

 private:
  void Collide(ParticleEmitter& emitter);

  OverlapQuery query_;
  LogOnce warnedNoQuery_;
};

}  // namespace engine
