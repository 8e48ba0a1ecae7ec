/*
 * Follows an item from its release to its end: it sinks off the field, stands still in a pause, or
 * is taken by a ship or the robot. Most tests start a stage with chosen lives, place a released
 * item on the controller's position, step one frame so that the contact is handled, then compare
 * lives, sounds and effects. Items are held through engine::Ref, which turns false once the object
 * is destroyed, and that is how the tests see an item used up or removed.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "tests/game/items/ItemTestSupport.h"

namespace itemtest {
namespace {

class ItemTest : public ItemFixture {
 protected:
  // Counts the pick-up effects in the world. An effect already asked to be destroyed may still be
  // listed, so it is left out.
  int Effects() const {
    int count = 0;
    for (engine::GameObject* object : world->Objects())
      if (object->name == "ItemGet(Clone)" && !object->IsDestroyRequested()) ++count;
    return count;
  }
};

TEST_F(ItemTest, ReleasedItemsSinkFasterAndFasterTowardsTheCentreAndGoBelowTheField) {
  for (float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side);
    StartItems({});
    // Nothing to pick it up on the way.
    engine::GameObject::Find(content::PlayerObject::kName)->SetActive(false);
    const float startX = side * 0.8f * game::MyMath::GetScreenRightOfWorld();
    engine::Ref<Item> item = ReleasedItem(ITEM_TYPE::LIFE00, {startX, 0, game::MyMath::GetScreenTopOfWorld()});
    // With side 1 the item starts at 0.8 of the right edge and must drift at -X_VELOCITY; with
    // side -1 both signs flip, so either way it heads for the centre.
    EXPECT_EQ(item->GetXVelocity(), -side * Item::X_VELOCITY);
    EXPECT_TRUE(ItemBox::IsExistItem() == false) << "only items handed to carriers are recorded";

    engine::Vector3 last = item->transform().position();
    float lastFall = 0;
    int frames = 0;
    // The limit of 600 frames ends the loop even if the item is never removed, and the assertion
    // after it then fails. The item is tested again right after the step because its position
    // cannot be read once it is gone.
    for (; frames < 600 && item; ++frames) {
      Step();
      if (!item) break;
      const engine::Vector3 at = item->transform().position();
      EXPECT_GT(last.z - at.z, lastFall);
      EXPECT_LT(std::abs(at.x), std::abs(last.x) + 1e-4f);
      lastFall = last.z - at.z;
      last = at;
    }
    ASSERT_FALSE(item) << "removed once off the field";
    // Tested every 0.1 s: gone within a few frames of passing the margin.
    EXPECT_LT(last.z, game::Hit::screenBottom - game::Hit::SCREEN_OUT_MARGIN + 6 * lastFall);
    // A test every 0.1 s is one in about 6 frames, so the last position seen may lie several falls
    // past the margin. The fall of the latest frame serves as the unit, being the largest so far.
    EXPECT_GT(last.z, game::Hit::screenBottom - game::Hit::SCREEN_OUT_MARGIN - 7 * lastFall);
  }
}

TEST_F(ItemTest, AnItemHoldsStillWhileTheGameIsPaused) {
  StartItems({});
  engine::GameObject::Find(content::PlayerObject::kName)->SetActive(false);
  Item* item = ReleasedItem(ITEM_TYPE::LIFE00, {2, 0, 5});
  engine::Time::setTimeScale(0);
  Step(30);
  engine::Time::setTimeScale(1);
  // No frame runs after the time scale is restored, so these checks see the state the pause left:
  // neither the position nor the falling speed has changed.
  EXPECT_EQ(item->transform().position(), engine::Vector3(2, 0, 5));
  EXPECT_FLOAT_EQ(item->GetVelocity(), Item::INIT_VELOCITY);
}

TEST_F(ItemTest, ThePickUpGivesWhatTheItemPromises) {
  struct Case {
    const char* what;
    std::array<int, 3> lives;
    bool robot;
    int type;
    std::array<int, 3> livesAfter;
    std::array<bool, 3> shipsOut;  // ship objects active afterwards (ship form)
  };
  const Case cases[] = {
      {"life item heals the ship that touched it",
       {3, 0, 0},
       false,
       ITEM_TYPE::LIFE00,
       {4, 0, 0},
       {true, false, false}},
      {"life item at full life", {5, 0, 0}, false, ITEM_TYPE::LIFE00, {5, 0, 0}, {true, false, false}},
      {"option item brings its ship back", {5, 0, 0}, false, ITEM_TYPE::OPTION01, {5, 5, 0}, {true, true, false}},
      {"option item for a ship already there", {5, 2, 0}, false, ITEM_TYPE::OPTION01, {5, 2, 0}, {true, true, false}},
      {"life item heals the robot's ship", {3, 5, 5}, true, ITEM_TYPE::LIFE00, {4, 5, 5}, {false, false, false}},
  };
  // The stage is loaded anew for each row, so lives and ships do not carry over. In the first row
  // ship 0 goes from 3 to 4 and the lost ships stay at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartItems({.lives = c.lives});
    if (c.robot) {
      controller->ChangeUnion();
      Step();
      ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
    }
    // Forget the sounds made while the stage started and the form changed, so that the count below
    // is the pick-up alone.
    audio->ClearEvents();
    const int effects = Effects();
    engine::Ref<Item> item = ReleasedItem(c.type, controller->GetPosition());
    Step();
    EXPECT_FALSE(item) << "used up";
    EXPECT_EQ(Plays(game::MySound::SE_POWER_UP), 1);
    EXPECT_EQ(Effects(), effects + 1);
    for (int ship = 0; ship < 3; ++ship) {
      EXPECT_EQ(GameManager::GetPlayerLife(ship), std::min(c.livesAfter[ship], GameManager::PLAYER_LIFE_INIT)) << ship;
      if (!c.robot) {
        EXPECT_EQ(Child(ship)->activeSelf(), c.shipsOut[ship]) << ship;
      }
    }
  }
}

TEST_F(ItemTest, AnOptionItemTakenByTheRobotIsUsedUpWithoutRevivingItsShip) {
  StartItems({.lives = {5, 5, 5}});
  controller->ChangeUnion();
  Step();
  ASSERT_EQ(controller->GetState(), Controller::STATE::ROBO);
  // Ship 2 is lost between two frames; the contact comes before the controller notices.
  GameManager::SetPlayerLife(2, 0);
  audio->ClearEvents();
  engine::Ref<Item> item = ReleasedItem(ITEM_TYPE::OPTION02, controller->GetPosition());
  Step();
  EXPECT_FALSE(item);
  EXPECT_EQ(Plays(game::MySound::SE_POWER_UP), 1);
  EXPECT_EQ(GameManager::GetPlayerLife(2), 0);
}

// Ship 0 starts at 3, below full life, so a life item taken by mistake would show as 4. The loop
// ends when the carrier leaves CARRY or is gone.
TEST_F(ItemTest, ACarriedItemCannotBeTakenOnTheWayUp) {
  StartItems({.lives = {3, 0, 0}});
  // A carrier that rises straight through the lead ship.
  const engine::Vector3 ship = controller->GetPosition();
  auto boxPrefab = engine::Resources::Load<engine::Prefab>(content::Items::kItemBoxPath);
  engine::GameObject* object =
      engine::Instantiate(boxPrefab, ship - engine::Vector3(0, 0, 3), engine::kIdentityRotation);
  engine::Ref<ItemBox> carrier = object->GetComponent<ItemBox>();
  carrier->SetItem(engine::Resources::Load<engine::Prefab>(content::Items::kItemPaths[ITEM_TYPE::LIFE00]));
  engine::Ref<engine::GameObject> item = carrier->GetItemObject();
  audio->ClearEvents();
  while (carrier && carrier->GetState() == ItemBox::STATE::CARRY) Step();
  ASSERT_TRUE(item) << "passed the ship untouched";
  EXPECT_EQ(GameManager::GetPlayerLife(0), 3);
  EXPECT_EQ(Plays(game::MySound::SE_POWER_UP), 0);
}

TEST_F(ItemTest, OnlyTheShipsTakeItemsAndOnlyOnce) {
  StartItems({.lives = {3, 0, 0}});
  // An enemy-tagged sphere in the item's path takes nothing.
  engine::GameObject* other = engine::GameObject::Create("other");
  other->tag = "Enemy";
  auto* sphere = other->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  other->transform().setPosition({-3, 0, 2});
  engine::Ref<Item> item = ReleasedItem(ITEM_TYPE::LIFE00, {-3, 0, 2});
  Step(2);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->IsUse());

  // Two ships on it in one frame: one life point, one sound.
  StartItems({.lives = {3, 5, 0}});
  item = ReleasedItem(ITEM_TYPE::LIFE00, controller->GetPosition());
  engine::Collider* front = Child(0)->GetComponent<engine::Collider>();
  audio->ClearEvents();
  // The contact is reported twice by hand with no frame in between, so the item still exists for
  // the second call. Life must go from 3 to 4, not 5, which holds only if the first contact uses
  // the item up.
  item->OnTriggerEnter(*front);
  item->OnTriggerEnter(*front);
  Step();
  EXPECT_EQ(GameManager::GetPlayerLife(0), 4);
  EXPECT_EQ(Plays(game::MySound::SE_POWER_UP), 1);
}

}  // namespace
}  // namespace itemtest
