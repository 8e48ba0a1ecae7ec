/*
 * Keeps a list of live particles, ages and moves them, and turns them into camera-facing quads in
 * one mesh. Simulate takes checked settings from SafeSettings, moves and removes particles, then
 * emits by rate and bursts through Spawn, which Emit also uses for requests outside that schedule.
 * PrepareFrame rebuilds the mesh from the current list and meshForDrawing hands it out, so it has
 * to run after the simulation and before drawing for a frame to show the latest state. The emitter
 * joins ParticleSystem when enabled and leaves it when disabled or destroyed.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Float clocks summed frame by frame drift by a few ulps; this keeps "after 30 frames of 1/60 s"
// meaning 0.5 s.
constexpr float kTimeSlack = 1e-4f;
// Slack for the summed particle count: a carry of 0.9999999 still counts as one whole particle.
constexpr double kCountSlack = 1e-6;
// More than any effect needs; a bad setting must not ask for gigabytes.
constexpr int kParticleCap = 65536;

// Related settings share a bit, so once a bad minLifetime is reported, a bad maxLifetime stays
// silent.
enum WarnBit : unsigned {
  kBadRate = 1u << 0,
  kBadLifetime = 1u << 1,
  kBadSize = 1u << 2,
  kBadRadius = 1u << 3,
  kBadSizeScale = 1u << 4,
  kBadVelocity = 1u << 5,
  kBadForce = 1u << 6,
  kBadMax = 1u << 7,
  kBadPose = 1u << 8,
  kBadCount = 1u << 9,
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) {
  return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A round spot, bright in the middle and fading to the rim: what a spark or glow looks like when
// no texture is given. Made once and never freed (it outlives every renderer that uploads it).
std::shared_ptr<Texture> DefaultSpot() {
  static Texture* const spot = [] {
    constexpr int kSide = 32;
    auto* t = new Texture(kSide, kSide, "Default-Particle");
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
        const float d = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
        // Squared falloff: halfway to the rim the alpha is 0.25. The clamp on d makes the corners
        // outside the circle fully transparent.
        const float a = (1 - d) * (1 - d);
        t->SetPixel(x, y, Color(1, 1, 1, a));
      }
    return t;
  }();
  // An aliasing pointer with an empty owner has no reference count, so dropping the last copy
  // deletes nothing.
  return std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, spot);  // not owning
}

}  // namespace

ParticleEmitter::ParticleEmitter() {
  auto material = std::make_shared<Material>("Default-Particle", ShaderKind::Additive);
  material->setMainTexture(DefaultSpot());
  setSharedMaterial(std::move(material));
}

ParticleEmitter::~ParticleEmitter() {
  // The flag is still set if neither OnDisable nor OnDestroy ran since the last OnEnable; leaving
  // would otherwise be skipped and the system would keep a dangling emitter.
  if (inParticleSystem_) ParticleSystem::Unregister(*this);
}

void ParticleEmitter::OnEnable() {
  RendererComponent::OnEnable();
  ParticleSystem::Register(*this);
  inParticleSystem_ = true;
}

void ParticleEmitter::OnDisable() {
  RendererComponent::OnDisable();
  ParticleSystem::Unregister(*this);
  inParticleSystem_ = false;
}

void ParticleEmitter::OnDestroy() {
  ParticleSystem::Unregister(*this);
  inParticleSystem_ = false;
  RendererComponent::OnDestroy();
}

void ParticleEmitter::WarnOnce(unsigned bit, const std::string& text) const {
  if (warned_ & bit) return;
  warned_ |= bit;
  Debug::LogWarning("ParticleEmitter on '" + name() + "': " + text);
}

// Replaces bad values in a copy and leaves the public fields as they are, so the check is repeated
// at each use. A minimum above its maximum is let through, since RandomRange works in either
// direction.
ParticleEmitter::Settings ParticleEmitter::SafeSettings() const {
  Settings s{};
  auto number = [this](float v, float fallback, unsigned bit, const char* what) {
    if (std::isfinite(v) && v >= 0) return v;
    WarnOnce(bit, std::string("bad ") + what + " " + std::to_string(v) + "; using " + std::to_string(fallback));
    return fallback;
  };
  auto vector = [this](Vector3 v, unsigned bit, const char* what) {
    if (Finite(v)) return v;
    WarnOnce(bit, std::string(what) + " is not a finite vector; using zero");
    return Vector3(0);
  };
  s.rate = number(emissionRate, 0.0f, kBadRate, "emissionRate");
  s.minLifetime = number(minLifetime, 1.0f, kBadLifetime, "minLifetime");
  s.maxLifetime = number(maxLifetime, 1.0f, kBadLifetime, "maxLifetime");
  s.minSize = number(minSize, 0.5f, kBadSize, "minSize");
  s.maxSize = number(maxSize, 0.5f, kBadSize, "maxSize");
  s.radius = number(emitterRadius, 0.0f, kBadRadius, "emitterRadius");
  s.startSizeScale = number(startSizeScale, 1.0f, kBadSizeScale, "startSizeScale");
  s.endSizeScale = number(endSizeScale, 1.0f, kBadSizeScale, "endSizeScale");
  s.localVelocity = vector(localVelocity, kBadVelocity, "localVelocity");
  s.worldVelocity = vector(worldVelocity, kBadVelocity, "worldVelocity");
  // A negative spread means the same as a positive one: -2 gives the range -2 to 2.
  s.randomVelocity = glm::abs(vector(randomVelocity, kBadVelocity, "randomVelocity"));
  s.force = vector(force, kBadForce, "force");
  s.maxParticles = maxParticles;
  if (maxParticles < 0 || maxParticles > kParticleCap) {
    s.maxParticles = std::clamp(maxParticles, 0, kParticleCap);
    WarnOnce(kBadMax, "maxParticles " + std::to_string(maxParticles) + " is outside 0.." +
                          std::to_string(kParticleCap) + "; using " + std::to_string(s.maxParticles));
  }
  return s;
}

uint64_t ParticleEmitter::NextRandom() {
  if (!seeded_) {
    // The creation order is the same in every run of the same scene, so the effects replay.
    randomState_ = creationIndex() * 0x2545F4914F6CDD1DULL;
    seeded_ = true;
  }
  // splitmix64
  uint64_t z = (randomState_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

float ParticleEmitter::RandomRange(float lo, float hi) {
  // The top 24 bits fit a float exactly, so unit stays below 1; converting more bits could round
  // up to 1.
  const float unit = static_cast<float>(NextRandom() >> 40) / static_cast<float>(1u << 24);  // [0, 1)
  return lo + (hi - lo) * unit;
}

// Works whether or not emit is on and leaves the emission clock alone, but maxParticles still
// limits it.
void ParticleEmitter::Emit(int count) {
  if (count < 0) {
    WarnOnce(kBadCount, "Emit(" + std::to_string(count) + ") asks for a negative count; nothing emitted");
    return;
  }
  Spawn(count, SafeSettings());
}

// The emission clock, carry and fired bursts are kept, so a running emission goes on from where it
// was.
void ParticleEmitter::ClearParticles() {
  particles_.clear();
  mesh_.Clear();
  ++clearCount_;
}

void ParticleEmitter::Spawn(int count, const Settings& s) {
  // Negative when maxParticles was lowered below the live count; then nothing spawns and the
  // surplus ages out.
  const int room = s.maxParticles - particleCount();
  count = std::min(count, room);
  if (count <= 0) return;
  const Vector3 origin = transform().position();
  const Quaternion rotation = transform().rotation();
  if (!Finite(origin) || !Finite(rotation)) {
    WarnOnce(kBadPose, "the object's position or rotation is not finite; nothing emitted");
    return;
  }
  const Quaternion toLocal = glm::inverse(rotation);
  // Also set here so that an emitter used just through Emit can reach ShouldAutodestruct.
  everEmitting_ = true;
  for (int k = 0; k < count; ++k) {
    // A fixed number of draws per particle, one per statement, so the sequence never depends on
    // the compiler's order of evaluating arguments.
    const float z = RandomRange(-1, 1);
    const float turn = RandomRange(0, 2 * kPi);
    // The cube root spreads particles evenly through the ball's volume: half of them land beyond
    // 0.79 of the radius. Without it they would crowd the centre.
    const float reach = s.radius * std::cbrt(RandomRange(0, 1));
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    const Vector3 offset = Vector3(ring * std::cos(turn), z, ring * std::sin(turn)) * reach;
    // The local velocity turns with the object; the world velocity and the random spread stay on
    // the world axes.
    Vector3 velocity = rotation * s.localVelocity + s.worldVelocity;
    velocity.x += RandomRange(-s.randomVelocity.x, s.randomVelocity.x);
    velocity.y += RandomRange(-s.randomVelocity.y, s.randomVelocity.y);
    velocity.z += RandomRange(-s.randomVelocity.z, s.randomVelocity.z);
    Particle p;
    p.lifetime = RandomRange(s.minLifetime, s.maxLifetime);
    p.startSize = RandomRange(s.minSize, s.maxSize);
    if (simulateInWorldSpace) {
      p.position = origin + offset;
      p.velocity = velocity;
    } else {
      // The offset was made on world axes, so it is turned back here; WorldPosition applies the
      // rotation and adds the object's position.
      p.position = toLocal * offset;
      p.velocity = toLocal * velocity;
    }
    particles_.push_back(p);
  }
}

void ParticleEmitter::Simulate(float dt) {
  const Settings s = SafeSettings();
  // The negated test also stops NaN. The settings are read before it, so bad ones are reported
  // even when no time passes.
  if (!(dt > 0) || !std::isfinite(dt)) return;

  // Local particles feel the world force turned into the emitter's axes.
  Vector3 acceleration = s.force;
  if (!simulateInWorldSpace) {
    const Quaternion rotation = transform().rotation();
    if (Finite(rotation)) acceleration = glm::inverse(rotation) * acceleration;
  }
  for (Particle& p : particles_) {
    p.age += dt;
    if (p.age >= p.lifetime - kTimeSlack) {
      p.dead = true;
      continue;
    }
    // Velocity changes before position, so the force already acts on the first step: 10 over 0.1 s
    // gives speed 1 and a move of 0.1.
    p.velocity += acceleration * dt;
    p.position += p.velocity * dt;
  }
  // Dead particles go before emission, so their places count as room in this same step.
  RemoveDead();

  if (!emit) {
    wasEmitting_ = false;
    return;
  }
  // Switching emit on again restarts the clock and rearms the bursts.
  if (!wasEmitting_) {
    emissionClock_ = 0;
    emissionCarry_ = 0;
    burstFired_.clear();
  }
  wasEmitting_ = true;
  everEmitting_ = true;
  emissionClock_ += dt;
  emissionCarry_ += static_cast<double>(s.rate) * dt;
  // At rate 10 and steps of 0.25 s the carry is 2.5, so two are emitted and 0.5 stays; the next
  // step reaches 3.0 and emits three.
  const double whole = std::floor(emissionCarry_ + kCountSlack);
  // The slack can round up past the carry, so the rest is held at zero or more.
  emissionCarry_ = std::max(0.0, emissionCarry_ - whole);
  // Counted in double and capped before the conversion: a huge rate must not overflow an int.
  double wanted = whole;
  // Flags belong to positions in the list: bursts appended while emitting start unfired, but
  // reordering the list does not move their flags.
  burstFired_.resize(bursts.size(), false);
  for (size_t i = 0; i < bursts.size(); ++i) {
    if (burstFired_[i] || !(emissionClock_ >= bursts[i].time - kTimeSlack)) continue;
    burstFired_[i] = true;
    if (bursts[i].count < 0)
      WarnOnce(kBadCount, "a burst asks for " + std::to_string(bursts[i].count) + " particles; skipped");
    else
      wanted += bursts[i].count;
  }
  // Whatever exceeds the room is dropped, not saved for a later step.
  const double room = std::max(0, s.maxParticles - particleCount());
  Spawn(static_cast<int>(std::min(wanted, room)), s);
}

// Marks instead of erasing, so other indices stay valid until RemoveDead runs.
void ParticleEmitter::Kill(size_t index) {
  if (index < particles_.size()) particles_[index].dead = true;
}

void ParticleEmitter::RemoveDead() {
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.dead; }),
                   particles_.end());
}

// Without everEmitting_, an emitter that starts with emit off would qualify before its first
// particle.
bool ParticleEmitter::ShouldAutodestruct() const {
  return autodestruct && everEmitting_ && !emit && particles_.empty();
}

Vector3 ParticleEmitter::WorldPosition(const Particle& p) const {
  if (simulateInWorldSpace) return p.position;
  return transform().position() + transform().rotation() * p.position;
}

// Start size 2 with scales 1 to 0 gives 1 at half the lifetime. A zero lifetime uses the end
// scale, which avoids dividing by zero.
float ParticleEmitter::CurrentSize(const Particle& p) const {
  const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  const float size = p.startSize * (startSizeScale + (endSizeScale - startSizeScale) * t);
  return size >= 0 && std::isfinite(size) ? size : 0.0f;  // a bad scale was reported by Simulate
}

Color ParticleEmitter::CurrentColor(const Particle& p) const {
  const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return Lerp(startColor, endColor, t);
}

// Animation curves carry floats, so emit switches at 0.5; other properties go to the base class.
bool ParticleEmitter::SetAnimatedFloat(const std::string& property, float value) {
  if (property != "emit") return RendererComponent::SetAnimatedFloat(property, value);
  emit = value >= 0.5f;
  return true;
}

void ParticleEmitter::PrepareFrame() {
  if (isActiveAndEnabled()) RebuildMesh();
}

void ParticleEmitter::RebuildMesh() {
  if (particles_.empty()) {
    mesh_.Clear();
    return;
  }
  // Quads lie in the main camera's picture plane; with no camera they face up, as the play field
  // is seen from above.
  Vector3 right(1, 0, 0), up(0, 0, 1), toViewer(0, 1, 0);
  if (const Camera* view = Camera::main()) {
    const Transform& t = view->transform();
    const Vector3 r = t.right(), u = t.up(), f = t.forward();
    if (Finite(r) && Finite(u) && Finite(f)) {
      right = r;
      up = u;
      toViewer = -f;
    }
  }
  const size_t n = particles_.size();
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  vertices.reserve(4 * n);
  normals.reserve(4 * n);
  uv.reserve(4 * n);
  colors.reserve(4 * n);
  triangles.reserve(6 * n);
  for (const Particle& p : particles_) {
    // Corners are built in world space in both modes, so they already include the object's
    // position and rotation.
    const Vector3 centre = WorldPosition(p);
    const float half = CurrentSize(p) * 0.5f;
    const Color c = CurrentColor(p);
    const Vector3 across = right * half, above = up * half;
    const int base = static_cast<int>(vertices.size());
    // Bottom-left, top-left, top-right, bottom-right: clockwise as the camera sees it.
    vertices.insert(vertices.end(), {centre - across - above, centre - across + above, centre + across + above,
                                     centre + across - above});
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    normals.insert(normals.end(), 4, toViewer);
    colors.insert(colors.end(), 4, c);
    // Two triangles sharing a diagonal; the second particle has base 4 and adds 4, 5, 6 and 4, 6,
    // 7.
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Old triangles could point past a shorter new vertex list, so the mesh is emptied first and the
  // triangles go in last.
  mesh_.Clear();
  mesh_.setVertices(std::move(vertices));
  mesh_.setNormals(std::move(normals));
  mesh_.setUv(std::move(uv));
  mesh_.setColors(std::move(colors));
  mesh_.setTriangles(std::move(triangles));
}

// The pointer is to the member that RebuildMesh refills in place, so it must not outlive the
// emitter.
const Mesh* ParticleEmitter::meshForDrawing() const { return mesh_.vertexCount() > 0 ? &mesh_ : nullptr; }

}  // namespace engine
