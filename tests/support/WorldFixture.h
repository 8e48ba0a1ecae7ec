#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/UiSystem.h"

namespace testsupport {

// A fresh headless world, as the app's --headless run builds it: scripted input, the null
// renderer, recording audio, fixed clocks (1/60 s a frame, real time included), seed 1, and a
// data folder of its own that is removed afterwards. Log lines and opened addresses are recorded.
class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/orvane-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    dataDir = folder;
    engine::Platform::SetDataFolder(dataDir);
    engine::PlayerPrefs::Reset();
    engine::Platform::SetUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
    engine::Random::InitState(1);
    engine::Random::SetSeedFixed(true);
    engine::Screen::SetSize(540, 960);
    engine::Input::Reset();
    engine::GUI::Reset();
    engine::Physics::Reset();
    engine::RenderSettings::Reset();
    auto audioBackend = std::make_unique<engine::RecordingAudioBackend>();
    audio = audioBackend.get();
    engine::Audio::SetBackend(std::move(audioBackend));
    world = std::make_unique<engine::World>();
    script = &world->AddSystem(std::make_unique<engine::ScriptedInputSystem>())->script();
    world->AddSystem(std::make_unique<engine::InputSystem>());
    world->AddSystem(std::make_unique<engine::PhysicsSystem>());
    world->AddSystem(std::make_unique<engine::ParticleSystem>(&engine::Physics::OverlapSphereComponents));
    world->AddSystem(std::make_unique<engine::AnimationSystem>());
    auto nullRenderer = std::make_unique<engine::NullRenderer>();
    renderer = nullRenderer.get();
    auto* ui = world->AddSystem(std::make_unique<engine::UiSystem>());
    auto* render = world->AddSystem(std::make_unique<engine::RenderSystem>(std::move(nullRenderer)));
    ui->AttachTo(*render);
  }

  void TearDown() override {
    world.reset();
    engine::Platform::SetUrlOpener(nullptr);
    engine::Random::SetSeedFixed(false);
    engine::PlayerPrefs::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step();
  }

  engine::LogRecorder log;
  std::vector<std::string> openedUrls;
  std::string dataDir;
  std::unique_ptr<engine::World> world;
  engine::ScriptedInput* script = nullptr;
  engine::NullRenderer* renderer = nullptr;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace testsupport
