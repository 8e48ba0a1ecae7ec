/*
 * Assembles the item carrier, the items and the pick-up flash from primitive meshes in palette
 * colours, and registers each one as a prefab under its path. BuildGenerator then loads the
 * carrier and item prefabs by those paths, so Register has to come first. Combined meshes are made
 * on first use and kept in function statics, so later instances of the same type share them. An
 * item starts out held and with the flash prefab attached.
 */
#include "content/Items.h"

#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/ModelMaterial.h"
#include "content/Palette.h"
#include "content/PlayerModels.h"
#include "content/PlayerShotsLook.h"
#include "content/SparkBurst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/items/Item.h"
#include "game/items/ItemBox.h"
#include "game/items/ItemGenerator.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Vector3;
using Parts = std::vector<MeshBuilder::Part>;

constexpr const char* kBodyMaterial = "material/Item/Body";

constexpr float kItemScale = 1.4f;

// Places one mesh in a model. The turn, in degrees, is applied before the move, so the mesh's own
// origin lands on "at" whatever the angles are.
MeshBuilder::Part P(std::shared_ptr<engine::Mesh> mesh, Vector3 at, Color color, Vector3 euler = Vector3(0.0f)) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
  m = m * glm::mat4_cast(glm::quat(glm::radians(euler)));
  return {std::move(mesh), m, color};
}

// Moves each channel the given share of the way to white and makes the result opaque: a channel of
// 0.5 with toWhite 0.3 becomes 0.5 + 0.5 * 0.3 = 0.65.
Color Brighter(Color c, float toWhite) {
  return Color(c.r + (1 - c.r) * toWhite, c.g + (1 - c.g) * toWhite, c.b + (1 - c.b) * toWhite, 1.0f);
}

// Nose +Z (the way it flies), seen from above: a capsule with bands, side fins and a beacon.
Parts BoxModel() {
  // The round parts stand along Y, so a 90 degree turn about X lays them along the flight axis.
  // The body reaches 1.4 / 2 = 0.7 each way: the nose sphere is centred on its front end, and the
  // 0.3 long tail cone at -0.85 begins at its rear end. Changing the body's length means moving
  // both.
  return {P(MeshBuilder::Cylinder(0.45f, 1.4f, 14), {0, 0, 0}, Palette::kWhitePaint, {90, 0, 0}),
          P(MeshBuilder::Sphere(0.45f, 14, 7), {0, 0, 0.7f}, Palette::kWhitePaint),
          P(MeshBuilder::Cone(0.45f, 0.3f, 0.3f, 14), {0, 0, -0.85f}, Palette::kMetal, {-90, 0, 0}),
          P(MeshBuilder::Tube(0.48f, 0.4f, 0.14f, 14), {0, 0, 0.35f}, Palette::kTeal, {90, 0, 0}),
          P(MeshBuilder::Tube(0.48f, 0.4f, 0.14f, 14), {0, 0, -0.35f}, Palette::kTeal, {90, 0, 0}),
          P(MeshBuilder::Wedge({0.45f, 0.08f, 0.6f}), {0.55f, 0, -0.45f}, Palette::kDarkTeal),
          P(MeshBuilder::Wedge({0.45f, 0.08f, 0.6f}), {-0.55f, 0, -0.45f}, Palette::kDarkTeal),
          // A gold plus on the roof: what it brings.
          P(MeshBuilder::Box({0.36f, 0.06f, 0.1f}), {0, 0.46f, 0}, Palette::kGold),
          P(MeshBuilder::Box({0.1f, 0.06f, 0.36f}), {0, 0.46f, 0}, Palette::kGold)};
}

// A round token in the ship's colour with a white rim and a white arrowhead on top.
Parts OptionModel(Color paint) {
  const std::vector<engine::Vector2> arrow = {
      {0, 0.42f}, {0.32f, -0.22f}, {0.1f, -0.1f}, {-0.1f, -0.1f}, {-0.32f, -0.22f}};
  // The disc's upper face is at 0.18 / 2 = 0.09 and the rim's at 0.11, so the arrowhead is raised
  // to 0.12 to show above them.
  return {P(MeshBuilder::Cylinder(0.55f, 0.18f, 18), {0, 0, 0}, paint),
          P(MeshBuilder::Tube(0.62f, 0.52f, 0.22f, 18), {0, 0, 0}, Palette::kWhite),
          P(MeshBuilder::Extrude(arrow, 0.06f), {0, 0.12f, 0}, Palette::kWhite)};
}

// A white cross on a gold ring.
Parts LifeModel() {
  // The red disc has the ring's inner radius, 0.48, and so closes its hole. Its top, at -0.06 +
  // 0.03 = -0.03, stays below the cross and the ring, which leaves it as a sunken background.
  return {P(MeshBuilder::Box({0.72f, 0.2f, 0.24f}), {0, 0.02f, 0}, Palette::kWhite),
          P(MeshBuilder::Box({0.24f, 0.2f, 0.72f}), {0, 0.02f, 0}, Palette::kWhite),
          P(MeshBuilder::Tube(0.6f, 0.48f, 0.16f, 18), {0, 0, 0}, Palette::kGold),
          P(MeshBuilder::Cylinder(0.48f, 0.06f, 18), {0, -0.06f, 0}, Palette::kLifeRed)};
}

// The maker keeps its own copies of the name and the builder, since it can run long after the
// caller's temporaries are gone.
void RegisterPrefab(const std::string& path, const std::string& name, std::function<void(GameObject&)> build) {
  engine::Resources::Register<engine::Prefab>(path,
                                              [name, build] { return std::make_shared<engine::Prefab>(name, build); });
}

