/*
 * Drives the static Input state as a platform feed would: raw events are queued, NewFrame turns
 * the queue into one frame's snapshot, and the queries read that snapshot. Two tables, one for
 * touch lists and one for mouse buttons, are replayed frame by frame; single tests cover how
 * fingers and mouse affect each other, keys, bad input and reset. Many expectations rest on one
 * rule: a press and release queued in the same frame are spread over frames so that both can be
 * seen. Positions are fed from the top-left and read from the bottom-left.
 */
#include "engine/input/Input.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "InputTestFixture.h"

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Lets a failed phase check print a word instead of a number. The final return covers values
// outside the enum.
const char* PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "?";
}

// A raw event as a feed would queue it; x, y from the top-left. For mouse events `id` is the button.
struct Ev {
  enum Kind { Down, Move, Up, MouseDown, MouseMove, MouseUp } kind;
  int id;
  float x, y;
};

void Queue(const Ev& e) {
  switch (e.kind) {
    case Ev::Down:
      Input::QueueFingerDown(e.id, e.x, e.y);
      break;
    case Ev::Move:
      Input::QueueFingerMove(e.id, e.x, e.y);
      break;
    case Ev::Up:
      Input::QueueFingerUp(e.id, e.x, e.y);
      break;
    case Ev::MouseDown:
      Input::QueueMouseButton(e.id, true, e.x, e.y);
      break;
    case Ev::MouseMove:
      Input::QueueMouseMove(e.x, e.y);
      break;
    case Ev::MouseUp:
      Input::QueueMouseButton(e.id, false, e.x, e.y);
      break;
  }
}

// These builders keep a table row readable as a sequence of events. Finger builders take the
// finger id first; the mouse press and release take the button last, with 0 as the default.
Ev D(int f, float x, float y) { return {Ev::Down, f, x, y}; }
Ev M(int f, float x, float y) { return {Ev::Move, f, x, y}; }
Ev U(int f, float x, float y) { return {Ev::Up, f, x, y}; }
Ev MD(float x, float y, int button = 0) { return {Ev::MouseDown, button, x, y}; }
Ev MM(float x, float y) { return {Ev::MouseMove, 0, x, y}; }
Ev MU(float x, float y, int button = 0) { return {Ev::MouseUp, button, x, y}; }

// Expected touch: position from the top-left (as fed), delta in bottom-left pixels (as read).
struct Want {
  int id;
  TouchPhase phase;
  float x, y;
  // Zero unless the touch moved in this frame. The sign of dy is opposite to the fed change: y
  // going from 20 to 30 gives -10.
  float dx = 0, dy = 0;
};

// One NewFrame call: the events queued before it and the complete touch list expected after it.
struct Frame {
  std::vector<Ev> events;
  // In the order the fingers went down, not by id, and at most two long. A third finger is ignored
  // until it lifts, even if a slot becomes free meanwhile, but a finger landing in the frame where
  // a slot ends is only delayed by one frame.
  std::vector<Want> touches;
};

struct PhaseCase {
  const char* name;
  // Consecutive frames of one run, with state carried from each to the next. Frames without events
  // check that a touch stays listed or has gone.
  std::vector<Frame> frames;
};

constexpr auto B = TouchPhase::Began;
constexpr auto Mv = TouchPhase::Moved;
constexpr auto S = TouchPhase::Stationary;
constexpr auto E = TouchPhase::Ended;
// Expected when a finger takes over from the mouse: the mouse touch is cancelled and its later
// moves and release are ignored. Finger 1 can begin in that same frame, but finger 0 waits for the
// next, because the mouse touch has id 0 as well.
constexpr auto C = TouchPhase::Canceled;

