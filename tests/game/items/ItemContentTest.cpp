/*
 * Checks the item content as it is built for the game: a generator is built, its carrier and item
 * templates are copied, and each copy must have the components, tag and starting state expected.
 * Templates are looked up by item type, so one in the wrong slot shows as a different itemType. A
 * second test waits for the pick-up effect to remove itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "tests/game/items/ItemTestSupport.h"

namespace itemtest {
namespace {

class ItemContentTest : public ItemFixture {};

TEST_F(ItemContentTest, TheStagesGeneratorCarriesEveryTemplateInItsSlot) {
  StartItems({});
  // Drops the lines logged by the stage start, so the search at the end covers this test's own
  // build and copies.
  log.Clear();
  // StartItems passes kNever as the wait; building again without an argument shows the default
  // wait.
  generator = content::Items::BuildGenerator()->GetComponent<ItemGenerator>();
  ASSERT_NE(generator, nullptr);
  EXPECT_FLOAT_EQ(generator->createWait, content::Items::kCreateWait);
  ASSERT_TRUE(generator->itemBoxPrefab);
  engine::GameObject* box = engine::Instantiate(generator->itemBoxPrefab);
  ASSERT_NE(box->GetComponent<ItemBox>(), nullptr);
  EXPECT_EQ(box->tag, content::Items::kTag);
  EXPECT_GT(box->GetComponent<ItemBox>()->velocity, 0.0f);

  for (int type = 0; type < ITEM_TYPE::MAX; ++type) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(generator->itemPrefab[static_cast<size_t>(type)]);
    engine::GameObject* object = engine::Instantiate(generator->itemPrefab[static_cast<size_t>(type)]);
    Item* item = object->GetComponent<Item>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemType, type) << "the slot gives that item";
    EXPECT_EQ(object->tag, content::Items::kTag);
    EXPECT_FALSE(item->enabled()) << "cargo until a carrier lets it go";
    auto* sphere = object->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_TRUE(item->effectItemGetPrefab);
  }
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("resource not found"), std::string::npos) << line.text;
}

TEST_F(ItemContentTest, ThePickUpFlashGoesByItself) {
  StartItems({});
  engine::Ref<engine::GameObject> flash =
      engine::Instantiate(engine::Resources::Load<engine::Prefab>(content::Items::kItemGetPath));
  ASSERT_TRUE(flash);
  Step(60);
  EXPECT_FALSE(flash);
}

}  // namespace
}  // namespace itemtest
