/*
 * Drives a scene through three states: START waits for the fade-in, PLAY runs the scene's own
 * work, and END waits for the fade-out before loading. Awake prepares the shared services and then
 * calls Init, which requests the opening fade. StartChangeScene moves to END from whatever state
 * is current, and ChangeScene is then retried each frame until the fade is over. Fade state is
 * thus what holds back both transitions.
 */
#include "game/scenes/BaseScene.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/core/Draw.h"
#include "game/core/FPS.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyInput.h"
#include "game/core/MyMath.h"

namespace game {
namespace {
constexpr int kTargetFrameRate = 60;

constexpr bool RunsOnAndroid() {
#ifdef __ANDROID__
  return true;
#else
  return false;
#endif
}
}  // namespace

bool BaseScene::isAndroid = RunsOnAndroid();

// Registered by name, so other objects can ask for a change without knowing the driver's class.
BaseScene::BaseScene() { On("StartChangeScene", &BaseScene::StartChangeScene); }

void BaseScene::Awake() {
  defaultInit();
  Init();
}

void BaseScene::Start() { EachStart(); }

void BaseScene::Update() {
  // Comes before the state switch, so the IsRun tests below see this frame's fade.
  Fade::Update();
  MyInput::Update();
  QuitGame();
  FPS::Update();
  switch (sceneState) {
    case SceneState::START:
      UpdateStart();
      break;
    case SceneState::PLAY:
      UpdatePlay();
      break;
    case SceneState::END:
      UpdateEnd();
      break;
  }
}

void BaseScene::OnGUI() {
  DrawGUI();
  // The fade covers everything the scene drew.
  Fade::DrawGUI();
}

void BaseScene::EachStart() {}

void BaseScene::defaultInit() {
  engine::Application::setTargetFrameRate(kTargetFrameRate);
  Draw::SetGUISkin(customSkin);
  // Taken once at creation; DrawSceneName and DrawBackground read the screen size afresh instead.
  sw = static_cast<float>(engine::Screen::width());
  sh = static_cast<float>(engine::Screen::height());
  Draw::onScroll();
  GameManager::SetNowScene(&gameObject());
  // Set before Init, so an override of Init starts from START and may choose another state.
  sceneState = SceneState::START;
  MyInput::InitInput();
  Fade::Init();
  Hit::InitHit();
  MyMath::InitMath();
}

void BaseScene::Init() { Fade::FadeRequest(EnumFade::FADE_IN, Fade::DEFAULT_FADE_TIME); }

void BaseScene::UpdateStart() {
  // An Init override that requests no fade passes to PLAY on the first update, provided no other
  // fade is running.
  if (!Fade::IsRun()) sceneState = SceneState::PLAY;
}

void BaseScene::UpdatePlay() {}

void BaseScene::UpdateEnd() { ChangeScene(nextScene); }

void BaseScene::DrawGUI() { engine::GUI::setDepth(0); }

void BaseScene::StartChangeScene(const std::string& scene) {
  // The fade has to be requested by the time UpdateEnd next runs; with none running, ChangeScene
  // would load at once. A second call replaces the target scene.
  Fade::FadeRequest(EnumFade::FADE_OUT, Fade::DEFAULT_FADE_TIME);
  sceneState = SceneState::END;
  nextScene = scene;
}

void BaseScene::ChangeScene(const std::string& sceneName) {
  if (Fade::IsRun()) return;
  if (!engine::SceneManager::HasScene(sceneName)) {
    // Waiting under a finished fade-out would leave the player on a black screen for good.
    engine::Debug::LogError("BaseScene: no scene named \"" + sceneName + "\"; staying in \"" +
                            engine::SceneManager::GetActiveSceneName() + "\"");
    Fade::FadeRequest(EnumFade::FADE_IN, Fade::DEFAULT_FADE_TIME);
    // Back through START, so play resumes when the new fade-in ends, and a later change request
    // works as usual.
    sceneState = SceneState::START;
    return;
  }
  // Read before the load, while the scene being left is still the active one.
  GameManager::SetPreSceneName(engine::SceneManager::GetActiveSceneName());
  engine::SceneManager::LoadScene(sceneName);
}

void BaseScene::AddScene(const std::string& sceneName) { engine::SceneManager::LoadSceneAdditive(sceneName); }

void BaseScene::DrawSceneName() {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  Draw::DrawText(engine::Rect(-width / 2, -height / 2, width, height), engine::SceneManager::GetActiveSceneName(),
                 "Japan");
}

void BaseScene::DrawBackground() {
  if (!background) return;
  Draw::DrawTexture(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                    background.get());
}

void BaseScene::QuitGame() {
  if (!isAndroid) return;
  if (engine::Input::GetKey(engine::Input::Key::Home) || engine::Input::GetKey(engine::Input::Key::Menu))
    engine::Application::Quit();
}

bool BaseScene::IsAndroid() { return isAndroid; }

void BaseScene::SetAndroid(bool android) { isAndroid = android; }

// Goes back to the platform's own answer, undoing SetAndroid.
void BaseScene::Reset() { isAndroid = RunsOnAndroid(); }

}  // namespace game