// In DraggedTapInsideOneFrame the finger lands at x 10, moves to 30 and lifts at 50, all in frame
// 0. That frame shows Began at 30 with no delta; the release is held over, so frame 1 shows Ended
// at 50 with a delta of 50 - 30 = 20. DoubleTapInsideOneFrameKeepsBothTaps stretches the same way
// over four frames: Began, Ended, Began, Ended.
const std::vector<PhaseCase> kPhaseCases = {
    {"HoldMoveRelease",
     {{{D(0, 10, 20)}, {{0, B, 10, 20}}},
      {{}, {{0, S, 10, 20}}},
      {{M(0, 15, 30)}, {{0, Mv, 15, 30, 5, -10}}},
      {{}, {{0, S, 15, 30}}},
      {{U(0, 15, 30)}, {{0, E, 15, 30}}},
      {{}, {}}}},
    {"MovesInTheBeganFrameStayBegan", {{{D(0, 10, 20), M(0, 12, 20)}, {{0, B, 12, 20}}}, {{}, {{0, S, 12, 20}}}}},
    {"MovesInOneFrameAddUp",
     {{{D(0, 10, 20)}, {{0, B, 10, 20}}}, {{M(0, 11, 20), M(0, 13, 22)}, {{0, Mv, 13, 22, 3, -2}}}}},
    {"ReleaseCarriesItsMovement",
     {{{D(0, 10, 20)}, {{0, B, 10, 20}}}, {{U(0, 10, 40)}, {{0, E, 10, 40, 0, -20}}}, {{}, {}}}},
    {"TapInsideOneFrame", {{{D(0, 10, 20), U(0, 10, 20)}, {{0, B, 10, 20}}}, {{}, {{0, E, 10, 20}}}, {{}, {}}}},
    {"DraggedTapInsideOneFrame",
     {{{D(0, 10, 20), M(0, 30, 20), U(0, 50, 20)}, {{0, B, 30, 20}}}, {{}, {{0, E, 50, 20, 20, 0}}}, {{}, {}}}},
    {"DoubleTapInsideOneFrameKeepsBothTaps",
     {{{D(0, 10, 20), U(0, 10, 20), D(0, 60, 70), U(0, 60, 70)}, {{0, B, 10, 20}}},
      {{}, {{0, E, 10, 20}}},
      {{}, {{0, B, 60, 70}}},
      {{}, {{0, E, 60, 70}}},
      {{}, {}}}},
    {"MoveAndUpOfAFingerNeverDown", {{{M(3, 10, 20), U(3, 10, 20)}, {}}, {{}, {}}}},
    {"DownAgainWithoutUpIsAMove", {{{D(0, 10, 20)}, {{0, B, 10, 20}}}, {{D(0, 20, 20)}, {{0, Mv, 20, 20, 10, 0}}}}},
    {"TwoFingersListedInDownOrder",
     {{{D(1, 10, 10), D(0, 50, 50)}, {{1, B, 10, 10}, {0, B, 50, 50}}},
      {{U(1, 10, 10), M(0, 55, 50)}, {{1, E, 10, 10}, {0, Mv, 55, 50, 5, 0}}},
      {{}, {{0, S, 55, 50}}}}},
    // The two-touch cap.
    {"ThirdFingerIgnoredUntilLifted",
     {{{D(0, 10, 10), D(1, 20, 20), D(2, 30, 30)}, {{0, B, 10, 10}, {1, B, 20, 20}}},
      {{M(2, 35, 30)}, {{0, S, 10, 10}, {1, S, 20, 20}}},
      {{U(0, 10, 10)}, {{0, E, 10, 10}, {1, S, 20, 20}}},
      {{M(2, 40, 30)}, {{1, S, 20, 20}}},
      {{U(2, 40, 30), D(3, 60, 60)}, {{1, S, 20, 20}, {3, B, 60, 60}}}}},
    {"IgnoredFingerCountsAgainOnItsNextDown",
     {{{D(0, 10, 10), D(1, 20, 20), D(2, 30, 30)}, {{0, B, 10, 10}, {1, B, 20, 20}}},
      {{U(2, 30, 30), U(1, 20, 20)}, {{0, S, 10, 10}, {1, E, 20, 20}}},
      {{D(2, 70, 70)}, {{0, S, 10, 10}, {2, B, 70, 70}}}}},
    {"FingerDownAsASlotEndsWaitsOneFrame",
     {{{D(0, 10, 10), D(1, 20, 20)}, {{0, B, 10, 10}, {1, B, 20, 20}}},
      {{U(1, 20, 20), D(2, 30, 30)}, {{0, S, 10, 10}, {1, E, 20, 20}}},
      {{}, {{0, S, 10, 10}, {2, B, 30, 30}}}}},
    // The mouse as the first touch.
    {"MouseActsAsFirstTouch",
     {{{MD(20, 30)}, {{0, B, 20, 30}}},
      {{MM(25, 30)}, {{0, Mv, 25, 30, 5, 0}}},
      {{}, {{0, S, 25, 30}}},
      {{MU(25, 40)}, {{0, E, 25, 40, 0, -10}}},
      {{}, {}}}},
    {"MouseClickInsideOneFrame", {{{MD(20, 30), MU(20, 30)}, {{0, B, 20, 30}}}, {{}, {{0, E, 20, 30}}}, {{}, {}}}},
    {"MouseMovesWithoutButtonAreNoTouch", {{{MM(20, 30), MM(40, 30)}, {}}}},
    {"OtherMouseButtonsAreNoTouch", {{{MD(20, 30, 1), MD(20, 30, 2)}, {}}, {{MU(20, 30, 1)}, {}}}},
    {"MouseIsNoTouchWhileAFingerIsDown",
     {{{D(5, 10, 10), MD(50, 50)}, {{5, B, 10, 10}}}, {{MM(60, 50), MU(60, 50)}, {{5, S, 10, 10}}}}},
    {"FingerTakesOverFromTheMouse",
     {{{MD(10, 10)}, {{0, B, 10, 10}}},
      {{D(1, 50, 50)}, {{0, C, 10, 10}, {1, B, 50, 50}}},
      {{MM(20, 20)}, {{1, S, 50, 50}}},
      {{MU(20, 20)}, {{1, S, 50, 50}}}}},
    {"FingerInTheMousePressFrameReplacesTheMouseTouch",
     {{{MD(10, 10), D(0, 50, 50)}, {{0, B, 50, 50}}}, {{MU(10, 10)}, {{0, S, 50, 50}}}, {{}, {{0, S, 50, 50}}}}},
    {"FingerZeroWaitsForTheMouseTouchToClear",
     {{{MD(10, 10)}, {{0, B, 10, 10}}}, {{D(0, 50, 50)}, {{0, C, 10, 10}}}, {{}, {{0, B, 50, 50}}}}},
};

