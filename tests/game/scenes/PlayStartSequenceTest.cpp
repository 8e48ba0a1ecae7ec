/*
 * Runs the stage's opening flight frame by frame and checks what is frozen, hidden and switched on
 * at each step. A test loads the fixture's stage with LoadStage, shaped by its options, and then
 * advances it with Step or RunIntro. The intro object is made in the stage's first frame, so a
 * test that looks at the flight steps once first. Outcomes are read from the fixture's probe
 * scripts, the intro's state number and the game-wide fade, caption and HUD state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/scenes/Play.h"
#include "game/scenes/PlayStartSequence.h"
#include "game/screens/pame_interface.h"
#include "tests/game/core/StageTestSupport.h"

namespace {

using game::pame_interface;
using Info = pame_interface::DISP_MODE;
using Sequence = game::Play::PLAY_SEQUENCE;

// Stands in for the scene driver before the stage: it advances the fade.
class FadePump : public engine::Behaviour {
 public:
  void Update() override { game::Fade::Update(); }
};

class PlayStartSequenceTest : public stagetest::StageFixture {
 protected:
  // Looks the intro up afresh on each call, so the answer is null before the first frame has made
  // it and again once it has removed itself.
  static game::PlayStartSequence* Intro() {
    engine::GameObject* intro = engine::GameObject::Find("PlayStartSequence(Clone)");
    return intro ? intro->GetComponent<game::PlayStartSequence>() : nullptr;
  }
  // Leaves out objects already marked for destruction, since these can still be in the world's
  // list.
  static int CountNamed(const std::string& name) {
    int count = 0;
    for (engine::GameObject* g : engine::World::Get().Objects())
      if (g->name == name && !g->IsDestroyRequested()) ++count;
    return count;
  }
};

TEST_F(PlayStartSequenceTest, TheFlightFreezesEveryScriptAndTheStageBeginsWhenItEnds) {
  LoadStage({.flightSeconds = 1.0f});
  Step();  // the driver's first frame makes the intro
  ASSERT_NE(Intro(), nullptr);
  EXPECT_FALSE(play->enabled()) << "the stage driver waits for the intro too";
  EXPECT_FALSE(colony->activeSelf()) << "the full colony appears with the stage";
  EXPECT_EQ(CountNamed("Colony_mini_plane(Clone)"), 1);
  EXPECT_FALSE(pame_interface::is_infomation_disp(Info::INFO_SCORE));
  EXPECT_TRUE(pame_interface::is_telop()) << "the stage caption starts with the intro";

  auto* clip = camera->GetComponent<engine::Animation>();
  // About half of the one-second flight at 60 frames a second, so the state has to be 0 still.
  Step(30);
  EXPECT_EQ(scenery->updates, 0);
  EXPECT_TRUE(clip->IsPlaying()) << "the clip player is no script and flies on";
  EXPECT_EQ(Intro()->GetState(), 0);
  EXPECT_NE(engine::RenderSettings::skybox(), nullptr) << "the flight shows the sky";

  // The one-second flight ends; the next frames stop the camera, then start the stage.
  int frames = 0;
  // The limit of 120 frames, twice the flight's length, keeps a stuck intro from hanging the test.
  while (Intro() && Intro()->GetState() < 2 && frames < 120) {
    Step();
    ++frames;
  }
  ASSERT_EQ(Intro()->GetState(), 2);
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_EQ(engine::RenderSettings::skybox(), nullptr) << "the stage runs without the sky box";
  EXPECT_TRUE(colony->activeSelf());
  EXPECT_TRUE(colonyScript->enabled());
  EXPECT_EQ(CountNamed("Colony_mini_plane(Clone)"), 0);
  EXPECT_FALSE(mothership->activeSelf());
  EXPECT_TRUE(play->enabled());
  EXPECT_TRUE(scenery->enabled());
  // The release must tell scripts that the intro froze from scripts that were off already, or it
  // would wake this one.
  EXPECT_FALSE(alreadyOff->enabled()) << "a script that was off before the intro stays off";
  EXPECT_FALSE(generator->activeSelf()) << "the waves wait for the caption";
  EXPECT_TRUE(pame_interface::is_infomation_disp(Info::INFO_SCORE));
  for (int hidden : {Info::INFO_TIME, Info::INFO_CHARGE, Info::INFO_BOM}) {
    SCOPED_TRACE(hidden);
    EXPECT_FALSE(pame_interface::is_infomation_disp(hidden));
  }

  Step(5);
  EXPECT_GT(scenery->updates, 0) << "the scene moves again while the caption still shows";
}

TEST_F(PlayStartSequenceTest, TheWavesStartHalfASecondAfterTheCaption) {
  LoadStage({.flightSeconds = 0.5f});
  int frame = 0;
  int captionGone = -1;
  int wavesOn = -1;
  // Both frame numbers are noted after the same Step, so their difference is a whole number of
  // frames. The tests against -1 keep the first frame without a caption.
  while (frame < 1200 && wavesOn < 0) {
    Step();
    ++frame;
    if (captionGone < 0 && !pame_interface::is_telop()) captionGone = frame;
    if (generator->activeSelf()) wavesOn = frame;
  }
  // The flight is over after 30 frames. A caption still up past frame 60 shows that the half
  // second is counted from the caption's end and not from the flight's.
  ASSERT_GT(captionGone, 60) << "the caption outlasts the short flight";
  ASSERT_GT(wavesOn, 0);
  // More than 0.5 s of frame time, 30 frames at 60 a second.
  EXPECT_GE(wavesOn - captionGone, 30);
  EXPECT_LE(wavesOn - captionGone, 32);
  EXPECT_TRUE(generatorScript->enabled());
  EXPECT_EQ(Intro(), nullptr) << "the intro removes itself with the release";
  Step();
  EXPECT_EQ(play->GetPlaySequence(), Sequence::PLAY);
}

TEST_F(PlayStartSequenceTest, TheCaptionWaitsForALongFlight) {
  LoadStage({.flightSeconds = 6.0f});
  // The flight outlasts the caption here, so the delay follows the flight: 390 to 396 frames in
  // all.
  const int frames = RunIntro();
  // Flight (360 frames) + stop + stage start + caption check + just over 0.5 s.
  EXPECT_GE(frames, 360 + 30);
  EXPECT_LE(frames, 360 + 36);
  EXPECT_TRUE(generator->activeSelf());
}

TEST_F(PlayStartSequenceTest, UiScriptsAreSwitchedOnChildrenBeforeTheirParent) {
  LoadStage();
  Step();
  EXPECT_EQ(uiEnableOrder, (std::vector<std::string>{"button", "panel", "root"}))
      << "only each node's first script, deepest first";
}

TEST_F(PlayStartSequenceTest, TheIntroAdvancesTheFadeWhileTheDriverIsFrozen) {
  // The scene before fades out and loads the stage.
  engine::GameObject::Create("Previous scene")->AddComponent<FadePump>();
  // The pump must exist by now, as the ten steps below need a script that advances the fade.
  game::Fade::RequestFadeOutBlack();
  Step(10);
  ASSERT_GE(game::Fade::GetAlpha(), 1.0f) << "the stage is entered under a finished fade-out";
  LoadStage({.flightSeconds = 2.0f});
  // Twelve frames are a tenth of the two-second flight. The driver is still off, so it cannot be
  // what moved the fade.
  Step(12);
  ASSERT_FALSE(play->enabled());
  EXPECT_FLOAT_EQ(game::Fade::GetAlpha(), 0.0f) << "the stage's fade-in ran during the flight";
  EXPECT_FALSE(game::Fade::IsRun());
}

TEST_F(PlayStartSequenceTest, MissingPiecesDoNotStopTheIntro) {
  struct Case {
    const char* name;
    stagetest::StageOptions options;
    bool miniColony;
  };
  const std::vector<Case> cases = {
      {"no camera", {.camera = false}, true},
      {"no small colony", {}, false},
      {"no player", {.player = false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew in each case, so that the third gets back the small colony the second took away.
    RegisterMiniColony(c.miniColony);
    LoadStage(c.options);
    Step();
    EXPECT_EQ(CountNamed("Colony_mini_plane(Clone)"), c.miniColony ? 1 : 0);
    const int frames = RunIntro();
    EXPECT_LT(frames, 1200);
    EXPECT_TRUE(generator->activeSelf());
    EXPECT_TRUE(colony->activeSelf());
    Step();
    EXPECT_EQ(play->GetPlaySequence(), Sequence::PLAY);
  }
  EXPECT_TRUE(log.Contains("no play camera"));
  EXPECT_TRUE(log.Contains("no object named \"Player\""));
}

TEST_F(PlayStartSequenceTest, ScriptsDestroyedDuringTheFlightAreSkippedOnRelease) {
  LoadStage();
  Step();
  // The intro froze these scripts in the first frame. They go at once, in mid-flight, so the
  // release meets entries whose objects no longer exist.
  engine::DestroyImmediate(&scenery->gameObject());
  engine::DestroyImmediate(colony);
  RunIntro();
  EXPECT_TRUE(generator->activeSelf());
  EXPECT_TRUE(play->enabled());
}

TEST_F(PlayStartSequenceTest, AStageWithoutAnIntroGoesStraightToPlay) {
  LoadStage({.intro = false});
  // With no flight to wait out, three frames must be enough.
  Step(3);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::PLAY);
  EXPECT_TRUE(log.Contains("no stage intro template"));
}

}  // namespace
