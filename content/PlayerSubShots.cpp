/*
 * Builds the templates of the sub-weapon shots that leave the ship, and of the bomb and its blast.
 * Register sets up the looks first and then each weapon, storing under a path a function that
 * fills an empty root. A shot is typically put together from small helpers: a glowing mesh, a
 * trail or sparks, a trigger collider, and a game script that receives its numbers and prefabs.
 * Secondary pieces, such as the spread burst and the stun sparks, are templates of their own,
 * which the shots load by path.
 */
#include "content/PlayerSubShots.h"

#include <functional>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/Palette.h"
#include "content/PlayerShots.h"
#include "content/PlayerShotsLook.h"
#include "content/PlayerSubShotsLook.h"
#include "content/SparkBurst.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/EffectRolling.h"
#include "game/player/BeamMine.h"
#include "game/player/Bomb.h"
#include "game/player/BoomerangShot.h"
#include "game/player/RingLaser.h"
#include "game/player/SpreadShot01.h"
#include "game/player/SpreadShot02.h"
#include "game/player/StanShot.h"
#include "game/player/WaveLaser.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Look = PlayerSubShotsLook;

// Template data: the powers are per hit (the bursts and mines hit every third frame).
constexpr float kSpreadBurstPower = 1.0f;
// Goes to the ring's script as it stands, three times the power of a spread burst's hit.
constexpr float kRingPower = 3.0f;
constexpr float kRingVelocity = 30.0f;
constexpr float kRingGrowth = 0.08f;  // scale per frame before the level's factor
constexpr float kWavePower = 1.5f;
constexpr float kStunVelocity = 24.0f;
constexpr float kBoomerangSpin = 20.0f;

// The object's name is what follows the last slash: "SpecialShot/StanShot" gives "StanShot".
// Without a slash, rfind's npos plus one wraps to 0 and the whole path is used.
void RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build) {
  const std::string name = path.substr(path.rfind('/') + 1);
  engine::Resources::Register<engine::Prefab>(path,
                                              [name, build] { return std::make_shared<engine::Prefab>(name, build); });
}

// Wraps the build so that the tag and layer are set before it runs. A template registered through
// RegisterPrefab directly gets neither and must set them itself if it is to hit.
void RegisterShot(const std::string& name, std::function<void(GameObject&)> build) {
  RegisterPrefab("SpecialShot/" + name, [build](GameObject& root) {
    root.tag = "Attack";
    root.layer = engine::LayerMask::NameToLayer(Layers::kPlayerAttack);
    build(root);
  });
}

std::shared_ptr<engine::Prefab> LoadPrefab(const char* path) { return engine::Resources::Load<engine::Prefab>(path); }

// The mesh is fetched by path and tinted by its vertex colours, so all these shots share the one
// glow material.
void AddLook(GameObject& object, const char* mesh) {
  object.AddComponent<engine::MeshFilter>(Look::LoadMesh(mesh));
  object.AddComponent<engine::MeshRenderer>(PlayerShotsLook::GlowMaterial());
}

// The drawn part on a child, so a spin or a pulse leaves the shot's own transform alone.
GameObject& AddModel(GameObject& root, const char* mesh) {
  GameObject* model = GameObject::Create("Model");
  model->transform().SetParent(&root.transform(), false);
  AddLook(*model, mesh);
  return *model;
}

void AddSphere(GameObject& root, float radius) {
  auto* collider = root.AddComponent<engine::SphereCollider>();
  collider->radius = radius;
  collider->isTrigger = true;
}

// A looping clip on the object: a turn about the up axis, or a breathing scale.
void AddLoop(GameObject& object, const char* name, float length, std::function<void(engine::AnimationClip&)> curves) {
  auto clip = std::make_shared<engine::AnimationClip>(name, length);
  clip->wrapMode = engine::WrapMode::Loop;
  // The callback is run at once and not kept, so it may safely capture the caller's locals by
  // reference or value.
  curves(*clip);
  auto* animation = object.AddComponent<engine::Animation>();
  animation->clip = clip;
  animation->playAutomatically = true;
}

