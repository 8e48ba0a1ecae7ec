#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/player/PlayerOption.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {
using namespace playertest;
using engine::Vector3;
using HUD = game::pame_interface;

constexpr float kCentreX = 270, kCentreY = 600;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class PlayerControllerTest : public PlayerFixture {
 protected:
  // One drag of the finger by (dx, dy) pixels in one frame, with the frames of touching down
  // and lifting off around it.
  void Drag(float dx, float dy) {
    FingerDown(kCentreX, kCentreY);
    Step();
    FingerMove(kCentreX + dx, kCentreY + dy);
    Step();
    FingerUp(kCentreX + dx, kCentreY + dy);
    Step();
  }
  // Formation changes turn the lead: k changes from 0, 1, 2 put ship k in front.
  void LeadWithShip(int ship) {
    for (int i = 0; i < ship; ++i) {
      Press(HUD::BUTTON_FORMATION);
      FinishFormationChange();
    }
    ASSERT_EQ(controller->GetMainType(), ship);
  }
  void Unite() {
    Press(HUD::BUTTON_COMB);
    ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  }
};

TEST_F(PlayerControllerTest, AStageStartsWithTheLivingShipsOnTheStartingTrail) {
  StartStage({5, 5, 5});
  EXPECT_EQ(controller->GetState(), Controller::STATE::SHIP);
  EXPECT_EQ(controller->GetMainType(), 0);
  EXPECT_EQ(controller->GetOptionNum(), 2);
  EXPECT_EQ(controller->GetBombNum(), Controller::BOMB_MAX);
  ExpectNear(controller->GetPosition(), Vector3(0, 0, 6), "the formation starts at (0, 0, 6)");
  // Lead at the end of the trail, the options 5 and 10 samples behind it.
  ExpectNear(ShipPosition(0), Vector3(0, 0, 6), "lead");
  ExpectNear(ShipPosition(1), Vector3(-2, -1, 2.5f), "second ship");
  ExpectNear(ShipPosition(2), Vector3(2, 1, 2.5f), "third ship");
  for (int robot = CHILD::ROBO_01; robot <= CHILD::ROBO_03; ++robot) EXPECT_FALSE(Child(robot)->activeSelf());

  // Only the lead can be hit and fires; the options follow its gun.
  for (int ship = 0; ship < 3; ++ship) {
    SCOPED_TRACE(ship);
    const bool lead = ship == 0;
    EXPECT_TRUE(Child(ship)->activeSelf());
    EXPECT_EQ(Gun(ship)->enabled(), lead);
    EXPECT_EQ(Life(ship)->enabled(), lead);
    EXPECT_EQ(Child(ship)->GetComponent<engine::Collider>()->enabled(), lead);
    auto* option = Child(ship)->GetComponent<game::PlayerOption>();
    EXPECT_EQ(option->enabled(), !lead);
    if (!lead) {
      EXPECT_EQ(option->GetScript(), Gun(0));
    }
  }
  EXPECT_TRUE(Gun(0)->IsAttack()) << "the lead fires without any touch";
}

TEST_F(PlayerControllerTest, ShipsWithoutLifeStayAwayAtTheStart) {
  StartStage({5, 0, 3});
  EXPECT_EQ(controller->GetOptionNum(), 1);
  EXPECT_TRUE(Child(0)->activeSelf());
  EXPECT_FALSE(Child(1)->activeSelf());
  EXPECT_TRUE(Child(2)->activeSelf());
}

