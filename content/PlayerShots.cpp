/*
 * Registers the prefabs for the player's bullets, charge attacks, hit sparks and charging glows,
 * and equips guns with them. Each prefab holds a build function that dresses a root object with
 * its look, its collider and its script. Shots find their effects by path and ArmGun finds the
 * shots the same way, so Register has to run before a gun is armed. Speeds are set on the gun,
 * while hit effects and the charge powers set here belong to the shot.
 */
#include "content/PlayerShots.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/Palette.h"
#include "content/PlayerShotsLook.h"
#include "content/PlayerShotsSubWeapons.h"
#include "content/SparkBurst.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/player/ChargeRoboShot01.h"
#include "game/player/ChargeRoboShot02.h"
#include "game/player/ChargeRoboShot03.h"
#include "game/player/ChargeShot.h"
#include "game/player/PlayerGun.h"
#include "game/player/Valcan.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Shot speeds in units per second; the play field is about 16 units across.
constexpr float kShipMainVelocity = 40.0f;
constexpr float kShipChargeVelocity = 22.0f;
constexpr float kRoboFanVelocity = 34.0f;
constexpr float kRoboMissileVelocity = 24.0f;
// Charge attacks hit harder than a main bullet (1).
constexpr float kChargeShotPower = 10.0f;
// A robot's fan shot has half the power of a ship's charge orb.
constexpr float kRoboFanPower = 5.0f;

// The path is the key for loading and the name is given to the prefab itself. Both name and build
// are captured by value, since the stored maker outlives this call.
void RegisterPrefab(const char* path, const std::string& name, std::function<void(GameObject&)> build) {
  engine::Resources::Register<engine::Prefab>(path,
                                              [name, build] { return std::make_shared<engine::Prefab>(name, build); });
}

std::shared_ptr<engine::Prefab> LoadPrefab(const char* path) { return engine::Resources::Load<engine::Prefab>(path); }

// The drawn part of a shot: a flat glow lying on the play plane.
void AddLook(GameObject& root, const std::shared_ptr<engine::Mesh>& mesh,
             const std::shared_ptr<engine::Material>& material) {
  root.AddComponent<engine::MeshFilter>(mesh);
  root.AddComponent<engine::MeshRenderer>(material);
}

// Player shots live on their own layer, which meets enemies only (content/Layers.cpp).
void MakeShotObject(GameObject& root, float radius, bool moving) {
  root.tag = "Attack";
  root.layer = engine::LayerMask::NameToLayer(Layers::kPlayerAttack);
  auto* collider = root.AddComponent<engine::SphereCollider>();
  collider->radius = radius;
  collider->isTrigger = true;
  // The bullets, the charge orb and the fan shot ask for a Rigidbody; the robot missile passes
  // false and gets none.
  if (moving) root.AddComponent<engine::Rigidbody>();
}

// A short burst of sparks that removes itself.
void BuildBurst(GameObject& root, Color color, int count, float speed, float size, float life) {
  // Lifetime and size vary between 60 and 100 percent of the given values, so a life of 0.2 gives
  // sparks of 0.12 to 0.2 s. The end colour is the same tint with zero alpha, which makes them
  // fade out. The named fields must stay in the order SparkBurst declares them.
  SparkBurst{.material = PlayerShotsLook::GlowMaterial(),
             .count = count,
             .minLifetime = life * 0.6f,
             .maxLifetime = life,
             .minSize = size * 0.6f,
             .maxSize = size,
             .speed = speed,
             .endSizeScale = 0.2f,
             .startColor = color,
             .endColor = Palette::WithAlpha(color, 0)}
      .AddTo(root);
}

// A charging glow that breathes until its gun lets the charge go. It sits ahead of the nose and
// above the model, so the ship never hides it from the camera overhead.
void BuildChargeGlow(GameObject& root, Color color, float radius, Vector3 offset) {
  // The glow is a child, so its offset and its pulsing scale leave the root's own transform alone.
  GameObject* glow = GameObject::Create("Glow");
  glow->transform().SetParent(&root.transform(), false);
  glow->transform().setLocalPosition(offset);
  AddLook(*glow, PlayerShotsLook::GlowDisc(radius, color), PlayerShotsLook::GlowMaterial());
  auto clip = std::make_shared<engine::AnimationClip>("ChargePulse", 0.4f);
  clip->wrapMode = engine::WrapMode::Loop;
  // The disc lies flat, so only x and z pulse. The first and last keys are both 0.8, which lets
  // the 0.4 s loop repeat without a jump, and the empty path addresses the object that holds the
  // Animation.
  for (const char* axis : {"localScale.x", "localScale.z"}) {
    clip->SetCurve("", axis, engine::AnimationCurve({{0.0f, 0.8f}, {0.2f, 1.15f}, {0.4f, 0.8f}}));
  }
  auto* animation = glow->AddComponent<engine::Animation>();
  animation->clip = clip;
  animation->playAutomatically = true;

  auto* sparks = glow->AddComponent<engine::ParticleEmitter>();
  sparks->setSharedMaterial(PlayerShotsLook::GlowMaterial());
  // Simulated in local space, the sparks move along with the ship and do not trail behind it.
  sparks->simulateInWorldSpace = false;
  sparks->emissionRate = 24;
  sparks->emitterRadius = radius * 1.3f;
  sparks->minLifetime = 0.25f;
  sparks->maxLifetime = 0.4f;
  sparks->minSize = radius * 0.2f;
  sparks->maxSize = radius * 0.35f;
  // With no y component the random drift stays in the play plane.
  sparks->randomVelocity = Vector3(0.6f, 0, 0.6f);
  sparks->endSizeScale = 0.1f;
  sparks->startColor = Palette::kWhite;
  sparks->endColor = Palette::WithAlpha(color, 0);
}

