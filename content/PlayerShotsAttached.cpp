/*
 * Builds the sub-weapons that ride on the ship out of code: each build function fills an empty
 * root with tag, layer, scripts and drawn parts. The thunder laser, the hammers and the turret
 * come in two templates, a holder whose script carries a prefab and the piece that prefab makes;
 * the laser blaster is a single template whose particles do the hitting. Pieces, hit effects and
 * materials are found by path, so PlayerShots and PlayerShotsLook must have registered theirs
 * before a build runs. Meshes and the hammer's clip sit in function statics, made on the first
 * build and shared by later ones.
 */
#include "content/PlayerShotsAttached.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/Layers.h"
#include "content/Palette.h"
#include "content/PlayerShots.h"
#include "content/PlayerShotsLook.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "game/player/LaserBlaster.h"
#include "game/player/RollingHammer01.h"
#include "game/player/RollingHammer02.h"
#include "game/player/SubValcan01.h"
#include "game/player/ThunderAnimation.h"
#include "game/player/ThunderLaser01.h"
#include "game/player/ThunderLaser02.h"
#include "game/player/Valcan.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Vector3;

// Powers, against the main shot's 1 a bullet five times a second. The blaster's is per particle
// touching, about 250 touches a second on an enemy in the beam.
constexpr float kBlasterParticlePower = 0.04f;
// Set on the beam piece itself, not on the holder that carries its prefab.
constexpr float kThunderPower = 0.8f;
// Set on the holder, RollingHammer01; the hammer piece gets no power in its own build.
constexpr float kHammerPower = 3.0f;
// Per turret bullet, so two of them equal one main-shot bullet of power 1.
constexpr float kSubValcanPower = 0.5f;
// Far enough up the screen to leave the top whatever the ship's place.
constexpr float kThunderLength = 26.0f;
// Drawn width. The hit box takes 0.8 of it, 1.12, so the faint edges of the strip do not hit.
constexpr float kThunderWidth = 1.4f;
// Zigzags of the texture along one beam.
constexpr float kThunderRepeats = 5.0f;
// Radius of the hit sphere. The star is sized from its double, and its flares reach past it.
constexpr float kHammerRadius = 1.0f;

std::shared_ptr<engine::Prefab> LoadPrefab(const char* path) { return engine::Resources::Load<engine::Prefab>(path); }

// The factory copies name and build, so it does not depend on the caller's arguments still being
// alive when Resources runs it.
void RegisterPrefab(const std::string& path, const std::string& name, std::function<void(GameObject&)> build) {
  engine::Resources::Register<engine::Prefab>(path,
                                              [name, build] { return std::make_shared<engine::Prefab>(name, build); });
}

// A player attack object: its tag and layer, as every player shot has them.
void MakeAttack(GameObject& root) {
  root.tag = "Attack";
  root.layer = engine::LayerMask::NameToLayer(Layers::kPlayerAttack);
}

void AddTrigger(GameObject& root, float radius) {
  auto* collider = root.AddComponent<engine::SphereCollider>();
  collider->radius = radius;
  collider->isTrigger = true;
}

// The position is set after the parenting, so it counts from the root and not from the world's
// origin.
GameObject* AddChild(GameObject& root, const std::string& name, Vector3 localPosition = {0, 0, 0}) {
  GameObject* child = GameObject::Create(name);
  child->transform().SetParent(&root.transform(), false);
  child->transform().setLocalPosition(localPosition);
  return child;
}

// One flat quad for Combine. glm multiplies on the right, so the quad is turned first and then
// moved: offsetZ stays along Z whatever the angle. An offset of half the length puts the near edge
// at the origin, as the beam needs: length 26 with offset 13 covers z 0 to 26. Lift separates the
// layers in height.
MeshBuilder::Part Flat(float width, float length, Color color, float lift, float angleY = 0.0f, float offsetZ = 0.0f) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), Vector3(0, lift, offsetZ));
  m = glm::rotate(m, glm::radians(angleY), Vector3(0, 1, 0));
  return {MeshBuilder::Plane({width, length}), m, color};
}

