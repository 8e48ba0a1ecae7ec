/*
 * Drives the settings scene with queued finger events and checks what the player sees, hears and
 * saves. A test usually seeds the saved settings, calls Enter() to load the scene and let its
 * fade-in pass, then touches controls through Tap or Gesture, which also step the frames. Results
 * are read from the screen's static members, sprite names, recorded audio and the save. Seeding
 * has to come before Enter(), because the scene takes its starting choices from the save. Controls
 * low in the list need ScrollToEnd() before they can be touched.
 */
#include "game/screens/pame_config.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/player/PlayerController.h"
#include "game/scenes/Config.h"
#include "game/screens/pame_interface.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Screen = game::pame_config;
using SWITCH = game::pame_config::SWITCH;
using Key = game::PlayerData::DATA_KEY;

// The settings scene as the title leads to it, on the 540 x 960 test screen, its fade-in over.
class ConfigFixture : public testsupport::GameFixture {
 protected:
  static game::PlayerData& Data() { return *game::PlayerData::GetInstance(); }

  // Must return void, since ASSERT_EQ leaves the function with a plain return. A failure here ends
  // only Enter(), and the calling test runs on.
  void Enter() {
    LoadScene("config");
    Step(20);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "config");
  }
  // Taps through the camera that draws the sprite; afterwards the current frame is the release.
  bool Tap(const std::string& name, const std::string& camera = Screen::SCROLL_CAMERA_NAME) {
    // The lambda lends this fixture's Step to the free function, so the tap advances the same
    // frames the test counts. List controls use the default scroll camera; the back button needs
    // CAMERA_NAME.
    return testsupport::TapOn(
        name, [this](int frames) { Step(frames); }, 0, camera);
  }
  // The result is dereferenced unchecked, so the sprite must be one the scroll camera can place.
  // It is the position at this moment: after a scroll it has to be asked for again.
  static Vector2 PointOf(const std::string& name) {
    return *testsupport::ScreenPointOf(name, Screen::SCROLL_CAMERA_NAME);
  }
  static std::string Picture(const Screen::SpriteRef& obj) {
    engine::UISprite* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : "<none>";
  }
  static int MarksShown() {
    int shown = 0;
    for (const Screen::SpriteRef& mark : Screen::sound_level_gauge) shown += mark && mark->activeSelf() ? 1 : 0;
    return shown;
  }
  // The list dragged up by 200 pixels, 20 a frame, from its section header: the side switches
  // come into the window.
  void ScrollToEnd() { Gesture(PointOf("plate_spr_3"), {20, 20, 20, 20, 20, 20, 20, 20, 20, 20}); }
  // Counts since the recording began, not since the last tap, so the tests compare running totals.
  int DecideSounds() const { return audio->PlayCount(game::MySound::sSounds[game::MySound::SE_DECIDE]); }
  // A finger put down at the point, moved by the given steps (pixels up the screen each frame,
  // shifted sideways from the first step on), and lifted where it ended; one frame per step.
  void Gesture(Vector2 from, std::initializer_list<float> moves, Vector2 liftShift = {0, 0}) {
    // Points have y growing upward, while queued finger events measure from the top edge: on a
    // 960-pixel screen y 100 becomes 860. Moving up therefore subtracts dy below.
    const float top = static_cast<float>(engine::Screen::height()) - from.y;
    engine::Input::QueueFingerDown(0, from.x, top);
    Step();
    float dy = 0;
    for (float move : moves) {
      dy += move;
      // The sideways shift is applied whole on the first move, not spread over the steps. With no
      // moves at all, it shows only in the release position.
      engine::Input::QueueFingerMove(0, from.x + liftShift.x, top - dy);
      Step();
    }
    engine::Input::QueueFingerUp(0, from.x + liftShift.x, top - dy);
    Step(2);
  }
};

