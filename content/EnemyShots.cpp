/*
 * Registers the textures, materials and prefabs of the enemies' shots: round bullets, a homing
 * missile, lasers, a particle beam, a charge and the shotgun spawner. Each shot's builder marks
 * the root as an enemy shot, adds what it needs of look and trigger, then the behaviour component
 * with its prefabs. Those prefabs are loaded by path when the builder runs: the spawner needs its
 * bullet, the charge its ball, and both of these the hit effect, so the chain ends there. Bullet
 * meshes and the glow and bullet materials are shared between shots, so a change to one shows on
 * all its users.
 */
#include "content/EnemyShots.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/Layers.h"
#include "content/Palette.h"
#include "content/SparkBurst.h"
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
#include "game/enemies/EnemyShotTarget.h"
#include "game/enemies/attacks/EnemyAttack.h"
#include "game/enemies/attacks/EnemyAttackBlaserLaser.h"
#include "game/enemies/attacks/EnemyAttackCharge.h"
#include "game/enemies/attacks/EnemyAttackGuideShot.h"
#include "game/enemies/attacks/EnemyAttackLaser.h"
#include "game/enemies/attacks/EnemyAttackShotGun.h"
#include "game/enemies/attacks/EnemyAttackShotGun2.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr const char* kShotTag = "AttackEnemy";
constexpr const char* kGlowMaterial = "Material/EnemyShot/Glow";
constexpr const char* kDotTexture = "Texture/EnemyShot/Dot";
constexpr const char* kBulletTexture = "Texture/EnemyShot/Bullet";
constexpr const char* kBulletMaterial = "Material/EnemyShot/Bullet";
// A bullet of radius 0.42 has a core of about 0.29. This shapes the picture only; the trigger's
// radius is set separately.
constexpr float kBulletCore = 0.68f;  // the core's radius, of the bullet's

std::shared_ptr<engine::Prefab> Load(const char* path) { return engine::Resources::Load<engine::Prefab>(path); }

// Every enemy shot is tagged for the ships' contact tests and sits on the enemy-attack layer.
void MarkEnemyShot(GameObject& root) {
  // Only the object passed in is marked; a child, such as the missile's target, needs its own tag
  // and layer.
  root.tag = kShotTag;
  root.layer = engine::LayerMask::NameToLayer(Layers::kEnemyAttack);
}

// The factory copies the builder but only the pointer to the name, so the name must be a literal
// or another string that outlives it.
void RegisterPrefab(const char* path, const char* name, std::function<void(GameObject&)> build) {
  engine::Resources::Register<engine::Prefab>(path,
                                              [name, build] { return std::make_shared<engine::Prefab>(name, build); });
}

// A soft round dot for the particles: bright in the middle, fading to nothing at the edge.
std::shared_ptr<engine::Texture> MakeDotTexture() {
  constexpr int kSize = 32;
  auto texture = std::make_shared<engine::Texture>(kSize, kSize, "EnemyShotDot");
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The added half samples at texel centres and keeps the dot symmetric: column 0 maps to
      // -0.969 and column 31 to 0.969.
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      // Runs from 1 in the middle to 0 at the inscribed circle. The clamp holds the corners at 0,
      // where the distance reaches about 1.37.
      const float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Smoothstep levels off at both ends, so neither the centre nor the edge shows a crease:
      // 0.25 becomes 0.156, while 0.5 stays 0.5.
      const float f = fall * fall * (3.0f - 2.0f * fall);
      texture->SetPixel(x, y, Color(f, f, f, f));
    }
  }
  return texture;
}

std::shared_ptr<engine::Material> GlowMaterial() { return engine::Resources::Load<engine::Material>(kGlowMaterial); }

// Makes a new material on each call because the colour is set on the material itself; a shared one
// would recolour every emitter that uses it.
std::shared_ptr<engine::Material> DotMaterial(Color color) {
  auto material = std::make_shared<engine::Material>("EnemyShotParticles", engine::ShaderKind::Additive);
  material->setMainTexture(engine::Resources::Load<engine::Texture>(kDotTexture));
  material->setColor(color);
  return material;
}

