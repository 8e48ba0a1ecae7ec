#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture.h"
#include "game/scenes/SceneState.h"

namespace game {

// The frame shared by every scene driver: wait for the fade-in, run the scene's own work, then
// fade out and load the next scene by name. Subclasses override the virtual steps below.
class BaseScene : public engine::Behaviour {
 public:
  BaseScene();

  // Engine hooks: creation runs defaultInit then Init; Start runs EachStart; Update is the
  // per-frame step; OnGUI draws the scene's layer and then the fade over it.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;

  virtual void EachStart();
  virtual void defaultInit();
  virtual void Init();
  virtual void UpdateStart();
  virtual void UpdatePlay();
  virtual void UpdateEnd();
  virtual void DrawGUI();
  // Fades out and leaves for the named scene; also the "StartChangeScene" message handler.
  virtual void StartChangeScene(const std::string& scene);
  // Loads the named scene once no fade runs.
  virtual void ChangeScene(const std::string& sceneName);

  SceneState GetSceneState() const { return sceneState; }
  void AddScene(const std::string& sceneName);
  void DrawSceneName();
  void DrawBackground();
  // Quits while the phone's Home or Menu key is held; does nothing on other platforms.
  void QuitGame();

  // Whether we run on the phone. Only there do the Home and Menu keys quit; tests switch it.
  static bool IsAndroid();
  static void SetAndroid(bool android);
  static void Reset();

  std::shared_ptr<const engine::GUISkin> customSkin;
  std::shared_ptr<engine::Texture> background;
  float sw = 0;
  float sh = 0;
  std::string nextScene;
  SceneState sceneState = SceneState::START;

 private:
  static bool isAndroid;
};

}  // namespace game
