#pragma once
// Helpers for the scene-frame, input, drawing, hub and run tests on top of the game fixture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/MyInput.h"
#include "game/player/PlayerController.h"
#include "tests/support/GameFixture.h"

namespace coretest {

// Runs a callback in every GUI pass.
class GuiProbe : public engine::Behaviour {
 public:
  std::function<void()> onGui;
  void OnGUI() override {
    if (onGui) onGui();
  }
};

// Stands in for the scene frame where a test needs only the input step.
class InputPump : public engine::Behaviour {
 public:
  void Awake() override { game::MyInput::InitInput(); }
  void Update() override { game::MyInput::Update(); }
};

class CoreFixture : public testsupport::GameFixture {
 protected:
  // Makes an empty scene of that name the active one (our own, even where the content has one):
  // the hub's rules test the scene name, not its contents.
  void EnterScene(const std::string& name) {
    engine::SceneManager::RegisterScene(name, [] {});
    world->LoadSceneNow(name);
  }

  // A "Player" object with the controller, as the stage scene provides it.
  static engine::GameObject* MakePlayer() {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->AddComponent<game::PlayerController>();
    return player;
  }

  static std::shared_ptr<engine::Texture> RegisterTexture(const std::string& path) {
    auto texture = std::make_shared<engine::Texture>(4, 4, path);
    engine::Resources::Register<engine::Texture>(path, [texture] { return texture; });
    return texture;
  }

  static int CountObjectsNamed(const std::string& name) {
    int count = 0;
    for (engine::GameObject* g : engine::World::Get().Objects())
      if (g->name == name && !g->IsDestroyRequested()) ++count;
    return count;
  }

  // What the last finished frame drew, back to front.
  const std::vector<engine::GuiQuad>& LastQuads() const { return renderer->lastFrameQuads(); }

  // Runs draw inside the next frame's GUI pass and returns what that frame drew.
  std::vector<engine::GuiQuad> DrawInGuiPass(std::function<void()> draw) {
    engine::GameObject* holder = engine::GameObject::Create("GuiProbe");
    auto* probe = holder->AddComponent<GuiProbe>();
    probe->onGui = std::move(draw);
    Step();
    engine::DestroyImmediate(holder);
    return LastQuads();
  }
};

}  // namespace coretest
