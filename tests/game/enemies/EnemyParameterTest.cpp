/*
 * Creates bare enemies in code and compares the values their creation step computes with
 * hand-worked numbers. Each small subclass routes SetParameter() to one formula: zako, middle or
 * boss. Make() fills in the template values, and the creation step scales them by the current
 * level, stage, rank and loop, so a test must set that state before calling Make(). The last tests
 * cover static lookups and the hit flash.
 */
#include "engine/core/Instantiate.h"
#include "engine/render/Material.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace {

using enemytest::EnemyFixture;
using game::EnemyParameter;
using game::GameManager;

// A bare zako-formula object, so the numbers are the balance step's own.
class TestZako : public EnemyParameter {
 public:
  void SetParameter() override { SetZakoParameter(); }
};
class TestMiddle : public EnemyParameter {
 public:
  void SetParameter() override { SetMiddleParameter(); }
};
class TestBoss : public EnemyParameter {
 public:
  void SetParameter() override { SetBossParameter(); }
};

class EnemyParameterTest : public EnemyFixture {
 protected:
  // The name matters as well as the numbers, because the middle formula picks its base wait by
  // object name. The values are captured by copy since the prefab keeps the builder and can run it
  // after this call has returned.
  template <class T>
  T* Make(const std::string& name, int attackNum = 1, float moveVelocity = 10.0f, float wait = 1.0f) {
    auto prefab = std::make_shared<engine::Prefab>(name, [=](engine::GameObject& root) {
      T* p = root.AddComponent<T>();
      p->attackNum = attackNum;
      p->moveVelocity = moveVelocity;
      p->waitAttackTime = wait;
    });
    // Keeps the prefab alive after this function ends.
    prefabs.push_back(prefab);
    return engine::Instantiate(*prefab)->template GetComponent<T>();
  }
};

// One row of inputs and the values expected from a template speed of 10 and a wait of 1. Speed
// drops to 7 at level 0 and 8.5 at level 1. The way count depends on both level and attackNum: at
// level 3, attackNum 1 gives 5 and 7 gives 7, but at level 1, attackNum 7 gives 3.
struct BalanceCase {
  int level, stage, attackNum;
  int denominator;
  float randomWait;
  int way;
  float speed;  // template 10
};

TEST_F(EnemyParameterTest, CreationStepScalesByDifficultyAndStage) {
  const BalanceCase cases[] = {
      {0, 1, 1, 25, 1.0f, 1, 7.0f},  {4, 1, 1, 9, 0.6f, 5, 10.0f}, {3, 1, 7, 10, 1.0f, 7, 10.0f},
      {3, 1, 1, 10, 1.0f, 5, 10.0f}, {4, 7, 1, 2, 0.2f, 5, 10.0f}, {1, 1, 7, 17, 1.0f, 3, 8.5f},
  };
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " stage " + std::to_string(c.stage));
    GameManager::SetGameLevel(c.level);
    GameManager::DebugSetStageNumber(c.stage);
    auto* p = Make<TestZako>("zako", c.attackNum);
    EXPECT_EQ(p->denominator, c.denominator);
    EXPECT_NEAR(p->waitRandomAttackTime, c.randomWait, 1e-5f);
    EXPECT_EQ(p->attackNumWay, c.way);
    EXPECT_NEAR(p->moveVelocity, c.speed, 1e-5f);
  }
}

// The timer counts up towards waitAttackTime. At rank 10 it starts at 4.375 x 0.7 = 3.06, leaving
// about 1.31 of the wait; on the lowest level it starts at 0 and has the full 19.875 to go.
TEST_F(EnemyParameterTest, ZakoFormulaFollowsRankAndLoop) {
  GameManager::SetGameLevel(0);  // rank 1 in stage 1
  ASSERT_EQ(GameManager::GetGameRank(), 1);
  auto* low = Make<TestZako>("zako");
  EXPECT_FLOAT_EQ(low->shotVelocity, 10.5f);
  EXPECT_NEAR(low->waitAttackTime, 6.625f * 3.0f, 1e-4f);  // easy waits three times as long
  EXPECT_FLOAT_EQ(low->attackTime, 0.0f);
  EXPECT_FLOAT_EQ(low->hitPoint, 1.0f);

  GameManager::SetGameLevel(2);
  GameManager::SetStageNumber(0);  // next loop
  GameManager::SetStageNumber(0);
  ASSERT_EQ(GameManager::GetGameRank(), 10);
  auto* high = Make<TestZako>("zako");
  EXPECT_FLOAT_EQ(high->shotVelocity, 35.0f);
  EXPECT_NEAR(high->waitAttackTime, 4.375f, 1e-4f);
  EXPECT_NEAR(high->attackTime, 4.375f * 0.7f, 1e-4f);
  EXPECT_FLOAT_EQ(high->hitPoint, 3.0f);
}

