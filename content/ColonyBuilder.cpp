#include "content/ColonyBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/ColonyFarForm.h"
#include "content/ColonyLayout.h"
#include "content/ColonyMaterials.h"
#include "content/ColonyModels.h"
#include "content/PlayCamera.h"
#include "content/SkyTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/BackGround.h"
#include "game/core/BackGround02.h"
#include "game/core/BackGroundUVAnim.h"
#include "game/core/Deletter.h"
#include "game/core/Stopper.h"

namespace content {
namespace {
using Piece = ColonyModels::Piece;
constexpr float kCloudDrift = 20.0f;

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 position = {0, 0, 0}) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->transform().SetParent(&parent.transform(), false);
  g->transform().setLocalPosition(position);
  return g;
}

// With a far form switch the piece starts in its far form (registered under FarPath), and the
// switch keeps the path of its near one.
engine::GameObject* MeshChild(engine::GameObject& parent, const std::string& name, const std::string& meshPath,
                              std::shared_ptr<engine::Material> material, ColonyFarForm* farForm = nullptr) {
  engine::GameObject* g = Child(parent, name);
  auto* filter = g->AddComponent<engine::MeshFilter>(
      engine::Resources::Load<engine::Mesh>(farForm ? ColonyModels::FarPath(meshPath) : meshPath));
  if (farForm) farForm->Add(*filter, meshPath);
  g->AddComponent<engine::MeshRenderer>(std::move(material));
  return g;
}

// The colony's body: districts, the end section and the front cap. The stage's colony also gets
// its markers; the intro's small copy does not move, so it has none, and starts in the far form of
// the pieces that have one (see ColonyFarForm).
void BuildBody(engine::GameObject& root, bool markers, ColonyFarForm* farForm = nullptr) {
  for (int d = 1; d <= ColonyLayout::kDistrictCount; ++d) {
    engine::GameObject* district =
        MeshChild(root, game::BackGround::ColonyPartName(d), ColonyModels::DistrictPath(Piece::Ground, d),
                  ColonyMaterials::Load(ColonyMaterials::DistrictName(d)), farForm);
    MeshChild(*district, "garasu", ColonyModels::DistrictPath(Piece::Glass, d), ColonyMaterials::Load("garasu"),
              farForm);
    MeshChild(*district, "garasu_02", ColonyModels::DistrictPath(Piece::Arcade, d), ColonyMaterials::Load("garasu_02"),
              farForm);
    MeshChild(*district, "colony_out_naibu", ColonyModels::DistrictPath(Piece::Frame, d),
              ColonyMaterials::Load("colony_out_naibu"), farForm);
    MeshChild(*district, "colony_skin", ColonyModels::DistrictPath(Piece::Skin, d),
              ColonyMaterials::Load(ColonyMaterials::kSkin), farForm);
    MeshChild(*district, "colony_light", ColonyModels::DistrictPath(Piece::Lights, d),
              ColonyMaterials::Load(ColonyMaterials::kLight), farForm);
    MeshChild(*district, "colony_guide_light", ColonyModels::DistrictPath(Piece::Guide, d),
              ColonyMaterials::Load(ColonyMaterials::kGuide))
        ->AddComponent<game::BackGroundUVAnim>();
    if (d == 1) MeshChild(*district, "colony_mae", ColonyModels::kFrontCap, ColonyMaterials::Load("colony_mae"));
    if (markers)
      Child(*district, "Deletter", {0, 0, ColonyLayout::DistrictEnd(d) + ColonyLayout::kDistrictDeleteMargin})
          ->AddComponent<game::Deletter>();
  }
  MeshChild(root, "colony_mae", ColonyModels::kEndSection, ColonyMaterials::Load("colony_mae"), farForm);
  // The clouds drift down the colony a little faster than it scrolls.
  engine::GameObject* clouds =
      MeshChild(root, "Colony_cloud", ColonyModels::kClouds, ColonyMaterials::Load(ColonyMaterials::kCloud));
  clouds->tag = ColonyBuilder::kBackGroundTag;
  clouds->AddComponent<game::BackGround02>()->scrollSp = markers ? kCloudDrift : 0.0f;
  MeshChild(root, "colony_out_naibu", ColonyModels::kEndFrame, ColonyMaterials::Load("colony_out_naibu"), farForm);
  MeshChild(root, "colony_light", ColonyModels::kEndLights, ColonyMaterials::Load(ColonyMaterials::kLight));
  if (markers) {
    Child(root, "Stopper", {0, 0, ColonyLayout::kStopperZ})->AddComponent<game::Stopper>();
    Child(root, "Deletter", {0, 0, ColonyLayout::kColonyDeleteZ})->AddComponent<game::Deletter>();
  }
}
}  // namespace

engine::GameObject* ColonyBuilder::BuildStageColony() {
  engine::GameObject* colony = engine::GameObject::Create(kColonyName);
  // The boss entrance keeps everything tagged so running while it freezes the rest.
  colony->tag = kBackGroundTag;
  auto* background = colony->AddComponent<game::BackGround>();
  background->waitTime = 0;
  background->scrollSp = ColonyLayout::kScrollSpeed;
  background->rotSp = ColonyLayout::kTurnSpeed;
  BuildBody(*colony, true);
  return colony;
}

engine::GameObject* ColonyBuilder::BuildBackPlane() {
  engine::GameObject* back = engine::GameObject::Create("Back");
  back->transform().setPosition({0, -9000, PlayCamera::PlayPosition().z});
  back->AddComponent<engine::MeshFilter>(engine::Resources::Load<engine::Mesh>(ColonyModels::kBackPlane));
  back->AddComponent<engine::MeshRenderer>(engine::Resources::Load<engine::Material>(SkyTextures::kBackMaterial));
  return back;
}

void ColonyBuilder::BuildMiniColony(engine::GameObject& root) {
  const engine::Vector3 eye = PlayCamera::PlayPosition();
  root.transform().setPosition(eye * (1.0f - kMiniScale));
  root.transform().setLocalScale(engine::Vector3(kMiniScale));
  // Still, but with the stage's district pictures.
  auto* background = root.AddComponent<game::BackGround>();
  background->scrollSp = 0;
  background->rotSp = 0;
  BuildBody(root, false, root.AddComponent<ColonyFarForm>());
  // Mirrors outside the windows, hinged at the front, catching the sky.
  auto back = engine::Resources::Load<engine::Material>(SkyTextures::kBackMaterial);
  for (int k = 0; k < ColonyLayout::kStripCount; ++k) {
    engine::GameObject* mirror = MeshChild(root, "colony_mirror", ColonyModels::kMirror, back);
    const float angle = ColonyLayout::WindowCentre(k);
    mirror->transform().setLocalPosition(
        ColonyMesh::OnCircle(angle, ColonyLayout::kRadius + 80, ColonyLayout::kFrontZ));
    mirror->transform().setLocalRotation(glm::angleAxis(glm::radians(angle), engine::Vector3(0, 0, 1)) *
                                         glm::angleAxis(glm::radians(28.0f), engine::Vector3(1, 0, 0)));
  }
}

void ColonyBuilder::RegisterMiniColony() {
  engine::Resources::Register<engine::Prefab>(kMiniColonyPath, [] {
    return std::make_shared<engine::Prefab>("Colony_mini_plane",
                                            [](engine::GameObject& root) { BuildMiniColony(root); });
  });
}

}  // namespace content