TEST_F(PlayerControllerTest, DragMovesByTheFingersWorldMovementAndNotInTheFramesItBeginsOrEnds) {
  StartStage({5, 0, 0});
  const float unit = WorldPerPixel();
  ASSERT_GT(unit, 0);
  const Vector3 start = controller->GetPosition();

  FingerDown(kCentreX, kCentreY);
  Step();
  ExpectNear(controller->GetPosition(), start, "a touch that begins moves nothing");
  EXPECT_FALSE(controller->IsAttackInput());

  FingerMove(kCentreX + 60, kCentreY - 40);
  Step();
  ExpectNear(controller->GetPosition(), start + Vector3(60 * unit, 0, 40 * unit), "finger up the screen is +Z");
  EXPECT_TRUE(controller->IsAttackInput());

  // Holding still moves nothing more: the drag follows the finger's movement since last frame.
  Step(3);
  ExpectNear(controller->GetPosition(), start + Vector3(60 * unit, 0, 40 * unit), "held finger");

  const Vector3 before = controller->GetPosition();
  FingerUp(kCentreX + 200, kCentreY);
  Step();
  ExpectNear(controller->GetPosition(), before, "the frame the finger lifts moves nothing");
}

TEST_F(PlayerControllerTest, TheFormationStaysOnTheFieldWithTheMarginsOfEachForm) {
  struct Case {
    int leadShip;
    bool robot;
    float top, left, right;
  };
  const Case cases[] = {
      {0, false, -2.3f, 1.4f, -1.4f},
      {0, true, -2.0f, 3.4f, -3.4f},
      {1, true, -2.0f, 2.7f, -2.7f},
      {2, true, -2.0f, 2.4f, -2.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lead " << c.leadShip << (c.robot ? " robot" : " ship"));
    StartStage({5, 5, 5});
    LeadWithShip(c.leadShip);
    if (c.robot) Unite();

    Drag(2000, -3000);  // far right and up
    EXPECT_NEAR(controller->GetPosition().x, game::Hit::screenRight + c.right, 1e-3f);
    EXPECT_NEAR(controller->GetPosition().z, game::Hit::screenTop + c.top, 1e-3f);
    Drag(-4000, 6000);  // far left and down
    EXPECT_NEAR(controller->GetPosition().x, game::Hit::screenLeft + c.left, 1e-3f);
    EXPECT_NEAR(controller->GetPosition().z, game::Hit::tapScreenBottom, 1e-3f);
  }
}

TEST_F(PlayerControllerTest, FixedSpeedPadMovesAtItsSpeedWhateverTheDisplacement) {
  struct Case {
    float dx, dy;  // finger displacement, pixels, y down the screen
    Vector3 perFrame;
  };
  const Case cases[] = {
      {30, 0, {0.75f, 0, 0}},        {400, 0, {0.75f, 0, 0}}, {0, -5, {0, 0, 0.75f}},
      {-30, 40, {-0.45f, 0, -0.6f}}, {0, 0, {0, 0, 0}},  // a finger on its starting point gives no move, and no bad
                                                         // numbers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "displacement " << c.dx << ", " << c.dy);
    StartStage({5, 0, 0}, Controller::CONTROLLER::VERTUAL_01);
    FingerDown(kCentreX, kCentreY);
    Step();
    if (c.dx != 0 || c.dy != 0) FingerMove(kCentreX + c.dx, kCentreY + c.dy);
    Step();
    const Vector3 before = controller->GetPosition();
    Step();  // the finger stays where it is: the pad keeps pushing
    ExpectNear(controller->GetMove(), c.perFrame, "move");
    ExpectNear(controller->GetPosition() - before, c.perFrame, "position");
    EXPECT_TRUE(std::isfinite(controller->GetAngleZ()));
  }
}

TEST_F(PlayerControllerTest, SpeedByShipPadScalesByTheLeadAndIsCapped) {
  struct Case {
    int leadShip;
    float dx;
    float expectedX;
  };
  const Case cases[] = {
      {0, 10, 10 * 10 * content::PlayerObject::kMoveVelocity[0]},
      {1, 10, 10 * 10 * content::PlayerObject::kMoveVelocity[1]},
      {0, 200, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lead " << c.leadShip << ", " << c.dx << " px");
    StartStage({5, 5, 5}, Controller::CONTROLLER::VERTUAL_00);
    LeadWithShip(c.leadShip);
    FingerDown(kCentreX, kCentreY);
    Step();
    FingerMove(kCentreX + c.dx, kCentreY);
    Step();
    EXPECT_NEAR(controller->GetMove().x, c.expectedX, 1e-4f);
    EXPECT_NEAR(controller->GetMove().z, 0, 1e-6f);
  }
}

TEST_F(PlayerControllerTest, BankEasesTowardsTheSidewaysMoveAndSettlesAtZero) {
  StartStage({5, 0, 0}, Controller::CONTROLLER::VERTUAL_01);
  FingerDown(kCentreX, kCentreY);
  Step();
  FingerMove(kCentreX + 50, kCentreY);
  Step();
  // A tenth of the way to -0.75 x 100 in the first moving frame.
  EXPECT_NEAR(controller->GetAngleZ(), -7.5f, 1e-4f);
  FingerUp(kCentreX + 50, kCentreY);
  Step(200);
  EXPECT_EQ(controller->GetAngleZ(), 0.0f) << "a small bank snaps to level";
}

TEST_F(PlayerControllerTest, OptionsFollowTheLeadsPathFiveSamplesApartAndStandStillWithIt) {
  StartStage({5, 5, 5});
  const float unit = WorldPerPixel();
  FingerDown(kCentreX, kCentreY);
  Step();
  std::vector<Vector3> lead;
  for (int i = 1; i <= 14; ++i) {
    FingerMove(kCentreX + 6.0f * static_cast<float>(i), kCentreY - 4.0f * static_cast<float>(i));
    Step();
    lead.push_back(controller->GetPosition());
  }
  ASSERT_GT(unit, 0);
  const size_t last = lead.size() - 1;
  ExpectNear(ShipPosition(0), lead[last], "lead");
  ExpectNear(ShipPosition(1), lead[last - 5], "second ship: 5 samples back");
  ExpectNear(ShipPosition(2), lead[last - 10], "third ship: 10 samples back");

  // The first still frame writes the lead's place once more at the new trail index; from then
  // on the options stay where they are.
  Step();
  const Vector3 second = ShipPosition(1), third = ShipPosition(2);
  Step(10);  // finger held still
  ExpectNear(ShipPosition(1), second, "options stand still while the lead does");
  ExpectNear(ShipPosition(2), third, "options stand still while the lead does");
}

TEST_F(PlayerControllerTest, ButtonsAreReadInOrderAndOnlyInTheirForm) {
  StartStage({5, 5, 5});
  auto* driver = engine::GameObject::Find("Stage")->GetComponent<StageDriver>();

  Press(HUD::BUTTON_PAUSE);
  EXPECT_EQ(driver->pauseResults, 1);
  EXPECT_EQ(controller->GetInputState(), -1);
  EXPECT_TRUE(HUD::is_pause()) << "the pause button opens the pause menu";
  HUD::set_pause(false);

  // The bomb button is not read in ship form.
  Press(HUD::BUTTON_BOM);
  EXPECT_EQ(controller->GetBombNum(), Controller::BOMB_MAX);
  EXPECT_EQ(Plays(game::MySound::SE_SELECT), 1) << "a button the form does not read makes no sound";

  Unite();
  // The formation button is not read in robot form.
  Press(HUD::BUTTON_FORMATION);
  EXPECT_FALSE(controller->isChangeEffect());
  EXPECT_EQ(controller->GetMainType(), CHILD::ROBO_01);

  // Paused, or with the controller switched off, nothing is read.
  HUD::press_button_script(HUD::BUTTON_COMB);
  EXPECT_EQ(controller->InputButtonUpdate(true), 0);
  controller->setEnabled(false);
  EXPECT_EQ(controller->InputButtonUpdate(false), 0);
  controller->setEnabled(true);
  EXPECT_EQ(controller->GetState(), Controller::STATE::ROBO);
}

TEST_F(PlayerControllerTest, ChargeTogglesTheFrontGunAndItsGauge) {
  StartStage({5, 0, 0});
  EXPECT_EQ(controller->GetChargePercent(), -1);
  Press(HUD::BUTTON_CHARGE);
  EXPECT_TRUE(controller->IsChargeMode());
  EXPECT_TRUE(Gun(0)->IsChargeMode());
  EXPECT_EQ(controller->GetInputState(), 0);
  Step(20);
  const int percent = controller->GetChargePercent();
  EXPECT_GT(percent, 0);
  EXPECT_LE(percent, 100);
  EXPECT_TRUE(controller->IsCharge("0"));
  EXPECT_FALSE(controller->IsCharge("1"));
  EXPECT_FALSE(controller->IsCharge("zero"));
  Press(HUD::BUTTON_CHARGE);
  EXPECT_FALSE(controller->IsChargeMode());
  EXPECT_FALSE(Gun(0)->IsChargeMode());
  EXPECT_EQ(controller->GetChargePercent(), -1);
}

TEST_F(PlayerControllerTest, ChargeModeFollowsTheGunWhenANewLeadIsMade) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_CHARGE);
  ASSERT_TRUE(controller->IsChargeMode());

  // The lead is lost: the next ship leads, in main mode, and one press puts it in charge mode.
  game::GameManager::SetPlayerLife(0, 0);
  Step();
  ASSERT_EQ(controller->GetMainType(), 1);
  EXPECT_FALSE(Gun(1)->IsChargeMode());
  EXPECT_FALSE(controller->IsChargeMode());
  Press(HUD::BUTTON_CHARGE);
  EXPECT_TRUE(Gun(1)->IsChargeMode());
  EXPECT_TRUE(controller->IsChargeMode());

  // Every ship lost and a continue: the lead comes back in main mode, and so does the flag.
  game::GameManager::SetPlayerLife(1, 0);
  game::GameManager::SetPlayerLife(2, 0);
  Step();
  controller->ChangeWeapon();  // nothing active in front: the flag must not flip on its own
  EXPECT_FALSE(controller->IsChargeMode());
  controller->Continue();
  EXPECT_TRUE(Child(controller->GetMainType())->activeSelf());
  EXPECT_EQ(controller->IsChargeMode(), Gun(controller->GetMainType())->IsChargeMode());
}

