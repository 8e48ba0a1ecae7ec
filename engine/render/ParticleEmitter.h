#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// Emits, moves and draws small camera-facing quads (sparks, glows, particle beams). It is a
// renderer, not a script: the ParticleSystem moves it in the clip phase on game time, so it stands
// still while the time scale is 0. Switched off (or on an inactive object) it neither emits,
// moves, collides nor draws; its particles wait.
//
// Each frame, while enabled: particles age and move (velocity += force x dt, then position +=
// velocity x dt), those past their lifetime go; then new ones are emitted at the emitter (rate
// and bursts, while `emit` is on), at age 0; then, with `collides`, each particle is tested
// against the colliders (see ParticleSystem). A particle's size and colour go from their start to
// their end values over its life.
//
// Random values come from the emitter's own generator, seeded from its creation order, so a run
// replays exactly and the game's Random is never drawn from.
class ParticleEmitter : public RendererComponent {
 public:
  // `count` particles at once when the emission clock (seconds since `emit` last went on) reaches
  // `time`; once per emission run.
  struct Burst {
    float time = 0.0f;
    int count = 0;
  };
  struct Particle {
    Vector3 position{0, 0, 0};  // world space, or the emitter's space when simulating locally
    Vector3 velocity{0, 0, 0};  // the same space, units per second
    float age = 0.0f;           // seconds
    float lifetime = 1.0f;      // seconds
    float startSize = 1.0f;     // world units across
    bool dead = false;          // killed by a collision; removed after the collision pass
  };

  ParticleEmitter();
  ~ParticleEmitter() override;

  // Emission.
  bool emit = true;
  float emissionRate = 10.0f;  // particles per second while emitting
  std::vector<Burst> bursts;
  int maxParticles = 1000;  // emission stops while this many are alive
  // Each particle draws its lifetime and start size from between these bounds.
  float minLifetime = 1.0f, maxLifetime = 1.0f;
  float minSize = 0.5f, maxSize = 0.5f;
  // Where a particle starts: a random point within this distance of the emitter (0: on it).
  float emitterRadius = 0.0f;

  // Start velocity = localVelocity turned by the emitter's rotation + worldVelocity + a random
  // vector with each axis in [-randomVelocity, +randomVelocity] (world axes).
  Vector3 localVelocity{0, 0, 0};
  Vector3 worldVelocity{0, 0, 0};
  Vector3 randomVelocity{0, 0, 0};
  // A constant acceleration in world units per second squared (drift, gravity).
  Vector3 force{0, 0, 0};

  // Over a particle's life: its size is startSize x (startSizeScale -> endSizeScale), its colour
  // startColor -> endColor (multiplied by the material's colour when drawn).
  float startSizeScale = 1.0f, endSizeScale = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);

  // World: particles stay where they were emitted when the emitter moves. Local: they ride with
  // the emitter's position and rotation.
  bool simulateInWorldSpace = true;

  // Destroys the object once emission is off and no particle is left, after the emitter has
  // emitted (or had emission on) at least once, so a template that starts with emission off and
  // switches it on later is not removed early.
  bool autodestruct = false;

  // Particle contacts: a particle (a sphere as wide as it is drawn now) touching an enabled
  // collider on an active object in `collisionMask` calls OnParticleCollision on both objects,
  // once per particle and object per frame; colliders on the emitter's own object are ignored.
  bool collides = false;
  int collisionMask = -1;        // bit per layer; -1: every layer
  bool killOnCollision = false;  // a particle that touched something dies

  // Emits `count` particles now, at the emitter (within maxParticles).
  void Emit(int count);
  void ClearParticles();
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // A particle's world position, size and colour now.
  Vector3 WorldPosition(const Particle& p) const;
  float CurrentSize(const Particle& p) const;
  Color CurrentColor(const Particle& p) const;

  // --- used by the ParticleSystem ---
  // One frame of `dt` seconds: ageing, motion, removal and emission.
  void Simulate(float dt);
  // Marks a particle dead (it stays until RemoveDead).
  void Kill(size_t index);
  void RemoveDead();
  // Counts ClearParticles calls: a change tells a caller holding particle indices that they moved.
  uint64_t clearCount() const { return clearCount_; }
  // Autodestruct is due: on, emission off, nothing left, and emission was on at some point.
  bool ShouldAutodestruct() const;

  // Clips may also switch emission: "emit" (>= 0.5 on), besides the renderer's properties.
  bool SetAnimatedFloat(const std::string& name, float value) override;

  // --- drawing ---
  void PrepareFrame() override;
  const Mesh* meshForDrawing() const override;
  glm::mat4 drawMatrix() const override { return glm::mat4(1.0f); }  // the quads are in world space

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Emitter settings made safe for one frame (bad values logged once each).
  struct Settings {
    float rate, minLifetime, maxLifetime, minSize, maxSize, radius, startSizeScale, endSizeScale;
    Vector3 localVelocity, worldVelocity, randomVelocity, force;
    int maxParticles;
  };
  Settings SafeSettings() const;
  void Spawn(int count, const Settings& s);
  void RebuildMesh();
  // Uniform between lo and hi.
  float RandomRange(float lo, float hi);
  uint64_t NextRandom();
  void WarnOnce(unsigned bit, const std::string& text) const;

  std::vector<Particle> particles_;
  Mesh mesh_{"Particles"};
  float emissionClock_ = 0.0f;    // seconds since emission went on
  double emissionCarry_ = 0.0;    // fractional particles owed to the rate
  std::vector<bool> burstFired_;  // per burst, this emission run
  bool wasEmitting_ = false;      // emission was on in the previous frame
  bool everEmitting_ = false;     // arms autodestruct
  bool seeded_ = false;
  uint64_t randomState_ = 0;
  uint64_t clearCount_ = 0;
  bool inParticleSystem_ = false;
  mutable unsigned warned_ = 0;
};

}  // namespace engine