void RegisterEffects() {
  RegisterPrefab(PlayerShots::kHitEffect, "HitEffect",
                 [](GameObject& root) { BuildBurst(root, Palette::kShotCyan, 6, 4.0f, 0.45f, 0.2f); });
  RegisterPrefab(PlayerShots::kChargeHitEffect, "ChargeHitEffect",
                 [](GameObject& root) { BuildBurst(root, Palette::kShotYellow, 12, 7.0f, 0.8f, 0.3f); });
  RegisterPrefab(PlayerShots::kChargeEffect, "ChargeEffect", [](GameObject& root) {
    BuildChargeGlow(root, Palette::kShotCyan, 0.8f, {0, 1.5f, 1.2f});
  });
  // The robots stand taller than the ships: the crest of the largest reaches 1.15 * 1.65, about
  // 1.9, so the glow sits at height 3.0 to clear it.
  RegisterPrefab(PlayerShots::kChargeRoboEffect, "ChargeRoboEffect", [](GameObject& root) {
    BuildChargeGlow(root, Palette::kShotCyan, 1.4f, {0, 3.0f, 1.8f});
  });
  RegisterPrefab(PlayerShots::kMissileTrail, "MissileTrail", [](GameObject& root) {
    auto* trail = root.AddComponent<engine::ParticleEmitter>();
    trail->setSharedMaterial(PlayerShotsLook::GlowMaterial());
    // At 50 particles a second, each living at most 0.3 s, about 15 are alive at once.
    trail->emissionRate = 50;
    trail->minLifetime = 0.2f;
    trail->maxLifetime = 0.3f;
    trail->minSize = 0.3f;
    trail->maxSize = 0.45f;
    trail->endSizeScale = 0.2f;
    trail->startColor = Palette::kWhite;
    trail->endColor = Palette::WithAlpha(Palette::kShotCyan, 0);
  });
}

void RegisterBullets() {
  RegisterPrefab(PlayerShots::kValcan, "Valcan", [](GameObject& root) {
    AddLook(root, PlayerShotsLook::Streak(0.42f, 1.5f, Palette::kShotCyan), PlayerShotsLook::GlowMaterial());
    MakeShotObject(root, 0.3f, true);
    // The effect is looked up inside the build function, so it only has to be registered by the
    // time a bullet is built.
    root.AddComponent<game::Valcan>()->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
  });
  // The robots' three patterns: twin cyan, a heavy yellow single, a white-blue fan.
  struct RoboBullet {
    float width, length;
    Color color;
  };
  static const RoboBullet kRobo[3] = {
      {0.4f, 1.6f, Palette::kShotCyan}, {0.7f, 2.0f, Palette::kShotYellow}, {0.35f, 1.5f, Palette::kShotIce}};
  for (int pattern = 0; pattern < 3; ++pattern) {
    // The lambda below captures this copy, so each prefab keeps the look of its own pattern.
    const RoboBullet look = kRobo[pattern];
    RegisterPrefab(
        PlayerShots::kRoboValcan[pattern], "RoboValcan0" + std::to_string(pattern), [look](GameObject& root) {
          AddLook(root, PlayerShotsLook::Streak(look.width, look.length, look.color), PlayerShotsLook::GlowMaterial());
          // The hit radius is 80 percent of the streak's width but at least 0.3. The widths 0.4,
          // 0.7 and 0.35 give 0.32, 0.56 and, raised from 0.28, 0.3.
          MakeShotObject(root, std::max(0.3f, look.width * 0.8f), true);
          root.AddComponent<game::Valcan>()->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
        });
  }
}