// The round bullet's two masks side by side, white with coverage as alpha: the rim's ring on the
// left half, the core's disc on the right. Sampled four by four per pixel, so the edges are smooth.
std::shared_ptr<engine::Texture> MakeBulletTexture() {
  // The texture is 128 by 64. Both halves must stay equally wide, since BulletMesh gives each quad
  // exactly 0.5 of the u range.
  constexpr int kSize = 64, kSamples = 4;
  auto texture = std::make_shared<engine::Texture>(2 * kSize, kSize, "EnemyShotBullet");
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int ring = 0, disc = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // A texel's four sample columns sit at 0.125, 0.375, 0.625 and 0.875 of its width. The
          // half picture is then mapped to -1..1, so a distance of 1 is the bullet's edge.
          const float dx = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize * 2.0f - 1.0f;
          const float dy = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize * 2.0f - 1.0f;
          const float r = std::sqrt(dx * dx + dy * dy);
          // The two tests meet at kBulletCore without gap or overlap. A texel on that border with
          // 10 samples in the ring and 6 in the disc gets alphas of 0.625 and 0.375.
          ring += r <= 1.0f && r > kBulletCore;
          disc += r <= kBulletCore;
        }
      }
      constexpr float kAll = kSamples * kSamples;
      texture->SetPixel(x, y, Color(1, 1, 1, static_cast<float>(ring) / kAll));
      texture->SetPixel(kSize + x, y, Color(1, 1, 1, static_cast<float>(disc) / kAll));
    }
  }
  return texture;
}

// A round bullet seen from above: a saturated core inside a light rim. Two flat quads over the
// masks above: four triangles where a many-sided ring and disc took a hundred and more, which a
// field of hundreds of bullets pays on every frame. The rim is twice its colour, as the two faces
// of a thin ring added it.
std::shared_ptr<engine::Mesh> BulletMesh(float radius, Color core, Color rim) {
  auto mesh = std::make_shared<engine::Mesh>("EnemyBullet");
  std::vector<Vector3> vertices;
  std::vector<engine::Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  const Color doubledRim(rim.r * 2, rim.g * 2, rim.b * 2, rim.a);
  auto quad = [&](float u0, Color color) {
    // Index of this quad's first corner: 0 for the rim, 4 for the core.
    const int a = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(),
                    {{-radius, 0, -radius}, {radius, 0, -radius}, {-radius, 0, radius}, {radius, 0, radius}});
    // A start of 0 picks the ring mask, a start of 0.5 the disc mask.
    uv.insert(uv.end(), {{u0, 0}, {u0 + 0.5f, 0}, {u0, 1}, {u0 + 0.5f, 1}});
    colors.insert(colors.end(), 4, color);
    // Both triangles run in the order whose edge cross product points to +Y, the same way as the
    // normals below.
    triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 2, a + 3, a + 1});
  };
  // Both quads lie in the plane y = 0. The bullet material is additive, so it does not matter
  // which of them is drawn first.
  quad(0.0f, doubledRim);
  quad(0.5f, core);
  mesh->setVertices(std::move(vertices));
  // Eight normals for two quads of four corners; a third quad would need twelve.
  mesh->setNormals(std::vector<Vector3>(8, Vector3(0, 1, 0)));
  mesh->setUv(std::move(uv));
  mesh->setColors(std::move(colors));
  mesh->setTriangles(std::move(triangles));
  return mesh;
}

// The default material is looked up on each call that omits it. It has no texture, which suits the
// missile and the lasers with their solid coloured parts. Bullets must pass BulletMaterial,
// because their round shape exists only in its masks.
void AddLook(GameObject& root, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material = GlowMaterial()) {
  root.AddComponent<engine::MeshFilter>(std::move(mesh));
  root.AddComponent<engine::MeshRenderer>(std::move(material));
}

std::shared_ptr<engine::Material> BulletMaterial() {
  return engine::Resources::Load<engine::Material>(kBulletMaterial);
}

void AddTrigger(GameObject& root, float radius) {
  auto* collider = root.AddComponent<engine::SphereCollider>();
  collider->radius = radius;
  collider->isTrigger = true;
}

