#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/events/EventBase.h"
#include "game/player/EventPlayerController.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {
using namespace playertest;
using game::EventPlayerController;
using HUD = game::pame_interface;
using Bit = EventPlayerController::EVENT_LIMIT;

// A mission that only carries limit bits.
class LimitMission : public game::EventBase {
 public:
  explicit LimitMission(int limit) { limitPlayer = limit; }
};

// The small stage under the event scene's name, so the hub keeps the mission, with the event
// controller on "Player".
class EventPlayerControllerTest : public PlayerFixture {
 protected:
  static constexpr const char* kEventScene = "event";

  void SetUp() override {
    PlayerFixture::SetUp();
    engine::SceneManager::RegisterScene(kEventScene, [] {
      engine::GameObject::Create("Stage")->AddComponent<StageDriver>();
      content::PlayCamera::Build();
      content::PlayerObject::BuildForEvent();
    });
  }
  void StartEvent(int limit, std::array<int, 3> lives = {5, 5, 5}) {
    game::GameManager::SetEventClass(std::make_unique<LimitMission>(limit));
    StageDriver::lives = lives;
    engine::Input::Reset();
    world->LoadSceneNow(kEventScene);
    controller = engine::GameObject::Find(content::PlayerObject::kName)->GetComponent<Controller>();
    ASSERT_NE(dynamic_cast<EventPlayerController*>(controller), nullptr);
    stage = engine::GameObject::Find("Stage")->GetComponent<StageDriver>();
    Step();
  }
  // Presses a button and tells whether it acted: its effect and the select sound both, or
  // neither (a barred press is silent). Mixed answers fail the test.
  bool Acts(const char* button) {
    const int state = controller->GetState();
    const std::array<int, 3> order = Order();
    const int bombs = controller->GetBombNum();
    const bool charge = controller->IsChargeMode();
    const int paused = stage->pauseResults;
    audio->ClearEvents();
    Press(button);
    const bool sound = Plays(game::MySound::SE_SELECT) == 1;
    bool effect = false;
    const std::string name = button;
    if (name == HUD::BUTTON_PAUSE) effect = stage->pauseResults == paused + 1;
    if (name == HUD::BUTTON_COMB) effect = controller->GetState() != state;
    if (name == HUD::BUTTON_FORMATION) effect = Order() != order;
    if (name == HUD::BUTTON_BOM) effect = controller->GetBombNum() == bombs - 1;
    if (name == HUD::BUTTON_CHARGE) effect = controller->IsChargeMode() != charge;
    EXPECT_EQ(sound, effect) << name;
    return effect;
  }
  static int CountLive(const std::string& name) {
    int count = 0;
    for (engine::GameObject* g : engine::World::Get().Objects())
      if (g->name == name && !g->IsDestroyRequested()) ++count;
    return count;
  }

  StageDriver* stage = nullptr;
};

TEST_F(EventPlayerControllerTest, EachLimitBarsItsButtonsAndNoOther) {
  struct Row {
    const char* name;
    int limit;
    // Pause, union, formation (ship form), bomb (robot form), charge.
    std::array<bool, 5> acts;
  };
  const std::vector<Row> rows = {
      {"none", 0, {true, true, true, true, true}},
      {"NO_ATTACK", Bit::NO_ATTACK, {true, true, true, false, false}},
      {"NO_SUB", Bit::NO_SUB, {true, true, true, true, true}},
      {"NO_CHARGE", Bit::NO_CHARGE, {true, true, true, true, false}},
      {"NO_OPTION", Bit::NO_OPTION, {true, true, true, true, true}},
      // United from the start: the formation button is not read in robot form.
      {"NO_SHIP", Bit::NO_SHIP, {true, false, false, true, true}},
      {"NO_VULCAN", Bit::NO_VULCAN, {true, true, true, true, false}},
      {"NO_MAIN", Bit::NO_MAIN, {true, true, true, true, false}},
      {"NO_BOM", Bit::NO_BOM, {true, true, true, false, true}},
  };
  const char* buttons[] = {HUD::BUTTON_PAUSE, HUD::BUTTON_COMB, HUD::BUTTON_FORMATION, HUD::BUTTON_BOM,
                           HUD::BUTTON_CHARGE};
  for (const Row& row : rows) {
    for (int b = 0; b < 5; ++b) {
      SCOPED_TRACE(std::string(row.name) + " / " + buttons[b]);
      StartEvent(row.limit);
      if (b == 3 && controller->GetState() == Controller::STATE::SHIP) {
        controller->ChangeUnion();
        Step();
      }
      EXPECT_EQ(Acts(buttons[b]), row.acts[static_cast<size_t>(b)]);
    }
  }
}