TEST_F(PlayerControllerTest, UnionNeverLeavesAGunInChargeModeByMistake) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_CHARGE);
  Unite();
  EXPECT_FALSE(Gun(CHILD::ROBO_01)->IsChargeMode()) << "the robot starts in main mode";
  EXPECT_FALSE(Gun(0)->IsChargeMode());
  EXPECT_FALSE(controller->IsChargeMode());

  Press(HUD::BUTTON_CHARGE);
  ASSERT_TRUE(Gun(CHILD::ROBO_01)->IsChargeMode());
  Press(HUD::BUTTON_COMB);  // back to ships: the robot leaves charge mode first
  EXPECT_EQ(controller->GetState(), Controller::STATE::SHIP);
  EXPECT_FALSE(Gun(CHILD::ROBO_01)->IsChargeMode());
  EXPECT_FALSE(controller->IsChargeMode());

  Unite();
  EXPECT_FALSE(Gun(CHILD::ROBO_01)->IsChargeMode());
  EXPECT_EQ(controller->IsChargeMode(), Gun(CHILD::ROBO_01)->IsChargeMode());
}

TEST_F(PlayerControllerTest, BombsOnlyInRobotFormAndOnlyAsManyAsThereAre) {
  StartStage({5, 5, 5});
  Unite();
  Press(HUD::BUTTON_BOM);
  EXPECT_EQ(controller->GetBombNum(), 2);
  EXPECT_EQ(controller->GetInputState(), -1);
  // While the throw plays another is refused and not counted.
  Press(HUD::BUTTON_BOM);
  EXPECT_EQ(controller->GetBombNum(), 2);
  for (int i = 0; i < 2; ++i) {
    Step(120);
    Press(HUD::BUTTON_BOM);
  }
  EXPECT_EQ(controller->GetBombNum(), 0);
  Step(120);
  Press(HUD::BUTTON_BOM);
  EXPECT_EQ(controller->GetBombNum(), 0);
  // The HUD shows the robot's bomb count, and none in ship form.
  EXPECT_EQ(HUD::get_bom_num(), 0);
}