// The slot must be 0 to 3. Only the first call for a slot builds a mesh; later calls ignore the
// radius and the colours, so all callers of a slot must pass the same look. Slot 0 serves kBullet
// and kRing, slot 3 the charge and its ball. A new look needs a new slot and a longer array.
std::shared_ptr<engine::Mesh> CachedBullet(int slot, float radius, Color core, Color rim) {
  static std::shared_ptr<engine::Mesh> meshes[4];
  if (!meshes[slot]) meshes[slot] = BulletMesh(radius, core, rim);
  return meshes[slot];
}

// A plain bullet: look, trigger and a rigid body that the shooter gives a velocity.
template <class Kind>
void BuildBullet(GameObject& root, std::shared_ptr<engine::Mesh> mesh, float radius) {
  MarkEnemyShot(root);
  AddLook(root, std::move(mesh), BulletMaterial());
  // The callers pass a trigger smaller than the look, 0.3 against 0.42 for the plain bullet and
  // 0.7 against 0.9 for the ball, so the outer part of the rim does not hit.
  AddTrigger(root, radius);
  root.AddComponent<engine::Rigidbody>();
  // Kind has to be a component with a hitEffectPrefab member.
  root.AddComponent<Kind>()->hitEffectPrefab = Load(EnemyShots::kHitEffect);
}

void BuildHitEffect(GameObject& root) {
  // The fields not named here keep SparkBurst's defaults. The white material leaves the tint to
  // the start and end colours.
  SparkBurst{.material = DotMaterial(Palette::kWhite),
             .startColor = Palette::kShotOrangeRim,
             .endColor = Palette::WithAlpha(Palette::kShotMagenta, 0)}
      .AddTo(root);
}

// A homing missile: a stubby orange body with a magenta nose and a glow behind, pointing +Z.
std::shared_ptr<engine::Mesh> MissileMesh() {
  using engine::MeshBuilder;
  using Part = MeshBuilder::Part;
  // Turns +Y to +Z, so that parts built along y lie along the missile. In the nose's matrix it
  // stands on the right and acts first, which keeps the offset on z; 0.5 is half the body's 0.7
  // plus half the nose's 0.3.
  const glm::mat4 lying = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), Vector3(1, 0, 0));
  return MeshBuilder::Combine(
      {Part{MeshBuilder::Cylinder(0.16f, 0.7f, 8), lying, Palette::kShotOrange},
       Part{MeshBuilder::Cone(0.16f, 0.0f, 0.3f, 8), glm::translate(glm::mat4(1.0f), Vector3(0, 0, 0.5f)) * lying,
            Palette::kShotMagenta},
       Part{MeshBuilder::Disc(0.3f, 12), glm::translate(glm::mat4(1.0f), Vector3(0, 0, -0.4f)),
            Palette::kShotOrangeRim}},
      "EnemyMissile");
}

void BuildGuideShot(GameObject& root) {
  MarkEnemyShot(root);
  static std::shared_ptr<engine::Mesh> mesh;
  if (!mesh) mesh = MissileMesh();
  AddLook(root, mesh);
  // This trigger is the missile as an attack. The child below carries a second one, 0.45, for the
  // missile as a target.
  AddTrigger(root, 0.35f);
  // Kinematic: the missile moves itself; the body keeps its own target part from touching it.
  root.AddComponent<engine::Rigidbody>()->isKinematic = true;
  root.AddComponent<game::EnemyAttackGuideShot>()->hitEffectPrefab = Load(EnemyShots::kHitEffect);

  // An object has a single tag and a single layer, and the root's already say enemy shot. The part
  // that counts as an enemy therefore has to be an object of its own.
  GameObject* target = GameObject::Create("Target");
  target->tag = "Enemy";
  target->layer = engine::LayerMask::NameToLayer(Layers::kEnemy);
  target->transform().SetParent(&root.transform(), false);
  AddTrigger(*target, 0.45f);
  target->AddComponent<game::EnemyShotTarget>();
}