// Input is static, so each case depends on the fixture to start it from an empty state.
class InputPhaseTest : public InputTestFixture, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(InputPhaseTest, ListsTouchesFrameByFrame) {
  const PhaseCase& c = GetParam();
  for (size_t f = 0; f < c.frames.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    // Queued before NewFrame, in table order, because events take effect only there and their
    // order decides the result.
    for (const Ev& e : c.frames[f].events) Queue(e);
    Input::NewFrame();
    const auto& want = c.frames[f].touches;
    // Stops the test on a wrong count, since the indexed checks below would then compare touches
    // that are not listed.
    ASSERT_EQ(Input::touchCount(), static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("touch " + std::to_string(i));
      Touch t = Input::GetTouch(static_cast<int>(i));
      EXPECT_EQ(t.fingerId, want[i].id);
      EXPECT_STREQ(PhaseName(t.phase), PhaseName(want[i].phase));
      // The table keeps positions as fed, so they are converted here; its deltas are already in
      // the orientation that Input reports.
      EXPECT_EQ(t.position, FromTop(want[i].x, want[i].y));
      EXPECT_EQ(t.deltaPosition, Vector2(want[i].dx, want[i].dy));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, InputPhaseTest, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Mouse buttons: down on the press frame, held while pressed, up on the release frame.
struct ButtonFrame {
  std::vector<bool> changes;  // true = press, false = release, in order within the frame
  bool down, held, up;
};
struct ButtonCase {
  const char* name;
  std::vector<ButtonFrame> frames;
};

// DoubleClickInsideOneFrame queues four changes at once. They come out one per frame, as down, up,
// down, up over frames 0 to 3, and the button counts as held only in the two press frames. A
// second press while held gives no new down, and a release without a press gives no up.
const std::vector<ButtonCase> kButtonCases = {
    {"ClickOverFrames", {{{true}, 1, 1, 0}, {{}, 0, 1, 0}, {{false}, 0, 0, 1}, {{}, 0, 0, 0}}},
    {"ClickInsideOneFrame", {{{true, false}, 1, 1, 0}, {{}, 0, 0, 1}, {{}, 0, 0, 0}}},
    {"DoubleClickInsideOneFrame",
     {{{true, false, true, false}, 1, 1, 0}, {{}, 0, 0, 1}, {{}, 1, 1, 0}, {{}, 0, 0, 1}, {{}, 0, 0, 0}}},
    {"RepeatedPressIsOnePress", {{{true}, 1, 1, 0}, {{true}, 0, 1, 0}}},
    {"ReleaseWithoutPress", {{{false}, 0, 0, 0}}},
};

// Runs the five cases for each of the three buttons, 15 tests in all.
class MouseButtonTest : public InputTestFixture, public ::testing::WithParamInterface<std::tuple<ButtonCase, int>> {};

TEST_P(MouseButtonTest, ReportsDownHeldUp) {
  const auto& [c, button] = GetParam();
  for (size_t f = 0; f < c.frames.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    for (bool press : c.frames[f].changes) Input::QueueMouseButton(button, press, 10, 10);
    Input::NewFrame();
    EXPECT_EQ(Input::GetMouseButtonDown(button), c.frames[f].down);
    EXPECT_EQ(Input::GetMouseButton(button), c.frames[f].held);
    EXPECT_EQ(Input::GetMouseButtonUp(button), c.frames[f].up);
    // The other two buttons must stay silent in every frame, which would expose state shared
    // between buttons.
    for (int other = 0; other < 3; ++other) {
      if (other == button) continue;
      EXPECT_FALSE(Input::GetMouseButtonDown(other) || Input::GetMouseButton(other) || Input::GetMouseButtonUp(other))
          << "button " << other;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseButtonTest,
                         ::testing::Combine(::testing::ValuesIn(kButtonCases), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           // The button is part of the name because each case occurs three times
                           // and test names must be unique, as in ClickInsideOneFrame_Button1.
                           return std::string(std::get<0>(info.param).name) + "_Button" +
                                  std::to_string(std::get<1>(info.param));
                         });

class InputTest : public InputTestFixture {};

TEST_F(InputTest, MousePositionIsFromTheBottomLeft) {
  Input::QueueMouseMove(30, 100);
  Input::NewFrame();
  // The screen is 400 pixels high here, so a fed y of 100 reads as 400 - 100 = 300, and the top
  // edge reads as 400.
  EXPECT_EQ(Input::mousePosition(), Vector2(30, 300));
  // A button event carries a position of its own and moves the pointer without a separate move
  // event.
  Input::QueueMouseButton(1, true, 0, 0);
  Input::NewFrame();
  EXPECT_EQ(Input::mousePosition(), Vector2(0, 400));
}

TEST_F(InputTest, FirstFingerDrivesMouseButtonZero) {
  // Id 7 shows that the first finger is the one that landed first, not the one numbered 0.
  Input::QueueFingerDown(7, 10, 20);
  Input::NewFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), FromTop(10, 20));

  Input::QueueFingerMove(7, 30, 40);
  Input::QueueFingerDown(8, 100, 100);  // a second finger does not move the mouse
  Input::NewFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), FromTop(30, 40));

  Input::QueueFingerMove(8, 120, 100);
  // The release position counts as well: the pointer ends at 35, 45 though no move led there, and
  // finger 8's move in the same frame is ignored.
  Input::QueueFingerUp(7, 35, 45);
  Input::NewFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), FromTop(35, 45));

  // The finger left behind is not the first finger: no press, no mouse movement.
  Input::QueueFingerMove(8, 150, 100);
  Input::NewFrame();
  EXPECT_FALSE(Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), FromTop(35, 45));
  Input::QueueFingerUp(8, 150, 100);
  Input::NewFrame();
  // Lifting the leftover finger must not produce a second release, since the button already went
  // up with finger 7.
  EXPECT_FALSE(Input::GetMouseButtonUp(0));

  // Once every finger is up, the next one drives the mouse again.
  Input::NewFrame();
  Input::QueueFingerDown(9, 60, 60);
  Input::NewFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), FromTop(60, 60));
}