// Every model shares the one body material; what differs in colour comes with the mesh's parts.
void AddModel(GameObject& root, const std::shared_ptr<engine::Mesh>& mesh) {
  root.AddComponent<engine::MeshFilter>(mesh);
  root.AddComponent<engine::MeshRenderer>(engine::Resources::Load<engine::Material>(kBodyMaterial));
}

// A soft glow under the model, so the item reads at a glance.
void AddHalo(GameObject& root, const std::shared_ptr<engine::Mesh>& mesh) {
  // The glow needs an object of its own because the root's renderer already draws the model with
  // another material. At 0.3 down it clears the model, whose lowest point is the option rim at
  // 0.11 * 1.4 = 0.154.
  GameObject* halo = GameObject::Create("halo");
  halo->transform().SetParent(&root.transform(), false);
  halo->transform().setLocalPosition(Vector3(0, -0.3f, 0));
  halo->AddComponent<engine::MeshFilter>(mesh);
  halo->AddComponent<engine::MeshRenderer>(PlayerShotsLook::GlowMaterial());
}

// The type serves as array index, ship number and name suffix, so it must be at least 0 and below
// MAX. The life item belongs to no ship and takes gold instead of a ship's paint.
void BuildItem(GameObject& root, int type) {
  static std::shared_ptr<engine::Mesh> meshes[game::Item::ITEM_TYPE::MAX];
  static std::shared_ptr<engine::Mesh> halos[game::Item::ITEM_TYPE::MAX];
  const bool life = type == game::Item::ITEM_TYPE::LIFE00;
  const Color paint = life ? Palette::kGold : PlayerModels::Paint(type);
  // Mesh and halo are made together, so testing the mesh covers both.
  if (!meshes[type]) {
    // The scale below is multiplied on the left, so offsets grow along with shapes and the parts
    // keep fitting: the arrowhead's height of 0.12 becomes 0.168.
    Parts parts = life ? LifeModel() : OptionModel(paint);
    // Larger than the shots around it, so it is seen among them.
    for (auto& part : parts) part.transform = glm::scale(glm::mat4(1.0f), Vector3(kItemScale)) * part.transform;
    meshes[type] = MeshBuilder::Combine(parts, "Item0" + std::to_string(type));
    halos[type] = PlayerShotsLook::GlowDisc(1.0f, Brighter(paint, 0.3f));
  }
  root.tag = Items::kTag;
  AddModel(root, meshes[type]);
  AddHalo(root, halos[type]);
  // The hit radius of 0.9 just encloses the drawn option token, whose rim reaches 0.62 * 1.4 =
  // 0.868; a larger item scale would outgrow it.
  auto* collider = root.AddComponent<engine::SphereCollider>();
  collider->isTrigger = true;
  collider->radius = Items::kItemHitRadius;
  auto* item = root.AddComponent<game::Item>();
  item->itemType = type;
  item->effectItemGetPrefab = engine::Resources::Load<engine::Prefab>(Items::kItemGetPath);
  // Its carrier lets it go; until then it is only cargo.
  item->Hold();
}

void BuildItemBox(GameObject& root) {
  static std::shared_ptr<engine::Mesh> mesh;
  if (!mesh) mesh = MeshBuilder::Combine(BoxModel(), "ItemBox");
  root.tag = Items::kTag;
  AddModel(root, mesh);
  auto* box = root.AddComponent<game::ItemBox>();
  box->velocity = Items::kBoxVelocity;
  box->accle = Items::kBoxAccel;
}

void BuildItemGet(GameObject& root) {
  constexpr float kLife = 0.45f;
  // Sparks live from 0.45 * 0.6 = 0.27 up to 0.45, and end on a teal with zero alpha so that they
  // fade out rather than vanish at full strength.
  SparkBurst{.material = PlayerShotsLook::GlowMaterial(),
             .count = 18,
             .minLifetime = kLife * 0.6f,
             .maxLifetime = kLife,
             .minSize = 0.5f,
             .maxSize = 1.1f,
             .speed = 6.0f,
             .startColor = Palette::kPickUpFlash,
             .endColor = Palette::WithAlpha(Palette::kTeal, 0.0f)}
      .AddTo(root);
}

}  // namespace

void Items::Register() {
  engine::Resources::Register<engine::Material>(kBodyMaterial, [] { return MakeModelMaterial("ItemBody"); });
  RegisterPrefab(kItemBoxPath, "ItemBox", BuildItemBox);
  // kItemPaths holds four entries, so a new item type needs a path there before MAX may grow past
  // 4. Each builder captures its own copy of the type.
  for (int type = 0; type < game::Item::ITEM_TYPE::MAX; ++type)
    RegisterPrefab(kItemPaths[type], "Item0" + std::to_string(type),
                   [type](GameObject& root) { BuildItem(root, type); });
  RegisterPrefab(kItemGetPath, "ItemGet", BuildItemGet);
}

GameObject* Items::BuildGenerator(float createWait) {
  GameObject* object = GameObject::Create(kGeneratorName);
  // Filled before it wakes: the generator reads its wait at creation.
  object->SetActive(false);
  auto* generator = object->AddComponent<game::ItemGenerator>();
  generator->itemBoxPrefab = engine::Resources::Load<engine::Prefab>(kItemBoxPath);
  for (int type = 0; type < game::Item::ITEM_TYPE::MAX; ++type)
    generator->itemPrefab[static_cast<size_t>(type)] = engine::Resources::Load<engine::Prefab>(kItemPaths[type]);
  generator->createWait = createWait;
  // Wakes the generator with its prefabs and wait in place; a field it reads on waking must be set
  // above this line.
  object->SetActive(true);
  return object;
}

}  // namespace content
