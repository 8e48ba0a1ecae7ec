/*
 * Tests the moves in which a script and not the player steers the formation: silencing the guns,
 * the boss entrance, the stage-end approach and boarding, levelling the bank and restarting the
 * charge. A test starts the small stage, brings the formation into the form it needs with Bank or
 * Unite, and then calls the controller's move methods directly. A call does its share of the move
 * at once, so whole moves run in plain loops without Step, and the results are read from the
 * controller, the ships in slot order and the recorded trail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/player/PlayerTestSupport.h"

namespace {
using namespace playertest;
using engine::Vector3;
using HUD = game::pame_interface;

constexpr float kCentreX = 270, kCentreY = 600;
// Sequence numbers of BossDeathMove.
constexpr int kDetach = 0, kApproach = 1, kAttach = 2, kHide = 3;

// Allows 0.001 on each axis, since a position reached through many small float steps need not
// match bit for bit.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class PlayerScriptedMovesTest : public PlayerFixture {
 protected:
  // Banks the formation by holding a fixed-speed pad sideways for a few frames.
  void Bank() {
    FingerDown(kCentreX, kCentreY);
    Step();
    FingerMove(kCentreX + 50, kCentreY);
    Step(5);
    // The lift is only queued and no Step follows, so the angle below is read while the bank still
    // stands. Steering to the right gives a negative angle.
    FingerUp(kCentreX + 50, kCentreY);
    ASSERT_LT(controller->GetAngleZ(), -20.0f);
  }
  void Unite() {
    Press(HUD::BUTTON_COMB);
    ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  }
  std::vector<engine::Behaviour*> EnabledScripts() const {
    std::vector<engine::Behaviour*> enabled;
    controller->gameObject().VisitSubtree(true, [&enabled](const engine::GameObject& object) {
      for (const auto& component : object.components()) {
        // Must come before the static_cast, which is valid for behaviours alone. IsScript then
        // narrows the list, so a behaviour that is not a script may stay enabled without being
        // counted.
        if (!component->IsBehaviour()) continue;
        auto* behaviour = static_cast<engine::Behaviour*>(component.get());
        if (behaviour->IsScript() && behaviour->enabled()) enabled.push_back(behaviour);
      }
      return true;
    });
    return enabled;
  }
};

TEST_F(PlayerScriptedMovesTest, StopAttackSilencesTheLeadGunAndEveryScriptOfTheFormation) {
  StartStage({5, 5, 5}, Controller::CONTROLLER::VERTUAL_01);
  Step(3);
  // Proves that the gun fires and scripts are running beforehand; otherwise the checks after
  // StopAttack would pass even if it did nothing.
  ASSERT_TRUE(Gun(CHILD::MYSHIP_01)->IsAttack());
  ASSERT_FALSE(EnabledScripts().empty());

  controller->StopAttack();
  EXPECT_FALSE(Gun(CHILD::MYSHIP_01)->IsAttack());
  EXPECT_TRUE(EnabledScripts().empty()) << "the controller, guns, options and life controllers";
  EXPECT_FALSE(controller->enabled());

  // The ships stay where the script leaves them: touches move nothing.
  const Vector3 before = controller->GetPosition();
  FingerDown(kCentreX, kCentreY);
  Step();
  FingerMove(kCentreX + 80, kCentreY);
  Step(3);
  ExpectNear(controller->GetPosition(), before, "held");
}

TEST_F(PlayerScriptedMovesTest, StopAttackInRobotFormWithALostShipFirstSplitsTheRobot) {
  StartStage();
  Unite();
  // Lives belong to ships 0 to 2 while a robot's main type is 3 to 5, so % 3 finds its ship: 4
  // gives 1.
  game::GameManager::SetPlayerLife(controller->GetMainType() % 3, 0);
  controller->StopAttack();
  EXPECT_EQ(controller->GetState(), Controller::STATE::SHIP) << "the robot's ship is gone";
  // Of three ships one is lost and one leads, which leaves one option.
  EXPECT_EQ(controller->GetOptionNum(), 1);
}

TEST_F(PlayerScriptedMovesTest, TheEntranceMoveArrivesExactlyAndLaysTheTrailThroughTheSlots) {
  StartStage({5, 5, 0});
  const Vector3 target(0, 0, 5.5f), left = target - Vector3(3, 0, 0), right = target + Vector3(3, 0, 0);
  // Maps slots to ships: order[0] leads, order[1] flies left and order[2] right. With lives {5, 5,
  // 0} the lost ship is in the last slot.
  const std::array<int, 3> order = Order();
  // The second argument is the number of frames left, and a call covers that fraction of the
  // remaining way: 1/30 first, 1/2 with two left, everything with one. The last call therefore
  // lands on the target whatever rounding came before.
  for (int frame = 30; frame >= 1; --frame) controller->BossAppearMove(target, static_cast<float>(frame));

  ExpectNear(controller->GetPosition(), target, "controller");
  ExpectNear(ShipPosition(order[0]), target, "lead");
  ExpectNear(ShipPosition(order[1]), left, "second slot");
  ExpectNear(ShipPosition(order[2]), right, "third slot, a lost ship, moved too");
  EXPECT_FALSE(Child(order[2])->activeSelf()) << "and still hidden";

  // The trail is laid backwards from entry 10, five entries to a leg. Target to left slot is 3
  // units, 0.6 an entry, so entry 8 is at -1.2. Left to right slot is 6 units, 1.2 an entry, so
  // entry 3 is at -3 + 2.4 = -0.6.
  EXPECT_EQ(controller->GetNextRoute(), 10);
  ExpectNear(controller->GetRoutePoint(10), target, "entry 10: the controller");
  ExpectNear(controller->GetRoutePoint(8), Vector3(-1.2f, 0, 5.5f), "two fifths towards the left slot");
  ExpectNear(controller->GetRoutePoint(5), left, "entry 5: the left slot");
  ExpectNear(controller->GetRoutePoint(3), Vector3(-0.6f, 0, 5.5f), "two fifths on to the right slot");
  ExpectNear(controller->GetRoutePoint(0), right, "entry 0: the right slot");
}

TEST_F(PlayerScriptedMovesTest, TheEntranceMoveOfARobotWalksTheTrailRing) {
  StartStage();
  Unite();
  const Vector3 start = controller->GetPosition();
  // Read before the move, because the call writes its point into this entry and then advances the
  // index. The ring has 11 entries, so 10 is followed by 0.
  const int route = controller->GetNextRoute();
  const Vector3 target(0, 0, 5.5f);
  controller->BossAppearMove(target, 4);
  const Vector3 expected = start + (target - start) / 4.0f;
  ExpectNear(controller->GetPosition(), expected, "a quarter of the way");
  ExpectNear(controller->GetRoutePoint(route), expected, "recorded on the trail");
  EXPECT_EQ(controller->GetNextRoute(), (route + 1) % 11);
}

TEST_F(PlayerScriptedMovesTest, TheStageEndApproachCoversItsWayByFrameLessTwo) {
  struct Case {
    const char* name;
    float frame;
    // Part of the way left covered by one call.
    float part;
  };
  // The expected part is 1 / (frame - 2). From frame 2 downwards that divisor would be zero or
  // negative, and the whole way is expected instead.
  const Case cases[] = {
      {"frame 10 divides by 8", 10, 1.0f / 8},
      {"frame 4 divides by 2", 4, 0.5f},
      {"frame 3 divides by 1", 3, 1.0f},
      {"frame 2 moves the whole way", 2, 1.0f},
      {"frame 1 moves the whole way", 1, 1.0f},
      {"frame 0 moves the whole way", 0, 1.0f},
      {"a negative frame moves the whole way", -5, 1.0f},
  };
  const Vector3 target(-6, 0, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded afresh for each case, so the part is measured from an undisturbed start and not from
    // where the previous case ended.
    StartStage({5, 5, 5});
    const std::array<int, 3> order = Order();
    const Vector3 start = controller->GetPosition();
    const Vector3 secondStart = ShipPosition(order[1]);
    // Detaching has to come first: a ship still parented to the controller would be carried along
    // by it, and its own share of the way could not be measured.
    ASSERT_TRUE(controller->BossDeathMove(target, c.frame, kDetach));
    EXPECT_EQ(Child(order[1])->transform().parent(), nullptr) << "the ships fly on their own";

    const bool arrived = controller->BossDeathMove(target, c.frame, kApproach);
    ExpectNear(controller->GetPosition(), start + (target - start) * c.part, "controller");
    const Vector3 left = target - Vector3(3.75f, 0, 0);
    ExpectNear(ShipPosition(order[1]), secondStart + (left - secondStart) * c.part, "second slot");
    // A part below 1 leaves too much to count as arrived: at frame 4, half of the 6 units in x are
    // still to go.
    EXPECT_EQ(arrived, c.part == 1.0f);
    EXPECT_EQ(controller->GetNextRoute(), 0);
  }
}

TEST_F(PlayerScriptedMovesTest, ArrivalMeansWithinHalfAUnitOnBothAxes) {
  StartStage();
  const Vector3 target(-6, 0, 8);
  controller->BossDeathMove(target, 10, kDetach);
  int calls = 0;
  // The && skips the increment on the arriving call, so `calls` holds the failed ones and the
  // total is calls + 1. The z way is just 2 units, so x decides when it ends; 200 stops a move
  // that never arrives.
  while (!controller->BossDeathMove(target, 10, kApproach) && ++calls < 200) {}
  const Vector3 at = controller->GetPosition();
  EXPECT_LT(std::abs(at.x - target.x), 0.5f);
  EXPECT_LT(std::abs(at.z - target.z), 0.5f);
  // From (0, 0, 6) the x way of 6 shrinks by 7/8 a call: under 0.5 after 19 calls, not 18.
  EXPECT_EQ(calls + 1, 19);
}

TEST_F(PlayerScriptedMovesTest, TheStageEndTurnsARobotBackIntoShipsFirst) {
  StartStage();
  Unite();
  const Vector3 start = controller->GetPosition();
  EXPECT_FALSE(controller->BossDeathMove(Vector3(-6, 0, 8), 10, kApproach)) << "a robot does not approach";
  ExpectNear(controller->GetPosition(), start, "nothing moved");

  EXPECT_TRUE(controller->BossDeathMove(Vector3(-6, 0, 8), 10, kDetach));
  EXPECT_EQ(controller->GetState(), Controller::STATE::SHIP);
  EXPECT_FALSE(Gun(controller->GetMainType())->IsAttack()) << "the new lead does not fire";
  controller->BossDeathMove(Vector3(-6, 0, 8), 10, kApproach);
  EXPECT_NE(controller->GetPosition().x, start.x);
}

TEST_F(PlayerScriptedMovesTest, TheShipsBoardAttachedAndHidden) {
  StartStage({5, 5, 5});
  controller->BossDeathMove(Vector3(-6, 0, 8), 10, kDetach);
  // These steps return false although they do their work, so the outcome is read from the parents
  // and first children below.
  EXPECT_FALSE(controller->BossDeathMove(Vector3(-6, 0, 8), 10, kAttach));
  EXPECT_FALSE(controller->BossDeathMove(Vector3(-6, -1, 8), 20, kHide));
  EXPECT_FALSE(controller->BossDeathMove(Vector3(-6, -1, 8), 20, 7)) << "an unknown step does nothing";
  for (int ship = 0; ship < 3; ++ship) {
    SCOPED_TRACE(ship);
    engine::GameObject* object = Child(ship);
    EXPECT_EQ(object->transform().parent(), &controller->transform());
    ASSERT_GT(object->transform().childCount(), 0);
    EXPECT_FALSE(object->transform().GetChild(0)->gameObject().activeSelf());
  }
}

TEST_F(PlayerScriptedMovesTest, ResetRollLevelsTheBankBySixtiethsAndSnapsBelowATenth) {
  StartStage({5, 5, 0}, Controller::CONTROLLER::VERTUAL_01);
  Bank();
  const float bank = controller->GetAngleZ();
  controller->StopAttack();
  // |bank| x (59/60)^n falls under 0.1 first at n = ceil(ln(|bank| / 0.1) / ln(60 / 59)).
  const int expected = static_cast<int>(std::ceil(std::log(-bank / 0.1) / std::log(60.0 / 59.0)));
  int calls = 0;
  float last = bank;
  // Comparing with exactly 0 works because of the snap; shrinking by a factor alone would only
  // creep towards level. No Step runs here, so nothing but ResetRoll turns the formation.
  while (controller->GetAngleZ() != 0 && calls < 1000) {
    controller->ResetRoll();
    ++calls;
    EXPECT_GE(controller->GetAngleZ(), last) << "always towards level";
    last = controller->GetAngleZ();
  }
  EXPECT_NEAR(calls, expected, 1);
  const std::array<int, 3> order = Order();
  ExpectNear(ShipPosition(order[1]), controller->GetRoutePoint(controller->GetNextRoute() - 5), "on the trail");
}

TEST_F(PlayerScriptedMovesTest, ScriptedMovesShowShipsCaughtInTheirBlink) {
  StartStage({5, 5, 5});
  // Leaves the ships as a blink would in its dark phase. A single call of a 30-frame move must
  // show them again, so they are visible from its first frame.
  for (int ship = 0; ship < 3; ++ship) Child(ship)->GetComponent<engine::RendererComponent>()->setEnabled(false);
  controller->BossAppearMove(Vector3(0, 0, 5.5f), 30);
  for (int ship = 0; ship < 3; ++ship)
    EXPECT_TRUE(Child(ship)->GetComponent<engine::RendererComponent>()->enabled()) << ship;
}

TEST_F(PlayerScriptedMovesTest, InitParamAttackStartsTheChargeAgain) {
  StartStage();
  Press(HUD::BUTTON_CHARGE);
  Step(20);
  ASSERT_GT(controller->GetChargePercent(), 0);
  controller->InitParamAttack();
  // 0 and not -1, the value outside charge mode: the charge is emptied but stays switched on.
  EXPECT_EQ(controller->GetChargePercent(), 0);
}

}  // namespace
