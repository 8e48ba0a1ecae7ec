/*
 * Gives a test a world it steps by hand, with nothing advancing between calls. SetUp points the
 * process-wide engine state at this test and resets it, then builds the world and hands it its
 * backends, keeping raw pointers for the test to inspect. TearDown destroys the world before
 * undoing the static settings, and a derived fixture that overrides either method has to call this
 * one too.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/run/RunSetup.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// A fresh headless world, as the app's --headless run builds it: scripted input, the null
// renderer, recording audio, fixed clocks (1/60 s a frame, real time included), seed 1, and a
// data folder of its own that is removed afterwards. Log lines and opened addresses are recorded.
class WorldFixture : public ::testing::Test {
 protected:
  static constexpr int kScreenWidth = 540;
  static constexpr int kScreenHeight = 960;

  void SetUp() override {
    ASSERT_FALSE(dataFolder_.path().empty()) << "no temporary data folder";
    dataDir = dataFolder_.path();
    engine::Platform::SetDataFolder(dataDir);
    engine::PlayerPrefs::Reset();
    engine::Platform::SetUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
    engine::Screen::SetSize(kScreenWidth, kScreenHeight);
    engine::Input::Reset();
    engine::GUI::Reset();
    engine::Physics::Reset();
    engine::RenderSettings::Reset();
    world = std::make_unique<engine::World>();

    engine::RunOptions run;
    auto nullRenderer = std::make_unique<engine::NullRenderer>();
    // The raw pointer is taken before the move, which leaves the local unique_ptr null.
    renderer = nullRenderer.get();
    run.renderer = std::move(nullRenderer);
    auto audioBackend = std::make_unique<engine::RecordingAudioBackend>();
    audio = audioBackend.get();
    run.audio = std::move(audioBackend);
    run.seed = 1;
    run.script.emplace();
    engine::SetUpRun(*world, std::move(run));
    // Looked up only after SetUpRun, since the pointer leads into a system that belongs to the
    // world.
    script = &world->GetSystem<engine::ScriptedInputSystem>()->script();
  }

  void TearDown() override {
    world.reset();
    // The opener captured this fixture, so it must not outlive it.
    engine::Platform::SetUrlOpener(nullptr);
    engine::Random::SetSeedFixed(false);
    engine::PlayerPrefs::Reset();
  }

  // Runs whole frames one after another; zero or a negative count runs none.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step();
  }

  engine::LogRecorder log;
  std::vector<std::string> openedUrls;
  std::string dataDir;
  std::unique_ptr<engine::World> world;
  // These three are borrowed, never freed here, and script dangles once TearDown resets the world.
  engine::ScriptedInput* script = nullptr;
  engine::NullRenderer* renderer = nullptr;
  engine::RecordingAudioBackend* audio = nullptr;

 private:
  TempFolder dataFolder_;
};

}  // namespace testsupport
