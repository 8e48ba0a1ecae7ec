#pragma once
#include "content/Skins.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace content {

// The settings and records scenes: the driver object first, a main camera over a sky, and the 2D
// UI tree "UI Root (2D)" with "Camera" (layer "GUI": the toolkit's anchors and panels, the fixed
// parts) and "ScrollCamera" (layer "SCROLL_GUI") over the clipping "ScrollPanel" that holds the
// list. Both cameras sit at one place, so a screen point finds the list's colliders through either.
class MenuScreenScene {
 public:
  // Registers the scene; its atlas is painted while the rest of it is built.
  template <class Driver>
  static void Register(const char* scene, const char* driverName, const char* atlasPath, float scrollWindowHeight) {
    engine::SceneManager::RegisterScene(scene, [=] {
      StartBuild(atlasPath);
      engine::GameObject::Create(driverName)->AddComponent<Driver>()->customSkin = LoadSkin();
      FinishBuild(scrollWindowHeight);
    });
  }

 private:
  static void StartBuild(const char* atlasPath);
  static void FinishBuild(float scrollWindowHeight);
};

}  // namespace content