void AddSpin(GameObject& object, float secondsPerTurn) {
  AddLoop(object, "Spin", secondsPerTurn, [secondsPerTurn](engine::AnimationClip& clip) {
    // Ends on 360, which looks the same as 0, so the loop has no seam. A turn of 0.3 seconds is
    // 1200 degrees a second, one of 1.6 is 225.
    clip.SetCurve("", "localEulerAngles.y", engine::AnimationCurve({{0.0f, 0.0f}, {secondsPerTurn, 360.0f}}));
  });
}

void AddPulse(GameObject& object, float period, float low, float high) {
  AddLoop(object, "Pulse", period, [=](engine::AnimationClip& clip) {
    // Starts and ends on the low value so the loop joins up. The mine's period of 0.5 goes from
    // 0.85 to 1.15 at 0.25 seconds and back. The height is left out because the glow pictures lie
    // flat.
    for (const char* axis : {"localScale.x", "localScale.z"})
      clip.SetCurve("", axis, engine::AnimationCurve({{0.0f, low}, {period / 2, high}, {period, low}}));
  });
}

// Sparks shed behind a shot: they stay where they were let go, so they read as a trail.
engine::ParticleEmitter& AddSparks(GameObject& object, Color color, float rate, float size, float life) {
  auto* sparks = object.AddComponent<engine::ParticleEmitter>();
  sparks->setSharedMaterial(PlayerShotsLook::GlowMaterial());
  sparks->emissionRate = rate;
  // Room for the sparks alive at once, plus a few for the part lost in rounding down: 10 a second
  // for 0.5 seconds gives 5 + 4 = 9. A cap worked out from the rate cannot starve the trail when a
  // caller changes it.
  sparks->maxParticles = static_cast<int>(rate * life) + 4;
  sparks->minLifetime = life * 0.6f;
  sparks->maxLifetime = life;
  sparks->minSize = size * 0.6f;
  sparks->maxSize = size;
  sparks->emitterRadius = size * 0.5f;
  // No upward part, so the sparks drift within the play plane.
  sparks->randomVelocity = Vector3(1.5f, 0, 1.5f);
  sparks->endSizeScale = 0.2f;
  sparks->startColor = Palette::kWhite;
  sparks->endColor = Palette::WithAlpha(color, 0);
  return *sparks;
}

void RegisterSpread() {
  RegisterShot("SpreadShot01", [](GameObject& root) {
    AddLook(root, Look::kSpreadMesh);
    Look::AddTrail(root, Look::kSpreadColor, 0.12f, 0.55f);
    AddSphere(root, 0.45f);
    root.AddComponent<engine::Rigidbody>();
    auto* shot = root.AddComponent<game::SpreadShot01>();
    // The shot carries the burst as a prefab; the burst is a separate object with its own collider
    // and power.
    shot->spreadPrefab = LoadPrefab(PlayerSubShots::kSpreadBurst);
    shot->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
  });
  RegisterPrefab(PlayerSubShots::kSpreadBurst, [](GameObject& root) {
    // This path is already complete, so it goes through RegisterPrefab and the attack tag and
    // layer are set by hand.
    root.tag = "Attack";
    root.layer = engine::LayerMask::NameToLayer(Layers::kPlayerAttack);
    AddSpin(AddModel(root, Look::kBurstMesh), 1.6f);
    // Upright, so the cloud over the play plane covers the enemies under it.
    auto* collider = root.AddComponent<engine::CapsuleCollider>();
    collider->radius = 1.0f;
    collider->height = 8.0f;
    collider->isTrigger = true;
    auto& sparkle = AddSparks(root, Look::kSpreadColor, 10, 0.35f, 0.5f);
    // Replaces the small radius AddSparks worked out, 0.175 for this size, so the sparkles fill
    // nearly the whole cloud of radius 1.
    sparkle.emitterRadius = 0.9f;
    // Sparkles move with the cloud here, unlike the trails that AddSparks is otherwise used for.
    sparkle.simulateInWorldSpace = false;
    auto* burst = root.AddComponent<game::SpreadShot02>();
    burst->attackPoint = kSpreadBurstPower;
    burst->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
  });
}

