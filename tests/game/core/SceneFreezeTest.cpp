/*
 * Checks how SceneFreeze stops a scene's scripts and brings them back. Probes on hand-built
 * objects count their frames, and the fixture's shared log records the order in which they are
 * enabled. A test freezes, steps the world, thaws, then compares enabled flags, frame counts and
 * the time scale with the state before. The rule behind the cases is that a thaw undoes what its
 * own freeze switched off and nothing else, so scripts that were off, released or destroyed in
 * between need cases of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "game/core/SceneFreeze.h"
#include "tests/game/core/StageTestSupport.h"
#include "tests/support/GameFixture.h"

namespace {

using game::SceneFreeze;

// A script that counts its frames and writes its label to a shared log on every enable.
using Probe = stagetest::ScriptProbe;

class SceneFreezeTest : public testsupport::GameFixture {
 protected:
  // The label and log are set after AddComponent, so an enable that ran inside AddComponent would
  // find no log and write nothing. Setting them before setEnabled lets later switches be recorded
  // under the right name.
  Probe* AddProbe(engine::GameObject* object, const std::string& label, bool enabled = true) {
    auto* probe = object->AddComponent<Probe>();
    probe->label = label;
    probe->enableLog = &enableLog;
    probe->setEnabled(enabled);
    return probe;
  }
  // Children are attached in call order, and the expected enable order further down depends on
  // that.
  engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent->transform(), false);
    return child;
  }

  std::vector<std::string> enableLog;
};

// Of the five probes and engine behaviours besides "stage", just "doomed" is also switched off:
// "off" was disabled already, "hidden" sits on an inactive object, and the animation and sprite
// are engine behaviours. That gives the count of 2 below.
TEST_F(SceneFreezeTest, TheThawBringsBackExactlyWhatTheFreezeSwitchedOffAndTheTimeScale) {
  auto* stage = AddProbe(engine::GameObject::Create("Stage"), "stage");
  auto* alreadyOff = AddProbe(engine::GameObject::Create("Off"), "off", false);
  auto* doomed = AddProbe(engine::GameObject::Create("Doomed"), "doomed");
  engine::GameObject* hidden = engine::GameObject::Create("Hidden");
  auto* onHidden = AddProbe(hidden, "hidden");
  hidden->SetActive(false);
  engine::GameObject* engineSide = engine::GameObject::Create("Engine side");
  auto* clips = engineSide->AddComponent<engine::Animation>();
  auto* sprite = engineSide->AddComponent<engine::UISprite>();
  // A scale other than 1 tells restoring the saved value apart from resetting the clock to normal.
  engine::Time::setTimeScale(0.5f);
  Step();

  SceneFreeze freeze;
  freeze.SwitchOffScripts(true);
  EXPECT_TRUE(freeze.IsFrozen());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(freeze.GetTimeScale(), 0.5f);
  EXPECT_FALSE(stage->enabled());
  EXPECT_FALSE(doomed->enabled());
  EXPECT_TRUE(clips->enabled()) << "engine behaviours are no scripts";
  EXPECT_TRUE(sprite->enabled()) << "the UI sprites keep drawing";
  EXPECT_TRUE(onHidden->enabled()) << "only active objects are frozen";
  EXPECT_EQ(freeze.GetSwitchedOff().size(), 2u);

  const int stageFrames = stage->updates;
  Step(5);
  EXPECT_EQ(stage->updates, stageFrames);

  // The freeze still lists this script when its object is destroyed, so the thaw has to pass over
  // a dead entry and go on to restore the rest.
  engine::DestroyImmediate(&doomed->gameObject());
  freeze.Thaw();
  EXPECT_FALSE(freeze.IsFrozen());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "the clock comes back as it was, not at 1";
  EXPECT_TRUE(stage->enabled());
  EXPECT_FALSE(alreadyOff->enabled()) << "a script that was off stays off";
  Step();
  // Exactly one more update shows that the five frozen frames were not made up for afterwards.
  EXPECT_EQ(stage->updates, stageFrames + 1);

  // A second thaw has nothing left to restore.
  engine::Time::setTimeScale(0.25f);
  freeze.Thaw();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
  engine::Time::setTimeScale(1.0f);
}

// With false the freeze neither stops nor saves the clock. The scale is changed to 0.5 while
// frozen because a thaw that wrote back the starting value would show up as 1.
TEST_F(SceneFreezeTest, TheIntroFreezeLeavesTheClockAlone) {
  auto* stage = AddProbe(engine::GameObject::Create("Stage"), "stage");
  SceneFreeze freeze;
  freeze.SwitchOffScripts(false);
  EXPECT_FALSE(stage->enabled());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  engine::Time::setTimeScale(0.5f);  // someone else's business meanwhile
  freeze.Thaw();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_TRUE(stage->enabled());
  engine::Time::setTimeScale(1.0f);
}

// "own" and "universe" were on before the freeze yet appear in the enable log, so they are
// switched off with the rest and then on again, not left out of the freeze. The UI roots follow in
// the order of the list passed in.
TEST_F(SceneFreezeTest, TheOverlayAndItsUiRootsRunOnChildrenBeforeTheirParent) {
  engine::GameObject* overlay = engine::GameObject::Create("Overlay");
  auto* own = AddProbe(overlay, "own");
  auto* ownSecond = AddProbe(overlay, "own second");
  auto* scenery = AddProbe(engine::GameObject::Create("Scenery"), "scenery");
  auto* universe = AddProbe(engine::GameObject::Create("universe_01"), "universe");

  // root -> (panel -> (button, label without a script), side); every node's scripts start off.
  engine::GameObject* root = engine::GameObject::Create("UI Root (2D)");
  engine::GameObject* panel = Child(root, "Panel");
  engine::GameObject* button = Child(panel, "Button");
  Child(panel, "Label")->AddComponent<engine::UISprite>();
  engine::GameObject* side = Child(root, "Side");
  // Two scripts per node, both off, make it visible that the walk enables the first and leaves the
  // second: no "second" label may reach the log.
  for (engine::GameObject* node : {root, panel, button, side}) {
    AddProbe(node, node->name, false);
    AddProbe(node, node->name + " second", false);
  }
  engine::GameObject* equip = engine::GameObject::Create("EquipUI");
  AddProbe(equip, "equip", false);
  Step();
  // Drops whatever the set-up wrote, so that the log compared below holds the freeze's own
  // enables.
  enableLog.clear();

  SceneFreeze freeze;
  freeze.FreezeScene(*overlay, {"UI Root (2D)", "Scroll_UI", "EquipUI"}, {"universe_01"});
  EXPECT_TRUE(own->enabled()) << "the overlay's own first script runs on";
  EXPECT_FALSE(ownSecond->enabled());
  EXPECT_FALSE(scenery->enabled());
  EXPECT_TRUE(universe->enabled());
  EXPECT_EQ(enableLog,
            (std::vector<std::string>{"own", "universe", "Button", "Panel", "Side", "UI Root (2D)", "equip"}))
      << "only each node's first script, deepest first, in child order; the missing root is skipped";

  Step(3);
  // One frame before the freeze plus three during it make 4 for the overlay, while the scenery
  // keeps its single frame from before.
  EXPECT_EQ(own->updates, 4);
  EXPECT_EQ(scenery->updates, 1);

  // The UI scripts were off before the freeze and were not switched off by it: the thaw leaves them.
  freeze.Thaw();
  EXPECT_TRUE(scenery->enabled());
  EXPECT_TRUE(own->enabled());
  EXPECT_TRUE(ownSecond->enabled()) << "it was on before the freeze";
  EXPECT_TRUE(root->GetComponent<Probe>()->enabled()) << "switched on by the walk, not undone";
}

// Release takes a script off the list to restore, so the thaw leaves "waves" disabled while
// "stage" returns. A null release must be harmless and must not disturb the other entries.
TEST_F(SceneFreezeTest, AReleasedScriptStaysAsTheCallerLeftIt) {
  auto* waves = AddProbe(engine::GameObject::Create("Waves"), "waves");
  auto* stage = AddProbe(engine::GameObject::Create("Stage"), "stage");
  SceneFreeze freeze;
  freeze.SwitchOffScripts(true);
  freeze.Release(waves);
  freeze.Release(nullptr);
  freeze.Thaw();
  EXPECT_FALSE(waves->enabled());
  EXPECT_TRUE(stage->enabled());
}

// Each freeze holds its own list, so they have to be thawed in reverse order. The inner one begins
// at time scale 0 with "first" running and "stage" already off; it therefore gives back "first"
// and a clock at 0. The outer one still holds "stage" and the scale of 1.
TEST_F(SceneFreezeTest, NestedFreezesUnwindToTheStartingState) {
  auto* stage = AddProbe(engine::GameObject::Create("Stage"), "stage");
  engine::GameObject* first = engine::GameObject::Create("First");
  auto* firstOwn = AddProbe(first, "first");
  engine::GameObject* second = engine::GameObject::Create("Second");
  auto* secondOwn = AddProbe(second, "second");

  SceneFreeze outer;
  outer.FreezeScene(*first, {});
  SceneFreeze inner;
  inner.FreezeScene(*second, {});
  EXPECT_FALSE(firstOwn->enabled()) << "the inner freeze stops the outer overlay too";
  EXPECT_TRUE(secondOwn->enabled());
  inner.Thaw();
  EXPECT_TRUE(firstOwn->enabled());
  EXPECT_FALSE(stage->enabled()) << "still under the outer freeze";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  outer.Thaw();
  EXPECT_TRUE(stage->enabled());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