// A beam along +Z from the muzzle: 42 units long, a bright core inside a light sheath; the
// laser's x scale (0.03 .. 0.2) makes it 0.3 .. 2 units wide.
std::shared_ptr<engine::Mesh> LaserMesh(Color core, Color rim) {
  using engine::MeshBuilder;
  using Part = MeshBuilder::Part;
  const Color sheath(rim.r * 0.55f, rim.g * 0.55f, rim.b * 0.55f, 1.0f);
  // The core is thicker than the sheath, 0.2 against 0.1, so their top faces do not share a plane.
  return MeshBuilder::Combine({Part{MeshBuilder::Box(Vector3(10, 0.1f, 42)), glm::mat4(1.0f), sheath},
                               Part{MeshBuilder::Box(Vector3(4, 0.2f, 42)), glm::mat4(1.0f), core}},
                              "EnemyLaser");
}

void BuildLaser(GameObject& root, Color core, Color rim) {
  MarkEnemyShot(root);
  AddLook(root, LaserMesh(core, rim));
  auto* collider = root.AddComponent<engine::BoxCollider>();
  // The width lies between the core's 4 and the sheath's 10: at an x scale of 0.2 the beam looks 2
  // wide and hits across 1.6. The length has to follow the mesh's 42.
  collider->size = Vector3(8, 2, 42);
  collider->isTrigger = true;
  root.AddComponent<game::EnemyAttackLaser>()->hitEffectPrefab = Load(EnemyShots::kHitEffect);
}

// The spawner has no look and no collider of its own; it carries the component that holds the
// bullet prefab.
void BuildShotGunSpawner(GameObject& root) {
  MarkEnemyShot(root);
  root.AddComponent<game::EnemyAttackShotGun>()->attackPrefab = Load(EnemyShots::kShotGunBullet);
}

void BuildCharge(GameObject& root) {
  MarkEnemyShot(root);
  // Slot 3 is also kChargeBall's mesh, so the charge looks the same as the ball it holds as
  // chargePrefab. Unlike that ball, it gets no trigger here.
  AddLook(root, CachedBullet(3, 0.9f, Palette::kShotOrange, Palette::kShotOrangeRim), BulletMaterial());
  // Kinematic: the ball keeps its launch velocity without moving; its mount carries it.
  root.AddComponent<engine::Rigidbody>()->isKinematic = true;
  root.AddComponent<game::EnemyAttackCharge>()->chargePrefab = Load(EnemyShots::kChargeBall);
  auto* glow = root.AddComponent<engine::ParticleEmitter>();
  glow->setSharedMaterial(DotMaterial(Palette::kShotOrangeRim));
  // At 40 a second and a lifetime of 0.25, about 10 sparks are alive at a time.
  glow->emissionRate = 40;
  glow->minLifetime = glow->maxLifetime = 0.25f;
  glow->minSize = 0.6f;
  glow->maxSize = 1.0f;
  // Wider than the ball's radius of 0.9, so the glow reaches beyond its rim.
  glow->emitterRadius = 1.4f;
  // Local space keeps the sparks with the ball while its mount carries it.
  glow->simulateInWorldSpace = false;
  glow->startSizeScale = 0.4f;
  glow->endSizeScale = 1.2f;
  // Sparks start clear and end orange while they grow from 0.4 to 1.2 times their size, so they
  // fade in instead of out.
  glow->startColor = Palette::WithAlpha(Palette::kWhite, 0);
  glow->endColor = Palette::kShotOrange;
}

// The beam is a stream of particles without mesh or collider; contacts come from the emitter's own
// collision.
void BuildBlaserLaser(GameObject& root) {
  MarkEnemyShot(root);
  auto* stream = root.AddComponent<engine::ParticleEmitter>();
  stream->setSharedMaterial(DotMaterial(Palette::kWhite));
  stream->emissionRate = 90;
  // At 90 a second for at most 1.2 seconds about 108 particles are alive, well under this cap.
  stream->maxParticles = 400;
  stream->minLifetime = 1.0f;
  stream->maxLifetime = 1.2f;
  stream->minSize = 0.7f;
  stream->maxSize = 1.1f;
  // Over lifetimes of 1.0 to 1.2 this carries particles 28 to 33.6 units. The random part below
  // has no y, so the stream stays flat.
  stream->localVelocity = Vector3(0, 0, -28);
  stream->randomVelocity = Vector3(0.4f, 0, 0.4f);
  stream->startColor = Palette::kShotMagentaRim;
  stream->endColor = Palette::WithAlpha(Palette::kShotMagenta, 0.2f);
  stream->endSizeScale = 1.6f;
  stream->collides = true;
  stream->killOnCollision = true;
  const int player = engine::LayerMask::NameToLayer("Player");
  // The mask has one bit per layer: index 8 would give 256. Shifting by a negative index is
  // undefined, so without a Player layer the mask keeps its default.
  if (player >= 0) stream->collisionMask = 1 << player;
  auto* beam = root.AddComponent<game::EnemyAttackBlaserLaser>();
  beam->ratio = 6.0f;
  beam->hitEffectPrefab = Load(EnemyShots::kHitEffect);
}

}  // namespace