// One saved integer packs four settings: 32 is the pad on, 64 the buttons displayed, 128 the right
// side, and the low bits hold the sound level. Here 32 + 128 + 7 = 167, with 64 left out.
TEST_F(ConfigFixture, OpensOnTheSavedSettingsWithTheirChoicesLit) {
  // Level 7, pad on, buttons hidden, on the right; normal.
  Data().Set(Key::CONFIG_PARAM, 32 | 128 | 7);
  Data().Set(Key::CONFIG_LEVEL, 2);
  Enter();
  EXPECT_EQ(Screen::sound_volume, 7);
  EXPECT_EQ(MarksShown(), 7);
  EXPECT_FLOAT_EQ(game::MySound::sVolume, 0.7f);
  EXPECT_EQ(Screen::difficulty, 2);
  EXPECT_EQ(log.Count("difficulty: 2"), 1);
  EXPECT_EQ(Picture(Screen::button_difficulty[2]), "button_normal_on");
  EXPECT_EQ(Picture(Screen::button_difficulty[0]), "button_veryeasy_off");
  // The middle word of the name is the choice the button stands for and the last word says whether
  // it is lit, so "button_on_off" is the "on" choice, unlit.
  EXPECT_EQ(Picture(Screen::v_control_setting[0]), "button_on_on");
  EXPECT_EQ(Picture(Screen::v_control_setting[1]), "button_off_off");
  EXPECT_EQ(Picture(Screen::display_setting[0]), "button_on_off");
  EXPECT_EQ(Picture(Screen::display_setting[1]), "button_off_on");
  EXPECT_EQ(Picture(Screen::position_setting[0]), "button_right_on");
  EXPECT_EQ(Picture(Screen::position_setting[1]), "button_left_off");
  EXPECT_EQ(DecideSounds(), 0) << "opening plays no level sound";
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, -24);
}

TEST_F(ConfigFixture, DifficultySwitchesOnTheTouchDown) {
  Data().Set(Key::CONFIG_LEVEL, 1);
  Enter();
  const Vector2 at = PointOf(Screen::difficulty_button_name(3));
  // No release is queued in this test, so the switch below can only come from the touch going
  // down.
  engine::Input::QueueFingerDown(0, at.x, static_cast<float>(engine::Screen::height()) - at.y);
  Step();
  EXPECT_EQ(Screen::difficulty, 3) << "before the finger is lifted";
  EXPECT_EQ(game::GameManager::GetGameLevel(), 3);
  EXPECT_EQ(Picture(Screen::button_difficulty[3]), "button_hard_on");
  EXPECT_EQ(Picture(Screen::button_difficulty[1]), "button_easy_off");
  EXPECT_EQ(Data().Get(Key::CONFIG_LEVEL), 1) << "the save changes only with the back button";
}