// A jagged bright line down the middle of a narrow strip, repeating along its length, in a soft
// halo; the beam's flicker is this picture jumping along the beam.
std::shared_ptr<engine::Texture> MakeThunderTexture() {
  constexpr int kWidth = 16, kHeight = 64;
  auto texture = std::make_shared<engine::Texture>(kWidth, kHeight, PlayerShotsAttached::kThunderTexture);
  // Kinks of the bolt across the strip, met in turn down its length (the last meets the first).
  constexpr float kKinks[] = {0.5f, 0.25f, 0.7f, 0.4f, 0.8f, 0.3f, 0.6f, 0.5f};
  constexpr int kKinkCount = static_cast<int>(std::size(kKinks));
  for (int y = 0; y < kHeight; ++y) {
    // Eight kinks over 64 rows give 8 rows a kink. Row 12 gives along 1.5, so k is 1, t is 0.5 and
    // the centre lies halfway between 0.25 and 0.7: 0.475 of 16, or pixel 7.6. The last row gives
    // 7.875, so k stays inside the table.
    const float along = static_cast<float>(y) / kHeight * kKinkCount;
    const int k = static_cast<int>(along);
    const float t = along - static_cast<float>(k);
    // The modulo leads the last kink back to the first, so the strip can repeat along the beam
    // without a jump in the bolt.
    const float centre = (kKinks[k] * (1 - t) + kKinks[(k + 1) % kKinkCount] * t) * kWidth;
    for (int x = 0; x < kWidth; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      // The bolt fades to nothing two pixels either side of its centre.
      const float bolt = std::clamp(1.0f - std::fabs(px - centre) / 2.0f, 0.0f, 1.0f);
      // The halo follows the middle of the strip, not the bolt, and peaks at 0.3 so the zigzag
      // stands out against it.
      const float halo = 0.3f * std::clamp(1.0f - std::fabs(px - kWidth / 2.0f) / (kWidth / 2.0f), 0.0f, 1.0f);
      // Where the bolt runs near the middle the sum can pass 1, so it is capped.
      const float v = std::min(1.0f, bolt + halo);
      // The value goes into the colour as well as alpha, so the dark parts add nothing when drawn
      // additively.
      texture->SetPixel(x, y, Color(v, v, v, v));
    }
  }
  return texture;
}

// The laser blaster: a stream of small glowing particles up the screen from the gun, thrown
// sideways as the ship moves, with a glow at the muzzle.
void BuildLaserBlaster(GameObject& root) {
  MakeAttack(root);
  auto* beam = root.AddComponent<engine::ParticleEmitter>();
  beam->setSharedMaterial(PlayerShotsLook::GlowMaterial());
  // At 120 a second and 0.45 seconds of life about 54 particles are alive at once, so the cap of
  // 100 leaves room. Raising the rate or the lifetime past that cap would thin the beam.
  beam->emissionRate = 120;
  beam->maxParticles = 100;
  beam->minLifetime = beam->maxLifetime = 0.45f;
  beam->minSize = 1.3f;
  beam->maxSize = 1.6f;
  // Speed and lifetime together set the reach: 40 for 0.45 seconds is 18 units up the screen.
  beam->worldVelocity = Vector3(0, 0, 40);
  beam->startSizeScale = 1.0f;
  beam->endSizeScale = 0.5f;
  beam->startColor = Palette::kWhite;
  beam->endColor = Palette::WithAlpha(Palette::kShotCyan, 0.2f);
  // The root has no collider; the particles find what they touch, and the mask limits them to
  // enemies and items.
  beam->collides = true;
  // NameToLayer gives a layer's index, so each is shifted into its own bit before the two are
  // joined.
  beam->collisionMask =
      (1 << engine::LayerMask::NameToLayer(Layers::kEnemy)) | (1 << engine::LayerMask::NameToLayer(Layers::kItem));
  auto* blaster = root.AddComponent<game::LaserBlaster>();
  blaster->attackPoint = kBlasterParticlePower;
  blaster->ratio = 60.0f;
  GameObject* muzzle = AddChild(root, "Muzzle", {0, 0.5f, 1.0f});
  // Made by the first build and shared afterwards, so a change to this mesh would show on every
  // muzzle.
  static std::shared_ptr<engine::Mesh> glow;
  if (!glow) glow = PlayerShotsLook::GlowDisc(0.6f, Palette::kShotCyan);
  muzzle->AddComponent<engine::MeshFilter>(glow);
  muzzle->AddComponent<engine::MeshRenderer>(PlayerShotsLook::GlowMaterial());
}

