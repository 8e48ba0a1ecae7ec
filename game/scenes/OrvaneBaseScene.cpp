/*
 * Extends the base scene's start-up with objects that every game scene relies on, while updates
 * and scene changes pass straight through to BaseScene.
 */
#include "game/scenes/OrvaneBaseScene.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/online/GameCenterManagerAndroid.h"

namespace game {
namespace {
// Instantiate names its copy after the template plus "(Clone)"; this must match that name, or each
// scene would make another sound object.
constexpr const char* kSoundObjectName = "Sound(Clone)";
constexpr const char* kSoundPrefabPath = "Prefab/Other/Sound";
}  // namespace

void OrvaneBaseScene::defaultInit() {
  BaseScene::defaultInit();
  // The first game scene makes the sound object; it survives loads, so later scenes find it.
  if (!engine::GameObject::Find(kSoundObjectName) &&
      !engine::Instantiate(engine::Resources::Load<engine::Prefab>(kSoundPrefabPath)))
    engine::Debug::LogError(std::string("OrvaneBaseScene: no sound object could be made from \"") + kSoundPrefabPath +
                            "\"");
  // Called for its side effect of creating the client; the returned instance is not needed here.
  GameCenterManagerAndroid::GetInstance();
}

void OrvaneBaseScene::Update() { BaseScene::Update(); }

void OrvaneBaseScene::StartChangeScene(const std::string& scene) { BaseScene::StartChangeScene(scene); }

}  // namespace game