TEST_F(PlayerControllerTest, TheHudShowsTheBombOrTheFormationButtonByForm) {
  StartStage({5, 5, 5});
  EXPECT_FALSE(HUD::is_infomation_disp(HUD::DISP_MODE::INFO_BOM));
  EXPECT_TRUE(HUD::is_infomation_disp(HUD::DISP_MODE::INFO_BUTTON_F));
  Unite();
  Step();
  EXPECT_TRUE(HUD::is_infomation_disp(HUD::DISP_MODE::INFO_BOM));
  EXPECT_FALSE(HUD::is_infomation_disp(HUD::DISP_MODE::INFO_BUTTON_F));
  EXPECT_EQ(HUD::get_bom_num(), Controller::BOMB_MAX);
}

TEST_F(PlayerControllerTest, ThePadIsDrawnAroundTheTouchOnlyWhileItIsHeld) {
  StartStage({5, 0, 0}, Controller::CONTROLLER::VERTUAL_01);
  auto padQuads = [&] {
    int count = 0;
    for (const engine::GuiQuad& quad : renderer->lastFrameQuads())
      if (quad.texture && quad.texture->name().rfind("True/VPad/", 0) == 0) ++count;
    return count;
  };
  EXPECT_EQ(padQuads(), 0);
  FingerDown(kCentreX, kCentreY);
  Step();
  FingerMove(kCentreX + 40, kCentreY);
  Step();
  EXPECT_EQ(padQuads(), 2) << "base and knob";
  FingerUp(kCentreX + 40, kCentreY);
  Step();
  EXPECT_EQ(padQuads(), 0);
}

