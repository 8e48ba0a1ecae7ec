/*
 * Registers the prefabs of the ten small enemies, the snake leader, the three middle bosses and
 * their explosions and hit sparks. Register stores builders that run later: a builder takes the
 * model's mesh from a cache, adds the body that can be hit, then the enemy component with its
 * speed and shots. Models are lists of coloured primitives merged into a single mesh, so one
 * shared material draws them. Shots and explosions are loaded by path inside the builders, so they
 * must be registered before an enemy is built.
 */
#include "content/Enemies.h"

#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/EnemyShots.h"
#include "content/ModelMaterial.h"
#include "content/Palette.h"
#include "content/PlayerShotsLook.h"
#include "content/SparkBurst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyGoast.h"
#include "game/enemies/EnemyMiddle00.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Vector3;
using Parts = std::vector<MeshBuilder::Part>;

// Small enemies fly at 6..9 units a second over a field about 16 units across.
constexpr float kSmallSpeed[10] = {8.0f, 6.5f, 7.0f, 7.5f, 6.0f, 8.5f, 6.5f, 7.0f, 9.0f, 6.0f};
// Below the slowest small enemy's 6.0: a middle boss moves at half to three quarters of the small
// ones' pace.
constexpr float kMiddleSpeed = 4.5f;

// Places one primitive in the model's own axes, before Model turns the whole; euler is in degrees.
MeshBuilder::Part P(std::shared_ptr<engine::Mesh> mesh, Vector3 at, Color color, Vector3 euler = Vector3(0.0f),
                    Vector3 scale = Vector3(1.0f)) {
  // The product is translation, rotation, scale, so a point is scaled first, then turned about the
  // primitive's own origin, then moved. If the move came first, the offset would be turned too:
  // {0.6, 0, 0} under -90 about z would end at {0, -0.6, 0}.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
  m = m * glm::mat4_cast(glm::quat(glm::radians(euler)));
  m = glm::scale(m, scale);
  return {std::move(mesh), m, color};
}

// Models are written nose +Z, top +Y; an enemy turns 270 degrees about its right axis after
// facing its way, so the mesh is turned back by 90 degrees here.
std::shared_ptr<engine::Mesh> Model(const Parts& parts, const std::string& name) {
  // This sends the nose (0, 0, 1) to (0, -1, 0) and the top (0, 1, 0) to (0, 0, 1); the enemy's
  // own 270 completes the circle and brings both back.
  const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), Vector3(1, 0, 0));
  Parts turned = parts;
  // Multiplied on the left, the turn acts on the placed parts as one rigid model. On the right it
  // would spin each part about its own origin and leave the offsets unturned.
  for (auto& part : turned) part.transform = upright * part.transform;
  return MeshBuilder::Combine(turned, name);
}