// One thunder beam: a long flickering strip from the gun along its facing.
void BuildThunderBeam(GameObject& root) {
  MakeAttack(root);
  auto* collider = root.AddComponent<engine::BoxCollider>();
  // The box is centred half its length ahead, so it starts at the gun and covers the same 26 units
  // as the drawn strip, with nothing behind the ship.
  collider->size = Vector3(kThunderWidth * 0.8f, 2.0f, kThunderLength);
  collider->center = Vector3(0, 0, kThunderLength / 2);
  collider->isTrigger = true;
  root.AddComponent<game::ThunderLaser02>()->attackPoint = kThunderPower;
  root.GetComponent<game::ThunderLaser02>()->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
  // The lift is on the child, so it raises the picture while the hit box stays at the root's
  // height.
  GameObject* model = AddChild(root, "Model", {0, 0.2f, 0});
  static std::shared_ptr<engine::Mesh> strip;
  if (!strip)
    strip = MeshBuilder::Combine(
        {Flat(kThunderWidth, kThunderLength, Palette::kShotIce, 0.0f, 0.0f, kThunderLength / 2)}, "PlayerThunderBeam");
  model->AddComponent<engine::MeshFilter>(strip);
  model->AddComponent<engine::MeshRenderer>(
      engine::Resources::Load<engine::Material>(PlayerShotsAttached::kThunderMaterial));
  model->AddComponent<game::ThunderAnimation>()->ratio = kThunderRepeats;
}

// Has neither mesh nor collider: it only hands its script the beam prefab, and the beams do the
// drawing and hitting.
void BuildThunderHolder(GameObject& root) {
  MakeAttack(root);
  root.AddComponent<game::ThunderLaser01>()->thunderLaserPrefab = LoadPrefab(PlayerShotsAttached::kThunderBeam);
}

// A full turn in 0.3 seconds, 1200 degrees a second. The end angle of -360 looks the same as 0, so
// the loop shows no seam.
std::shared_ptr<engine::AnimationClip> HammerSpin() {
  auto clip = std::make_shared<engine::AnimationClip>("HammerSpin", 0.3f);
  clip->wrapMode = engine::WrapMode::Loop;
  clip->SetCurve("", "localEulerAngles.y", engine::AnimationCurve({{0.0f, 0.0f}, {0.3f, -360.0f}}));
  return clip;
}

// One hammer: a spinning yellow star with a short trail of sparks behind it.
void BuildHammer(GameObject& root) {
  MakeAttack(root);
  AddTrigger(root, kHammerRadius);
  auto* hammer = root.AddComponent<game::RollingHammer02>();
  // The hammers use the charge shot's hit effect, where the beam and the turret's bullet use the
  // plain one.
  hammer->hitEffectPrefab = LoadPrefab(PlayerShots::kChargeHitEffect);
  auto* trail = root.AddComponent<engine::ParticleEmitter>();
  trail->setSharedMaterial(PlayerShotsLook::GlowMaterial());
  trail->emissionRate = 40;
  // 40 a second living at most 0.25 seconds is 10 sparks at once, just under the cap.
  trail->maxParticles = 12;
  trail->minLifetime = 0.15f;
  trail->maxLifetime = 0.25f;
  trail->minSize = 0.6f;
  trail->maxSize = 0.8f;
  trail->endSizeScale = 0.3f;
  trail->startColor = Palette::WithAlpha(Palette::kShotYellow, 0.8f);
  trail->endColor = Palette::WithAlpha(Palette::kShotYellow, 0);

  GameObject* model = AddChild(root, "Model", {0, 0.3f, 0});
  static std::shared_ptr<engine::Mesh> star;
  if (!star) {
    const float d = kHammerRadius * 2.0f;
    // With d at 2 this is a 2.6 glow, two crossed flares 3.6 long and 0.6 wide, and a white core 1
    // across. The two flares can share a lift because additive layers give the same sum in either
    // order.
    star = MeshBuilder::Combine({Flat(d * 1.3f, d * 1.3f, Palette::kShotYellow, 0.0f),
                                 Flat(d * 1.8f, d * 0.3f, Palette::kShotYellow, 0.01f, 0.0f),
                                 Flat(d * 1.8f, d * 0.3f, Palette::kShotYellow, 0.01f, 90.0f),
                                 Flat(d * 0.5f, d * 0.5f, Palette::kWhite, 0.02f)},
                                "PlayerHammer");
  }
  model->AddComponent<engine::MeshFilter>(star);
  model->AddComponent<engine::MeshRenderer>(PlayerShotsLook::GlowMaterial());
  static std::shared_ptr<engine::AnimationClip> spin;
  if (!spin) spin = HammerSpin();
  auto* animation = model->AddComponent<engine::Animation>();
  // The clip is shared, but each hammer has its own Animation component to play it.
  animation->clip = spin;
  animation->playAutomatically = true;
}