TEST_F(InputTest, QuickTapsWithTwoFingersAreTwoClicks) {
  Input::QueueFingerDown(0, 10, 10);
  Input::NewFrame();
  ASSERT_TRUE(Input::GetMouseButtonDown(0));

  // One finger lifts as the other lands: the mouse must see a release, then a new press.
  Input::QueueFingerUp(0, 10, 10);
  Input::QueueFingerDown(1, 90, 90);
  Input::NewFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  // Nothing new is queued here. Finger 1's landing was held over from the frame before, although
  // only one touch was listed then, so its Began and the mouse press arrive together, one frame
  // late.
  Input::NewFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), FromTop(90, 90));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(InputTest, FingerTapInsideOneFrameIsAClick) {
  Input::QueueFingerDown(0, 10, 10);
  Input::QueueFingerUp(0, 10, 10);
  Input::NewFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The release waits for the next frame, so code that polls once per frame sees the press first.
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  Input::NewFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MouseHeldWhileAFingerComesAndGoesStaysHeld) {
  Input::QueueMouseButton(0, true, 10, 10);
  Input::NewFrame();
  Input::QueueFingerDown(3, 50, 50);
  Input::NewFrame();
  Input::QueueFingerUp(3, 50, 50);
  Input::NewFrame();
  // The real mouse button is still down, so the finger's release must not end it; the mouse's own
  // release below does.
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  Input::QueueMouseButton(0, false, 10, 10);
  Input::NewFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, KeysAreHeldUntilReleased) {
  Input::QueueKey(Input::Key::Escape, true);
  Input::NewFrame();
  EXPECT_TRUE(Input::GetKey(Input::Key::Escape));
  EXPECT_FALSE(Input::GetKey(Input::Key::Home));
  EXPECT_FALSE(Input::GetKey(Input::Key::Menu));
  // A frame without key events keeps the key held; no repeat is needed.
  Input::NewFrame();
  EXPECT_TRUE(Input::GetKey(Input::Key::Escape));
  Input::QueueKey(Input::Key::Escape, false);
  Input::NewFrame();
  EXPECT_FALSE(Input::GetKey(Input::Key::Escape));
}

