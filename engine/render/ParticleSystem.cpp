/*
 * Runs the per-frame particle pass over a registry of emitters that every ParticleSystem shares.
 * Animate takes each active emitter through simulation, contacts, removal of dead particles and
 * autodestruct, in that order. Collide works by particle index, so kills only mark particles until
 * RemoveDead runs after it. Contact callbacks can change almost anything, so objects are held
 * through Ref handles and fetched again after each delivery.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {
namespace {

// Built on first use, so registering does not depend on static initialisation order. The pointers
// are raw: an emitter has to be unregistered before its memory goes.
std::vector<ParticleEmitter*>& Registry() {
  static std::vector<ParticleEmitter*> emitters;
  return emitters;
}

// Like a message: every component of an active object, enabled or not, walked from a snapshot.
// Returns false when the receiver was not there to hear it.
bool Deliver(GameObject& receiver, GameObject& other) {
  if (!receiver.IsAlive() || !receiver.activeInHierarchy()) return false;
  // Handles are gathered before the first callback, so a component destroyed by an earlier one is
  // skipped and one added meanwhile is not called.
  std::vector<Ref<Component>> components;
  for (Component* c : receiver.GetComponents<Component>()) components.emplace_back(c);
  const Ref<GameObject> otherRef(&other);
  for (auto& r : components) {
    Component* c = r.Get();
    if (!c) continue;
    if (!otherRef) break;
    c->OnParticleCollision(other);
  }
  return true;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

ParticleSystem::ParticleSystem(OverlapQuery query) : query_(std::move(query)) {}

void ParticleSystem::Register(ParticleEmitter& emitter) {
  auto& list = Registry();
  if (std::find(list.begin(), list.end(), &emitter) == list.end()) list.push_back(&emitter);
}

void ParticleSystem::Unregister(ParticleEmitter& emitter) {
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), &emitter), list.end());
}

const std::vector<ParticleEmitter*>& ParticleSystem::Emitters() { return Registry(); }

void ParticleSystem::Animate() {
  const float dt = Time::deltaTime();
  // Written as a negated test so that a NaN step returns too, along with zero and negative ones.
  if (!(dt > 0)) return;
  // Callbacks may create and destroy emitters: walk handles to the ones alive now.
  std::vector<Ref<ParticleEmitter>> emitters(Registry().begin(), Registry().end());
  for (auto& ref : emitters) {
    ParticleEmitter* emitter = ref.Get();
    if (!emitter || !emitter->isActiveAndEnabled()) continue;
    emitter->Simulate(dt);
    if (emitter->collides) Collide(*emitter);
    // Collide may have run callbacks that destroyed the emitter, so the pointer is fetched again
    // before use.
    emitter = ref.Get();
    if (!emitter) continue;
    emitter->RemoveDead();
    if (emitter->ShouldAutodestruct() && !emitter->gameObject().IsDestroyRequested()) Destroy(&emitter->gameObject());
  }
}

void ParticleSystem::Collide(ParticleEmitter& start) {
  if (!query_) {
    warnedNoQuery_.Warning("ParticleSystem: '" + start.name() +
                           "' collides, but no overlap query was given; "
                           "particles touch nothing");
    return;
  }
  const Ref<ParticleEmitter> ref(&start);
  const Ref<GameObject> selfRef(&start.gameObject());
  const uint64_t clears = start.clearCount();
  // Fixed before any callback runs: particles that a callback emits are not tested in this pass.
  const size_t count = start.particles().size();
  std::vector<Ref<GameObject>> touched;
  for (size_t i = 0; i < count; ++i) {
    ParticleEmitter* emitter = ref.Get();
    // Stop once a callback removed, switched off or cleared the emitter (indices would lie).
    if (!emitter || !emitter->isActiveAndEnabled() || !emitter->collides || emitter->clearCount() != clears ||
        i >= emitter->particles().size())
      return;
    // A callback that emits may reallocate the particle vector, so this reference is read only
    // before the first Deliver.
    const ParticleEmitter::Particle& p = emitter->particles()[i];
    if (p.dead) continue;
    const Vector3 centre = emitter->WorldPosition(p);
    // The drawn size is a width: a particle 0.5 across is tested with radius 0.25.
    const float radius = emitter->CurrentSize(p) * 0.5f;
    if (!Finite(centre)) continue;  // a bad setting, already reported by the emitter
    GameObject& self = emitter->gameObject();
    touched.clear();
    for (Component* c : query_(centre, radius, emitter->collisionMask)) {
      if (!c || !c->IsAlive()) continue;
      GameObject* g = &c->gameObject();
      // An object with several colliders in the result is listed once, so it hears one call per
      // particle.
      if (g == &self || std::find(touched.begin(), touched.end(), g) != touched.end()) continue;
      touched.emplace_back(g);
    }
    bool hit = false;
    for (auto& other : touched) {
      GameObject* o = other.Get();
      GameObject* s = selfRef.Get();
      if (!s || !ref) return;
      // An object that is gone or inactive by now does not count as a hit and cannot kill the
      // particle.
      if (!o || !Deliver(*o, *s)) continue;
      hit = true;
      o = other.Get();
      s = selfRef.Get();
      if (!s || !ref) return;
      if (o) Deliver(*s, *o);
    }
    emitter = ref.Get();
    // After a clear, index i could name another particle, so the count is compared again before
    // killing.
    if (hit && emitter && emitter->killOnCollision && emitter->clearCount() == clears) emitter->Kill(i);
  }
}

}  // namespace engine
