/*
 * Checks what the formation and union buttons do to the three ships: the order they fly in, which
 * of them are drawn, can be hit and fire, and the short animation that covers a change. Each test
 * starts a stage with three life counts and presses a HUD button. The new order is expected right
 * after the press, while the animation goes on over later Step calls. Until it ends, the player's
 * components are switched off and numbered clones fly in place of the ships, so tests that need
 * the final state, or a second change, let it finish first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {
using namespace playertest;
using engine::Vector3;
using HUD = game::pame_interface;

// A script that only counts its frames.
class Probe : public engine::Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Objects with a destroy request may still be in the world's list, so they are skipped. A count of
// zero therefore means that none is left or that each one left is already on its way out.
int CountObjects(const std::string& name) {
  int count = 0;
  for (engine::GameObject* object : engine::World::Get().Objects())
    if (object->name == name && !object->IsDestroyRequested()) ++count;
  return count;
}

// The height is not compared: ships in different slots can differ in y, and a wrong y would pass
// here.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class FormationTest : public PlayerFixture {
 protected:
  // Gives null when the controller has no animation object, so tests assert on it before they use
  // it.
  game::PlayerChangeFormation* Animation() const {
    engine::GameObject* object = controller->GetChangeFormationObject();
    return object ? object->GetComponent<game::PlayerChangeFormation>() : nullptr;
  }
  int Flashes() const { return CountObjects("FadePrefab(Clone)"); }
  // Every behaviour, renderer and collider of the player, and whether each is on.
  std::vector<bool> Switches() const {
    // The flags come in list order without names. When two ships trade roles the set flags move to
    // other positions, so before and after can be compared by size and number of set flags, not
    // entry by entry.
    std::vector<bool> on;
    for (engine::Component* c : engine::HierarchySwitch::List(controller->gameObject()))
      on.push_back(c->GetEnabledFlag());
    return on;
  }
  bool ShipDrawn(int ship) const { return Child(ship)->GetComponent<engine::RendererComponent>()->enabled(); }
};

TEST_F(FormationTest, OneShipHasNoFormationToChange) {
  StartStage({5, 0, 0});
  Press(HUD::BUTTON_FORMATION);
  EXPECT_EQ(controller->GetInputState(), -1);
  EXPECT_FALSE(controller->isChangeEffect());
  EXPECT_EQ(Order(), (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(Plays(game::MySound::SE_UNION), 0);
}

TEST_F(FormationTest, TwoShipsSwapPlacesInTenFrames) {
  StartStage({5, 5, 0});
  // Read before the press, because the press itself already moves the real ships to their new
  // places.
  const Vector3 lead = ShipPosition(0), second = ShipPosition(1);
  const std::vector<bool> before = Switches();
  const int flashes = Flashes();

  Press(HUD::BUTTON_FORMATION);
  // Only living ships trade places. The missing ship 2 keeps the last slot, so {0, 1, 2} becomes
  // {1, 0, 2} and not {1, 2, 0} as with three ships.
  EXPECT_EQ(Order(), (std::array<int, 3>{1, 0, 2}));
  EXPECT_EQ(controller->GetMainType(), 1);
  EXPECT_EQ(Plays(game::MySound::SE_UNION), 1);
  ASSERT_NE(Animation(), nullptr);
  EXPECT_EQ(Animation()->GetShipNum(), 2);
  // The real ships already sit in their new places, hidden while copies fly there.
  ExpectNear(ShipPosition(1), lead, "new lead");
  ExpectNear(ShipPosition(0), second, "old lead");
  EXPECT_FALSE(controller->enabled());
  EXPECT_FALSE(ShipDrawn(0));
  EXPECT_FALSE(ShipDrawn(1));
  EXPECT_FALSE(Child(1)->GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(Animation()->GetShipCopy(2)->activeSelf()) << "the missing ship's copy stays hidden";

  // Copies are fetched by ship number, not by slot: copy 0 is still ship 0's although that ship
  // now flies second.
  engine::GameObject* oldLeadCopy = Animation()->GetShipCopy(0);
  engine::GameObject* secondCopy = Animation()->GetShipCopy(1);
  Step(5);  // the animation steps from the frame after the press: five steps, half way
  // The copies fly the same line in opposite directions, so after five of ten steps both are at
  // its middle.
  ExpectNear(oldLeadCopy->transform().position(), (lead + second) * 0.5f, "old lead's copy half way");
  ExpectNear(secondCopy->transform().position(), (lead + second) * 0.5f, "second copy half way");

  // Buttons are not read while the change plays.
  HUD::press_button_script(HUD::BUTTON_COMB);
  // The argument says the game is not paused, so the 0 comes from the running change alone.
  EXPECT_EQ(controller->InputButtonUpdate(false), 0);

  Step(4);
  ASSERT_TRUE(controller->isChangeEffect());
  Step();  // the tenth frame: everything comes back and the animation goes
  EXPECT_FALSE(controller->isChangeEffect());
  EXPECT_EQ(CountObjects("0(Clone)") + CountObjects("1(Clone)") + CountObjects("2(Clone)"), 0);
  // Compared with the count from before the press, so flashes that were already there do not
  // matter.
  EXPECT_EQ(Flashes(), flashes + 1) << "a white flash at the end";
  EXPECT_TRUE(controller->enabled());
  EXPECT_TRUE(ShipDrawn(0));
  EXPECT_TRUE(ShipDrawn(1));
  EXPECT_TRUE(Child(1)->GetComponent<engine::Collider>()->enabled()) << "the new lead can be hit";
  EXPECT_FALSE(Child(0)->GetComponent<engine::Collider>()->enabled());
  EXPECT_TRUE(Gun(1)->enabled());
  EXPECT_FALSE(Gun(0)->enabled());
  // The old lead is now an option, and its script must be the gun of the new lead, not its own.
  EXPECT_EQ(Child(0)->GetComponent<game::PlayerOption>()->GetScript(), Gun(1));
  // Exactly what was on before is on again, now with the roles swapped between the two ships.
  const std::vector<bool> after = Switches();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(std::count(after.begin(), after.end(), true), std::count(before.begin(), before.end(), true));
}

TEST_F(FormationTest, ThreeShipsRotateAndEachCopyTakesThePlaceOfTheSlotBeforeIt) {
  StartStage({5, 5, 5});
  const Vector3 p0 = ShipPosition(0), p1 = ShipPosition(1), p2 = ShipPosition(2);
  Press(HUD::BUTTON_FORMATION);
  EXPECT_EQ(Order(), (std::array<int, 3>{1, 2, 0}));
  ASSERT_NE(Animation(), nullptr);
  EXPECT_EQ(Animation()->GetShipNum(), 3);
  ExpectNear(Animation()->GetTargetPosition(0), p2, "the old lead goes last");
  ExpectNear(Animation()->GetTargetPosition(1), p0, "the second takes the lead's place");
  ExpectNear(Animation()->GetTargetPosition(2), p1, "the third moves up");
  // Held as a Ref because the copy is destroyed while the test still holds it. The Ref then tests
  // false, whereas a raw pointer would stay non-null and dangle.
  engine::Ref<engine::GameObject> copy = Animation()->GetShipCopy(0);
  Step(9);
  ExpectNear(copy->transform().position(), p0 + (p2 - p0) * 0.9f, "nine steps of ten");
  Step();
  EXPECT_FALSE(copy) << "the copies go with the animation";
  EXPECT_FALSE(controller->isChangeEffect());
  ExpectNear(ShipPosition(0), p2, "the real ship is there too");

  Press(HUD::BUTTON_FORMATION);
  FinishFormationChange();
  // A second turn moves the front ship to the back again: {1, 2, 0} becomes {2, 0, 1}.
  EXPECT_EQ(Order(), (std::array<int, 3>{2, 0, 1}));
}

TEST_F(FormationTest, EverythingSwitchedOffComesBackHoweverManyThereAre) {
  StartStage({5, 5, 5});
  std::vector<Probe*> probes;
  for (int i = 0; i < 25; ++i) probes.push_back(controller->gameObject().AddComponent<Probe>());
  probes[3]->setEnabled(false);  // already off: must stay off
  Step();
  Press(HUD::BUTTON_FORMATION);
  ASSERT_NE(Animation(), nullptr);
  // A lower bound, since the player's own components are switched off along with the probes.
  EXPECT_GE(Animation()->GetSwitchedCount(), 25u);
  for (Probe* probe : probes) EXPECT_FALSE(probe->enabled());
  FinishFormationChange();
  for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(probes[i]->enabled(), i != 3) << "probe " << i;
}

TEST_F(FormationTest, AnAnimationRemovedEarlyGivesThePlayerBack) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_FORMATION);
  ASSERT_NE(Animation(), nullptr);
  // Removes the animation long before its tenth step, so the switches must come back through its
  // removal and not through its normal end.
  engine::Destroy(controller->GetChangeFormationObject());
  Step();
  EXPECT_TRUE(controller->enabled());
  EXPECT_TRUE(ShipDrawn(1));
  EXPECT_EQ(CountObjects("0(Clone)") + CountObjects("1(Clone)") + CountObjects("2(Clone)"), 0);
}

TEST_F(FormationTest, AStageEndingDuringTheChangeLeavesNoCopiesBehind) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_FORMATION);
  ASSERT_TRUE(controller->isChangeEffect());
  // No FinishFormationChange before this: the new stage has to clear away a change that has just
  // begun.
  StartStage({5, 5, 5});
  EXPECT_EQ(CountObjects("0(Clone)") + CountObjects("1(Clone)") + CountObjects("2(Clone)"), 0);
  EXPECT_FALSE(controller->isChangeEffect());
  EXPECT_TRUE(controller->enabled());
  // And once more left running when the test's world goes away.
  Press(HUD::BUTTON_FORMATION);
  EXPECT_TRUE(controller->isChangeEffect());
}

TEST_F(FormationTest, UnionNeedsAllThreeShips) {
  struct Case {
    std::array<int, 3> lives;
    bool unites;
  };
  // The case {5, 0, 5} has its gap in the middle, so a living first and last ship are not enough.
  const Case cases[] = {{{5, 0, 0}, false}, {{5, 5, 0}, false}, {{5, 0, 5}, false}, {{5, 5, 5}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives[0] << c.lives[1] << c.lives[2]);
    StartStage(c.lives);
    // Sounds of the stage start and of earlier cases are dropped, so the count below belongs to
    // this press alone.
    audio->ClearEvents();
    const int flashes = Flashes();
    Press(HUD::BUTTON_COMB);
    EXPECT_EQ(controller->GetInputState(), -1);
    EXPECT_EQ(controller->GetState(), c.unites ? Controller::STATE::ROBO : Controller::STATE::SHIP);
    EXPECT_EQ(Flashes(), flashes + (c.unites ? 1 : 0));
    EXPECT_EQ(Plays(game::MySound::SE_UNION), c.unites ? 1 : 0);
    EXPECT_EQ(Child(CHILD::ROBO_01)->activeSelf(), c.unites);
    // In robot form all three ships are off. Otherwise the lives decide: {5, 0, 5} leaves ships 0
    // and 2 active and ship 1 off.
    for (int ship = 0; ship < 3; ++ship) EXPECT_EQ(Child(ship)->activeSelf(), !c.unites && c.lives[ship] > 0);
  }
}

TEST_F(FormationTest, TheRobotIsTheLeadShipsAndSplitsBackIntoTheFormation) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_FORMATION);
  FinishFormationChange();
  Press(HUD::BUTTON_COMB);
  ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  // GetMainType gives the child index of whatever is in front: a ship number in ship form, a
  // robot's index in robot form. After the split below it is 1 again.
  EXPECT_EQ(controller->GetMainType(), CHILD::ROBO_02) << "ship 1 leads, so robot 2 forms";
  EXPECT_TRUE(Child(CHILD::ROBO_02)->activeSelf());
  EXPECT_TRUE(Life(CHILD::ROBO_02)->enabled());
  EXPECT_TRUE(Gun(CHILD::ROBO_02)->IsAttack());
  ExpectNear(Child(CHILD::ROBO_02)->transform().position(), controller->GetPosition(),
             "the robot is where the lead was");

  Press(HUD::BUTTON_COMB);
  EXPECT_EQ(controller->GetState(), Controller::STATE::SHIP);
  EXPECT_EQ(controller->GetMainType(), 1);
  EXPECT_FALSE(Child(CHILD::ROBO_02)->activeSelf());
  for (int ship = 0; ship < 3; ++ship) EXPECT_TRUE(Child(ship)->activeSelf());
  ExpectNear(ShipPosition(1), controller->GetPosition(), "the lead is back in front");
}

TEST_F(FormationTest, ARobotWhoseShipIsEmptiedFallsBackToTheOtherShips) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_COMB);
  ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  // The robot formed with ship 0 in the lead depends on that ship's life, so emptying it ends the
  // robot form in the next frame although ships 1 and 2 still live.
  game::GameManager::SetPlayerLife(0, 0);
  Step();
  EXPECT_EQ(controller->GetState(), Controller::STATE::SHIP);
  EXPECT_FALSE(Child(CHILD::ROBO_01)->activeSelf());
  EXPECT_FALSE(Child(0)->activeSelf());
  EXPECT_EQ(controller->GetMainType(), 1);
  // The emptied ship drops to the last slot. Ship 1 leads and ship 2 is the one option left.
  EXPECT_EQ(Order(), (std::array<int, 3>{1, 2, 0}));
  EXPECT_EQ(controller->GetOptionNum(), 1);
  EXPECT_TRUE(Gun(1)->enabled());
  EXPECT_TRUE(Life(1)->enabled());
}

TEST_F(FormationTest, TheShipOrderIsCarriedIntoTheNextStage) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_FORMATION);
  FinishFormationChange();
  game::GameManager::Result(true);
  // The next stage starts with the lives and the order the last one ended with.
  StartStage({5, 5, 5});
  // Without the carried order the stage would begin with {0, 1, 2} and ship 0 in front.
  EXPECT_EQ(Order(), (std::array<int, 3>{1, 2, 0}));
  EXPECT_EQ(controller->GetMainType(), 1);
  EXPECT_TRUE(Gun(1)->enabled());
  EXPECT_FALSE(Gun(0)->enabled());
}

}  // namespace