TEST_F(PlayerControllerTest, ItemsReviveOptionShipsAndBadNumbersAreLogged) {
  StartStage({5, 0, 0});
  controller->EarnItem(2);
  EXPECT_TRUE(Child(2)->activeSelf());
  EXPECT_EQ(game::GameManager::GetPlayerLife(2), 5);
  EXPECT_EQ(controller->GetOptionNum(), 1);
  EXPECT_EQ(Child(2)->GetComponent<game::PlayerOption>()->GetScript(), Gun(0));
  // Ship 2 came back into the second slot, ahead of the still missing ship 1.
  EXPECT_EQ(Order()[1], 2);

  controller->EarnItem(2);  // already there
  EXPECT_EQ(controller->GetOptionNum(), 1);
  controller->EarnItem(1);
  EXPECT_EQ(controller->GetOptionNum(), 2);

  controller->EarnItem(7);
  EXPECT_TRUE(log.Contains("Item番号: 7使えません"));

  Unite();
  game::GameManager::SetPlayerLife(1, 0);
  controller->EarnOption(1);  // nothing in robot form
  EXPECT_FALSE(Child(1)->activeSelf());
}

TEST_F(PlayerControllerTest, AControllerWithoutShipsDoesNothing) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  auto* lonely = bare->AddComponent<Controller>();
  Step(3);
  EXPECT_EQ(lonely->InputButtonUpdate(false), 0);
  lonely->ChangeFormation();
  lonely->ChangeUnion();
  lonely->AttackBomb();
  lonely->Continue();
  lonely->EarnItem(1);
  EXPECT_EQ(lonely->GetChargePercent(), -1);
  EXPECT_EQ(lonely->GetGunScript(), nullptr);
  EXPECT_FALSE(lonely->AbsorbAttack());
  EXPECT_EQ(lonely->GetShipOrder(), (std::array<int, 3>{0, 1, 2}));
  EXPECT_TRUE(log.Contains("has no ship objects"));
}

}  // namespace