TEST_F(ConfigFixture, SoundTapsStepTheLevelWithinZeroToTenAndTheMusicFollowsAtOnce) {
  // Level 1, so that a single lower tap reaches 0 and the second one meets the limit.
  Data().Set(Key::CONFIG_PARAM, 64 | 1);
  Enter();
  game::MySound::Play(game::MySound::BGM_01, game::MySound::LOOP);
  // Taken before any tap, because each accepted sound tap starts another voice and back() would
  // then no longer be the music.
  const int music = audio->Voices().back().id;

  ASSERT_TRUE(Tap(Screen::sound_tap_name(0)));
  EXPECT_EQ(Screen::sound_volume, 0);
  EXPECT_EQ(MarksShown(), 0);
  EXPECT_EQ(DecideSounds(), 1);
  EXPECT_FLOAT_EQ(audio->VolumeOf(music), 0.0f) << "the playing music is silenced at once";

  ASSERT_TRUE(Tap(Screen::sound_tap_name(0)));
  EXPECT_EQ(Screen::sound_volume, 0);
  EXPECT_EQ(DecideSounds(), 1) << "at 0 a lower tap changes nothing and plays nothing";

  // Starting from 0, ten of the twelve taps raise the level and two are ignored. With the one
  // sound from the earlier lower tap that makes 11.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(Tap(Screen::sound_tap_name(1)));
  EXPECT_EQ(Screen::sound_volume, 10);
  EXPECT_EQ(MarksShown(), 10);
  EXPECT_EQ(DecideSounds(), 11) << "ten steps up, then nothing above 10";
  EXPECT_FLOAT_EQ(audio->VolumeOf(music), 1.0f);
  EXPECT_FLOAT_EQ(game::MySound::sVolume, 1.0f);
  // The marks sit in a row across the base, 16 apart, 10 above its middle.
  const engine::Vector3 base = Screen::sound_setting->transform().localPosition();
  // The offsets run from -72 for the first mark to -72 + 16 * 9 = 72 for the tenth, so the row is
  // centred on the base.
  for (int i = 0; i < Screen::SOUND_MARK_MAX; ++i) {
    const engine::Vector3 mark = Screen::sound_level_gauge[static_cast<size_t>(i)]->transform().localPosition();
    EXPECT_FLOAT_EQ(mark.x, base.x - 72 + 16.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(mark.y, base.y + 10);
  }
}

// A switch acts on release, for the control the finger went down on, unless the finger moved
// more than 20 pixels between two frames.
TEST_F(ConfigFixture, ASwitchActsWhereTheFingerWentDownUnlessAFastMoveMadeItADrag) {
  // The limit applies to a single frame's move, not to the total: four moves of 15 add up to 60
  // and still switch, while one of 21 does not. One fast move is enough to cancel, even with slow
  // ones after it, as in 5, 30, 5.
  struct Case {
    const char* what;
    int which;
    std::initializer_list<float> moves;
    bool switches;
  } cases[] = {
      {"a tap", SWITCH::PAD_ON, {}, true},
      {"a slow drag off the button", SWITCH::PAD_ON, {15, 15, 15, 15}, true},
      {"one move of 21 pixels", SWITCH::PAD_ON, {21}, false},
      {"slow, then fast", SWITCH::DISPLAY_OFF, {5, 30, 5}, false},
      {"the left side (scrolled into view), slowly", SWITCH::LEFT, {-10, -10, 20}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Pad off, buttons shown, right side: the opposite of what each case chooses, so an accepted
    // switch always changes a flag.
    Data().Set(Key::CONFIG_PARAM, 64 | 128 | 5);
    // The first case leaves the controller type at 1, which would spoil the check for a case that
    // must not switch.
    game::GameManager::SetControllerType(0);
    Enter();
    // Has to precede PointOf in the next line, which reads the position after the scroll.
    if (c.which == SWITCH::LEFT) ScrollToEnd();
    // The finger also jumps 300 pixels left. The cases that still switch show that sideways
    // movement does not count as a drag and that the release position does not matter.
    Gesture(PointOf(Screen::switch_name(c.which)), c.moves, {-300, 0});
    switch (c.which) {
      case SWITCH::PAD_ON:
        EXPECT_EQ(Screen::flg_v_control, c.switches);
        EXPECT_EQ(game::GameManager::GetControllerType(), c.switches ? 1 : 0);
        EXPECT_EQ(Picture(Screen::v_control_setting[0]), c.switches ? "button_on_on" : "button_on_off");
        break;
      case SWITCH::DISPLAY_OFF:
        EXPECT_EQ(Screen::flg_button_display, !c.switches);
        break;
      case SWITCH::LEFT:
        // True means the right side, so choosing LEFT clears it.
        EXPECT_EQ(Screen::flg_button_position, !c.switches);
        EXPECT_EQ(Picture(Screen::position_setting[1]), c.switches ? "button_left_on" : "button_left_off");
        break;
      default:
        break;
    }
  }
}

TEST_F(ConfigFixture, ADragScrollsTheListWithinItsLimits) {
  Enter();
  // Measured once and used for both drags: they start at the same place on the screen even though
  // the list has moved in between.
  const Vector2 at = PointOf("plate_spr_1");
  // 300 pixels up from -24 would give 276, past the limit of 200. The 400 down that follow would
  // give -200, past -24.
  Gesture(at, {60, 60, 60, 60, 60});
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, 200) << "held at the bottom limit";
  EXPECT_FLOAT_EQ(GameObject::Find("ScrollPanel")->transform().localPosition().y, 200);
  Gesture(at, {-100, -100, -100, -100});
  EXPECT_FLOAT_EQ(Screen::scroll_offset_y, -24) << "held at the top limit";
  EXPECT_FALSE(Screen::flg_v_control) << "a drag is no tap";
}

TEST_F(ConfigFixture, TheBackButtonSavesAtOnceAndTheTitleComesAfterTenFramesAndTheFade) {
  // 69 is 64 + 5: buttons shown, level 5, pad off, left side. The three taps below add 32 and 128
  // and raise the level to 6.
  Data().Set(Key::CONFIG_PARAM, 69);
  Data().Set(Key::CONFIG_LEVEL, 1);
  Enter();
  // Chosen before the scroll, while the difficulty buttons are still in the window; RIGHT can be
  // reached only after it.
  ASSERT_TRUE(Tap(Screen::difficulty_button_name(4)));
  ScrollToEnd();
  ASSERT_TRUE(Tap(Screen::switch_name(SWITCH::RIGHT)));
  ASSERT_TRUE(Tap(Screen::switch_name(SWITCH::PAD_ON)));
  ASSERT_TRUE(Tap(Screen::sound_tap_name(1)));

  // Touched by hand rather than with Tap, because the frames are counted from the touch down and
  // Tap would spend some on the release.
  const Vector2 back = *testsupport::ScreenPointOf(Screen::BACK_BUTTON_NAME);
  engine::Input::QueueFingerDown(0, back.x, static_cast<float>(engine::Screen::height()) - back.y);
  Step();
  // Saved in the file the moment the back button is touched.
  game::PlayerData::Reset();
  // Reset has dropped the instance, so these values come from what was written and not from
  // memory.
  EXPECT_EQ(Data().Get(Key::CONFIG_PARAM), 32 | 64 | 128 | 6);
  EXPECT_EQ(Data().Get(Key::CONFIG_LEVEL), 4);
  EXPECT_FALSE(Screen::return_title());
  // The frame of the touch is not counted: nine more frames leave the flag false and the tenth
  // sets it.
  Step(9);
  EXPECT_FALSE(Screen::return_title());
  Step();
  EXPECT_TRUE(Screen::return_title());
  for (int i = 0; i < 60 && engine::SceneManager::GetActiveSceneName() == "config"; ++i) Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "title");
  // Choosing a difficulty, a side or the pad adds nothing to this count.
  EXPECT_EQ(DecideSounds(), 2) << "the level step and the leaving";
}

