#include "content/TitleScene.h"

#include <memory>

#include "content/AtlasBuilder.h"
#include "content/Atlases.h"
#include "content/ColonyMesh.h"
#include "content/Palette.h"
#include "content/Skins.h"
#include "content/SkyTextures.h"
#include "content/TopDownCamera.h"
#include "content/UiRoot.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/Title.h"

namespace content {
namespace {

constexpr const char* kSceneName = "title";
constexpr const char* kSkyMeshPath = "True/Title/sky_plane";
constexpr const char* kSkyMaterialPath = "True/Title/sky";
constexpr const char* kSkyDriftPath = "True/Title/sky_drift";

// The camera looks straight down from here, as in every game scene (the play-field edges are
// measured from it); the sky lies this far below it, well above the UI tree at -100.
constexpr float kCameraHeight = 30.0f;
constexpr float kSkyDepth = 100.0f;
// The sky drifts down the screen by one repeat of its picture (its width, so pixels stay square)
// and starts over where it looks the same: about five screen pixels a second.
constexpr float kSkyHalfWidth = 48.0f;
constexpr float kSkyRepeat = 2 * kSkyHalfWidth;
constexpr float kSkyDriftSeconds = 160.0f;
// Half the sky's height: the camera's 60-degree view at that depth is about 58 high, and the sky
// still covers it after drifting a whole repeat. Wide enough for any phone shape up to 3:4.
constexpr float kSkyHalfHeight = 58.0f + kSkyRepeat + 6.0f;

std::shared_ptr<engine::Mesh> MakeSkyPlane() {
  ColonyMesh m;
  const ColonyMesh::UvRect uv{0, 0, 1, 2 * kSkyHalfHeight / kSkyRepeat};
  m.AddQuad({-kSkyHalfWidth, 0, -kSkyHalfHeight}, {kSkyHalfWidth, 0, -kSkyHalfHeight},
            {kSkyHalfWidth, 0, kSkyHalfHeight}, {-kSkyHalfWidth, 0, kSkyHalfHeight}, {0, 1, 0}, uv, Palette::kWhite);
  return m.Build("title_sky_plane");
}

std::shared_ptr<engine::Material> MakeSkyMaterial() {
  auto material = std::make_shared<engine::Material>("title_sky", engine::ShaderKind::Unlit);
  material->setMainTexture(engine::Resources::Load<engine::Texture>(SkyTextures::PicturePath(TitleScene::kSkyPicture)));
  return material;
}

std::shared_ptr<engine::AnimationClip> MakeSkyDrift() {
  engine::AnimationCurve z;
  z.AddKey(0, 0);
  z.AddKey(kSkyDriftSeconds, -kSkyRepeat);
  auto clip = std::make_shared<engine::AnimationClip>("sky_drift");
  clip->wrapMode = engine::WrapMode::Loop;
  clip->SetCurve("", "localPosition.z", z);
  return clip;
}

void BuildCamera() {
  engine::Camera* camera = BuildTopDownCamera(kCameraHeight);
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Palette::kSpace;
}

void BuildSky() {
  engine::GameObject* sky = engine::GameObject::Create("TitleSky");
  sky->transform().setPosition({0, kCameraHeight - kSkyDepth, 0});
  sky->AddComponent<engine::MeshFilter>(engine::Resources::Load<engine::Mesh>(kSkyMeshPath));
  sky->AddComponent<engine::MeshRenderer>(engine::Resources::Load<engine::Material>(kSkyMaterialPath));
  auto* drift = sky->AddComponent<engine::Animation>();
  drift->clip = engine::Resources::Load<engine::AnimationClip>(kSkyDriftPath);
  if (drift->clip) drift->AddClip(drift->clip, drift->clip->name);
}

}  // namespace

void TitleScene::Build() {
  // The title's atlas is painted while the rest of the scene is built.
  AtlasBuilder::StartPainting(kTitleAtlasPath, false);
  engine::GameObject* driverObject = engine::GameObject::Create("Title");
  driverObject->AddComponent<game::Title>()->customSkin = LoadSkin();
  BuildBackdrop();
  BuildUiRoot();
  AtlasBuilder::FinishPainting();
}

void TitleScene::BuildBackdrop() {
  BuildCamera();
  BuildSky();
}

void TitleScene::Register() {
  engine::Resources::Register<engine::Mesh>(kSkyMeshPath, MakeSkyPlane);
  engine::Resources::Register<engine::Material>(kSkyMaterialPath, MakeSkyMaterial);
  engine::Resources::Register<engine::AnimationClip>(kSkyDriftPath, MakeSkyDrift);
  engine::SceneManager::RegisterScene(kSceneName, Build);
}

}  // namespace content
