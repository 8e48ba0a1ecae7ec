/*
 * Follows a scene driver through its life: set-up on load, START while the fade-in runs, PLAY,
 * then END while a fade-out covers the screen and the next scene is loaded. Probe drivers derived
 * from BaseScene note their hook calls in one global record, which survives the scene loads that
 * destroy them. The fixture renews that record and registers the probe scenes before each test.
 * Settings in the record are read while a scene loads or runs, so a test changes them before
 * calling LoadSceneNow.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/Draw.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/MyInput.h"
#include "game/scenes/BaseScene.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

using game::SceneState;

// What the probe scenes did, kept outside them because a scene load destroys them.
struct SceneRecord {
  std::vector<std::string> calls;
  // Counts how often each scene's builder ran, which shows whether a scene was loaded twice or not
  // at all.
  std::map<std::string, int> builds;
  // Stays -1 until the first UpdatePlay, so -1 also means that the scene never played.
  int firstPlayFrame = -1;
  // One entry for each UpdateStart call, in frame order.
  std::vector<bool> fadeRunningInStart;
  // Starts at a value that is neither the 7 set by the probe nor the 0 expected, so a DrawGUI that
  // never ran cannot pass.
  int depthInDrawGui = 99;
  bool fadeInOnInit = true;
  std::shared_ptr<engine::Texture> picture;
};
SceneRecord record;

int Frame() { return static_cast<int>(engine::World::Get().frameIndex()); }

class ProbeScene : public game::BaseScene {
 public:
  void defaultInit() override {
    record.calls.push_back("defaultInit");
    BaseScene::defaultInit();
  }
  void Init() override {
    record.calls.push_back("Init");
    // Skipping the base Init means no fade-in is requested, so UpdateStart has nothing to wait
    // for.
    if (record.fadeInOnInit) BaseScene::Init();
  }
  void EachStart() override { record.calls.push_back("EachStart"); }
  void UpdateStart() override {
    // Read before the base runs, so the entry shows the fade as the base is about to find it.
    record.fadeRunningInStart.push_back(game::Fade::IsRun());
    BaseScene::UpdateStart();
  }
  void UpdatePlay() override {
    if (record.firstPlayFrame < 0) record.firstPlayFrame = Frame();
    record.calls.push_back("UpdatePlay");
  }
  void DrawGUI() override {
    // An odd depth set on purpose: the base has to put it back to 0 before the scene's own
    // drawing. The picture is drawn after the base call returns, yet the fade must still end up in
    // front of it.
    engine::GUI::setDepth(7);
    BaseScene::DrawGUI();
    record.depthInDrawGui = engine::GUI::depth();
    game::Draw::DrawTexture(10, 20, 30, 40, record.picture.get());
  }
};

// A driver that marks how it was reached, so a test can tell a virtual override was used.
class OverridingScene : public ProbeScene {
 public:
  void StartChangeScene(const std::string& scene) override {
    record.calls.push_back("override:" + scene);
    ProbeScene::StartChangeScene(scene);
  }
};

std::shared_ptr<engine::GUISkin> sceneSkin;

void RegisterProbeScene(const std::string& name) {
  // The name is captured by value because the builder runs at load time, long after this function
  // has returned.
  engine::SceneManager::RegisterScene(name, [name] {
    record.builds[name] += 1;
    auto* driver = engine::GameObject::Create("SceneDriver")->AddComponent<ProbeScene>();
    // Scene building defers creation hooks, so the skin is in place before defaultInit.
    driver->customSkin = sceneSkin;
  });
}

class BaseSceneTest : public coretest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Must come before the picture is stored, since it replaces the whole record, including
    // whatever the previous test left there.
    record = SceneRecord{};
    record.picture = RegisterTexture("g2/Test/Picture");
    sceneSkin = std::make_shared<engine::GUISkin>();
    for (const char* name : {"g2_first", "g2_second", "g2_third"}) RegisterProbeScene(name);
    engine::SceneManager::RegisterScene("g2_overriding", [] {
      record.builds["g2_overriding"] += 1;
      engine::GameObject::Create("SceneDriver")->AddComponent<OverridingScene>();
    });
  }

  // Looked up afresh on each call, because a scene load destroys the old driver and a kept pointer
  // would dangle.
  static game::BaseScene* Driver() { return engine::FindObjectOfType<game::BaseScene>(); }

  // Steps until the driver reaches the state, at most limit frames; returns the frames taken.
  int StepUntilState(SceneState state, int limit = 120) {
    // The state is checked before stepping, so a state already reached returns 0 and costs no
    // frame. Running out of frames records a failure but lets the test go on.
    for (int i = 0; i < limit; ++i) {
      if (Driver() && Driver()->GetSceneState() == state) return i;
      Step();
    }
    ADD_FAILURE() << "state not reached in " << limit << " frames";
    return limit;
  }
};

TEST_F(BaseSceneTest, CreationRunsTheCommonSetUpThenTheScenesInit) {
  // The frame rate, scroll flag and click state are first set to values the set-up must change;
  // otherwise the checks below could pass without it doing anything.
  engine::Application::setTargetFrameRate(0);
  engine::Screen::SetSize(480, 800);
  game::Draw::offScroll();
  game::MyInput::nowMouseClick.fill(1);

  world->LoadSceneNow("g2_first");

  // EachStart is absent here: loading alone runs only these two, and the third call comes with the
  // first step.
  ASSERT_EQ(record.calls, (std::vector<std::string>{"defaultInit", "Init"}));
  game::BaseScene* driver = Driver();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(game::Draw::customSkin, sceneSkin);
  EXPECT_TRUE(game::Draw::isScroll);
  EXPECT_FLOAT_EQ(driver->sw, 480);
  EXPECT_FLOAT_EQ(driver->sh, 800);
  EXPECT_EQ(game::GameManager::GetNowScene(), &driver->gameObject());
  EXPECT_EQ(driver->GetSceneState(), SceneState::START);
  EXPECT_EQ(game::MyInput::nowMouseClick[0], -1) << "input is reset at scene start";
  EXPECT_TRUE(game::Fade::IsRun()) << "the base Init asks for a fade-in";

  Step();
  EXPECT_EQ(record.calls.at(2), "EachStart") << "EachStart runs once, before the first frame step";
  Step(30);
  int eachStarts = 0;
  for (const auto& c : record.calls) eachStarts += c == "EachStart";
  EXPECT_EQ(eachStarts, 1);
}

TEST_F(BaseSceneTest, PlayBeginsOnTheFrameAfterTheFadeInHasEnded) {
  world->LoadSceneNow("g2_first");
  StepUntilState(SceneState::PLAY);
  // The state turns to PLAY during the last START frame, so one more frame is needed before
  // UpdatePlay has run.
  Step();

  ASSERT_GE(record.fadeRunningInStart.size(), 2u) << "a fade-in of 0.125 s lasts several frames";
  for (std::size_t i = 0; i + 1 < record.fadeRunningInStart.size(); ++i)
    EXPECT_TRUE(record.fadeRunningInStart[i]) << "frame " << i;
  EXPECT_FALSE(record.fadeRunningInStart.back());
  // Frames count from 0 and each START frame adds one entry. With 9 entries, say, the last START
  // frame is 8 and play must begin in frame 9.
  const int lastStartFrame = static_cast<int>(record.fadeRunningInStart.size()) - 1;
  EXPECT_EQ(record.firstPlayFrame, lastStartFrame + 1);
}

TEST_F(BaseSceneTest, ASceneWithoutAFadeInEntersPlayOnItsFirstFrame) {
  record.fadeInOnInit = false;
  world->LoadSceneNow("g2_first");
  Step();
  EXPECT_EQ(Driver()->GetSceneState(), SceneState::PLAY);
  Step();
  // Frame 0 is spent in START switching over, so frame 1 is the first to play.
  EXPECT_EQ(record.firstPlayFrame, 1);
}

TEST_F(BaseSceneTest, AChangeDuringTheFadeInWaitsForTheFadeOutAndLoadsOnce) {
  world->LoadSceneNow("g2_first");
  Step(2);
  ASSERT_TRUE(game::Fade::IsRun());
  // Sent by name, as other objects would reach the driver. The state is END as soon as the call
  // returns, with no frame in between.
  Driver()->gameObject().SendMessage("StartChangeScene", std::string("g2_second"));
  EXPECT_EQ(Driver()->GetSceneState(), SceneState::END);

  int framesToLoad = 0;
  while (engine::SceneManager::GetActiveSceneName() == "g2_first" && framesToLoad < 120) {
    EXPECT_EQ(record.firstPlayFrame, -1) << "a scene leaving during its fade-in never plays";
    Step();
    ++framesToLoad;
  }
  ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "g2_second");
  // The fade-out replaced the fade-in: it takes its whole 0.125 s from the request.
  EXPECT_GE(framesToLoad * engine::Time::kFixedStep, 0.125f);
  EXPECT_FLOAT_EQ(game::Fade::GetAlpha(), 1.0f) << "the finished fade-out covers the screen until the next fade-in";
  EXPECT_EQ(record.builds["g2_second"], 1);
  EXPECT_EQ(game::GameManager::GetPreSceneName(), "g2_first");
}

TEST_F(BaseSceneTest, TheLastOfTwoChangeRequestsIsLoadedOnce) {
  world->LoadSceneNow("g2_first");
  StepUntilState(SceneState::PLAY);
  Driver()->StartChangeScene("g2_second");
  // Three frames are 0.05 s, less than the 0.125 s fade-out, so the first request is still waiting
  // when the second replaces it.
  Step(3);
  Driver()->StartChangeScene("g2_third");
  Step(60);

  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "g2_third");
  EXPECT_EQ(record.builds["g2_second"], 0);
  EXPECT_EQ(record.builds["g2_third"], 1);
}

TEST_F(BaseSceneTest, TheHubsChangeSceneReachesTheDriversOverride) {
  world->LoadSceneNow("g2_overriding");
  StepUntilState(SceneState::PLAY);
  game::GameManager::ChangeScene("g2_first");
  // Checked before any step: the override is reached within the call itself, not in a later frame.
  EXPECT_EQ(record.calls.back(), "override:g2_first");
  Step(60);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "g2_first");
}

TEST_F(BaseSceneTest, AnUnknownSceneIsLoggedAndTheSceneFadesBackIn) {
  world->LoadSceneNow("g2_first");
  StepUntilState(SceneState::PLAY);
  Driver()->StartChangeScene("g2_nowhere");
  // A failed load sends the driver from END back to START, so it passes through a fade-in and into
  // PLAY a second time.
  StepUntilState(SceneState::START);
  StepUntilState(SceneState::PLAY);
  Step(30);

  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "g2_first");
  EXPECT_EQ(log.Count("no scene named \"g2_nowhere\""), 1);
  EXPECT_FLOAT_EQ(game::Fade::GetAlpha(), 0.0f) << "the screen is uncovered again";
}

TEST_F(BaseSceneTest, TheFadeIsDrawnOverTheScenesOwnDrawing) {
  world->LoadSceneNow("g2_first");
  StepUntilState(SceneState::PLAY);
  Driver()->StartChangeScene("g2_second");
  // Two frames into the fade-out the cover is already partly opaque, but the old scene is still
  // there to be drawn.
  Step(2);

  EXPECT_EQ(record.depthInDrawGui, 0);
  const auto& quads = LastQuads();
  ASSERT_GE(quads.size(), 2u);
  EXPECT_EQ(quads.front().rect, engine::Rect(10, 20, 30, 40));
  EXPECT_EQ(quads.back().rect, engine::Rect(0, 0, kScreenWidth, kScreenHeight)) << "the fade is in front";
  EXPECT_GT(quads.back().color.a, 0.0f);
}

struct QuitCase {
  const char* label;
  // Passed to SetAndroid, so the phone's behaviour can be tested on any machine.
  bool android;
  engine::Input::Key key;
  bool press;
  // Whether the key arrives during the fade-in, while the state is still START, or once the scene
  // is in PLAY.
  bool duringFade;
  bool quits;
};

class BaseSceneQuitTest : public BaseSceneTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(BaseSceneQuitTest, HomeOrMenuQuitOnlyOnThePhone) {
  const QuitCase& c = GetParam();
  // The flag is static and outlives a scene, so each case sets its own value before loading.
  game::BaseScene::SetAndroid(c.android);
  world->LoadSceneNow("g2_first");
  Step();
  if (!c.duringFade) StepUntilState(SceneState::PLAY);
  // Makes sure the case really runs in the phase it names; a fade that ended early would otherwise
  // go unnoticed.
  ASSERT_EQ(game::Fade::IsRun(), c.duringFade);
  if (c.press) engine::Input::QueueKey(c.key, true);
  Step(2);
  EXPECT_EQ(engine::Application::IsQuitRequested(), c.quits);
}

// Each label becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores. The Escape and no-key cases show that the phone setting alone, or just any key,
// does not quit.
INSTANTIATE_TEST_SUITE_P(
    Keys, BaseSceneQuitTest,
    ::testing::Values(QuitCase{"DesktopHome", false, engine::Input::Key::Home, true, false, false},
                      QuitCase{"DesktopMenuDuringFade", false, engine::Input::Key::Menu, true, true, false},
                      QuitCase{"PhoneHomeDuringFade", true, engine::Input::Key::Home, true, true, true},
                      QuitCase{"PhoneMenuInPlay", true, engine::Input::Key::Menu, true, false, true},
                      QuitCase{"PhoneEscapeInPlay", true, engine::Input::Key::Escape, true, false, false},
                      QuitCase{"PhoneNoKey", true, engine::Input::Key::Home, false, false, false}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.label); });

}  // namespace
