/*
 * Drives the in-stage HUD's captions, pause menu and continue prompt through simulated frames and
 * taps, then reads back sprite pictures, visibility, opacity and position. The HUD's state is
 * static, so a caption or menu set in one call is advanced by later HUD updates, and the fixtures
 * rebuild the HUD before each test. Frame runs a world step and then one HUD update, while bare
 * HUD updates advance a caption without a world step. The pause and prompt fixtures build on the
 * caption fixture, because the prompt is itself a caption kind. Exact frame counts matter
 * throughout: one extra update before a check can move a caption into its next step.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "tests/game/screens/pame_interfaceTest.h"

namespace hudtest {
namespace {

using TELOP = game::pame_interface::TELOP;
using game::GameManager;

// Measures captions in two units: frames, with a chosen number of HUD updates in each, and bare
// updates within one step. The steps run 0 for coming in, 1 for holding and 2 for leaving.
class HudCaptionTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    HUD::update();  // the pause menu goes
  }
  // HUD updates until the caption has gone, `perFrame` of them in each frame; frames counted.
  int FramesUntilGone(int perFrame, int limit = 1000) {
    int frames = 0;
    while (HUD::is_telop() && frames < limit) {
      Step();
      // The inner loop does not stop when the caption ends, so a partly used frame counts as a
      // whole one: 53 updates at two a frame give 27 frames, the last update falling after the
      // end.
      for (int i = 0; i < perFrame; ++i) HUD::update();
      ++frames;
    }
    return frames;
  }
  // Updates until the caption leaves its current step.
  static int UpdatesInStep(int limit = 1000) {
    const int step = HUD::telop_step;
    int updates = 0;
    // The last step has no successor, so the caption's end also stops the count. The limit keeps a
    // caption that never advances from hanging the test; the returned 1000 then fails the
    // comparison.
    while (HUD::is_telop() && HUD::telop_step == step && updates < limit) {
      HUD::update();
      ++updates;
    }
    return updates;
  }
};

TEST_F(HudCaptionTest, CaptionsFadeHoldAndFadeByHudUpdates) {
  struct Case {
    int mode;
    const char* picture;
    int hold;  // updates
  } cases[] = {
      {TELOP::READY, "telop_ready", 41},          {TELOP::STAGECLEAR, "telop_stageclear", 41},
      {TELOP::GAMEOVER, "telop_gameover", 41},    {TELOP::TIMEOUT, "telop_timeout", 41},
      {TELOP::SUCCEEDED, "telop_succeeded", 300}, {TELOP::FAILED, "telop_failed", 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // Each case runs to its end before the next begins, so the three counts cover a whole caption:
    // 6 + 41 + 6 = 53 updates for the short kinds and 6 + 300 + 6 = 312 for the last two.
    HUD::set_telop(c.mode);
    EXPECT_TRUE(HUD::is_telop());
    EXPECT_TRUE(Active("telop_spr"));
    EXPECT_EQ(Picture("telop_spr"), c.picture);
    EXPECT_EQ(Sprite("telop_spr")->alpha(), 0.0f);
    EXPECT_EQ(UpdatesInStep(), 6) << "fade in";
    EXPECT_EQ(UpdatesInStep(), c.hold);
    EXPECT_EQ(Sprite("telop_spr")->alpha(), 1.0f);
    EXPECT_EQ(UpdatesInStep(), 6) << "fade out";
    EXPECT_FALSE(HUD::is_telop());
    EXPECT_FALSE(Active("telop_spr"));
  }
}

TEST_F(HudCaptionTest, TwoUpdatesAFrameRunACaptionTwiceAsFast) {
  HUD::set_telop(TELOP::READY);
  Step();
  for (int frame = 0; frame < 3; ++frame) {
    HUD::update();
    HUD::update();
    Step();
  }
  // Three frames of two updates make the six updates of the fade-in, so the hold has just begun.
  EXPECT_EQ(HUD::telop_step, 1) << "the fade-in took three frames";
  // Setting the same kind again must start it over. Carrying on from the hold would leave 47
  // updates, or 24 frames, instead of the 27 expected below.
  HUD::set_telop(TELOP::READY);
  EXPECT_EQ(FramesUntilGone(2), 27);  // 53 updates
  HUD::set_telop(TELOP::READY);
  EXPECT_EQ(FramesUntilGone(1), 53);
}

TEST_F(HudCaptionTest, AnEndedCaptionStaysEnded) {
  HUD::set_telop(TELOP::WARNING);
  FramesUntilGone(1);
  ASSERT_FALSE(HUD::is_telop());
  // Updates after the end must neither revive the caption nor show a letter again.
  for (int i = 0; i < 30; ++i) HUD::update();
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(Active("telop_warning_spr" + std::to_string(i))) << i;
  EXPECT_FALSE(HUD::is_telop());
}

TEST_F(HudCaptionTest, TheStageCaptionShowsItsNumberAndColony) {
  struct Case {
    int stage;
    const char* tens;
    const char* units;
    const char* colony;
  } cases[] = {
      {1, "stage_num_0", "stage_num_1", "colony_0"},  {2, "stage_num_0", "stage_num_2", "colony_1"},
      {7, "stage_num_0", "stage_num_7", "colony_6"},  {8, "stage_num_0", "stage_num_8", "colony_0"},
      {9, "stage_num_0", "stage_num_9", "colony_7"},  {10, "stage_num_1", "stage_num_0", "colony_8"},
      {11, "stage_num_1", "stage_num_1", "colony_9"},
  };
  // Stage 8 shares colony_0 with stage 1, so the later pictures lag by two: stage 9 shows colony_7
  // and stage 11 shows colony_9. No update runs between cases, so each caption is seen at the
  // start of its fade-in, still fully transparent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    HUD::set_telop_stage(c.stage);
    EXPECT_EQ(Picture("stage_spr0"), "stage_num_stage");
    EXPECT_EQ(Picture("stage_spr1"), c.tens);
    EXPECT_EQ(Picture("stage_spr2"), c.units);
    EXPECT_EQ(Picture("stage_colony_spr"), c.colony);
    EXPECT_TRUE(Active("stage_colony_spr"));
    EXPECT_EQ(Sprite("stage_spr1")->alpha(), 0.0f);
  }
  // This times the caption left by the last case, stage 11. Its hold is 220 updates, against 41
  // for the ready caption.
  EXPECT_EQ(UpdatesInStep(), 6);
  EXPECT_EQ(UpdatesInStep(), 220);
  EXPECT_EQ(Sprite("stage_colony_spr")->alpha(), 1.0f);
  EXPECT_EQ(UpdatesInStep(), 6);
  EXPECT_FALSE(HUD::is_telop());
  for (const char* name : {"stage_spr0", "stage_spr1", "stage_spr2", "stage_colony_spr"}) EXPECT_FALSE(Active(name));

  // A number outside the stages shows the nearest one rather than a missing picture.
  HUD::set_telop_stage(14);
  // Stage 14 is shown as stage 11, and stage 0 below as stage 1.
  EXPECT_EQ(Picture("stage_colony_spr"), "colony_9");
  HUD::set_telop_stage(0);
  EXPECT_EQ(Picture("stage_spr2"), "stage_num_1");
  // Only the two out-of-range numbers are logged; the seven valid stages above must add nothing to
  // the count.
  EXPECT_EQ(log.Count("stage caption for stage"), 2);
}

TEST_F(HudCaptionTest, WarningLettersSlideInHoldAndLeaveByFrameTime) {
  // Resting x of the seven letters. They wait 512 to the right of these places before sliding in,
  // so the first starts at -150 + 512 = 362.
  const float base[7] = {-150, -100, -50, 0, 40, 80, 130};
  auto letterX = [](int i) {
    return GameObject::FindIncludingInactive("telop_warning_spr" + std::to_string(i))->transform().localPosition().x;
  };
  HUD::set_telop(TELOP::WARNING);
  EXPECT_FALSE(Active("telop_spr")) << "no caption picture";
  Frame();
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(Active("telop_warning_spr" + std::to_string(i)));
    EXPECT_FLOAT_EQ(letterX(i), base[i] + 512);
  }
  // After a quarter of a second the first two letters move, the third not yet.
  Frame(15);
  // Sixteen frames have run by now. The letters' first visible moves come at frames 8, 14 and 20,
  // so exactly two have left their starting places.
  EXPECT_LT(letterX(0), base[0] + 512);
  EXPECT_LT(letterX(1), base[1] + 512);
  EXPECT_FLOAT_EQ(letterX(2), base[2] + 512);

  // Two seconds in, hold two more, then leave: 121, 121 and 61 frames at 60 a second.
  Frame(121 - 16);
  // The 16 frames already run plus 105 more make 121, the length of the slide-in. The single frame
  // that follows belongs to the hold and draws the letters at rest.
  EXPECT_EQ(HUD::telop_step, 1);
  Frame();
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(letterX(i), base[i], 0.5f) << i;
  // With the frame before it, this completes the 121 frames of the hold.
  Frame(120);
  EXPECT_EQ(HUD::telop_step, 2);
  Frame(30);
  EXPECT_LT(letterX(0), base[0] - 500) << "the first letter is well off to the left";
  EXPECT_TRUE(HUD::is_telop());
  // 30 + 31 = 61 frames, the whole of the last step.
  Frame(31);
  EXPECT_FALSE(HUD::is_telop());
  EXPECT_FALSE(Active("telop_warning_spr0"));
}

TEST_F(HudCaptionTest, WarningLettersComeInATenthOfASecondApartAndLeaveATwentiethApart) {
  const float base[7] = {-150, -100, -50, 0, 40, 80, 130};
  // How many letters stand left of `offset` from their places.
  auto leftOf = [&base](float offset) {
    // An offset of 512 counts letters that have begun to slide in, since a waiting letter stands
    // exactly at that distance. An offset of -1 counts those that have begun to leave, with one
    // unit of slack for letters at rest.
    int count = 0;
    for (int i = 0; i < 7; ++i) {
      const auto* letter = GameObject::FindIncludingInactive("telop_warning_spr" + std::to_string(i));
      count += letter->transform().localPosition().x < base[i] + offset ? 1 : 0;
    }
    return count;
  };
  // Letter i slides in from the update at (i + 1) tenths of a second, the 6i + 7th, and is drawn
  // there one update later; counted half-way to the next letter's start, letters 0..i move.
  HUD::set_telop(TELOP::WARNING);
  int frames = 0;
  for (int letters = 1; letters <= 7; ++letters) {
    // Runs only the frames still missing to the next checkpoint: 11 at first, then 6 each time,
    // giving 11, 17, 23 and so on up to 47.
    Frame(6 * letters + 5 - frames);
    frames = 6 * letters + 5;
    EXPECT_EQ(leftOf(512), letters) << "coming in, after " << frames << " frames";
  }
  // Letter i leaves from (i + 1) twentieths of a second into the last step, its 3i + 3rd update
  // there, and is drawn one update later; counted before the next letter's start, letters 0..i go.
  for (int i = 0; i < 500 && HUD::telop_step != 2; ++i) Frame();
  ASSERT_EQ(HUD::telop_step, 2);
  EXPECT_EQ(leftOf(-1), 0);
  frames = 0;
  for (int letters = 1; letters <= 7; ++letters) {
    // Checkpoints at 6, 9, 12 and so on up to 24 frames into the step. The first letter is drawn
    // moving at frame 4 and the second at 7, so frame 6 sees just one.
    Frame(3 * letters + 3 - frames);
    frames = 3 * letters + 3;
    EXPECT_EQ(leftOf(-1), letters) << "leaving, after " << frames << " frames";
  }
}

TEST_F(HudCaptionTest, ANewCaptionReplacesARunningOne) {
  HUD::set_telop(TELOP::GAMEOVER);
  for (int i = 0; i < 20; ++i) HUD::update();
  HUD::set_telop(TELOP::TIMEOUT);
  EXPECT_EQ(Picture("telop_spr"), "telop_timeout");
  // The replaced caption was 20 updates in, already holding; the new one must begin again with a
  // full fade-in.
  EXPECT_EQ(HUD::telop_step, 0);
  EXPECT_EQ(UpdatesInStep(), 6);
  // An unknown kind is logged and leaves the running caption's picture as it was.
  HUD::set_telop(99);
  EXPECT_EQ(log.Count("no caption kind 99"), 1);
  EXPECT_EQ(Picture("telop_spr"), "telop_timeout");

  // The overlays clear every caption at once.
  HUD::set_telop_stage(3);
  HUD::infomation_disp(Mode::INFO_TELOP, false);
  for (const char* name : {"telop_spr", "stage_spr0", "stage_colony_spr", "telop_warning_spr6"})
    EXPECT_FALSE(Active(name)) << name;
}

// ------------------------------------------------------------------------------------ pause menu

class HudPauseTest : public HudCaptionTest {
 protected:
  void SetUp() override {
    HudCaptionTest::SetUp();
    HUD::infomation_disp(Mode::INFO_ALL, true);
    Frame();
  }
  // Opens the menu from the pause button, as the player controller does.
  void OpenFromButton() {
    // A failed ASSERT returns from this helper only, not from the calling test. The button check
    // runs after the tap and before the press is read, all within the release frame.
    ASSERT_TRUE(Tap(HUD::BUTTON_PAUSE));
    HUD::press_button_RayCheck();
    ASSERT_TRUE(HUD::press_button_p());
    ASSERT_TRUE(HUD::is_pause());
  }
};

TEST_F(HudPauseTest, TheMenuShowsWhileOpenAndItsButtonsAnswerOnce) {
  struct Case {
    const char* button;
    int choice;
  } cases[] = {{"pause_resume_spr", 1}, {"pause_restart_spr", 2}, {"pause_title_spr", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    HUD::set_pause(true);
    Frame();
    EXPECT_TRUE(Active("pause_resume_spr"));
    ASSERT_TRUE(Tap(c.button));
    EXPECT_EQ(HUD::press_button_restart(), c.choice == 2);
    EXPECT_EQ(HUD::press_button_title(), c.choice == 3);
    EXPECT_EQ(HUD::press_menu_resume(), c.choice == 1);
    // Only resume closes the menu. Restart and title leave it open, which is why set_pause(false)
    // follows before the next case.
    EXPECT_EQ(HUD::is_pause(), c.choice != 1);
    Frame();
    EXPECT_FALSE(HUD::press_button_restart());
    EXPECT_FALSE(HUD::press_button_title());
    EXPECT_FALSE(HUD::press_menu_resume());
    HUD::set_pause(false);
    Frame();
    EXPECT_FALSE(Active("pause_resume_spr"));
  }
}

TEST_F(HudPauseTest, ResumeReadTwiceInAFrameAnswersBothTimes) {
  HUD::set_pause(true);
  Frame();
  ASSERT_TRUE(Tap("pause_resume_spr"));
  EXPECT_TRUE(HUD::press_menu_resume());
  EXPECT_FALSE(HUD::is_pause());
  // No frame passes between the two reads, so the answer must hold for the whole frame even though
  // the menu is already closed.
  EXPECT_TRUE(HUD::press_menu_resume());
}

TEST_F(HudPauseTest, ThePauseButtonClosesTheMenuOnlyFromTheTenthFrame) {
  // The frame of the menu in which the finger lifts off the pause button.
  for (int release : {2, 9, 10, 15}) {
    SCOPED_TRACE(release);
    OpenFromButton();
    // The tap itself takes two frames, so the lift falls in the frame named by release: for 10,
    // eight frames pass here and the lift comes in the tenth.
    Frame(release - 2);
    ASSERT_TRUE(Tap(HUD::BUTTON_PAUSE));
    EXPECT_EQ(HUD::press_menu_resume(), release >= 10);
    EXPECT_EQ(HUD::is_pause(), release < 10);
    HUD::set_pause(false);
    Frame();
  }
}

TEST_F(HudPauseTest, TheMenuButtonsWorkStraightAwayAndASecondFingerCanClose) {
  OpenFromButton();
  ASSERT_TRUE(Tap("pause_restart_spr"));
  EXPECT_TRUE(HUD::press_button_restart()) << "no delay for the menu's own buttons";
  // Restart left the menu open; these frames carry it past the tenth, from which the pause button
  // may close it.
  Frame(12);
  // A finger still down elsewhere: the pause button's lift is the second finger's.
  engine::Input::QueueFingerDown(0, 270, 100);
  Frame();
  ASSERT_TRUE(Tap(HUD::BUTTON_PAUSE, 1));
  EXPECT_TRUE(HUD::press_menu_resume());
}

TEST_F(HudPauseTest, TheTitleButtonLeadsToTheEventMenuDuringAMission) {
  EXPECT_EQ(Picture("pause_title_spr"), "pause_title");
  GameManager::SetEvent(0);
  // The HUD is rebuilt after the event is set, so the picture checked is one chosen with the
  // mission already active.
  BuildHud(game::PlayerData::CONFIG_DEFAULT_PARAM);
  EXPECT_EQ(Picture("pause_title_spr"), "pause_eventmenu");
}

TEST_F(HudPauseTest, TapsOutsideTheMenuAreIgnored) {
  HUD::set_pause(true);
  Frame();
  testsupport::QueueTapAt({270, 880});
  Frame(2);
  EXPECT_FALSE(HUD::press_menu_resume());
  EXPECT_FALSE(HUD::press_button_restart());
  EXPECT_FALSE(HUD::press_button_title());
  EXPECT_TRUE(HUD::is_pause());
}

// ------------------------------------------------------------------------------------ continue prompt

class HudPromptTest : public HudCaptionTest {
 protected:
  // Opens the prompt and runs it until its window shows.
  void OpenPrompt() {
    HUD::set_telop(TELOP::CONTINUE);
    // The counter rises only when another frame is needed, so it ends as the number of frames run.
    // The cap of 20 stops the wait if the window never shows.
    int frames = 0;
    while (!Active("message_window4") && frames++ < 20) Frame();
    ASSERT_TRUE(Active("message_window4"));
    ASSERT_EQ(frames, 7) << "six advances of fade-in, then the window";
  }
  static void EarnContinue() {
    // Adds boss experience only until a continue is affordable; the cap bounds the loop, and the
    // assertion reports if it was not enough.
    for (int i = 0; i < 200 && !GameManager::IsContinue(); ++i) GameManager::AddExperience(GameManager::EXP::BOSS);
    ASSERT_TRUE(GameManager::IsContinue());
  }
  static bool WindowShown() {
    for (const char* name : {"message_window_base", "message_window_guide0", "message_window_guide1", "message_window0",
                             "message_window4", "message_window5", "message_window9"})
      if (!Active(name)) return false;
    return true;
  }
};

TEST_F(HudPromptTest, TheWindowSpansTheScreenAndShowsNoCaptionPicture) {
  OpenPrompt();
  EXPECT_TRUE(WindowShown());
  EXPECT_FALSE(Active("telop_spr"));
  // The window is 300 high around the screen's middle at 480, so it reaches from 330 to 630. The
  // two guides are centred on those edges.
  ExpectRect(ScreenRect("message_window_base"), 0, 480 + 150, 540, 300);
  EXPECT_NEAR(ScreenRect("message_window_guide0").y + ScreenRect("message_window_guide0").height / 2, 480 - 150, 0.05f);
  EXPECT_NEAR(ScreenRect("message_window_guide1").y + ScreenRect("message_window_guide1").height / 2, 480 + 150, 0.05f);
  EXPECT_NEAR(ScreenRect("message_window0").x + ScreenRect("message_window0").width / 2, 270, 0.05f) << "centred";
}

TEST_F(HudPromptTest, NoAnswersAlwaysAndTheCaptionThenEnds) {
  // With the experience in hand, a false result can only come from the choice of no.
  EarnContinue();
  OpenPrompt();
  ASSERT_TRUE(Tap("message_window5"));
  EXPECT_FALSE(HUD::get_continue_result());
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(HUD::is_telop()) << "the caption fades out first";
  EXPECT_EQ(FramesUntilGone(1), 6);
  EXPECT_TRUE(log.Contains("result_str message_window5"));
}

TEST_F(HudPromptTest, YesAnswersOnlyWithTheExperienceForAContinue) {
  OpenPrompt();
  ASSERT_FALSE(GameManager::IsContinue());
  ASSERT_TRUE(Tap("message_window4"));
  EXPECT_TRUE(WindowShown()) << "the window stays for another answer";
  Frame(30);
  EXPECT_TRUE(HUD::is_telop());

  // The same open prompt must accept yes once the experience is there, without being set again.
  EarnContinue();
  ASSERT_TRUE(Tap("message_window4"));
  EXPECT_TRUE(HUD::get_continue_result());
  EXPECT_FALSE(WindowShown());
  EXPECT_EQ(FramesUntilGone(1), 6);
}

TEST_F(HudPromptTest, APromptGivenWhileACaptionHoldsOpensAtOnce) {
  HUD::set_telop(TELOP::READY);
  for (int i = 0; i < 10; ++i) HUD::update();
  // Ten updates are six of fade-in and four of the hold. From here the prompt needs one update to
  // show its window, against seven frames from a fresh start.
  ASSERT_EQ(HUD::telop_step, 1);
  HUD::set_telop(TELOP::CONTINUE);
  HUD::update();
  EXPECT_TRUE(WindowShown());
}

TEST_F(HudPromptTest, TapsBesideTheButtonsLeaveThePromptOpen) {
  EarnContinue();
  OpenPrompt();
  testsupport::QueueTapAt({270, 420});  // between yes and no
  Frame(2);
  // Well above the window, whose top edge is at 630.
  testsupport::QueueTapAt({270, 900});
  Frame(2);
  EXPECT_TRUE(WindowShown());
  EXPECT_TRUE(HUD::is_telop());
}

}  // namespace
}  // namespace hudtest
