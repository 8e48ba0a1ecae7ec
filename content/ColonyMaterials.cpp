#include "content/ColonyMaterials.h"

#include "content/ColonyTextures.h"
#include "content/Palette.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/core/BackGround.h"

namespace content {
namespace {
// One-sided pieces cull their back faces: the hull's outside and the district's floor and buildings
// are never seen from behind, and seen from inside the hull's whole skin is turned away unshaded.
enum class Sides { Both, Front };

void RegisterMaterial(const std::string& name, engine::ShaderKind shader, std::string texturePath,
                      engine::Color color = Palette::kWhite, Sides sides = Sides::Both) {
  engine::Resources::Register<engine::Material>(ColonyMaterials::Path(name), [name, shader, texturePath, color, sides] {
    auto m = std::make_shared<engine::Material>(name, shader);
    m->cullBackFaces = sides == Sides::Front;
    m->setMainTexture(engine::Resources::Load<engine::Texture>(texturePath));
    m->setColor(color);
    return m;
  });
}
}  // namespace

std::vector<std::string> ColonyMaterials::TintedNames() {
  std::vector<std::string> names = {"garasu", "garasu_02", "colony_mae", "colony_out_naibu"};
  for (int d = 1; d <= ColonyTextures::kDistrictCount; ++d) names.push_back(DistrictName(d));
  return names;
}

std::string ColonyMaterials::DistrictName(int district) { return "Colony01_kukaku_" + std::to_string(district); }

std::shared_ptr<engine::Material> ColonyMaterials::Load(const std::string& name) {
  return engine::Resources::Load<engine::Material>(Path(name));
}

void ColonyMaterials::Register() {
  using engine::ShaderKind;
  RegisterMaterial("garasu", ShaderKind::Lit, ColonyTextures::kGlass);
  RegisterMaterial("garasu_02", ShaderKind::Lit, ColonyTextures::kGlassRoof);
  RegisterMaterial("colony_mae", ShaderKind::Lit, ColonyTextures::kDeck);
  RegisterMaterial("colony_out_naibu", ShaderKind::Lit, ColonyTextures::kHull);
  // Until the stage's own pictures are put on the districts they show stage 1's.
  for (int d = 1; d <= ColonyTextures::kDistrictCount; ++d)
    RegisterMaterial(DistrictName(d), ShaderKind::Lit, game::BackGround::ColonyTexturePath(1, d), Palette::kWhite,
                     Sides::Front);
  RegisterMaterial(kLight, ShaderKind::Additive, ColonyTextures::kLight);
  RegisterMaterial(kGuide, ShaderKind::Additive, ColonyTextures::kGuide);
  RegisterMaterial(kSkin, ShaderKind::Lit, ColonyTextures::kSkin, Palette::kWhite, Sides::Front);
  // Thin, so the city shows through.
  RegisterMaterial(kCloud, ShaderKind::Transparent, ColonyTextures::kCloud, Palette::kCloud);
}

}  // namespace content