TEST_F(ConfigFixture, ADamagedSaveOpensClampedAndIsWrittenBackClamped) {
  // Level bits 15 and difficulty 9.
  Data().Set(Key::CONFIG_PARAM, 64 | 15);
  Data().Set(Key::CONFIG_LEVEL, 9);
  Enter();
  EXPECT_EQ(Screen::sound_volume, 10);
  EXPECT_EQ(Screen::difficulty, 4);
  EXPECT_EQ(log.Count("sound level 15 in the saved settings is outside 0..10; using 10"), 1);
  ASSERT_TRUE(Tap(Screen::BACK_BUTTON_NAME, Screen::CAMERA_NAME));
  // Only the level is brought into range; the 64 beside it is kept.
  EXPECT_EQ(Data().Get(Key::CONFIG_PARAM), 64 | 10);
  EXPECT_EQ(Data().Get(Key::CONFIG_LEVEL), 4);
}

TEST_F(ConfigFixture, AControlScrolledOutOfTheListWindowCannotBeTouched) {
  // Without 128 the side starts on the left, so a touch that reached RIGHT would show as a true
  // flag. Difficulty 2 likewise exposes a touch on VERY EASY, which is 0.
  Data().Set(Key::CONFIG_PARAM, 64 | 5);
  Data().Set(Key::CONFIG_LEVEL, 2);
  Enter();
  // The down hint at the screen's right edge lies over the RIGHT switch, below the window.
  ASSERT_TRUE(Tap("cursor_spr_1", Screen::CAMERA_NAME));
  EXPECT_FALSE(Screen::flg_button_position);
  // Scrolled up, VERY EASY lies under the back button, above the window: the back button wins.
  ScrollToEnd();
  ASSERT_TRUE(Tap(Screen::BACK_BUTTON_NAME, Screen::CAMERA_NAME));
  EXPECT_TRUE(Screen::config_return_check_flg);
  EXPECT_EQ(Screen::difficulty, 2);
  // Dragged into the window, it switches.
  ASSERT_FLOAT_EQ(Screen::scroll_offset_y, 176);
  // The return is already pending from the back button, yet the list still answers. The offset of
  // 176 is the starting -24 plus the 200 of ScrollToEnd().
  ASSERT_TRUE(Tap(Screen::switch_name(SWITCH::RIGHT)));
  EXPECT_TRUE(Screen::flg_button_position);
}

// The virtual pad and the HUD buttons chosen here are the next stage's controls.
TEST_F(ConfigFixture, TheNextStagePlaysWithThePadAndButtonsChosenHere) {
  // Pad off, buttons shown, left side, so all three values checked in the stage differ from the
  // starting ones.
  Data().Set(Key::CONFIG_PARAM, 64 | 5);
  Enter();
  ASSERT_TRUE(Tap(Screen::switch_name(SWITCH::PAD_ON)));
  ASSERT_TRUE(Tap(Screen::switch_name(SWITCH::DISPLAY_OFF)));
  ScrollToEnd();
  ASSERT_TRUE(Tap(Screen::switch_name(SWITCH::RIGHT)));
  ASSERT_TRUE(Tap(Screen::BACK_BUTTON_NAME, Screen::CAMERA_NAME));
  // Bounded, so a return that never happens fails the next assertion instead of hanging the test.
  for (int i = 0; i < 60 && engine::SceneManager::GetActiveSceneName() == "config"; ++i) Step();
  ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "title");
  Step(5);

  LoadScene("play");
  Step(3);
  GameObject* player = GameObject::Find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetComponent<game::PlayerController>()->GetControllerType(), 1) << "the virtual pad";
  EXPECT_FALSE(game::pame_interface::button_disp_flg);
  EXPECT_TRUE(game::pame_interface::button_pos_change_flg);
}

}  // namespace