void RegisterRing() {
  RegisterShot("RippleLaser", [](GameObject& root) {
    AddLook(root, Look::kRingMesh);
    // Over the whole ring; it widens with the shot's scale.
    auto* collider = root.AddComponent<engine::BoxCollider>();
    // A filled box and not a hollow ring, so an enemy in the middle is touched as well as one at
    // the rim. At a scale of 2 it is 4.4 across.
    collider->size = Vector3(2.2f, 2.0f, 2.2f);
    collider->isTrigger = true;
    root.AddComponent<engine::Rigidbody>();
    auto* ring = root.AddComponent<game::RingLaser>();
    ring->attackPoint = kRingPower;
    ring->velocity = kRingVelocity;
    ring->expantion = kRingGrowth;
    ring->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
  });
}

void RegisterBoomerang() {
  RegisterShot("BoomerangShot", [](GameObject& root) {
    AddLook(root, Look::kBoomerangMesh);
    // The spin quickens as it flies; the shot picks its side.
    root.AddComponent<game::EffectRolling>()->rollSpeed = kBoomerangSpin;
    Look::AddTrail(root, Look::kBoomerangColor, 0.18f, 0.9f);
    // A sphere covers the same ground at any angle, so the spin of the root does not change what
    // the boomerang can hit.
    AddSphere(root, 0.8f);
    root.AddComponent<engine::Rigidbody>();
    root.AddComponent<game::BoomerangShot>()->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
  });
}

void RegisterWave() {
  RegisterShot("WaveLaser", [](GameObject& root) {
    AddLook(root, Look::kWaveMesh);
    // The trail draws the wave; the laser sets its width at the start.
    Look::AddTrail(root, Look::kWaveColor, 0.3f, 1.0f).endWidth = 0.3f;
    AddSphere(root, 3.5f);  // 0.7 on the field at the head's scale
    auto* wave = root.AddComponent<game::WaveLaser>();
    // The power is set on the template; the size of the hit sphere depends on the head's scale, so
    // the two must be tuned apart.
    wave->attackPoint = kWavePower;
    wave->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
  });
}

void RegisterStun() {
  // An effect, not an attack: it is registered without RegisterShot and so gets no attack tag or
  // layer.
  RegisterPrefab(PlayerSubShots::kStunHitEffect, [](GameObject& root) {
    SparkBurst{.material = PlayerShotsLook::GlowMaterial(),
               .count = 10,
               .minLifetime = 0.2f,
               .maxLifetime = 0.35f,
               .minSize = 0.3f,
               .maxSize = 0.6f,
               .speed = 6.0f,
               .startColor = Palette::kWhite,
               .endColor = Palette::WithAlpha(Look::kStunColor, 0)}
        .AddTo(root);
  });
  RegisterShot("StanShot", [](GameObject& root) {
    // Only the model child turns, so the trail, sparks and collider on the root keep their own
    // orientation.
    AddSpin(AddModel(root, Look::kStunMesh), 0.3f);
    Look::AddTrail(root, Look::kStunColor, 0.12f, 0.7f);
    AddSparks(root, Look::kStunColor, 30, 0.45f, 0.3f);
    AddSphere(root, 0.55f);
    root.AddComponent<engine::Rigidbody>();
    auto* stun = root.AddComponent<game::StanShot>();
    stun->velocity = kStunVelocity;
    // The stun has sparks of its own colour in place of the hit effect the other shots share.
    stun->hitEffectPrefab = LoadPrefab(PlayerSubShots::kStunHitEffect);
  });
}

void RegisterMine() {
  RegisterShot("BeamMine", [](GameObject& root) {
    // The pulse scales the child alone, so the mine's hit sphere keeps its radius of 0.9 while the
    // picture breathes.
    AddPulse(AddModel(root, Look::kMineMesh), 0.5f, 0.85f, 1.15f);
    AddSphere(root, 0.9f);
    root.AddComponent<game::BeamMine>()->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
  });
}