// Wings, pods and fins come in pairs mirrored in x, so an edit to one needs the same edit to its
// twin.
Parts SmallModel(int kind) {
  switch (kind) {
    case 0:  // dart
      return {P(MeshBuilder::Wedge({1.2f, 0.35f, 1.8f}), {0, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Box({0.15f, 0.5f, 0.6f}), {0.45f, 0.2f, -0.5f}, Palette::kEnemyOrange),
              P(MeshBuilder::Box({0.15f, 0.5f, 0.6f}), {-0.45f, 0.2f, -0.5f}, Palette::kEnemyOrange)};
    case 1:  // saucer
      return {P(MeshBuilder::Cylinder(0.9f, 0.25f, 16), {0, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Sphere(0.4f, 10, 5), {0, 0.2f, 0}, Palette::kEnemyOrange),
              P(MeshBuilder::Tube(1.0f, 0.85f, 0.12f, 16), {0, 0, 0}, Palette::kEnemyDark)};
    case 2:  // twin pods
      return {P(MeshBuilder::Cylinder(0.25f, 1.4f, 10), {0.5f, 0, 0}, Palette::kEnemyGrey, {90, 0, 0}),
              P(MeshBuilder::Cylinder(0.25f, 1.4f, 10), {-0.5f, 0, 0}, Palette::kEnemyGrey, {90, 0, 0}),
              P(MeshBuilder::Box({1.0f, 0.15f, 0.4f}), {0, 0, 0}, Palette::kEnemyOrange)};
    case 3:  // cross
      return {P(MeshBuilder::Box({1.6f, 0.25f, 0.35f}), {0, 0, 0}, Palette::kEnemyDark),
              P(MeshBuilder::Box({0.35f, 0.25f, 1.6f}), {0, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Sphere(0.3f, 8, 4), {0, 0.15f, 0}, Palette::kEnemyAmber)};
    case 4:  // ring
      return {P(MeshBuilder::Tube(0.9f, 0.55f, 0.3f, 16), {0, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Box({0.2f, 0.2f, 1.1f}), {0, 0, 0}, Palette::kEnemyOrange)};
    case 5:  // arrowhead with a spine
      return {P(MeshBuilder::Wedge({1.8f, 0.2f, 1.4f}), {0, 0, -0.1f}, Palette::kEnemyDark),
              P(MeshBuilder::Box({0.25f, 0.35f, 1.6f}), {0, 0.1f, 0}, Palette::kEnemyOrange)};
    // Each spike's turn goes with its offset: -90 about z sends +Y to +X, 90 about z to -X, and 90
    // or -90 about x to +Z or -Z. A spike moved to another side needs another turn.
    case 6:  // spiked block
      return {P(MeshBuilder::Box({0.8f, 0.5f, 0.8f}), {0, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Cone(0.2f, 0.0f, 0.5f, 8), {0.6f, 0, 0}, Palette::kEnemyOrange, {0, 0, -90}),
              P(MeshBuilder::Cone(0.2f, 0.0f, 0.5f, 8), {-0.6f, 0, 0}, Palette::kEnemyOrange, {0, 0, 90}),
              P(MeshBuilder::Cone(0.2f, 0.0f, 0.5f, 8), {0, 0, 0.6f}, Palette::kEnemyAmber, {90, 0, 0}),
              P(MeshBuilder::Cone(0.2f, 0.0f, 0.5f, 8), {0, 0, -0.6f}, Palette::kEnemyRust, {-90, 0, 0})};
    case 7:  // barrel with wings
      return {P(MeshBuilder::Cylinder(0.3f, 1.4f, 10), {0, 0, 0}, Palette::kEnemyLight, {90, 0, 0}),
              P(MeshBuilder::Wedge({0.8f, 0.1f, 0.8f}), {0.55f, 0, -0.2f}, Palette::kEnemyRust),
              P(MeshBuilder::Wedge({0.8f, 0.1f, 0.8f}), {-0.55f, 0, -0.2f}, Palette::kEnemyRust)};
    case 8:  // needle with a collar
      return {P(MeshBuilder::Cone(0.25f, 0.0f, 1.9f, 8), {0, 0, -0.6f}, Palette::kEnemyGrey, {90, 0, 0}),
              P(MeshBuilder::Tube(0.55f, 0.4f, 0.15f, 12), {0, 0, -0.3f}, Palette::kEnemyOrange)};
    // Kind 9 lands here, as would any number outside 0 to 8, so a new kind without a case of its
    // own gets this shape.
    default:  // heavy block with side pods
      return {P(MeshBuilder::Box({1.0f, 0.5f, 1.2f}), {0, 0, 0}, Palette::kEnemyDark),
              P(MeshBuilder::Box({0.35f, 0.4f, 0.9f}), {0.7f, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Box({0.35f, 0.4f, 0.9f}), {-0.7f, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Box({0.5f, 0.2f, 0.3f}), {0, 0.25f, 0.45f}, Palette::kEnemyOrange)};
  }
}

// The kind runs from 0 to 2 and is not the index in kEnemyPaths; Register gets that from
// kMiddleSlots.
Parts MiddleModel(int kind) {
  switch (kind) {
    case 0:  // A: broad wing with two engines
      return {P(MeshBuilder::Wedge({4.0f, 0.5f, 2.6f}), {0, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Cylinder(0.45f, 1.8f, 12), {1.2f, 0.2f, -0.4f}, Palette::kEnemyDark, {90, 0, 0}),
              P(MeshBuilder::Cylinder(0.45f, 1.8f, 12), {-1.2f, 0.2f, -0.4f}, Palette::kEnemyDark, {90, 0, 0}),
              P(MeshBuilder::Sphere(0.6f, 10, 5), {0, 0.35f, 0.2f}, Palette::kEnemyOrange)};
    case 1:  // C: round hub with four arms
      return {P(MeshBuilder::Cylinder(1.3f, 0.6f, 18), {0, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Box({4.0f, 0.3f, 0.5f}), {0, 0, 0}, Palette::kEnemyDark),
              P(MeshBuilder::Box({0.5f, 0.3f, 4.0f}), {0, 0, 0}, Palette::kEnemyDark),
              P(MeshBuilder::Sphere(0.7f, 10, 5), {0, 0.4f, 0}, Palette::kEnemyAmber)};
    default:  // E: long hull with side batteries
      return {P(MeshBuilder::Box({1.4f, 0.7f, 4.0f}), {0, 0, 0}, Palette::kEnemyGrey),
              P(MeshBuilder::Box({0.8f, 0.5f, 2.4f}), {1.1f, 0, -0.3f}, Palette::kEnemyDark),
              P(MeshBuilder::Box({0.8f, 0.5f, 2.4f}), {-1.1f, 0, -0.3f}, Palette::kEnemyDark),
              P(MeshBuilder::Cone(0.7f, 0.0f, 1.2f, 10), {0, 0, 2.5f}, Palette::kEnemyOrange, {90, 0, 0}),
              P(MeshBuilder::Box({0.6f, 0.3f, 0.6f}), {0, 0.5f, -0.8f}, Palette::kEnemyRust)};
  }
}

// Stores a factory, not a prefab. The lambda copies the name and the builder because the
// parameters end with this call.
void RegisterPrefab(const char* path, const std::string& name, std::function<void(GameObject&)> build) {
  engine::Resources::Register<engine::Prefab>(path,
                                              [name, build] { return std::make_shared<engine::Prefab>(name, build); });
}

std::shared_ptr<engine::Prefab> LoadPrefab(const char* path) { return engine::Resources::Load<engine::Prefab>(path); }

// The radius comes from the caller and is not measured from the mesh, so a model that grows needs
// its radius raised by hand.
void AddBody(GameObject& root, const std::shared_ptr<engine::Mesh>& mesh, float radius) {
  root.tag = "Enemy";
  root.layer = engine::LayerMask::NameToLayer("Enemy");
  root.AddComponent<engine::MeshFilter>(mesh);
  root.AddComponent<engine::MeshRenderer>(engine::Resources::Load<engine::Material>(Enemies::kBodyMaterial));
  auto* controller = root.AddComponent<engine::CharacterController>();
  controller->radius = radius;
  // With a height of twice the radius a capsule has no straight middle and is a ball: 0.8 gives
  // 1.6, 1.8 gives 3.6.
  controller->height = radius * 2.0f;
  controller->isTrigger = true;
}

// The shots every enemy may fire: plain bullets, the shotgun spawner and ring bullets.
void ArmEnemy(game::Enemy& enemy, const char* explosion, const char* bullet) {
  enemy.explosionPrefab = LoadPrefab(explosion);
  // Entry 0 is the bullet chosen by the caller, entry 1 the shotgun spawner, for small enemies and
  // middle bosses alike.
  enemy.attackPrefab = {LoadPrefab(bullet), LoadPrefab(EnemyShots::kShotGunSpawner)};
  enemy.ringPrefab = LoadPrefab(EnemyShots::kRing);
}

// Size and life are upper ends, with half of each as the lower end: kExplosion's 1.2 and 0.5 give
// sizes of 0.6 to 1.2 and lifetimes of 0.25 to 0.5. Sparks start in the flash colour whatever the
// caller passes; the given colour is the one they fade out in.
void BuildBurst(GameObject& root, Color color, int count, float speed, float size, float life) {
  SparkBurst{.material = PlayerShotsLook::GlowMaterial(),
             .count = count,
             .minLifetime = life * 0.5f,
             .maxLifetime = life,
             .minSize = size * 0.5f,
             .maxSize = size,
             .speed = speed,
             .endSizeScale = 0.3f,
             .startColor = Palette::kFireFlash,
             .endColor = Palette::WithAlpha(color, 0)}
      .AddTo(root);
}

}  // namespace

void Enemies::Register() {
  engine::Resources::Register<engine::Material>(kBodyMaterial, [] { return MakeModelMaterial("EnemyBody"); });

  RegisterPrefab(kExplosion, "Explosion",
                 [](GameObject& root) { BuildBurst(root, Palette::kEnemyOrange, 14, 5.0f, 1.2f, 0.5f); });
  RegisterPrefab(kExplosionMiddle, "ExplosionMiddle",
                 [](GameObject& root) { BuildBurst(root, Palette::kEnemyOrange, 40, 9.0f, 2.4f, 0.9f); });
  RegisterPrefab(kHitEffect, "HitEffect",
                 [](GameObject& root) { BuildBurst(root, Palette::kEnemyAmber, 6, 3.0f, 0.6f, 0.25f); });

  // In the order of kEnemyPaths[0] to [9]. Static, so that the builders can still read it after
  // Register has returned.
  static const char* const kSmallNames[10] = {"enemy_b", "enemy_c", "enemy_d", "enemy_e", "enemy_f",
                                              "enemy_g", "enemy_h", "enemy_i", "enemy_j", "enemy_k"};
  for (int kind = 0; kind < 10; ++kind) {
    // The kind is captured by value, since the loop variable is gone when the builder runs.
    RegisterPrefab(kEnemyPaths[kind], kSmallNames[kind], [kind](GameObject& root) {
      // The ten closures come from one lambda and share this array, hence a slot per kind. A mesh
      // is combined on the first build and then shared by every enemy of its kind, so changing it
      // through one enemy would change them all.
      static std::shared_ptr<engine::Mesh> meshes[10];
      if (!meshes[kind]) meshes[kind] = Model(SmallModel(kind), kSmallNames[kind]);
      AddBody(root, meshes[kind], 0.8f);
      auto* enemy = root.AddComponent<game::Enemy>();
      enemy->moveVelocity = kSmallSpeed[kind];
      enemy->attackNum = 1;
      // Even kinds fire kBullet and odd ones kBulletOrange: enemy_b, kind 0, gets the first and
      // enemy_c, kind 1, the second.
      ArmEnemy(*enemy, kExplosion, kind % 2 == 0 ? EnemyShots::kBullet : EnemyShots::kBulletOrange);
    });
  }

  // The snake leader is only a moving point: nothing to see or to hit.
  RegisterPrefab(kEnemyPaths[10], "enemy_goast_j", [](GameObject& root) {
    // AddBody and ArmEnemy are left out, so the leader gets no tag, layer, explosion or shots here
    // either.
    auto* leader = root.AddComponent<game::EnemyGoast>();
    leader->moveVelocity = 7.0f;
    leader->rotationFlag = false;
  });

  // Indices into kEnemyPaths. Slots 12 and 14 hold empty paths, and those from 16 on are the
  // bosses', registered elsewhere.
  static const int kMiddleSlots[3] = {11, 13, 15};
  static const char* const kMiddleNames[3] = {"middle_boss_01", "middle_boss_02", "middle_boss_03"};
  for (int kind = 0; kind < 3; ++kind) {
    RegisterPrefab(kEnemyPaths[kMiddleSlots[kind]], kMiddleNames[kind], [kind](GameObject& root) {
      static std::shared_ptr<engine::Mesh> meshes[3];
      if (!meshes[kind]) meshes[kind] = Model(MiddleModel(kind), kMiddleNames[kind]);
      // The broad wing and the hub's arms are 4 units across, so a ball of radius 1.8 ends just
      // short of their tips at 2.0.
      AddBody(root, meshes[kind], 1.8f);
      auto* enemy = root.AddComponent<game::EnemyMiddle00>();
      enemy->moveVelocity = kMiddleSpeed;
      enemy->attackNum = 3;
      // ArmEnemy takes a game::Enemy reference, so EnemyMiddle00 has to stay derived from that
      // class.
      ArmEnemy(*enemy, kExplosionMiddle, EnemyShots::kBulletOrange);
    });
  }
}

}  // namespace content
