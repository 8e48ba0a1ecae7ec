#pragma once
#include <array>
#include <string>

#include "content/PlayCamera.h"
#include "content/PlayerObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"
#include "game/core/MySound.h"
#include "game/player/PlayerChangeFormation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerOption.h"
#include "game/scenes/BaseScene.h"
#include "game/screens/pame_interface.h"
#include "tests/support/GameFixture.h"

namespace playertest {

// A stage driver that goes straight into play: the hub's stage set-up with the lives a test asks
// for, then each frame the HUD buttons and the hub's step, as the real stage does.
class StageDriver : public game::BaseScene {
 public:
  inline static std::array<int, 3> lives{5, 5, 5};

  void Init() override {
    game::GameManager::Init(engine::GameObject::Find(content::PlayerObject::kName));
    for (int ship = 0; ship < 3; ++ship) game::GameManager::SetPlayerLife(ship, lives[ship]);
    sceneState = game::SceneState::PLAY;
  }
  void UpdatePlay() override {
    if (game::PlayerController* controller = game::GameManager::GetPlayerController())
      pauseResults += controller->InputButtonUpdate(false);
    game::GameManager::Update();
  }
  void DrawGUI() override { game::GameManager::DrawGUI(); }

  int pauseResults = 0;
};

// A small stage: the driver, the stage camera and the real "Player" with its ships and robots.
class PlayerFixture : public testsupport::GameFixture {
 protected:
  static constexpr const char* kScene = "player-test";
  using Controller = game::PlayerController;
  using CHILD = game::PlayerController::CHILD;

  void SetUp() override {
    testsupport::GameFixture::SetUp();
    StageDriver::lives = {5, 5, 5};
    engine::SceneManager::RegisterScene(kScene, [] {
      engine::GameObject::Create("Stage")->AddComponent<StageDriver>();
      content::PlayCamera::Build();
      content::PlayerObject::Build();
    });
    // The sound object, with short clips of our own so a test can count what played.
    std::vector<std::string> table(game::MySound::MAX);
    for (int id = 1; id < game::MySound::MAX; ++id) {
      table[id] = ClipOf(id);
      engine::AudioClip::Register(table[id], [] { return engine::AudioClipData{"", std::vector<int16_t>(64, 1000)}; });
    }
    engine::Prefab sound("Sound", [table](engine::GameObject& root) {
      root.AddComponent<engine::AudioSource>();
      root.AddComponent<game::MySound>()->sounds = table;
    });
    engine::Instantiate(sound);
  }
  static std::string ClipOf(int id) { return "Test/Sound/" + std::to_string(id); }
  int Plays(int id) const { return audio->PlayCount(ClipOf(id)); }

  // Loads the stage with these lives (ships 0..2) and a control type, and runs one frame.
  void StartStage(std::array<int, 3> lives = {5, 5, 5}, int controllerType = Controller::CONTROLLER::NORMAL) {
    StageDriver::lives = lives;
    engine::Input::Reset();  // no finger left down from an earlier stage of the same test
    game::GameManager::SetControllerType(controllerType);
    world->LoadSceneNow(kScene);
    controller = engine::GameObject::Find(content::PlayerObject::kName)->GetComponent<Controller>();
    ASSERT_NE(controller, nullptr);
    Step();
  }

  engine::GameObject* Child(int child) const { return controller->GetChildObject(child); }
  game::PlayerGun* Gun(int child) const { return Child(child)->GetComponent<game::PlayerGun>(); }
  game::PlayerLifeController* Life(int child) const { return Child(child)->GetComponent<game::PlayerLifeController>(); }
  engine::Vector3 ShipPosition(int child) const { return Child(child)->transform().position(); }
  std::array<int, 3> Order() const { return controller->GetShipOrder(); }

  // Presses a HUD button for the next frame and runs it.
  void Press(const char* button) {
    game::pame_interface::press_button_script(button);
    Step();
  }
  // Runs frames until the formation-change animation has gone.
  void FinishFormationChange() {
    for (int i = 0; i < 30 && controller->isChangeEffect(); ++i) Step();
    ASSERT_FALSE(controller->isChangeEffect());
  }

  // Touches in pixels from the top left of the screen, as the window reports them.
  static void FingerDown(float x, float y) { engine::Input::QueueFingerDown(0, x, y); }
  static void FingerMove(float x, float y) { engine::Input::QueueFingerMove(0, x, y); }
  static void FingerUp(float x, float y) { engine::Input::QueueFingerUp(0, x, y); }

  // World units per screen pixel on the play plane.
  static float WorldPerPixel() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 a = game::MyMath::ScreenToField(*camera, 0, 0);
    const engine::Vector3 b = game::MyMath::ScreenToField(*camera, 100, 0);
    return (b.x - a.x) / 100.0f;
  }

  Controller* controller = nullptr;
};

}  // namespace playertest
