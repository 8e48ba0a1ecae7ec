/*
 * Drives MyInput with queued finger and mouse events and reads back touches, taps, drag scrolling
 * and button states. Events are queued first and take effect when Step runs a frame, so a test
 * sees a change after stepping. Coordinates go in measured from the top; touch positions come back
 * measured from the bottom, mouse positions from the top. Tap windows run on game time and a frame
 * lasts 1/60 s, so frame counts stand for durations.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/Draw.h"
#include "game/core/MyInput.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

using game::MyInput;

class MyInputTest : public coretest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    engine::GameObject::Create("InputPump")->AddComponent<coretest::InputPump>();
    // Taps are timed on game time; start away from time 0.
    Step(5);
  }

  // Positions are fed from the top-left as the window reports them.
  void Down(int finger, float x, float y) { engine::Input::QueueFingerDown(finger, x, y); }
  void Move(int finger, float x, float y) { engine::Input::QueueFingerMove(finger, x, y); }
  void Up(int finger, float x, float y) { engine::Input::QueueFingerUp(finger, x, y); }

  // A touch held for the given number of frames: down on one frame, up that many frames later.
  void Press(int finger, int heldFrames) {
    // heldFrames must be at least 1; with 1 the middle step runs no frames and the lift is seen on
    // the frame after the press.
    Down(finger, 100, 100);
    Step();
    Step(heldFrames - 1);
    Up(finger, 100, 100);
    Step();
  }

  // Turns a fed position into the one a touch reports: y 20 from the top is kScreenHeight - 20
  // from the bottom.
  static engine::Vector2 FromBottom(float x, float yFromTop) { return {x, kScreenHeight - yFromTop}; }
};

struct TapCase {
  int heldFrames;
  int taps;
};

// The cases straddle the 0.3 s window: a hold of 17 frames ends within it, one of 21 does not.
class MyInputTapTest : public MyInputTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(MyInputTapTest, ATouchCountsAsATapOnlyWhenLiftedWithinTheWindow) {
  Press(0, GetParam().heldFrames);
  EXPECT_EQ(MyInput::GetTap(0), GetParam().taps) << GetParam().heldFrames << " frames";
  EXPECT_EQ(MyInput::GetTap(1), 0) << "the other slot is untouched";
}

// One frame is 1/60 s: 1 frame = 0.017 s, 12 = 0.2 s, 17 = 0.283 s, 21 = 0.35 s, 40 = 0.667 s.
INSTANTIATE_TEST_SUITE_P(HeldFor, MyInputTapTest,
                         ::testing::Values(TapCase{1, 1}, TapCase{12, 1}, TapCase{17, 1}, TapCase{21, 0},
                                           TapCase{40, 0}));

TEST_F(MyInputTest, TapsInOneWindowAddUpAndATouchInAClosedWindowStartsAgain) {
  Press(0, 3);
  Step(2);
  // The second lift comes 9 frames, 0.15 s, after the first press, so both taps fall in the same
  // window.
  Press(0, 3);
  EXPECT_EQ(MyInput::GetTap(0), 2);
  EXPECT_TRUE(MyInput::IsTap(0));

  Step(30);
  EXPECT_FALSE(MyInput::IsTap(0)) << "the window closes 0.3 s after the last touch began";
  EXPECT_EQ(MyInput::GetTap(0), 2) << "the count stays until a new touch opens a window";

  Down(0, 100, 100);
  Step();
  // The press itself clears the old count; the lift then adds one.
  EXPECT_EQ(MyInput::GetTap(0), 0);
  Step(2);
  Up(0, 100, 100);
  Step();
  EXPECT_EQ(MyInput::GetTap(0), 1);
}

TEST_F(MyInputTest, TapWindowsStandStillWhileTheTimeScaleIsZero) {
  engine::Time::setTimeScale(0);
  Down(0, 100, 100);
  Step(40);
  Up(0, 100, 100);
  Step();
  // The scale is global state, so it is put back before the test ends.
  engine::Time::setTimeScale(1);
  EXPECT_EQ(MyInput::GetTap(0), 0) << "no game time passed, so the lift is too early to count";
  EXPECT_TRUE(MyInput::IsTap(0));
}

TEST_F(MyInputTest, OnlyTheFirstTwoOfThreeFingersAreSeen) {
  Down(0, 10, 20);
  Down(1, 30, 40);
  Down(2, 50, 60);
  Step();

  EXPECT_EQ(MyInput::GetTouchCount(), 2);
  // GetTouch takes a number of touches, not a slot: with two fingers seen, 2 is true and 3 is
  // false.
  EXPECT_TRUE(MyInput::GetTouch(2));
  EXPECT_FALSE(MyInput::GetTouch(3));
  EXPECT_EQ(MyInput::GetTouchPos(0), FromBottom(10, 20));
  EXPECT_EQ(MyInput::GetTouchPos(1), FromBottom(30, 40));
  // This variant keeps y measured from the top, as it was fed.
  EXPECT_EQ(MyInput::GetTouchAjustPos(1), engine::Vector2(30, 40));
  EXPECT_TRUE(MyInput::GetTouchBegan(0));
  EXPECT_TRUE(MyInput::GetTouchBegan(1));
}

TEST_F(MyInputTest, QueriesOutsideThePresentTouchesAreEmpty) {
  Down(0, 10, 20);
  Step();

  EXPECT_FALSE(MyInput::GetTouch(0)) << "a count of 0 is never true";
  EXPECT_NE(MyInput::GetTouchData(0), nullptr);
  EXPECT_EQ(MyInput::GetTouchData(1), nullptr);
  EXPECT_EQ(MyInput::GetTouchData(-1), nullptr);
  EXPECT_FALSE(MyInput::GetTouchBegan(-1));
  EXPECT_FALSE(MyInput::GetTouchBegan(1));
  EXPECT_FALSE(MyInput::GetTouchRelease(2));
  EXPECT_EQ(MyInput::GetTouchPos(1), engine::Vector2(0, 0));
  EXPECT_TRUE(log.Contains("no touch in slot 1"));
  EXPECT_EQ(MyInput::GetTap(5), 0);
  EXPECT_FALSE(MyInput::IsTap(-1));
  EXPECT_FALSE(MyInput::GetMouseClick(3));
  EXPECT_FALSE(MyInput::GetMouseDoubleClick(-1));
}

TEST_F(MyInputTest, TheTouchRecordKeepsFingerPositionAndPhase) {
  Down(1, 10, 20);
  Step();
  Move(1, 15, 20);
  Step();
  // Finger 1 is the sole touch, so it sits in slot 0; slots follow the present touches, not the
  // finger ids.
  const game::MyTouch* touch = MyInput::GetTouchData(0);
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->touch.fingerId, 1);
  EXPECT_EQ(touch->touch.position, FromBottom(15, 20));
  EXPECT_EQ(touch->touch.phase, engine::TouchPhase::Moved);
  Up(1, 15, 20);
  Step();
  // The lifted touch still fills its slot on the frame of the lift.
  EXPECT_TRUE(MyInput::GetTouchRelease(0));
}

TEST_F(MyInputTest, AOneFingerDragScrollsTheDrawingByItsMovement) {
  game::Draw::onScroll();
  Down(0, 100, 500);
  Step();
  Move(0, 150, 470);
  Step();
  // Right by 50 and up the screen by 30 (y grows upwards in touch positions).
  EXPECT_EQ(game::Draw::getScrollPoint(), engine::Vector2(50, 30));

  Step(3);
  EXPECT_EQ(game::Draw::getScrollPoint(), engine::Vector2(50, 30)) << "a finger that stays still scrolls nothing";

  // Twelve moves of 50 would bring x to 50 + 600 = 650, beyond the 540 of the screen's width where
  // it must stop.
  for (int i = 0; i < 12; ++i) {
    Move(0, 150 + 50.0f * (i + 1), 470);
    Step();
  }
  EXPECT_FLOAT_EQ(game::Draw::getScrollPoint().x, kScreenWidth) << "the scroll stops one screen beyond the limit";
}

TEST_F(MyInputTest, TheSlideEndsWithTheTouchAndSurvivesASceneStart) {
  game::Draw::onScroll();
  Down(0, 100, 500);
  Step();
  EXPECT_EQ(MyInput::GetTouchSlideState(), 1);
  // Runs while the finger is still down, as at a scene change in mid-drag.
  MyInput::InitInput();
  EXPECT_EQ(MyInput::GetTouchSlideState(), 1);

  Up(0, 100, 500);
  // The first frame takes in the lift, the second runs without a touch.
  Step(2);
  EXPECT_EQ(MyInput::GetTouchSlideState(), 0);

  game::Draw::offScroll();
  Down(0, 100, 500);
  Step();
  Move(0, 180, 500);
  Step();
  EXPECT_EQ(game::Draw::getScrollPoint(), engine::Vector2(0, 0)) << "no scroll while scrolling is off";
}

TEST_F(MyInputTest, MouseButtonsAreClickedHeldAndReleasedFrameByFrame) {
  engine::Input::QueueMouseButton(1, true, 120, 200);
  Step();
  EXPECT_TRUE(MyInput::GetMouseClick(1));
  EXPECT_TRUE(MyInput::GetMousePush(1));
  EXPECT_FALSE(MyInput::GetMouseRelease(1));
  EXPECT_FALSE(MyInput::GetMouseClick(0));
  EXPECT_EQ(MyInput::GetMousePos(), engine::Vector2(120, 200)) << "measured from the top";

  // With no new event the button stays pushed, while the click was true on the press frame alone.
  Step();
  EXPECT_FALSE(MyInput::GetMouseClick(1));
  EXPECT_TRUE(MyInput::GetMousePush(1));

  engine::Input::QueueMouseButton(1, false, 120, 200);
  Step();
  EXPECT_FALSE(MyInput::GetMousePush(1));
  EXPECT_TRUE(MyInput::GetMouseRelease(1));
  EXPECT_FALSE(MyInput::GetMouseDoubleClick(1)) << "a double click needs presses on two frames in a row";
}

}  // namespace
