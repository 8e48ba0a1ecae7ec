/*
 * Runs input through a real World to check that events reach game code on the right frame. The
 * first test adds a scripted feed ahead of the input system, steps the world and compares what a
 * behaviour saw in each Update. The second queues a key by hand and shows that it stays invisible
 * until the step.
 */
#include "engine/input/InputSystem.h"

#include <memory>
#include <vector>

#include "InputTestFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInputSystem.h"

using engine::Input;
using engine::TouchPhase;

namespace {

// Records what the game sees in Update each frame.
class TouchWatcher : public engine::Behaviour {
 public:
  void Update() override {
    counts.push_back(Input::touchCount());
    // Canceled serves as a filler when no touch is listed, which keeps this vector aligned with
    // the counts.
    phases.push_back(Input::touchCount() > 0 ? Input::GetTouch(0).phase : TouchPhase::Canceled);
    mouseDowns.push_back(Input::GetMouseButtonDown(0));
  }
  std::vector<int> counts;
  std::vector<TouchPhase> phases;
  std::vector<bool> mouseDowns;
};

class InputSystemTest : public InputTestFixture {};

TEST_F(InputSystemTest, ScriptedTouchesReachUpdateOnTheirFrame) {
  engine::World world;
  auto* scripted = world.AddSystem(std::make_unique<engine::ScriptedInputSystem>());
  world.AddSystem(std::make_unique<engine::InputSystem>());
  // The first number is the frame. Down and up both fall on frame 5, yet must show as Began on 5
  // and Ended on 6.
  ASSERT_TRUE(scripted->script().Parse("0 down 10 20\n2 move 15 20\n3 up 15 20\n5 down 1 1\n5 up 1 1\n"));
  auto* watcher = engine::GameObject::Create("watcher")->AddComponent<TouchWatcher>();

  for (int i = 0; i < 8; ++i) world.Step();

  constexpr auto X = TouchPhase::Canceled;  // no touch listed
  EXPECT_EQ(watcher->counts, (std::vector<int>{1, 1, 1, 1, 0, 1, 1, 0}));
  EXPECT_EQ(watcher->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                                      TouchPhase::Ended, X, TouchPhase::Began, TouchPhase::Ended, X}));
  // The touch also drives mouse button 0, so presses appear on the two Began frames, 0 and 5.
  EXPECT_EQ(watcher->mouseDowns, (std::vector<bool>{true, false, false, false, false, true, false, false}));
}

TEST_F(InputSystemTest, InputSystemAloneSnapshotsQueuedEvents) {
  engine::World world;
  world.AddSystem(std::make_unique<engine::InputSystem>());
  Input::QueueKey(Input::Key::Escape, true);
  EXPECT_FALSE(Input::GetKey(Input::Key::Escape));
  world.Step();
  EXPECT_TRUE(Input::GetKey(Input::Key::Escape));
}

}  // namespace