TEST_F(InputTest, KeyPressShorterThanAFrameIsSeenForOneFrame) {
  Input::QueueKey(Input::Key::Menu, true);
  // Menu is already up again when the frame is taken, so looking at the final state alone would
  // lose the press. It must read as held for this one frame, while Home, which has no release,
  // stays held.
  Input::QueueKey(Input::Key::Menu, false);
  Input::QueueKey(Input::Key::Home, true);
  Input::NewFrame();
  EXPECT_TRUE(Input::GetKey(Input::Key::Menu));
  EXPECT_TRUE(Input::GetKey(Input::Key::Home));
  Input::NewFrame();
  EXPECT_FALSE(Input::GetKey(Input::Key::Menu));
  EXPECT_TRUE(Input::GetKey(Input::Key::Home));
}

TEST_F(InputTest, BadEventsAreLoggedAndDropped) {
  engine::LogRecorder log;
  Input::QueueFingerDown(0, std::nanf(""), 10);
  Input::QueueFingerDown(1, 10, INFINITY);
  Input::QueueMouseMove(NAN, 0);
  Input::QueueMouseButton(3, true, 10, 10);
  Input::QueueMouseButton(-1, true, 10, 10);
  // The cast forces in a value that is not one of the named keys.
  Input::QueueKey(static_cast<Input::Key>(42), true);
  Input::NewFrame();
  // Two fingers and one mouse move, each logged once.
  EXPECT_EQ(log.Count("non-finite"), 3);
  EXPECT_TRUE(log.Contains("mouse button 3"));
  EXPECT_TRUE(log.Contains("mouse button -1"));
  EXPECT_TRUE(log.Contains("unknown key 42"));
  EXPECT_EQ(Input::touchCount(), 0);
  // The rejected buttons carried the position 10, 10, so a pointer still at 0, 0 shows that the
  // whole event was dropped and not just its button.
  EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
  EXPECT_FALSE(Input::GetKey(static_cast<Input::Key>(42)));
}

TEST_F(InputTest, OutOfRangeQueriesGiveDefaults) {
  Input::QueueFingerDown(4, 10, 10);
  Input::QueueMouseButton(1, true, 10, 10);
  Input::NewFrame();
  // One finger is listed, so index 1 is the first past the end. Its id 4 and nonzero position
  // cannot be mistaken for the default touch.
  for (int index : {-1, 1, 2, 1000}) {
    Touch t = Input::GetTouch(index);
    EXPECT_EQ(t.fingerId, 0) << index;
    EXPECT_EQ(t.position, Vector2(0, 0)) << index;
  }
  for (int button : {-1, 3, 100}) {
    EXPECT_FALSE(Input::GetMouseButtonDown(button) || Input::GetMouseButton(button) || Input::GetMouseButtonUp(button))
        << button;
  }
}

TEST_F(InputTest, ResetClearsStateAndQueue) {
  Input::QueueFingerDown(0, 10, 10);
  Input::QueueMouseButton(2, true, 10, 10);
  Input::QueueKey(Input::Key::Home, true);
  Input::NewFrame();
  Input::QueueFingerUp(0, 10, 10);  // queued, not yet applied
  Input::QueueFingerDown(1, 20, 20);
  Input::Reset();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0) || Input::GetMouseButton(2));
  EXPECT_FALSE(Input::GetKey(Input::Key::Home));
  EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));

  // A further frame shows that the queue was emptied too: a surviving event would list finger 1.
  // Button 2 was held before the reset, yet no release is reported, because Reset forgets state
  // instead of letting go of it.
  Input::NewFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(2));
}

}  // namespace