TEST_F(EventPlayerControllerTest, WithoutTheVulcanEveryChangeOfTheFrontGunLeavesChargeMode) {
  StartEvent(Bit::NO_VULCAN);
  EXPECT_TRUE(controller->IsChargeMode()) << "charge mode from the start";
  EXPECT_TRUE(Gun(controller->GetMainType())->IsChargeMode());

  Press(HUD::BUTTON_FORMATION);
  FinishFormationChange();
  EXPECT_TRUE(Gun(controller->GetMainType())->IsChargeMode()) << "after a formation change";
  Press(HUD::BUTTON_COMB);
  ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  EXPECT_TRUE(Gun(controller->GetMainType())->IsChargeMode()) << "the robot";
  Press(HUD::BUTTON_COMB);
  ASSERT_EQ(controller->GetState(), Controller::STATE::SHIP);
  EXPECT_TRUE(Gun(controller->GetMainType())->IsChargeMode()) << "after the separation";

  // The lead is lost: the next ship takes the front in main mode, and goes back to charge.
  game::GameManager::SetPlayerLife(controller->GetMainType(), 0);
  Step();
  EXPECT_TRUE(Gun(controller->GetMainType())->IsChargeMode()) << "a new lead";

  // A ship alone: the formation and union presses change nothing, and charge mode stays.
  StartEvent(Bit::NO_VULCAN, {5, 0, 0});
  Press(HUD::BUTTON_FORMATION);
  Press(HUD::BUTTON_COMB);
  Press(HUD::BUTTON_FORMATION);
  EXPECT_TRUE(controller->IsChargeMode());
  EXPECT_TRUE(Gun(0)->IsChargeMode());
}

TEST_F(EventPlayerControllerTest, UnitedFromTheStartTheRobotIsInChargeModeUnderBothLimits) {
  StartEvent(Bit::NO_SHIP | Bit::NO_VULCAN);
  EXPECT_EQ(controller->GetState(), Controller::STATE::ROBO);
  EXPECT_TRUE(Gun(controller->GetMainType())->IsChargeMode());
}

TEST_F(EventPlayerControllerTest, WithNoAttackNothingIsEverFired) {
  StartEvent(Bit::NO_ATTACK, {5, 0, 0});
  Step(120);
  EXPECT_FALSE(Gun(0)->IsAttack());
  EXPECT_EQ(CountLive("Valcan(Clone)"), 0);

  StartEvent(0, {5, 0, 0});
  Step(30);
  EXPECT_GT(CountLive("Valcan(Clone)"), 0) << "the same ship fires without the limit";
}

TEST_F(EventPlayerControllerTest, WithNoMainTheGunsFireNoMainShot) {
  StartEvent(Bit::NO_MAIN);
  EXPECT_TRUE(Gun(controller->GetMainType())->isNoMainAttack);
  // A gun reads the limit before its first frame, whenever its object first comes to the front.
  controller->ChangeUnion();
  Step();
  EXPECT_TRUE(Gun(controller->GetMainType())->isNoMainAttack) << "the robot";

  StartEvent(Bit::NO_MAIN, {5, 0, 0});
  Step(60);
  EXPECT_TRUE(Gun(0)->IsAttack()) << "the gun is still told to fire (its sub-weapon would)";
  EXPECT_EQ(CountLive("Valcan(Clone)"), 0);

  StartEvent(0, {5, 0, 0});
  EXPECT_FALSE(Gun(0)->isNoMainAttack);
}

}  // namespace