// Carries both the power and the hammer prefab, so a change of strength belongs here and not in
// BuildHammer.
void BuildHammerHolder(GameObject& root) {
  MakeAttack(root);
  auto* holder = root.AddComponent<game::RollingHammer01>();
  holder->attackPoint = kHammerPower;
  holder->rollingHammerPrefab = LoadPrefab(PlayerShotsAttached::kHammer);
}

// The turret: a small ring over the ship; its bullets are short yellow streaks.
void BuildSubValcan(GameObject& root) {
  MakeAttack(root);
  // The turret has no collider of its own; only its bullets can hit.
  root.AddComponent<game::SubValcan01>()->valcanPrefab = LoadPrefab(PlayerShotsAttached::kSubValcanBullet);
  // Behind the ship's tail and above it, where the ship does not hide it.
  GameObject* model = AddChild(root, "Model", {0, 2.0f, -1.5f});
  static std::shared_ptr<engine::Mesh> ring;
  if (!ring) {
    std::vector<MeshBuilder::Part> parts;
    for (int i = 0; i < 4; ++i)
      parts.push_back(Flat(0.3f, 0.9f, Palette::kShotYellow, 0.0f, 45.0f + 90.0f * static_cast<float>(i), 0.0f));
    parts.push_back(Flat(0.7f, 0.7f, Palette::kWhite, 0.01f));
    ring = MeshBuilder::Combine(parts, "PlayerSubValcanTurret");
  }
  model->AddComponent<engine::MeshFilter>(ring);
  model->AddComponent<engine::MeshRenderer>(PlayerShotsLook::GlowMaterial());
}

void BuildSubValcanBullet(GameObject& root) {
  MakeAttack(root);
  static std::shared_ptr<engine::Mesh> streak;
  if (!streak) streak = PlayerShotsLook::Streak(0.35f, 1.3f, Palette::kShotYellow);
  root.AddComponent<engine::MeshFilter>(streak);
  root.AddComponent<engine::MeshRenderer>(PlayerShotsLook::GlowMaterial());
  // The hit sphere is 0.6 across, between the white core's 0.35 and the coloured halo's 0.84.
  AddTrigger(root, 0.3f);
  root.AddComponent<engine::Rigidbody>();
  auto* bullet = root.AddComponent<game::Valcan>();
  bullet->attackPoint = kSubValcanPower;
  bullet->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
}
}  // namespace

// The holders are registered before the pieces they load. That holds only while the builds run
// after registration, so do not build a template between these calls.
void PlayerShotsAttached::Register() {
  engine::Resources::Register<engine::Texture>(kThunderTexture, MakeThunderTexture);
  // The texture is looked up by path inside the factory, so it has to be registered by the time
  // the material is first made.
  engine::Resources::Register<engine::Material>(kThunderMaterial, [] {
    auto material = std::make_shared<engine::Material>("PlayerShotThunder", engine::ShaderKind::Additive);
    material->setMainTexture(engine::Resources::Load<engine::Texture>(kThunderTexture));
    return material;
  });
  RegisterPrefab("SpecialShot/LaserBlaster", "LaserBlaster", BuildLaserBlaster);
  RegisterPrefab("SpecialShot/ThunderLaser01", "ThunderLaser01", BuildThunderHolder);
  RegisterPrefab(kThunderBeam, "ThunderLaser02", BuildThunderBeam);
  RegisterPrefab("SpecialShot/RollingHammer01", "RollingHammer01", BuildHammerHolder);
  RegisterPrefab(kHammer, "RollingHammer02", BuildHammer);
  RegisterPrefab("SpecialShot/SubValcan01", "SubValcan01", BuildSubValcan);
  RegisterPrefab(kSubValcanBullet, "SubValcanBullet", BuildSubValcanBullet);
}

}  // namespace content
