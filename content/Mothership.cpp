#include "content/Mothership.h"

#include <memory>

#include "content/BossKit.h"
#include "content/ModelMaterial.h"
#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/bosses/EffectBossDeath.h"

namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vector3;
constexpr const char* kMaterialPath = "material/Mothership";
// Above the top of the screen, a little below the ships' plane so that they fly into it; the
// sequence brings it down to z 10.
constexpr Vector3 kStart{-6.0f, -1.5f, 48.0f};

std::shared_ptr<engine::Mesh> MakeHull() {
  BossKit::Parts parts = {
      // The hull runs up the screen from the hangar mouth at z 0.
      BossShape(MeshBuilder::Box({4.4f, 1.6f, 12.0f}), {0, 0, 7.0f}, Palette::kWhitePaint),
      BossShape(MeshBuilder::Wedge({4.4f, 1.6f, 3.0f}), {0, 0, 14.5f}, Palette::kWhitePaint, {0, 180, 0}),
      BossShape(MeshBuilder::Box({2.6f, 1.0f, 7.0f}), {0, 1.1f, 8.5f}, Palette::kMetal),
      BossShape(MeshBuilder::Box({1.2f, 0.9f, 2.2f}), {0, 1.9f, 10.0f}, Palette::kCanopy),
      // The hangar mouth, lit inside.
      BossShape(MeshBuilder::Box({3.2f, 1.0f, 0.6f}), {0, 0, 0.9f}, Palette::kGlow),
      BossShape(MeshBuilder::Box({0.6f, 1.8f, 2.4f}), {2.3f, 0, 1.2f}, Palette::kShipBlue),
      BossShape(MeshBuilder::Box({0.6f, 1.8f, 2.4f}), {-2.3f, 0, 1.2f}, Palette::kShipBlue),
      // Side pods in the three ships' colours, engines at the far end.
      BossShape(MeshBuilder::Cylinder(0.9f, 6.0f, 10), {3.4f, -0.2f, 8.0f}, Palette::kShipBlue, {90, 0, 0}),
      BossShape(MeshBuilder::Cylinder(0.9f, 6.0f, 10), {-3.4f, -0.2f, 8.0f}, Palette::kShipRed, {90, 0, 0}),
      BossShape(MeshBuilder::Box({0.5f, 0.4f, 5.0f}), {0, 1.7f, 4.0f}, Palette::kShipGreen),
      BossShape(MeshBuilder::Cylinder(0.6f, 0.4f, 10), {3.4f, -0.2f, 11.2f}, Palette::kEngineFlame, {90, 0, 0}),
      BossShape(MeshBuilder::Cylinder(0.6f, 0.4f, 10), {-3.4f, -0.2f, 11.2f}, Palette::kEngineFlame, {90, 0, 0}),
  };
  return MeshBuilder::Combine(parts, "result_mothership_01");
}
}  // namespace

void Mothership::AddHull(engine::GameObject& object) {
  static std::shared_ptr<engine::Mesh> hull;
  if (!hull) hull = MakeHull();
  object.AddComponent<engine::MeshFilter>(hull);
  object.AddComponent<engine::MeshRenderer>(engine::Resources::Load<engine::Material>(kMaterialPath));
}

void Mothership::Register() {
  engine::Resources::Register<engine::Material>(kMaterialPath, [] { return MakeModelMaterial("Mothership"); });
  engine::Resources::Register<engine::Prefab>(game::EffectBossDeath::kMotherShipPath, [] {
    return std::make_shared<engine::Prefab>("result_mothership_01", [](engine::GameObject& root) {
      root.transform().setPosition(kStart);
      AddHull(root);
    });
  });
}

}  // namespace content
