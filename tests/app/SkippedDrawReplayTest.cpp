// The window build catches up by running frames without drawing them when drawing is slow. Those
// frames must play exactly as drawn ones: every scripted scenario is played drawn at every frame
// and drawn at one frame in four (the window loop's cap), and the two runs must log the same
// lines, play the same sounds and end on the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/RenderSystem.h"
#include "engine/render/Texture.h"
#include "tests/app/ScenarioTable.h"
#include "tests/support/GameFixture.h"

namespace {
using apptest::Scenario;
using apptest::Scenarios;

constexpr int kDrawEveryFourth = 4;

// What a run leaves that a player or a test can tell apart.
struct Played {
  std::vector<std::string> log;
  std::vector<std::string> sounds;
  std::vector<std::string> lastPicture;  // the last frame's draws and GUI quads, one line each
  uint64_t framesDrawn = 0;
};

std::string LineOf(const engine::LogLine& line) {
  switch (line.level) {
    case engine::LogLevel::Error:
      return "error: " + line.text;
    case engine::LogLevel::Warning:
      return "warning: " + line.text;
    case engine::LogLevel::Info:
      break;
  }
  return line.text;
}

// Numbers written in full, so that a difference of one bit shows.
std::vector<std::string> PictureOf(const engine::NullRenderer& renderer) {
  constexpr int kFloatDigits = 9;
  std::vector<std::string> picture;
  for (const engine::NullRenderer::CameraRecord& camera : renderer.lastFrameCameras())
    for (const engine::NullRenderer::DrawRecord& d : camera.draws) {
      std::ostringstream line;
      line << std::setprecision(kFloatDigits) << camera.camera << ": " << d.object << " " << d.material << " "
           << d.triangleCount << " at " << d.viewDepth;
      picture.push_back(line.str());
    }
  for (const engine::GuiQuad& q : renderer.lastFrameQuads()) {
    std::ostringstream line;
    line << std::setprecision(kFloatDigits) << "quad " << (q.texture ? q.texture->name() : "white") << " " << q.rect.x
         << " " << q.rect.y << " " << q.rect.width << " " << q.rect.height << " uv " << q.uv.x << " " << q.uv.y << " "
         << q.uv.width << " " << q.uv.height << " tint " << q.color.r << " " << q.color.g << " " << q.color.b << " "
         << q.color.a;
    picture.push_back(line.str());
  }
  return picture;
}

class SkippedDrawReplay : public testsupport::GameFixture, public testing::WithParamInterface<Scenario> {
 protected:
  // Plays the scenario as the app's headless run does, drawing one frame in `drawEvery` and the
  // last. Each run after the first gets a fresh world and an empty data folder, so that no run
  // sees the save of another.
  Played Play(int drawEvery) {
    if (runs_++ > 0) {
      TearDown();
      for (const auto& entry : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove_all(entry);
      SetUp();
    }
    const Scenario& s = GetParam();
    engine::LogRecorder recorder;
    EXPECT_TRUE(apptest::PrepareInProcess(s, *script)) << s.name;
    LoadScene(engine::SceneManager::StartScene());
    engine::RenderSystem& render = *world->GetSystem<engine::RenderSystem>();
    for (uint64_t frame = 1; frame <= s.frames; ++frame) {
      render.setDrawing(frame % drawEvery == 0 || frame == s.frames);
      world->Step();
    }
    Played played;
    for (const engine::LogLine& line : recorder.Lines()) played.log.push_back(LineOf(line));
    played.sounds = audio->OneShots();
    played.lastPicture = PictureOf(*renderer);
    played.framesDrawn = renderer->frameCount();
    return played;
  }

 private:
  int runs_ = 0;
};

}  // namespace

TEST_P(SkippedDrawReplay, PlaysTheSameWithThreeFramesInFourNotDrawn) {
  const Scenario& s = GetParam();
  ASSERT_TRUE(s.problem.empty()) << s.problem;
  const Played everyFrame = Play(1);
  const Played fewer = Play(kDrawEveryFourth);

  // The runs reached what the scenario is about.
  auto next = everyFrame.log.begin();
  for (const std::string& expected : s.expect) {
    next = std::find(next, everyFrame.log.end(), expected);
    ASSERT_NE(next, everyFrame.log.end()) << "no \"" << expected << "\" in order";
    ++next;
  }
  EXPECT_EQ(everyFrame.framesDrawn, s.frames);
  EXPECT_EQ(fewer.framesDrawn, (s.frames + kDrawEveryFourth - 1) / kDrawEveryFourth);

  EXPECT_EQ(fewer.log, everyFrame.log);
  EXPECT_EQ(fewer.sounds, everyFrame.sounds);
  EXPECT_FALSE(everyFrame.lastPicture.empty());
  EXPECT_EQ(fewer.lastPicture, everyFrame.lastPicture);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SkippedDrawReplay, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                           return apptest::TestNameOf(info.param, info.index);
                         });