// The blast over the middle of the field: a shock ring racing out and fading, a flash at its
// heart and a ring of sparks; the sparks' end takes the object away.
void BuildBombEffect(GameObject& root) {
  // The ring's scale goes from 1 to 16 in 0.6 seconds. The reach is a scale, so the size on the
  // field also depends on the ring mesh.
  constexpr float kRingTime = 0.6f, kRingReach = 16.0f;
  GameObject& ring = AddModel(root, Look::kBlastRingMesh);
  ring.transform().setLocalPosition({0, 1.0f, 0});
  auto ringClip = std::make_shared<engine::AnimationClip>("BombRing", kRingTime);
  for (const char* axis : {"localScale.x", "localScale.z"})
    ringClip->SetCurve("", axis, engine::AnimationCurve({{0.0f, 1.0f}, {kRingTime, kRingReach}}));
  // Holds the height at 1 while the other two axes grow, so the ring spreads only across the play
  // plane.
  ringClip->SetCurve("", "localScale.y", engine::AnimationCurve({{0.0f, 1.0f}, {kRingTime, 1.0f}}));
  // Alpha reaches 0 at the same moment as the full scale, so the ring is gone when it stops
  // growing.
  ringClip->SetCurve("", "material._Color.a", engine::AnimationCurve({{0.0f, 1.0f}, {kRingTime, 0.0f}}));
  // Holding the last key keeps the ring invisible until the object goes; a looping clip would
  // flash it again.
  ringClip->wrapMode = engine::WrapMode::ClampForever;
  auto* ringAnimation = ring.AddComponent<engine::Animation>();
  ringAnimation->clip = ringClip;
  ringAnimation->playAutomatically = true;

  GameObject& core = AddModel(root, Look::kBlastCoreMesh);
  // A little above the ring's height of 1.0, which keeps the two layers apart.
  core.transform().setLocalPosition({0, 1.1f, 0});
  auto coreClip = std::make_shared<engine::AnimationClip>("BombCore", 0.35f);
  for (const char* axis : {"localScale.x", "localScale.z"})
    coreClip->SetCurve("", axis, engine::AnimationCurve({{0.0f, 1.0f}, {0.35f, 3.5f}}));
  // The core fades in 0.35 seconds, well before the ring, so the flash reads as the start of the
  // blast.
  coreClip->SetCurve("", "material._Color.a", engine::AnimationCurve({{0.0f, 1.0f}, {0.35f, 0.0f}}));
  coreClip->wrapMode = engine::WrapMode::ClampForever;
  auto* coreAnimation = core.AddComponent<engine::Animation>();
  coreAnimation->clip = coreClip;
  coreAnimation->playAutomatically = true;

  // The sparks live up to 0.8 seconds, past the ring's 0.6 and the core's 0.35. Since their end
  // removes the object, shortening them could cut the ring off before it has faded.
  SparkBurst{.material = PlayerShotsLook::GlowMaterial(),
             .count = 36,
             .minLifetime = 0.5f,
             .maxLifetime = 0.8f,
             .minSize = 0.6f,
             .maxSize = 1.2f,
             .speed = 18.0f,
             .startColor = Palette::kWhite,
             .endColor = Palette::WithAlpha(Look::kBlastColor, 0)}
      .AddTo(root);
}

void RegisterBomb() {
  RegisterPrefab(PlayerSubShots::kBombEffect, BuildBombEffect);
  // The bomb object has only its script besides the tag and layer; the blast is the separate
  // template registered just above.
  RegisterShot("Bomb", [](GameObject& root) { root.AddComponent<game::Bomb>(); });
}
}  // namespace

void PlayerSubShots::Register() {
  // The looks come first because the builds below fetch their meshes from there by path.
  PlayerSubShotsLook::Register();
  RegisterSpread();
  RegisterRing();
  RegisterBoomerang();
  RegisterWave();
  RegisterStun();
  RegisterMine();
  RegisterBomb();
}

}  // namespace content