// The name selects the base wait and stage 1 takes 0.08 off: middle_boss_01 gets (2.0 - 0.08) x 3
// = 5.76. The unknown name starts from its template's 3.0 and ends at 2.92, as level 2 does not
// triple it.
TEST_F(EnemyParameterTest, MiddleFormulaByNameStageAndDifficulty) {
  GameManager::SetGameLevel(4);
  GameManager::SetStageNumber(8);
  auto* c = Make<TestMiddle>("middle_boss_03");
  EXPECT_NEAR(c->waitAttackTime, 0.84f, 1e-4f);
  EXPECT_NEAR(c->hitPoint, 105.0f, 1e-3f);

  GameManager::SetGameLevel(0);
  GameManager::SetStageNumber(1);
  auto* a = Make<TestMiddle>("middle_boss_01");
  EXPECT_NEAR(a->waitAttackTime, (2.0f - 0.08f) * 3.0f, 1e-4f);  // easy waits three times as long
  EXPECT_NEAR(a->hitPoint, 17.5f, 1e-4f);

  // Another name keeps its template wait.
  GameManager::SetGameLevel(2);
  auto* other = Make<TestMiddle>("other", 1, 1.0f, 3.0f);
  EXPECT_NEAR(other->waitAttackTime, 3.0f - 0.08f, 1e-4f);
}

// Types 16 to 23 have parts; 15 and 24 test both edges. A factor of 0 means that the name is no
// part of that boss. The left wing of type 18 has 6.6, so 120 becomes 792.
TEST_F(EnemyParameterTest, BossFactorsByTypeAndName) {
  EXPECT_FLOAT_EQ(EnemyParameter::BossPartFactor(18, "left_wing") * 120.0f, 792.0f);
  EXPECT_FLOAT_EQ(EnemyParameter::BossPartFactor(16, "boss_st1(Clone)"), 1.0f);
  EXPECT_FLOAT_EQ(EnemyParameter::BossPartFactor(22, "back1"), 14.0f);
  EXPECT_FLOAT_EQ(EnemyParameter::BossPartFactor(23, "front_left"), 5.0f);
  EXPECT_FLOAT_EQ(EnemyParameter::BossPartFactor(16, "left_wing"), 0.0f);  // not a part of that boss
  EXPECT_FLOAT_EQ(EnemyParameter::BossPartFactor(15, "back"), 0.0f);
  EXPECT_FLOAT_EQ(EnemyParameter::BossPartFactor(24, "back"), 0.0f);
}

TEST_F(EnemyParameterTest, BossOfUnknownTypeKeepsBaseHitPointsAndNoMaterial) {
  // The whole table is filled first, so a null refMaterial can come only from the rejected type
  // and not from an empty slot.
  for (int i = 0; i < EnemyParameter::BOSS_MATERIAL_NUM; ++i)
    EnemyParameter::sRefMaterial[static_cast<size_t>(i)] = std::make_shared<engine::Material>();
  GameManager::SetGameRank(10);
  GameManager::SetStageNumber(0);
  GameManager::SetStageNumber(0);  // loop 3
  // Without a scheduler the boss type reads 0: outside 16..23.
  auto* boss = Make<TestBoss>("boss_st3");
  EXPECT_FLOAT_EQ(boss->hitPoint, 120.0f);
  EXPECT_EQ(boss->refMaterial, nullptr);
  EXPECT_NEAR(boss->waitAttackTime, 1.2f, 1e-4f);
  EXPECT_TRUE(log.Contains("has no material"));
}

// Both ends of the range are tried, as MAX is one past the last type. The lookup returns null and
// logs a message.
TEST_F(EnemyParameterTest, ShotTemplateOutOfRangeIsNone) {
  EXPECT_EQ(EnemyParameter::GetEnemyShot(-1), nullptr);
  EXPECT_EQ(EnemyParameter::GetEnemyShot(EnemyParameter::SHOT_TYPE::MAX), nullptr);
  EXPECT_TRUE(log.Contains("no enemy shot of type"));
}

// The flash sets red to 1.0 and UpdateHitFlash() brings it down to the rest value. Ten calls are
// enough to get there, and it must not fall below it.
TEST_F(EnemyParameterTest, HitFlashFallsBackToRest) {
  auto material = std::make_shared<engine::Material>();
  auto* p = Make<TestZako>("zako");
  p->refMaterial = material;
  p->StartHitFlash();
  EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 1.0f);
  for (int i = 0; i < 10; ++i) p->UpdateHitFlash();
  EXPECT_NEAR(material->GetColor("_Color").r, 0.7058824f, 1e-5f);
}

}  // namespace