// The builders and material factories look up other paths only when they run, so the order of
// these registrations is free, but all must be in place before the first shot is built.
void EnemyShots::Register() {
  engine::Resources::Register<engine::Texture>(kDotTexture, MakeDotTexture);
  engine::Resources::Register<engine::Texture>(kBulletTexture, MakeBulletTexture);
  engine::Resources::Register<engine::Material>(kBulletMaterial, [] {
    auto material = std::make_shared<engine::Material>("EnemyShotBullet", engine::ShaderKind::Additive);
    material->setMainTexture(engine::Resources::Load<engine::Texture>(kBulletTexture));
    return material;
  });
  engine::Resources::Register<engine::Material>(kGlowMaterial, [] {
    // The meshes carry their colours; additive so the shots glow over any background.
    return std::make_shared<engine::Material>("EnemyShotGlow", engine::ShaderKind::Additive);
  });
  RegisterPrefab(kHitEffect, "EnemyHitEffect", BuildHitEffect);

  RegisterPrefab(kBullet, "EnemyAttack", [](GameObject& root) {
    BuildBullet<game::EnemyAttack>(root, CachedBullet(0, 0.42f, Palette::kShotMagenta, Palette::kShotMagentaRim), 0.3f);
  });
  // The same look and trigger as kBullet under a path of its own, so ring bullets can be changed
  // without touching the plain ones.
  RegisterPrefab(kRing, "EnemyAttackRing", [](GameObject& root) {
    BuildBullet<game::EnemyAttack>(root, CachedBullet(0, 0.42f, Palette::kShotMagenta, Palette::kShotMagentaRim), 0.3f);
  });
  RegisterPrefab(kBulletOrange, "EnemyAttackOrange", [](GameObject& root) {
    BuildBullet<game::EnemyAttack>(root, CachedBullet(1, 0.42f, Palette::kShotOrange, Palette::kShotOrangeRim), 0.3f);
  });
  RegisterPrefab(kShotGunBullet, "EnemyAttackShotGun2", [](GameObject& root) {
    BuildBullet<game::EnemyAttackShotGun2>(root, CachedBullet(2, 0.34f, Palette::kShotOrange, Palette::kShotOrangeRim),
                                           0.25f);
  });
  RegisterPrefab(kChargeBall, "EnemyAttackChargeBall", [](GameObject& root) {
    BuildBullet<game::EnemyAttack>(root, CachedBullet(3, 0.9f, Palette::kShotOrange, Palette::kShotOrangeRim), 0.7f);
  });
  RegisterPrefab(kGuideShot, "EnemyAttackGuideShot", BuildGuideShot);
  RegisterPrefab(kLaser, "EnemyAttackLaser",
                 [](GameObject& root) { BuildLaser(root, Palette::kShotMagenta, Palette::kShotMagentaRim); });
  RegisterPrefab(kLaserBoss8, "EnemyAttackLaser_boss8",
                 [](GameObject& root) { BuildLaser(root, Palette::kShotOrange, Palette::kShotOrangeRim); });
  RegisterPrefab(kShotGunSpawner, "EnemyShotGun", BuildShotGunSpawner);
  RegisterPrefab(kShotGunBoss8, "EnemyAttackShotGun", BuildShotGunSpawner);
  RegisterPrefab(kCharge, "EnemyAttackCharge", BuildCharge);
  RegisterPrefab(kBlaserLaser, "EnemyAttackBlaserLaser", BuildBlaserLaser);
}

}  // namespace content
