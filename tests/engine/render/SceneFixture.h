#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/window/Window.h"

namespace engine {

// A world drawing through a renderer chosen by the test (the null one unless replaced), with a
// screen of the fixture's size and helpers to place cameras and boxes.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GUI::Reset();
    RenderSettings::Reset();
    Screen::SetSize(screenWidth, screenHeight);
    world = std::make_unique<World>();
  }
  void TearDown() override {
    world.reset();
    RenderSettings::Reset();
    Resources::ClearCache();
  }

  // Call once, before the first Step. Null = the recording null renderer.
  void UseRenderer(std::unique_ptr<Renderer> renderer = nullptr) {
    if (!renderer) {
      auto n = std::make_unique<NullRenderer>();
      null = n.get();
      renderer = std::move(n);
    }
    system = world->AddSystem(std::make_unique<RenderSystem>(std::move(renderer)));
  }

  void Step(int frames = 1) {
    if (!system) UseRenderer();
    for (int i = 0; i < frames; ++i) world->Step();
  }

  // A camera at `position` turned by Euler angles (degrees).
  Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 euler = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name);
    g->transform().setPosition(position);
    g->transform().setEulerAngles(euler);
    return g->AddComponent<Camera>();
  }
  // The game's play camera: straight down from `height`, Z up the screen.
  Camera* MakeTopDownCamera(const std::string& name = "Main Camera", float height = 20.0f) {
    Camera* c = MakeCamera(name, {0, height, 0}, {90, 0, 0});
    c->gameObject().tag = "MainCamera";
    return c;
  }
  // A box with a renderer drawing `material`.
  MeshRenderer* MakeBox(const std::string& name, Vector3 position, std::shared_ptr<Material> material,
                        Vector3 size = {1, 1, 1}) {
    GameObject* g = GameObject::Create(name);
    g->transform().setPosition(position);
    g->AddComponent<MeshFilter>(MeshBuilder::Box(size));
    return g->AddComponent<MeshRenderer>(std::move(material));
  }
  static std::shared_ptr<Material> MakeMaterial(const std::string& name, ShaderKind shader,
                                                Color color = Color::White()) {
    auto m = std::make_shared<Material>(name, shader);
    m->setColor(color);
    return m;
  }

  // The GL tests draw a small offscreen frame: the window comes before SetUp, the renderer after.
  static std::unique_ptr<Window> OpenOffscreenWindow(int width, int height) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    return Window::Create(options);
  }
  // Null when the GL renderer cannot start.
  Gles3Renderer* UseGlRenderer() {
    auto renderer = Gles3Renderer::Create(FrameTarget::Offscreen);
    Gles3Renderer* gl = renderer.get();
    if (gl) UseRenderer(std::move(renderer));
    return gl;
  }
  // Straight down from 10 units, orthographic with a half height of 5, cleared to the colour.
  Camera* MakeGlTestCamera(Color background) {
    Camera* camera = MakeTopDownCamera("Main Camera", 10);
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    return camera;
  }

  int screenWidth = 540, screenHeight = 960;
  std::unique_ptr<World> world;
  RenderSystem* system = nullptr;
  NullRenderer* null = nullptr;
};

}  // namespace engine
