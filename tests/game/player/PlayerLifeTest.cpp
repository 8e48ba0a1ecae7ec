/*
 * Checks how hits, heals and enemy contact change the ships' life, and what follows: blinking, the
 * change of layer, the loss of the lead and a continue. Scenarios open with StartStage, whose
 * three numbers are the starting lives of ships 0 to 2. Life is read back from GameManager, while
 * blinking and layer are read from the child object. Invulnerability is shared by the formation: a
 * ship that moves up after a loss carries on through the same period.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {
using namespace playertest;
using engine::Vector3;
using game::GameManager;
using HUD = game::pame_interface;

int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

class PlayerLifeTest : public PlayerFixture {
 protected:
  // A hit as a shot delivers it: the message "AddDamage" with a number.
  void Hit(int child, float amount) { Child(child)->SendMessage("AddDamage", amount); }
  // Blinking switches the renderer, not the object, so a ship can be active and still not drawn.
  bool Drawn(int child) const { return Life(child)->GetRenderer()->enabled(); }

  // An enemy body sitting on a point.
  engine::GameObject* MakeEnemy(Vector3 at) {
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->tag = "Enemy";
    enemy->layer = Layer("Enemy");
    enemy->transform().setPosition(at);
    // A trigger reports the touch without pushing the ship away, so contact lasts as long as the
    // enemy stays there.
    enemy->AddComponent<engine::SphereCollider>()->isTrigger = true;
    return enemy;
  }
};

TEST_F(PlayerLifeTest, AHitCostsOnePointAndASecondHitInTheSameFrameIsIgnored) {
  StartStage({5, 5, 5});
  Hit(0, -1.0f);
  Hit(0, -1.0f);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 4);
  EXPECT_TRUE(Life(0)->IsInvalid());
  // "Water" is the layer a ship is on while invulnerable; it returns to "Player" afterwards.
  EXPECT_EQ(Child(0)->layer, Layer("Water"));
  EXPECT_EQ(Plays(game::MySound::SE_EXPLOSION_BOSS_JIKI), 1);
}

TEST_F(PlayerLifeTest, TheShipBlinksWhileInvulnerableAndComesBackOnItsLayer) {
  struct Case {
    int life;
    int frames;  // the invulnerability in frames: 1 s, or 2 s when the hit empties the ship
  };
  for (const Case& c : {Case{5, 60}, Case{1, 120}}) {
    SCOPED_TRACE(testing::Message() << "life " << c.life);
    // The second ship has life so that, in the case with life 1, there is one to take the lead.
    StartStage({c.life, 5, 0});
    Hit(0, -1.0f);
    bool last = Drawn(0);
    int toggles = 0;
    // Stops three frames short of the end, at 57 or 117 steps, so every check in the loop falls
    // inside the invulnerable time. The six steps after it pass the end.
    for (int i = 0; i < c.frames - 3; ++i) {
      Step();
      // An emptied ship leaves the formation; the next one leads through the same time.
      const int front = controller->GetMainType();
      toggles += Drawn(front) != last ? 1 : 0;
      last = Drawn(front);
      EXPECT_EQ(Child(front)->layer, Layer("Water"));
    }
    EXPECT_TRUE(GameManager::IsPlayerInvalidTime());
    // Of the 57 or 117 comparisons, two may show no change; a slower blink would fall far below
    // this bound.
    EXPECT_GE(toggles, c.frames - 5) << "the renderer flips every frame";
    Step(6);
    const int front = controller->GetMainType();
    EXPECT_EQ(front, c.life > 1 ? 0 : 1);
    EXPECT_FALSE(GameManager::IsPlayerInvalidTime());
    EXPECT_FALSE(Life(front)->IsInvalid());
    EXPECT_TRUE(Drawn(front));
    EXPECT_EQ(Child(front)->layer, Layer("Player"));
  }
}

TEST_F(PlayerLifeTest, HealingIsCappedAndCountsDuringTheInvulnerability) {
  struct Case {
    int life;
    float heal;
    int expected;
  };
  // The third row shows the cap: 2 + 5 would be 7 but stops at 5. The last shows that an amount of
  // 0 changes nothing and does not count as a hit.
  const Case cases[] = {{5, 1, 5}, {3, 1, 4}, {2, 5, 5}, {4, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.life << " + " << c.heal);
    StartStage({c.life, 0, 0});
    Hit(0, c.heal);
    EXPECT_EQ(GameManager::GetPlayerLife(0), c.expected);
    EXPECT_FALSE(GameManager::IsPlayerInvalidTime()) << "a heal starts no invulnerability";
    EXPECT_FALSE(Life(0)->IsInvalid());
  }
  StartStage({5, 0, 0});
  Hit(0, -1);
  Hit(0, 1);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 5) << "healed while blinking";
}

TEST_F(PlayerLifeTest, AShipWithoutLifeTakesNoDamageOrHealing) {
  StartStage({5, 5, 0});
  Child(2)->SetActive(true);  // the empty ship's object, if anything reached it
  // Calls the component directly, so the check for an empty ship is tested in AddDamage itself and
  // not in the way the message arrives.
  Life(2)->AddDamage(-1);
  Life(2)->AddDamage(3);
  EXPECT_EQ(GameManager::GetPlayerLife(2), 0);
  EXPECT_FALSE(Life(2)->IsInvalid());
}

TEST_F(PlayerLifeTest, TouchingAnEnemyCostsOnePointPerInvulnerability) {
  StartStage({5, 5, 5});
  MakeEnemy(ShipPosition(0));
  Step(2);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 4);
  // Contact began within the first 2 frames, so this is frame 57, still inside the 60 of
  // invulnerability. Eight more steps reach 65, and the enemy that never moved hits again.
  Step(55);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 4) << "no second point while blinking";
  Step(8);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 3) << "the next point once the blinking is over";
  EXPECT_EQ(GameManager::GetPlayerLife(1), 5);
  EXPECT_EQ(GameManager::GetPlayerLife(2), 5);
}

TEST_F(PlayerLifeTest, OptionShipsCannotBeTouched) {
  StartStage({5, 5, 5});
  MakeEnemy(ShipPosition(1));
  MakeEnemy(ShipPosition(2));
  Step(10);
  EXPECT_EQ(GameManager::GetPlayerLife(1), 5);
  EXPECT_EQ(GameManager::GetPlayerLife(2), 5);
}

TEST_F(PlayerLifeTest, ASwitchedOffShipTakesNoDamageEvenWithItsColliderOn) {
  StartStage({5, 5, 5});
  ASSERT_FALSE(Life(1)->enabled()) << "an option ship's life is switched off";
  // With the collider forced on, the switched-off life component is what has to keep the damage
  // away.
  Child(1)->GetComponent<engine::SphereCollider>()->setEnabled(true);
  MakeEnemy(ShipPosition(1));
  Step(10);
  EXPECT_EQ(GameManager::GetPlayerLife(1), 5);
  EXPECT_FALSE(Life(1)->IsInvalid());
}

TEST_F(PlayerLifeTest, TheRobotSpendsTheLifeOfItsShip) {
  StartStage({5, 5, 5});
  Press(HUD::BUTTON_COMB);
  ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  // The hit goes to the robot's child object, but the point is taken from ship 0, the one leading
  // when they combined.
  Hit(CHILD::ROBO_01, -1.0f);
  EXPECT_EQ(GameManager::GetPlayerLife(0), 4);
  EXPECT_EQ(Child(CHILD::ROBO_01)->layer, Layer("Water"));
  const bool before = Drawn(CHILD::ROBO_01);
  Step();
  EXPECT_NE(Drawn(CHILD::ROBO_01), before) << "the robot's body blinks";
}

TEST_F(PlayerLifeTest, WhenTheLeadIsLostTheNextShipLeadsFromFiveSamplesBack) {
  StartStage({1, 5, 5});
  // Fly a little, so the trail holds a path of its own.
  FingerDown(270, 600);
  Step();
  // Twelve moves of 5 right and 6 up the screen end at (330, 528), the point where the finger is
  // lifted.
  for (int i = 1; i <= 12; ++i) {
    FingerMove(270 + 5.0f * static_cast<float>(i), 600 - 6.0f * static_cast<float>(i));
    Step();
  }
  FingerUp(330, 528);
  Step();
  // Position and route are taken before the hit, because losing the lead changes both.
  const Vector3 second = ShipPosition(1);
  const int route = controller->GetNextRoute();

  Hit(0, -1.0f);
  Step();
  EXPECT_EQ(GameManager::GetPlayerLife(0), 0);
  EXPECT_FALSE(Child(0)->activeSelf());
  EXPECT_EQ(controller->GetMainType(), 1);
  // The lost ship goes to the back of the order and the other two move up, which leaves one
  // option.
  EXPECT_EQ(Order(), (std::array<int, 3>{1, 2, 0}));
  EXPECT_EQ(controller->GetOptionNum(), 1);
  // Steps back along the ring of recorded positions. ROUTE_MAX is added before the remainder
  // because route may be smaller than the step, and % in C++ keeps a negative sign.
  EXPECT_EQ(controller->GetNextRoute(),
            (route - Controller::OPTION_SCRIPT_FRAME + Controller::ROUTE_MAX) % Controller::ROUTE_MAX);
  EXPECT_NEAR(controller->GetPosition().x, second.x, 1e-4f) << "the formation jumps to where the new lead was";
  EXPECT_NEAR(controller->GetPosition().z, second.z, 1e-4f);
  EXPECT_TRUE(Gun(1)->enabled());
  EXPECT_TRUE(Life(1)->enabled());
  EXPECT_EQ(Child(2)->GetComponent<game::PlayerOption>()->GetScript(), Gun(1));
  EXPECT_FALSE(Gun(0)->IsAttack() && Gun(0)->enabled());
}

TEST_F(PlayerLifeTest, TheShipComingToTheFrontTakesTheLayerOfTheMoment) {
  StartStage({5, 5, 5});
  Life(1)->PlayerLifeControllerInit();
  EXPECT_EQ(Child(1)->layer, Layer("Player"));
  Hit(0, -1);
  // Ship 1 was never hit itself. It takes the layer from the invulnerability that ship 0's hit
  // started.
  Life(1)->PlayerLifeControllerInit();
  EXPECT_EQ(Child(1)->layer, Layer("Water"));
  EXPECT_TRUE(Life(1)->IsInvalid());
  EXPECT_TRUE(Drawn(1));
}

TEST_F(PlayerLifeTest, AContinueFillsTheLeadAndShowsEveryShip) {
  StartStage({1, 0, 0});
  Hit(0, -1);
  // Gives the loss of the last ship a few frames to be noticed as the player's death.
  Step(3);
  ASSERT_TRUE(GameManager::IsPlayerDeath());
  // A blink can stop with the renderer off, so Continue has to switch it on again or the ship
  // would stay unseen.
  Life(0)->GetRenderer()->setEnabled(false);  // caught mid-blink
  GameManager::Continue();
  EXPECT_EQ(GameManager::GetPlayerLife(0), 5);
  EXPECT_TRUE(Child(0)->activeSelf());
  EXPECT_TRUE(Drawn(0));
  Step(2);
  EXPECT_TRUE(Gun(0)->IsAttack());
}

}  // namespace
