/*
 * Follows item carriers from their drop by the generator until they leave the screen, together
 * with the item each one brings. A carrier starts in CARRY with its item in tow and switched off;
 * at its limit line it turns to RELEASE, and from then on the item moves by itself while the
 * carrier flies on. ItemBox also keeps one record of the items on the field, shared by all
 * carriers, which the tests read through CountExistItem and IsExistItem. Destroyed objects are
 * gone only after a step, so the tests hold them in engine::Ref, which turns false then.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefab.h"
#include "tests/game/items/ItemTestSupport.h"

namespace itemtest {
namespace {

class ItemBoxTest : public ItemFixture {
 protected:
  // One carrier from the generator, with the item the ships' lives give.
  ItemBox* Drop() {
    generator->CreateItem();
    // The last entry is taken as the carrier just dropped; null means that the generator made
    // none.
    std::vector<ItemBox*> boxes = Boxes();
    return boxes.empty() ? nullptr : boxes.back();
  }
};

TEST_F(ItemBoxTest, RisesWithItsItemReleasesItAtTheLineAndGoesFiveUnitsAboveTheTop) {
  StartItems({.lives = {5, 5, 5}});
  ItemBox* box = Drop();
  ASSERT_NE(box, nullptr);
  engine::Ref<ItemBox> carrier = box;
  engine::Ref<engine::GameObject> item = box->GetItemObject();
  ASSERT_TRUE(item);
  Item* script = item->GetComponent<Item>();
  const float top = game::MyMath::GetScreenTopOfWorld();
  EXPECT_FLOAT_EQ(box->GetLimitZ(), 0.9f * top);
  EXPECT_TRUE(ItemBox::IsExistItem());

  // With a last step of 0 the first frame only has to move the carrier upwards; each later one
  // must move it further than the one before.
  float lastZ = box->transform().position().z;
  float lastStep = 0;
  bool released = false;
  for (int frame = 0; frame < 1200 && carrier; ++frame) {
    Step();
    // The step itself may have removed the carrier, so it is asked again before its position is
    // read.
    if (!carrier) break;
    const engine::Vector3 at = carrier->transform().position();
    EXPECT_GT(at.z - lastZ, lastStep) << "rises faster each frame";
    lastStep = at.z - lastZ;
    lastZ = at.z;
    if (!released) {
      if (carrier->GetState() == ItemBox::STATE::CARRY) {
        // Carried: in tow, and nothing for a ship to touch.
        EXPECT_LT(at.z, carrier->GetLimitZ());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->transform().position(), at);
        EXPECT_FALSE(script->enabled());
        for (auto* collider : item->GetComponents<engine::Collider>()) EXPECT_FALSE(collider->enabled());
      } else {
        released = true;
        EXPECT_GE(at.z, carrier->GetLimitZ());
        EXPECT_TRUE(script->enabled());
        EXPECT_EQ(item->layer, engine::LayerMask::NameToLayer("Item"));
        for (auto* collider : item->GetComponents<engine::Collider>()) EXPECT_TRUE(collider->enabled());
        // Left of the centre line, where x is negative, the drift has to be positive, and the
        // other way round.
        EXPECT_EQ(script->GetXVelocity() > 0, at.x < 0) << "drifts towards the centre line";
      }
    }
  }
  EXPECT_TRUE(released);
  ASSERT_FALSE(carrier) << "the carrier leaves";
  // Gone in the frame in which it passed the margin, not before.
  EXPECT_LE(lastZ, game::Hit::screenTop + game::Hit::SCREEN_OUT_MARGIN);
  // One more step would have crossed the margin; the factor 1.1 allows for that step being longer
  // than the last. With a margin at 25, a last z of 24.8 and a step of 0.3, this gives 25.13.
  EXPECT_GT(lastZ + lastStep * 1.1f, game::Hit::screenTop + game::Hit::SCREEN_OUT_MARGIN);
}

TEST_F(ItemBoxTest, ACarrierWhoseItemWasDestroyedReleasesNothingAndFliesOn) {
  StartItems({.lives = {5, 5, 5}});
  engine::Ref<ItemBox> carrier = Drop();
  ASSERT_TRUE(carrier);
  engine::Destroy(carrier->GetItemObject());
  Step();
  EXPECT_FALSE(ItemBox::IsExistItem());
  // Counts over both loops, so the whole flight shares the 1200 frames.
  int frames = 0;
  while (carrier && carrier->GetState() == ItemBox::STATE::CARRY && frames++ < 1200) Step();
  ASSERT_TRUE(carrier);
  EXPECT_EQ(carrier->GetState(), ItemBox::STATE::RELEASE);
  EXPECT_TRUE(Items().empty());
  while (carrier && frames++ < 1200) Step();
  EXPECT_FALSE(carrier);
}

TEST_F(ItemBoxTest, ACarrierThatGoesWithItsItemOnBoardTakesItAlong) {
  StartItems({.lives = {5, 5, 5}});
  // Removed as the boss entrance does: every object tagged "Item", the carrier first.
  engine::Ref<ItemBox> carrier = Drop();
  ASSERT_TRUE(carrier);
  engine::Ref<engine::GameObject> item = carrier->GetItemObject();
  // Destroys the whole object and not just the ItemBox component, while the item is still on
  // board.
  engine::Destroy(&carrier->gameObject());
  Step();
  EXPECT_FALSE(item);
  EXPECT_FALSE(ItemBox::IsExistItem());

  // A carrier whose speed sends it down never reaches its line; it still goes, cargo and all.
  carrier = Drop();
  carrier->velocity = -5.0f;
  // Without this the acceleration would turn the carrier round and bring it up to its line after
  // all.
  carrier->accle = 0;
  item = carrier->GetItemObject();
  for (int frame = 0; frame < 600 && carrier; ++frame) Step();
  EXPECT_FALSE(carrier);
  EXPECT_FALSE(item);
}

TEST_F(ItemBoxTest, IsExistItemHoldsUntilTheLastItemIsGone) {
  StartItems({.lives = {5, 5, 5}});
  EXPECT_FALSE(ItemBox::IsExistItem());
  ItemBox* first = Drop();
  ItemBox* second = Drop();
  ASSERT_TRUE(first && second);
  engine::GameObject* firstItem = first->GetItemObject();
  engine::GameObject* secondItem = second->GetItemObject();
  EXPECT_EQ(ItemBox::CountExistItem(), 2);

  engine::Destroy(firstItem);
  EXPECT_TRUE(ItemBox::IsExistItem());
  Step();
  EXPECT_TRUE(ItemBox::IsExistItem());
  engine::Destroy(secondItem);
  // The record leaves the item out as soon as Destroy is called, before the step that removes the
  // object.
  EXPECT_FALSE(ItemBox::IsExistItem()) << "an item on its way out no longer counts";
  Step();
  EXPECT_FALSE(ItemBox::IsExistItem());
}

TEST_F(ItemBoxTest, EveryItemIsRecordedHoweverManyAreOnTheField) {
  StartItems({.lives = {5, 5, 5}});
  std::vector<engine::Ref<engine::GameObject>> items;
  // All 14 items stay alive at once, so the record can't get by on reusing the entries of items
  // already gone.
  for (int i = 0; i < 14; ++i) items.emplace_back(Drop()->GetItemObject());
  EXPECT_EQ(ItemBox::CountExistItem(), 14);
  // Only the last one left: still an item on the field.
  for (int i = 0; i < 13; ++i) engine::Destroy(items[static_cast<size_t>(i)].Get());
  Step();
  EXPECT_EQ(ItemBox::CountExistItem(), 1);
  EXPECT_TRUE(ItemBox::IsExistItem());
  // Freed slots are used again.
  Drop();
  // One survivor and one new item make 2.
  EXPECT_EQ(ItemBox::CountExistItem(), 2);

  // Both items are still on the field; Reset empties the record without waiting for them to go.
  ItemBox::Reset();
  EXPECT_FALSE(ItemBox::IsExistItem());
}

TEST_F(ItemBoxTest, ATemplateWithoutAnItemIsNotCarried) {
  StartItems({.lives = {5, 5, 5}});
  ItemBox* box = Drop();
  ASSERT_NE(box, nullptr);
  // The generator's own item goes first, so the checks below see only what SetItem does.
  engine::Destroy(box->GetItemObject());
  Step();
  auto plain = std::make_shared<engine::Prefab>("Plain", [](engine::GameObject&) {});
  // The template builds an object without an Item component, so the carrier refuses it, logs this
  // and keeps no cargo.
  box->SetItem(plain);
  EXPECT_EQ(box->GetItemObject(), nullptr);
  EXPECT_FALSE(ItemBox::IsExistItem());
  EXPECT_TRUE(log.Contains("has no Item"));
  // Gives the rejected copy the frame it needs to disappear before the search by name.
  Step();
  EXPECT_EQ(engine::GameObject::Find("Plain(Clone)"), nullptr) << "left behind it would never go";
}

}  // namespace
}  // namespace itemtest
