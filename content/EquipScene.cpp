#include "content/EquipScene.h"

#include <memory>

#include "content/AtlasBuilder.h"
#include "content/Atlases.h"
#include "content/EquipUi.h"
#include "content/Mothership.h"
#include "content/Palette.h"
#include "content/PlayCamera.h"
#include "content/PlayerModels.h"
#include "content/SceneLight.h"
#include "content/Skins.h"
#include "content/SkyTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/scenes/Equip.h"

namespace content {
namespace {
constexpr const char* kSceneName = "equip";
// The sky picture the equipment scene shows: one of the stage skies, under its own name.
constexpr int kSkyPicture = 1;
constexpr int kBlueShip = 0;

// The play camera's pose, so the play-field edges the launch is measured against are the stage's.
void BuildCamera() {
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->tag = "MainCamera";
  object->transform().setPosition(PlayCamera::PlayPosition());
  object->transform().setEulerAngles(PlayCamera::PlayEuler());
  auto* camera = object->AddComponent<engine::Camera>();
  camera->fieldOfView = PlayCamera::kFieldOfView;
  camera->nearClipPlane = PlayCamera::kNear;
  camera->farClipPlane = PlayCamera::kFar;
  camera->clearFlags = engine::CameraClearFlags::Skybox;
  camera->backgroundColor = Palette::kSpace;
}

// Turned round so the hangar mouth faces up the screen, the way the ship leaves. Its first child
// is the hull, its second the ship waiting inside (the scene hides it until the launch).
void BuildMothership() {
  engine::GameObject* mothership = engine::GameObject::Create(game::Equip::MOTHERSHIP_NAME);
  mothership->transform().setPosition({0, -1.5f, game::Equip::MOTHERSHIP_Z});
  mothership->transform().setEulerAngles({0, 180, 0});
  engine::GameObject* hull = engine::GameObject::Create("hull");
  hull->transform().SetParent(&mothership->transform(), false);
  Mothership::AddHull(*hull);
  engine::GameObject* ship = engine::GameObject::Create("blue_ship");
  ship->transform().SetParent(&mothership->transform(), false);
  ship->transform().setLocalPosition({0, 1.5f, 1.5f});
  ship->transform().setLocalEulerAngles({0, 180, 0});
  PlayerModels::AddShipModel(*ship, kBlueShip);
}

void BuildEquipScene() {
  AtlasBuilder::StartPainting(kEquipmentAtlasPath,
                              engine::Platform::systemLanguage() != engine::SystemLanguage::Japanese);
  BuildCamera();
  BuildDirectionalLight();
  engine::RenderSettings::setSkybox(SkyTextures::MakeSkybox());
  BuildMothership();
  BuildEquipUi();
  AtlasBuilder::FinishPainting();
  // Last: the driver's set-up finds everything above.
  engine::GameObject* driverObject = engine::GameObject::Create("Equip");
  driverObject->AddComponent<game::Equip>()->customSkin = LoadSkin();
}
}  // namespace

void RegisterEquipScene() {
  engine::Resources::Register<engine::Texture>(game::Equip::SKY_TEXTURE,
                                               [] { return SkyTextures::MakePicture(kSkyPicture); });
  engine::SceneManager::RegisterScene(kSceneName, BuildEquipScene);
}

}  // namespace content
