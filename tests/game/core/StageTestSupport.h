#pragma once
// A small stage scene of our own for the stage driver and intro tests: the driver with its
// intro and pause templates, a camera with a timed opening flight, the player, the inactive
// wave scheduler, the colony, the mothership and a UI root, each with scripts that count frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/core/CameraAnimation.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/player/PlayerController.h"
#include "game/scenes/Continue.h"
#include "game/scenes/Pause.h"
#include "game/scenes/Play.h"
#include "game/scenes/PlayStartSequence.h"
#include "game/scenes/Result.h"
#include "tests/support/GameFixture.h"

namespace stagetest {

// A script that counts its frames and, when given a log, writes its label there on every enable.
class ScriptProbe : public engine::Behaviour {
 public:
  int updates = 0;
  std::string label;
  std::vector<std::string>* enableLog = nullptr;
  void Update() override { ++updates; }
  void OnEnable() override {
    if (enableLog) enableLog->push_back(label);
  }
};

// The player controller with a pause button the test presses, and a count of HUD refreshes.
class FakeController : public game::PlayerController {
 public:
  int queuedPausePresses = 0;
  // Breaks the contract on purpose: reports presses while paused too.
  bool pressWhilePaused = false;
  std::vector<bool> pausedArgs;
  int drawCalls = 0;

  int InputButtonUpdate(bool paused) override {
    pausedArgs.push_back(paused);
    if (queuedPausePresses == 0 || (paused && !pressWhilePaused)) return 0;
    --queuedPausePresses;
    return 1;
  }
  void DrawGUI() override { ++drawCalls; }
};

struct StageOptions {
  bool camera = true;
  float flightSeconds = 1.0f;
  bool player = true;
  bool intro = true;
};

class StageFixture : public testsupport::GameFixture {
 protected:
  static constexpr const char* kScene = "stage-test";

  void SetUp() override {
    testsupport::GameFixture::SetUp();
    engine::RenderSettings::Reset();
    game::Continue::RegisterTemplate();
    game::Result::RegisterTemplate();
    engine::Resources::Register<engine::Prefab>(game::Play::kBossEscapePrefabPath, [] {
      return std::make_shared<engine::Prefab>("BossEscape", [](engine::GameObject&) {});
    });
    RegisterMiniColony(true);
  }
  void TearDown() override {
    testsupport::GameFixture::TearDown();
    engine::RenderSettings::Reset();
  }

  // With or without the intro's small colony template.
  static void RegisterMiniColony(bool present) {
    engine::Resources::Register<engine::Prefab>(game::PlayStartSequence::kColonyMiniPlanePath, [present] {
      return present ? std::make_shared<engine::Prefab>("Colony_mini_plane", [](engine::GameObject&) {})
                     : std::shared_ptr<engine::Prefab>();
    });
  }

  // Builds the stage scene at once; its scripts wake now, the intro starts on the first frame.
  void LoadStage(const StageOptions& options = {}) {
    engine::SceneManager::RegisterScene(kScene, [this, options] { BuildStage(options); });
    world->LoadSceneNow(kScene);
  }

  // Runs frames until the intro has removed itself (or the limit is reached).
  int RunIntro(int limit = 1200) {
    int frames = 0;
    do {
      Step();
      ++frames;
    } while (frames < limit && engine::GameObject::Find("PlayStartSequence(Clone)"));
    return frames;
  }

  game::Play* play = nullptr;
  FakeController* controller = nullptr;
  ScriptProbe* scenery = nullptr;
  ScriptProbe* alreadyOff = nullptr;
  ScriptProbe* colonyScript = nullptr;
  ScriptProbe* generatorScript = nullptr;
  engine::GameObject* generator = nullptr;
  engine::GameObject* colony = nullptr;
  engine::GameObject* mothership = nullptr;
  engine::GameObject* camera = nullptr;
  std::shared_ptr<engine::Material> skyMaterial;
  std::vector<std::string> uiEnableOrder;

 private:
  ScriptProbe* AddProbe(engine::GameObject* object, const std::string& label) {
    auto* probe = object->AddComponent<ScriptProbe>();
    probe->label = label;
    return probe;
  }

  void BuildStage(const StageOptions& options) {
    engine::GameObject* driver = engine::GameObject::Create("Play");
    play = driver->AddComponent<game::Play>();
    if (options.intro)
      play->playStartPrefab = std::make_shared<engine::Prefab>(
          game::PlayStartSequence::kTemplateName,
          [](engine::GameObject& root) { root.AddComponent<game::PlayStartSequence>(); });
    play->pausePrefab =
        std::make_shared<engine::Prefab>("Pause", [](engine::GameObject& root) { root.AddComponent<game::Pause>(); });

    skyMaterial = std::make_shared<engine::Material>("sky");
    engine::RenderSettings::setSkybox(skyMaterial);

    if (options.camera) {
      camera = engine::GameObject::Create("Main Camera");
      auto* animation = camera->AddComponent<engine::Animation>();
      animation->playAutomatically = false;
      auto clip = std::make_shared<engine::AnimationClip>("game_start_camera", options.flightSeconds);
      clip->wrapMode = engine::WrapMode::Once;
      animation->AddClip(clip, "game_start_camera");
      camera->AddComponent<game::CameraAnimation>();
    }

    if (options.player) {
      engine::GameObject* player = engine::GameObject::Create("Player");
      controller = player->AddComponent<FakeController>();
    }

    generator = engine::GameObject::Create("EnemyGenerator");
    generator->AddComponent<game::EnemyGenerator>();
    generatorScript = AddProbe(generator, "generator");
    generator->SetActive(false);

    colony = engine::GameObject::Create("Colony ");
    colonyScript = AddProbe(colony, "colony");

    mothership = engine::GameObject::Create("mothership_01");

    scenery = AddProbe(engine::GameObject::Create("Scenery"), "scenery");
    alreadyOff = AddProbe(engine::GameObject::Create("Switched off"), "off");
    alreadyOff->setEnabled(false);

    // UI root -> panel -> (button, label); the label has no script. Each script starts off.
    engine::GameObject* root = engine::GameObject::Create("UI Root (2D)");
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    engine::GameObject* button = engine::GameObject::Create("Button");
    engine::GameObject* label = engine::GameObject::Create("Label");
    panel->transform().SetParent(&root->transform(), false);
    button->transform().SetParent(&panel->transform(), false);
    label->transform().SetParent(&panel->transform(), false);
    for (auto [object, name] : {std::pair{root, "root"}, std::pair{panel, "panel"}, std::pair{button, "button"}}) {
      ScriptProbe* first = AddProbe(object, name);
      first->enableLog = &uiEnableOrder;
      first->setEnabled(false);
      // Only the first script of a node is switched back on.
      ScriptProbe* second = AddProbe(object, std::string(name) + " second");
      second->enableLog = &uiEnableOrder;
      second->setEnabled(false);
    }
  }
};

}  // namespace stagetest