void RegisterChargeShots() {
  RegisterPrefab(PlayerShots::kChargeShot, "ChargeShot", [](GameObject& root) {
    AddLook(root, PlayerShotsLook::ChargeOrb(1.3f), PlayerShotsLook::GlowMaterial());
    MakeShotObject(root, 1.2f, true);
    auto* shot = root.AddComponent<game::ChargeShot>();
    shot->attackPoint = kChargeShotPower;
    shot->hitEffectPrefab = LoadPrefab(PlayerShots::kChargeHitEffect);
  });
  RegisterPrefab(PlayerShots::kChargeRoboShot01, "ChargeRoboShot01", [](GameObject& root) {
    AddLook(root, PlayerShotsLook::Streak(0.7f, 2.4f, Palette::kShotYellow), PlayerShotsLook::GlowMaterial());
    MakeShotObject(root, 0.55f, true);
    auto* shot = root.AddComponent<game::ChargeRoboShot01>();
    shot->attackPoint = kRoboFanPower;
    shot->hitEffectPrefab = LoadPrefab(PlayerShots::kChargeHitEffect);
  });
  // The beam does not use MakeShotObject because it needs a box in place of a sphere, so it sets
  // its tag and layer itself. Keep them equal to those of the other shots.
  RegisterPrefab(PlayerShots::kChargeRoboShot02, "ChargeRoboShot02", [](GameObject& root) {
    // Long and wide in its own units; the beam's script squeezes it across to 0.03 .. 0.5.
    constexpr float kWidth = 7.0f, kLength = 40.0f;
    AddLook(root, PlayerShotsLook::Beam(kWidth, kLength), PlayerShotsLook::BeamMaterial());
    root.tag = "Attack";
    root.layer = engine::LayerMask::NameToLayer(Layers::kPlayerAttack);
    auto* collider = root.AddComponent<engine::BoxCollider>();
    // The box covers 80 percent of the drawn width, 5.6 of 7, so the beam's outer glow does not
    // hit. It is in local units, so scaling the root narrows picture and box together.
    collider->size = Vector3(kWidth * 0.8f, 2.0f, kLength);
    // Moving the centre forward by half the length makes the box start at the root and reach 40
    // units ahead, so nothing behind the gun is hit.
    collider->center = Vector3(0, 0, kLength / 2);
    collider->isTrigger = true;
    root.AddComponent<game::ChargeRoboShot02>()->hitEffectPrefab = LoadPrefab(PlayerShots::kHitEffect);
  });
  RegisterPrefab(PlayerShots::kChargeRoboShot03, "ChargeRoboShot03", [](GameObject& root) {
    AddLook(root, PlayerShotsLook::Missile(), PlayerShotsLook::GlowMaterial());
    MakeShotObject(root, 0.5f, false);
    auto* missile = root.AddComponent<game::ChargeRoboShot03>();
    missile->hitEffectPrefab = LoadPrefab(PlayerShots::kChargeHitEffect);
    // The missile carries two effects: the sparks of its impact and this smoke-like trail.
    missile->effectParticle = LoadPrefab(PlayerShots::kMissileTrail);
  });
}
}  // namespace

void PlayerShots::Register() {
  // Registers the meshes and materials that the build functions below ask for.
  PlayerShotsLook::Register();
  RegisterEffects();
  RegisterBullets();
  RegisterChargeShots();
  PlayerShotsSubWeapons::Register();
}

// Takes the child number: 0 to 2 are ships and 3 to 5 are robots. Main fire is set up the same for
// all of them; only the charging glow, the charge attack and its speed depend on the child.
void PlayerShots::ArmGun(game::PlayerGun& gun, int child) {
  gun.mainPrefab = LoadPrefab(kValcan);
  gun.mainVelocity = kShipMainVelocity;
  // Every gun gets all three robot patterns, ships included.
  for (int pattern = 0; pattern < 3; ++pattern) gun.mainRoboPrefab[pattern] = LoadPrefab(kRoboValcan[pattern]);
  const bool robot = child >= 3;
  gun.chargeEffectPrefab = LoadPrefab(robot ? kChargeRoboEffect : kChargeEffect);
  switch (child) {
    case 3:
      gun.chargePrefab = LoadPrefab(kChargeRoboShot01);
      gun.chargeVelocity = kRoboFanVelocity;
      break;
    // The beam gets no speed here, so chargeVelocity keeps the value the gun already has.
    case 4:
      gun.chargePrefab = LoadPrefab(kChargeRoboShot02);
      break;
    case 5:
      gun.chargePrefab = LoadPrefab(kChargeRoboShot03);
      gun.chargeVelocity = kRoboMissileVelocity;
      break;
    // Ships 0 to 2 arrive here and share one charge orb.
    default:
      gun.chargePrefab = LoadPrefab(kChargeShot);
      gun.chargeVelocity = kShipChargeVelocity;
      break;
  }
}

}  // namespace content
