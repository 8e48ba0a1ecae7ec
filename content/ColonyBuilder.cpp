#include "content/ColonyBuilder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/ColonyLayout.h"
#include "content/ColonyMaterials.h"
#include "content/ColonyModels.h"
#include "content/ColonyNearForms.h"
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

// How far along the axis the play camera, looking straight down, sees the hull either way.
float PlayViewReach() {
  const float depth = ColonyLayout::kRadius + PlayCamera::PlayPosition().y;
  return depth * std::tan(glm::radians(PlayCamera::kFieldOfView * 0.5f));
}

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 position = {0, 0, 0}) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->transform().SetParent(&parent.transform(), false);
  g->transform().setLocalPosition(position);
  return g;
}

engine::GameObject* MeshChild(engine::GameObject& parent, const std::string& name, const std::string& meshPath,
                              std::shared_ptr<engine::Material> material) {
  engine::GameObject* g = Child(parent, name);
  g->AddComponent<engine::MeshFilter>(engine::Resources::Load<engine::Mesh>(meshPath));
  g->AddComponent<engine::MeshRenderer>(std::move(material));
  return g;
}

// A piece over [startZ, endZ] of the axis whose near form comes and goes with the camera (see
// ColonyNearForms); with far forms it shows the far one (registered under FarPath) meanwhile.
engine::GameObject* NearFormChild(engine::GameObject& parent, const std::string& name, const std::string& meshPath,
                                  std::shared_ptr<engine::Material> material, ColonyNearForms& nearForms, bool farForms,
                                  float startZ, float endZ) {
  engine::GameObject* g = Child(parent, name);
  auto* filter = g->AddComponent<engine::MeshFilter>();
  nearForms.Add(*filter, startZ, endZ, meshPath, farForms ? ColonyModels::FarPath(meshPath) : std::string());
  g->AddComponent<engine::MeshRenderer>(std::move(material));
  return g;
}

// The colony's body: districts, the end section and the front cap. The stage's colony also gets
// its markers; the intro's small copy does not move, so it has none, and shows the far form of
// the pieces the camera is not near.
void BuildBody(engine::GameObject& root, bool markers, ColonyNearForms& nearForms, bool farForms) {
  for (int d = 1; d <= ColonyLayout::kDistrictCount; ++d) {
    const float start = ColonyLayout::DistrictStart(d), end = ColonyLayout::DistrictEnd(d);
    auto piece = [&](engine::GameObject& parent, const std::string& name, Piece p,
                     std::shared_ptr<engine::Material> material) {
      return NearFormChild(parent, name, ColonyModels::DistrictPath(p, d), std::move(material), nearForms, farForms,
                           start, end);
    };
    engine::GameObject* district = piece(root, game::BackGround::ColonyPartName(d), Piece::Ground,
                                         ColonyMaterials::Load(ColonyMaterials::DistrictName(d)));
    piece(*district, "garasu", Piece::Glass, ColonyMaterials::Load("garasu"));
    piece(*district, "garasu_02", Piece::Arcade, ColonyMaterials::Load("garasu_02"));
    piece(*district, "colony_out_naibu", Piece::Frame, ColonyMaterials::Load("colony_out_naibu"));
    piece(*district, "colony_skin", Piece::Skin, ColonyMaterials::Load(ColonyMaterials::kSkin));
    piece(*district, "colony_light", Piece::Lights, ColonyMaterials::Load(ColonyMaterials::kLight));
    MeshChild(*district, "colony_guide_light", ColonyModels::DistrictPath(Piece::Guide, d),
              ColonyMaterials::Load(ColonyMaterials::kGuide))
        ->AddComponent<game::BackGroundUVAnim>();
    if (d == 1) MeshChild(*district, "colony_mae", ColonyModels::kFrontCap, ColonyMaterials::Load("colony_mae"));
    if (markers)
      Child(*district, "Deletter", {0, 0, ColonyLayout::DistrictEnd(d) + ColonyLayout::kDistrictDeleteMargin})
          ->AddComponent<game::Deletter>();
  }
  const float endStart = ColonyLayout::kEndCapZ - ColonyLayout::kEndSectionLength, endCap = ColonyLayout::kEndCapZ;
  NearFormChild(root, "colony_mae", ColonyModels::kEndSection, ColonyMaterials::Load("colony_mae"), nearForms, farForms,
                endStart, endCap);
  // The clouds drift down the colony a little faster than it scrolls.
  engine::GameObject* clouds =
      MeshChild(root, "Colony_cloud", ColonyModels::kClouds, ColonyMaterials::Load(ColonyMaterials::kCloud));
  clouds->tag = ColonyBuilder::kBackGroundTag;
  clouds->AddComponent<game::BackGround02>()->scrollSp = markers ? kCloudDrift : 0.0f;
  NearFormChild(root, "colony_out_naibu", ColonyModels::kEndFrame, ColonyMaterials::Load("colony_out_naibu"), nearForms,
                farForms, endStart, endCap);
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
  auto* nearForms = colony->AddComponent<ColonyNearForms>();
  BuildBody(*colony, true, *nearForms, false);
  // The stage begins where the intro's flight ends, in the play pose looking straight down.
  nearForms->ShowNearAround(PlayCamera::PlayPosition().z, PlayViewReach());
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
  BuildBody(root, false, *root.AddComponent<ColonyNearForms>(), true);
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
