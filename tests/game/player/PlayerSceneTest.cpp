/*
 * Loads the real "play" stage and checks that the assets, child objects, guns and sword trails the
 * player relies on are really there, then flies and unites the ships once. The helpers Child, Life
 * and Gun go through the fixture's `controller` pointer, so a test that uses them first sets it
 * from the loaded scene. The content checks look at the scene straight after loading and run no
 * frames; the flight test goes through LoadPlay, because touches and buttons count for nothing
 * until the intro is over.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/PlayerModels.h"
#include "engine/anim/Animation.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/PlayerGun01.h"
#include "game/player/PlayerRoboGun01.h"
#include "game/player/PlayerRoboGun02.h"
#include "game/player/PlayerRoboGun03.h"
#include "game/scenes/Play.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {
using namespace playertest;

class PlayerSceneTest : public PlayerFixture {
 protected:
  // The stage scene as the game loads it, run until its intro has handed over to play.
  void LoadPlay() {
    world->LoadSceneNow("play");
    engine::GameObject* player = engine::GameObject::Find(content::PlayerObject::kName);
    ASSERT_NE(player, nullptr);
    controller = player->GetComponent<Controller>();
    ASSERT_NE(controller, nullptr);
    auto* play = engine::GameObject::Find("Play")->GetComponent<game::Play>();
    // Bounded at 900 frames, so an intro that gets stuck ends in the failed assertion below and
    // not in a test that hangs.
    for (int i = 0; i < 900 && play->GetPlaySequence() != game::Play::PLAY_SEQUENCE::PLAY; ++i) Step();
    ASSERT_EQ(play->GetPlaySequence(), game::Play::PLAY_SEQUENCE::PLAY);
    Step(40);  // the intro switches the behaviours back on as it ends
  }
};

TEST_F(PlayerSceneTest, EverythingThePlayerLoadsByNameExists) {
  // EXPECT and not ASSERT, so one run reports every missing prefab together with its path.
  for (const char* path : {"Prefab/0", "Prefab/1", "Prefab/2", "Prefab/PlayerChangeFormation"})
    EXPECT_TRUE(engine::Resources::Has<engine::Prefab>(path)) << path;
  for (const char* path : {"True/VPad/v_pad_00", "True/VPad/v_pad_01"}) {
    auto texture = engine::Resources::Load<engine::Texture>(path);
    ASSERT_NE(texture, nullptr) << path;
    EXPECT_GT(texture->width(), 32);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(content::PlayerModels::ShipMesh(i)->vertexCount(), 0);
    EXPECT_GT(content::PlayerModels::RoboMesh(i)->vertexCount(), 0);
  }
  // Checked after the loads, so a "not found" that one of them logged fails the test even if the
  // call itself returned something.
  EXPECT_FALSE(log.Contains("not found"));
}

TEST_F(PlayerSceneTest, ThePlayerHasItsShipsAndRobotsWithTheirPartsAndGuns) {
  world->LoadSceneNow("play");
  engine::GameObject* player = engine::GameObject::Find(content::PlayerObject::kName);
  ASSERT_NE(player, nullptr);
  controller = player->GetComponent<Controller>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(player->GetComponent<engine::Behaviour>(), controller) << "the controller is the first behaviour";
  // Ships are children 0 to 2 and robots 3 to 5; Child, Life and Gun take the same indices.
  EXPECT_EQ(player->transform().childCount(), 6);

  for (int ship = 0; ship < 3; ++ship) {
    SCOPED_TRACE(ship);
    engine::GameObject* object = Child(ship);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name, std::to_string(ship));
    EXPECT_EQ(object->tag, "Player");
    EXPECT_NE(object->GetComponent<game::PlayerGun01>(), nullptr);
    EXPECT_NE(object->GetComponent<game::PlayerOption>(), nullptr);
    EXPECT_EQ(Life(ship)->playerType, ship);
    EXPECT_TRUE(object->GetComponent<engine::SphereCollider>()->isTrigger);
    EXPECT_NE(object->GetComponent<engine::RendererComponent>(), nullptr) << "a ship blinks with its own renderer";
    ASSERT_GT(object->transform().childCount(), 0);
    EXPECT_EQ(object->transform().GetChild(0)->gameObject().name, content::PlayerModels::kFlameName);
  }
  // The robots differ in gun class, which a loop index cannot select, so the three lookups are
  // written out and the loop below reads the results.
  const bool robotGuns[3] = {Child(3)->GetComponent<game::PlayerRoboGun01>() != nullptr,
                             Child(4)->GetComponent<game::PlayerRoboGun02>() != nullptr,
                             Child(5)->GetComponent<game::PlayerRoboGun03>() != nullptr};
  for (int robot = 0; robot < 3; ++robot) {
    SCOPED_TRACE(robot);
    // Robot 1 is child ROBO_01 + 1, yet its playerType is 1, the same as ship 1: both draw on one
    // life count.
    const int child = CHILD::ROBO_01 + robot;
    engine::GameObject* object = Child(child);
    EXPECT_TRUE(robotGuns[robot]);
    EXPECT_EQ(Life(child)->playerType, robot) << "a robot spends its ship's life";
    ASSERT_GT(object->transform().childCount(), 0);
    EXPECT_EQ(object->transform().GetChild(0)->gameObject().name, "body") << "the body is the first child";
    engine::Transform* tip = object->transform().Find(std::string("body/") + content::PlayerModels::kSwordPath);
    ASSERT_NE(tip, nullptr);
    auto* trail = tip->gameObject().GetComponent<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->enabled()) << "the sword trail shows only during a throw";
    // The robot's gun cuts its three clips from the one it carries, once the robot is woken.
    object->SetActive(true);
    auto* animation = object->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    for (const char* clip : {"START", "IDLE", "ATTACK"}) EXPECT_NE(animation->GetClip(clip), nullptr) << clip;
    EXPECT_GT(Life(child)->GetRenderer()->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(),
              0);
    // Put back to sleep so the next pass does not run with this robot still awake.
    object->SetActive(false);
  }
}

TEST_F(PlayerSceneTest, InTheStageTheShipsFlyUnderTheFingerAndUnite) {
  LoadPlay();
  // The two other ships join as from items.
  controller->EarnOption(1);
  controller->EarnOption(2);
  ASSERT_EQ(controller->GetOptionNum(), 2);
  const engine::Vector3 start = controller->GetPosition();
  // Touches are only queued, so each one gets a Step of its own and the controller sees down, move
  // and up in separate frames. The finger travels 60 pixels to the right at constant height, hence
  // the check on x alone.
  FingerDown(270, 600);
  Step();
  FingerMove(330, 600);
  Step();
  FingerUp(330, 600);
  Step();
  EXPECT_GT(controller->GetPosition().x, start.x + 1.0f);
  Press(game::pame_interface::BUTTON_COMB);
  EXPECT_EQ(controller->GetState(), Controller::STATE::ROBO);
  // No finger is down and no button is pressed during these 30 frames, so the attack can come from
  // the robot alone.
  Step(30);
  EXPECT_TRUE(Gun(CHILD::ROBO_01)->IsAttack()) << "the robot fires on its own";
}

}  // namespace
