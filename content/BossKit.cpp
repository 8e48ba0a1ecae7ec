/*
 * Assembles a stage's boss under one root object. Piece is the base step: it makes a child object
 * and, if given a shape, a mesh that is cached by stage and name; Thruster and Muzzle build on it.
 * Part, Relay and FallsWith then give finished pieces their colliders and their ties to one
 * another, while Core and ArmCore set up the root and take the list of parts, so the parts have to
 * exist first. Clip adds the entry animation, cached by stage like the meshes.
 */
#include "content/BossKit.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "content/BossEffects.h"
#include "content/BossMaterials.h"
#include "content/EnemyShots.h"
#include "content/Palette.h"
#include "content/PlayerShotsLook.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/enemies/bosses/BossWeaponBase.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/enemies/bosses/EnemyBossChildAutoDestroy.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBossChildMessenger.h"

namespace content {
namespace {
constexpr const char* kEnemy = "Enemy";

std::shared_ptr<engine::Prefab> LoadPrefab(const char* path) { return engine::Resources::Load<engine::Prefab>(path); }

// Sets both tag and layer, unlike Muzzle and Arm, which set the layer alone.
void OnEnemyLayer(engine::GameObject& piece) {
  piece.tag = kEnemy;
  piece.layer = engine::LayerMask::NameToLayer(kEnemy);
}

void AddBox(engine::GameObject& piece, engine::Vector3 size, engine::Vector3 centre) {
  OnEnemyLayer(piece);
  auto* box = piece.AddComponent<engine::BoxCollider>();
  box->size = size;
  box->center = centre;
  box->isTrigger = true;
}
}  // namespace

// Stage 3 gives the mesh prefix "boss_st3/" and the clip key "boss_st3". The root is held by
// reference and has to outlive the kit; the material is loaded right here, so it must be available
// before a kit is made.
BossKit::BossKit(engine::GameObject& root, int stage)
    : root_(root),
      meshPrefix_("boss_st" + std::to_string(stage) + "/"),
      material_(engine::Resources::Load<engine::Material>(BossMaterials::Path(stage))),
      stageName_("boss_st" + std::to_string(stage)) {}

engine::MeshBuilder::Part BossShape(std::shared_ptr<engine::Mesh> mesh, engine::Vector3 at, engine::Color color,
                                    engine::Vector3 euler, engine::Vector3 scale) {
  // Scaled first, then turned, then moved, so the position is not affected by the other two. With
  // scale 2, a yaw of 90 degrees and position (5, 0, 0), the point (1, 0, 0) ends at (5, 0, -2).
  glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
  m = m * glm::mat4_cast(glm::quat(glm::radians(euler)));
  m = glm::scale(m, scale);
  return {std::move(mesh), m, color};
}

engine::GameObject* BossKit::Piece(engine::GameObject* parent, const std::string& name, Vector3 position, Vector3 euler,
                                   const std::function<Parts()>& shape) {
  engine::GameObject* piece = engine::GameObject::Create(name);
  piece->transform().SetParent(parent ? &parent->transform() : &root_.transform(), false);
  piece->transform().setLocalPosition(position);
  piece->transform().setLocalEulerAngles(euler);
  // Without a shape the piece is a bare transform, used as a mount or pivot, and takes no place in
  // the mesh cache.
  if (!shape) return piece;
  static std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;
  // The name is part of the key: two pieces of one stage with the same name share the first one's
  // mesh, and the second's shape function is not called. Pieces that look different need different
  // names.
  std::shared_ptr<engine::Mesh>& mesh = meshes[meshPrefix_ + name];
  if (!mesh) mesh = engine::MeshBuilder::Combine(shape(), meshPrefix_ + name);
  piece->AddComponent<engine::MeshFilter>(mesh);
  piece->AddComponent<engine::MeshRenderer>(material_);
  return piece;
}

// The collider sits on the root itself, moved along Z by the offset; a radius of 2 gives a height
// of 4.
void BossKit::Core(float offset, float radius) {
  OnEnemyLayer(root_);
  auto* controller = root_.AddComponent<engine::CharacterController>();
  controller->center = Vector3(0, 0, offset);
  controller->radius = radius;
  controller->height = radius * 2.0f;
  controller->isTrigger = true;
}

void BossKit::ArmCore(game::EnemyBoss& boss, const std::vector<engine::GameObject*>& parts, const char* bullet,
                      int bossType) const {
  // Slow and heavy beside the small enemies' 6 to 9 units a second.
  boss.moveVelocity = 3.0f;
  // Once its parts are gone the core's own volley is a five-way star.
  boss.attackNum = 5;
  boss.bossType = bossType;
  // Appends to the list, so arming the same boss twice would enter its parts twice.
  for (engine::GameObject* part : parts) boss.childPrefab.emplace_back(part);
  boss.attackPrefab = {LoadPrefab(bullet), LoadPrefab(EnemyShots::kShotGunSpawner)};
  boss.ringPrefab = LoadPrefab(EnemyShots::kRing);
  boss.explosionPrefab = LoadPrefab(BossEffects::kBossExplosion);
  boss.deathEffectPrefab = LoadPrefab(BossEffects::kBossExplosion);
}

// Returns the life controller so that the caller can set what differs from part to part.
game::EnemyBossChildLifeController* BossKit::Part(engine::GameObject* piece, Vector3 colliderSize, Vector3 centre) {
  auto* life = piece->AddComponent<game::EnemyBossChildLifeController>();
  life->deathExplosionPrefab = LoadPrefab(BossEffects::kPartExplosion);
  AddBox(*piece, colliderSize, centre);
  return life;
}

// Gives the piece a collider of its own but no life; its messenger points at the part that has
// one. The box is centred on the piece.
void BossKit::Relay(engine::GameObject* piece, engine::GameObject* part, Vector3 colliderSize) {
  piece->AddComponent<game::EnemyBossChildMessenger>()->partParentObject = part;
  AddBox(*piece, colliderSize, {});
}

// The piece gets neither a collider nor a life here, just the list of parts it depends on and its
// own explosion.
void BossKit::FallsWith(engine::GameObject* piece, const std::vector<engine::GameObject*>& parts) {
  auto* fall = piece->AddComponent<game::EnemyBossChildAutoDestroy>();
  for (engine::GameObject* part : parts) fall->partObject.emplace_back(part);
  fall->explosionPrefab = LoadPrefab(BossEffects::kPartExplosion);
}

void BossKit::Thruster(engine::GameObject* parent, Vector3 position) {
  engine::GameObject* nozzle = Piece(parent, "thruster", position);
  auto* exhaust = nozzle->AddComponent<engine::ParticleEmitter>();
  exhaust->setSharedMaterial(PlayerShotsLook::GlowMaterial());
  // At 24 a second and at most half a second of life, about 12 puffs are alive at once, within the
  // cap of 16.
  exhaust->emissionRate = 24;
  exhaust->maxParticles = 16;
  exhaust->minLifetime = 0.3f;
  exhaust->maxLifetime = 0.5f;
  exhaust->minSize = 0.9f;
  exhaust->maxSize = 1.3f;
  exhaust->localVelocity = Vector3(0, 0, 3.0f);
  exhaust->randomVelocity = Vector3(0.3f, 0, 0.3f);
  exhaust->endSizeScale = 0.3f;
  exhaust->startColor = Palette::kEngineFlame;
  exhaust->endColor = Palette::WithAlpha(Palette::kEnemyOrange, 0);
}

engine::GameObject* BossKit::Muzzle(engine::GameObject* parent, const std::string& name, Vector3 position, float yaw) {
  engine::GameObject* muzzle = Piece(parent, name, position, {0, yaw, 0});
  muzzle->layer = engine::LayerMask::NameToLayer(kEnemy);
  return muzzle;
}

void BossKit::Clip(const std::vector<Swing>& swings, const std::vector<Track>& tracks, float seconds) {
  static std::map<std::string, std::shared_ptr<engine::AnimationClip>> clips;
  // The first call for a stage builds the clip; later calls reuse it and ignore their swings,
  // tracks and length. The key is the stage, because the clip's own name is the same for each
  // boss.
  std::shared_ptr<engine::AnimationClip>& clip = clips[stageName_];
  if (!clip) {
    constexpr int kFramesPerSecond = 30;
    constexpr int kKeyEvery = 2;  // frames
    clip = std::make_shared<engine::AnimationClip>(game::EnemyBoss::kEntryClip, seconds,
                                                   static_cast<float>(kFramesPerSecond));
    clip->wrapMode = engine::WrapMode::Once;
    // The length has to round to at least one frame, since the phase below divides by this count.
    // 2.5 seconds give 75 frames, keyed at 0, 2 and so on to 74, then 75.
    const int frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
    for (const Swing& swing : swings) {
      engine::AnimationCurve curve;
      // Keyed every other frame, and on the last one, so that an odd length ends where it began.
      for (int frame = 0; frame <= frames; frame = frame < frames ? std::min(frame + kKeyEvery, frames) : frames + 1) {
        // Runs from 0 to 1 over the clip, so a whole number of cycles begins and ends at the base
        // value. With base 10, amplitude 5 and one cycle in 4 seconds, the key at 1 second is 15
        // and the one at 2 seconds is 10 again.
        const float phase = static_cast<float>(frame) / static_cast<float>(frames);
        curve.AddKey(
            static_cast<float>(frame) / kFramesPerSecond,
            swing.base + swing.amplitude * std::sin(2.0f * engine::kPi * static_cast<float>(swing.cycles) * phase));
      }
      clip->SetCurve(swing.path, swing.property, curve);
    }
    // Tracks keep their keys as given, with times in seconds, and are not resampled like the
    // swings.
    for (const Track& track : tracks) {
      engine::AnimationCurve curve;
      for (const auto& [time, value] : track.keys) curve.AddKey(time, value);
      clip->SetCurve(track.path, track.property, curve);
    }
  }
  // Runs on each call, even when the clip comes from the cache, so a boss should get one call.
  auto* animation = root_.AddComponent<engine::Animation>();
  animation->AddClip(clip, clip->name);
  animation->clip = clip;
}

void BossKit::Arm(game::BossWeaponBase& mount, const char* shot) const {
  // On "Enemy" so that a dying part explodes at its muzzles too; untagged, so aimed player
  // weapons pick the part, not the muzzle.
  mount.gameObject().layer = engine::LayerMask::NameToLayer(kEnemy);
  // A null shot leaves the mount's attack prefab as it was.
  if (shot) mount.attackPrefab = LoadPrefab(shot);
}

}  // namespace content
