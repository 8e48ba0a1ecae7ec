#include <gtest/gtest.h>

#include <map>

#include "tests/game/items/ItemTestSupport.h"

namespace itemtest {
namespace {

class ItemGeneratorTest : public ItemFixture {};

TEST_F(ItemGeneratorTest, VeryEasyDropsEveryWaitWithoutFail) {
  StartItems({.lives = {5, 0, 0}, .createWait = 1.0f});
  const std::vector<int> drops = RunAndRecordDrops(Frames(10.5f));
  ASSERT_EQ(drops.size(), 10u);
  // The timer restarts at the wait once it has run below zero: one drop every wait and a frame.
  for (size_t i = 1; i < drops.size(); ++i) EXPECT_EQ(drops[i] - drops[i - 1], 61) << i;
}

TEST_F(ItemGeneratorTest, EachDueDropComesWhenTheRollIsWithinTheDifficultysChance) {
  struct Case {
    int level, chance;
  };
  for (const Case& c : {Case{0, 100}, Case{1, 75}, Case{2, 55}, Case{3, 45}, Case{4, 35}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(ItemGenerator::GetChance(c.level), c.chance);
    StartItems({.lives = {5, 0, 0}, .level = c.level, .createWait = 0.21f});
    int dropped = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      while (generator->GetCreateTime() >= engine::Time::deltaTime()) Step();
      NoteBoxes();
      // The roll is the first draw of the frame in which the timer runs out.
      engine::Random::InitState(seed);
      const int roll = engine::Random::Range(0, 100);
      engine::Random::InitState(seed);
      const size_t before = RunAndRecordDrops(1).size();
      EXPECT_EQ(before == 1, roll <= c.chance) << "seed " << seed << " roll " << roll;
      dropped += static_cast<int>(before);
    }
    if (c.level == 0) {
      EXPECT_EQ(dropped, 60);
    }
    if (c.level == 4) {
      EXPECT_GT(dropped, 10);
      EXPECT_LT(dropped, 35);
    }
  }
  // Anything else is not a difficulty: the drop always comes.
  for (int level : {-1, 5, 99}) EXPECT_EQ(ItemGenerator::GetChance(level), 100) << level;
}

TEST_F(ItemGeneratorTest, TheTimerRunsAtHalfSpeedInRobotForm) {
  struct Case {
    bool robot;
    size_t drops;
  };
  for (const Case& c : {Case{false, 4}, Case{true, 2}}) {
    SCOPED_TRACE(c.robot);
    seenBoxes.clear();
    StartItems({.lives = {5, 5, 5}, .createWait = 1.0f});
    if (c.robot) controller->ChangeUnion();
    ASSERT_EQ(controller->GetState() == Controller::STATE::ROBO, c.robot);
    EXPECT_EQ(RunAndRecordDrops(Frames(4.3f)).size(), c.drops);
  }
}

TEST_F(ItemGeneratorTest, TheColonysEndPausesDropsUntilTheBossComes) {
  struct Case {
    float secondsBeforeEnd;
    bool dueDropAtOnce;
  };
  // Wait 10 s: 7 s in, the next drop is 3 s away and comes at once; 3 s in it is 7 s away.
  for (const Case& c : {Case{7.0f, true}, Case{3.0f, false}}) {
    SCOPED_TRACE(c.secondsBeforeEnd);
    seenBoxes.clear();
    StartItems({.createWait = 10.0f});
    ASSERT_NE(colony, nullptr);
    ASSERT_TRUE(RunAndRecordDrops(Frames(c.secondsBeforeEnd)).empty());

    colony->transform().setPosition({0, 0, ItemGenerator::COLONY_STOP_Z});
    EXPECT_EQ(RunAndRecordDrops(1).size(), c.dueDropAtOnce ? 1u : 0u);
    EXPECT_EQ(generator->GetStopColonyState(), 1);
    EXPECT_TRUE(RunAndRecordDrops(Frames(25.0f)).empty()) << "paused at the colony's end";

    GameManager::SetBossAppearFlag();
    Step();
    EXPECT_EQ(generator->GetStopColonyState(), 2);
    EXPECT_FALSE(RunAndRecordDrops(Frames(10.5f)).empty()) << "drops again with the boss";
  }
}

TEST_F(ItemGeneratorTest, DropsStopForGoodWhenTheBossHasLessThanFifteenSecondsLeft) {
  // Wait 8 s with the boss from the start (70 s): drops at about 8, 16 .. 48 s; at 55 s the
  // next is a second away and comes at once; then no more.
  StartItems({.createWait = 8.0f, .colony = false});
  GameManager::SetBossAppearFlag();
  std::vector<int> drops = RunAndRecordDrops(Frames(54.5f));
  EXPECT_EQ(drops.size(), 6u);
  EXPECT_EQ(generator->GetStopEscapeState(), 1);

  drops = RunAndRecordDrops(Frames(1.0f));
  EXPECT_LT(GameManager::GetBossTimer(), ItemGenerator::ESCAPE_STOP_TIME);
  EXPECT_EQ(generator->GetStopEscapeState(), 2);
  EXPECT_EQ(drops.size(), 1u) << "the drop due within 5 s";
  EXPECT_TRUE(RunAndRecordDrops(Frames(14.0f)).empty());
}

TEST_F(ItemGeneratorTest, WithoutAColonyItDropsOnAndSaysSoOnce) {
  StartItems({.createWait = 1.0f, .colony = false});
  EXPECT_EQ(log.Count("no \"Colony \" object"), 1);
  EXPECT_EQ(RunAndRecordDrops(Frames(5.5f)).size(), 5u);
  EXPECT_EQ(generator->GetStopColonyState(), 0);
  EXPECT_EQ(log.Count("no \"Colony \" object"), 1);
}

TEST_F(ItemGeneratorTest, StageEightDropsThreeUntilTheFieldIsClear) {
  StartItems({.stage = GameManager::STAGE_NUMBER::STAGE_8, .createWait = 1.0f});
  engine::GameObject* enemy = engine::GameObject::Create("enemy");
  GameManager::GetEnemyObjectArray()[4] = enemy;

  EXPECT_EQ(RunAndRecordDrops(Frames(6.5f)).size(), 3u);
  EXPECT_EQ(generator->GetLimitNum(), 0);

  // The last enemy goes: three more may come.
  engine::Destroy(enemy);
  Step(2);  // removed at the end of the first frame, seen in the next
  EXPECT_EQ(generator->GetLimitNum(), ItemGenerator::LIMIT_NUM);
  EXPECT_EQ(RunAndRecordDrops(Frames(2.1f)).size(), 2u);

  // With the last boss on the field the limit no longer holds.
  GameManager::GetEnemyObjectArray()[4] = engine::GameObject::Create("enemy");
  GameManager::SetBossAppearFlag();
  EXPECT_EQ(RunAndRecordDrops(Frames(5.5f)).size(), 5u);
}

TEST_F(ItemGeneratorTest, OtherStagesHaveNoLimit) {
  StartItems({.stage = GameManager::STAGE_NUMBER::STAGE_7, .createWait = 1.0f});
  GameManager::GetEnemyObjectArray()[0] = engine::GameObject::Create("enemy");
  EXPECT_EQ(RunAndRecordDrops(Frames(5.5f)).size(), 5u);
}

TEST_F(ItemGeneratorTest, CarriersStartBelowTheFieldNearEitherSide) {
  StartItems({.lives = {5, 5, 5}});
  EXPECT_FLOAT_EQ(generator->GetLeft(), 0.85f * game::MyMath::GetScreenLeftOfWorld());
  EXPECT_FLOAT_EQ(generator->GetRight(), 0.85f * game::MyMath::GetScreenRightOfWorld());
  EXPECT_FLOAT_EQ(generator->GetBottom(), game::MyMath::GetScreenBottomOfWorld() - 2.0f);
  EXPECT_LT(generator->GetLeft(), 0.0f);
  EXPECT_GT(generator->GetRight(), 0.0f);

  std::map<float, int> sides;
  for (int i = 0; i < 40; ++i) generator->CreateItem();
  for (ItemBox* box : Boxes()) {
    const engine::Vector3 at = box->transform().position();
    EXPECT_FLOAT_EQ(at.z, generator->GetBottom());
    EXPECT_TRUE(at.x == generator->GetLeft() || at.x == generator->GetRight()) << at.x;
    ++sides[at.x];
  }
  EXPECT_EQ(sides.size(), 2u) << "both sides are used";
}

// The item for the ships' lives and the draw d (0..99).
TEST(ItemChoiceTest, LifeItemsUnlessADrawBelowTheThresholdFindsALostShip) {
  struct Case {
    std::array<int, 3> lives;
    int d;
    bool shipForm;
    int front;
    int item;
  };
  const Case cases[] = {
      // All three there: always a life point.
      {{5, 5, 5}, 0, true, 0, ITEM_TYPE::LIFE00},
      {{1, 2, 3}, 99, true, 0, ITEM_TYPE::LIFE00},
      // One there (threshold 65): the search starts at ship d mod 3 and skips the living.
      {{5, 0, 0}, 0, true, 0, ITEM_TYPE::OPTION01},
      {{5, 0, 0}, 2, true, 0, ITEM_TYPE::OPTION02},
      {{5, 0, 0}, 64, true, 0, ITEM_TYPE::OPTION01},
      {{5, 0, 0}, 65, true, 0, ITEM_TYPE::LIFE00},
      {{0, 3, 0}, 4, true, 1, ITEM_TYPE::OPTION02},
      {{0, 3, 0}, 6, true, 1, ITEM_TYPE::OPTION00},
      // Two there (threshold 40).
      {{5, 5, 0}, 39, true, 0, ITEM_TYPE::OPTION02},
      {{5, 5, 0}, 40, true, 0, ITEM_TYPE::LIFE00},
      {{0, 5, 5}, 1, true, 1, ITEM_TYPE::OPTION00},
      // The first lost ship found is the one in front: a life point instead, in ship form only.
      {{0, 5, 5}, 0, true, 0, ITEM_TYPE::LIFE00},
      {{0, 5, 5}, 0, false, 0, ITEM_TYPE::OPTION00},
      // None there: no threshold at all.
      {{0, 0, 0}, 0, true, 0, ITEM_TYPE::LIFE00},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ItemGenerator::SelectItemType(c.lives, c.d, c.shipForm, c.front), c.item)
        << c.lives[0] << c.lives[1] << c.lives[2] << " d " << c.d << " ship form " << c.shipForm;
}

TEST_F(ItemGeneratorTest, CarriersBringTheItemTheShipsNeed) {
  struct Case {
    std::array<int, 3> lives;
    double optionShareMin, optionShareMax;
  };
  for (const Case& c : {Case{{5, 5, 5}, 0.0, 0.0}, Case{{5, 0, 0}, 0.55, 0.75}, Case{{5, 5, 0}, 0.30, 0.50}}) {
    SCOPED_TRACE(testing::Message() << c.lives[0] << c.lives[1] << c.lives[2]);
    StartItems({.lives = c.lives});
    std::map<int, int> counts;
    constexpr int kDrops = 300;
    for (int i = 0; i < kDrops; ++i) {
      generator->CreateItem();
      ItemBox* box = Boxes().back();
      ASSERT_NE(box->GetItemObject(), nullptr);
      ++counts[box->GetItemObject()->GetComponent<Item>()->itemType];
      engine::Destroy(&box->gameObject());
      Step();
    }
    const int options = kDrops - counts[ITEM_TYPE::LIFE00];
    EXPECT_GE(options, c.optionShareMin * kDrops);
    EXPECT_LE(options, c.optionShareMax * kDrops);
    // Never the ship that is there already.
    for (int ship = 0; ship < 3; ++ship) {
      if (c.lives[ship] > 0) {
        EXPECT_EQ(counts[ITEM_TYPE::OPTION00 + ship], 0) << ship;
      }
    }
    if (c.lives == std::array<int, 3>{5, 0, 0}) {
      EXPECT_GT(counts[ITEM_TYPE::OPTION01], counts[ITEM_TYPE::OPTION02]) << "ships 0 and 1 start their searches at 1";
      EXPECT_GT(counts[ITEM_TYPE::OPTION02], 0);
    }
  }
}

TEST_F(ItemGeneratorTest, MissingTemplatesDropNothingAndSaySo) {
  StartItems({.lives = {5, 0, 0}});
  generator->itemBoxPrefab.reset();
  generator->CreateItem();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(log.Contains("no carrier template"));

  StartItems({.lives = {5, 5, 5}});
  generator->itemPrefab[ITEM_TYPE::LIFE00].reset();
  generator->CreateItem();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0]->GetItemObject(), nullptr) << "flies empty";
  EXPECT_FALSE(ItemBox::IsExistItem());
}

TEST_F(ItemGeneratorTest, ABadWaitFallsBackToTheDefault) {
  for (float wait : {0.0f, -3.0f}) {
    StartItems({.createWait = wait});
    EXPECT_FLOAT_EQ(generator->createWait, ItemGenerator::DEFAULT_CREATE_WAIT) << wait;
    EXPECT_TRUE(RunAndRecordDrops(10).empty());
  }
}

}  // namespace
}  // namespace itemtest
