/*
 * Fires mid-boss attacks by direct call and compares the angles of the resulting bullets, and
 * checks which attack a content template ends up with. Middle() supplies a mid-boss that stands
 * still and has already run its start step, so a test can call an attack straight away. Tests
 * clear the bullets before a volley so that the angles or count read afterwards belong to that
 * volley alone.
 */
#include "game/core/Score.h"
#include "game/enemies/EnemyGenerator.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace {

using enemytest::EnemyFixture;
using game::EnemyMiddle00;
using game::EnemyParameter;
using game::GameManager;

class EnemyMiddleTest : public EnemyFixture {
 protected:
  EnemyMiddle00* Middle(const std::string& name) {
    EnemyParameter::shotPrefab[EnemyParameter::SHOT_TYPE::RING] = bullet;
    EnemyMiddle00* m = Spawn<EnemyMiddle00>(name, {}, {0, 0, 5});
    m->SetRoute(game::Enemy::MOVE_PATTERN::LINEAR, {{0, 0, 5}, {0, 0, 6}}, 0);
    m->nowVelocity = 0.0f;
    m->isInvalid = false;
    Step();  // EachStart
    return m;
  }
};

// The template letters and attack letters do not run in parallel: A, C and E pair with attacks A,
// B and C.
TEST_F(EnemyMiddleTest, EachMidBossTemplateOfTheContentIsNamedForItsOwnAttack) {
  using Type = game::EnemyGenerator::ENEMY_TYPE;
  const struct {
    int type;
    EnemyMiddle00::MiddleAttack attack;
  } cases[] = {
      {Type::MIDDLE_A, &EnemyMiddle00::Attack_A},
      {Type::MIDDLE_C, &EnemyMiddle00::Attack_B},
      {Type::MIDDLE_E, &EnemyMiddle00::Attack_C},
  };
  for (const auto& c : cases) {
    const std::string path = game::EnemyGenerator::EnemyTemplatePath(c.type);
    SCOPED_TRACE(path);
    engine::GameObject* object =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>(path), {0, 0, 5}, engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(object, nullptr);
    auto* middle = object->GetComponent<EnemyMiddle00>();
    ASSERT_NE(middle, nullptr);
    middle->SetRoute(game::Enemy::MOVE_PATTERN::LINEAR, {{0, 0, 5}, {0, 0, 6}}, 0);
    Step();  // EachStart picks the attack by the object's name
    EXPECT_TRUE(middle->middleAttack == c.attack) << object->name;
  }
}

// The cycle is three calls long: down, both sides, down. Calls four and five repeat the first two,
// which proves the wrap.
TEST_F(EnemyMiddleTest, AttackCCyclesDownThenSidesThenDown) {
  GameManager::SetGameLevel(0);
  EnemyMiddle00* m = Middle("middle_boss_03");
  const std::vector<std::vector<float>> expected = {{270}, {0, 180}, {270}, {270}, {0, 180}};
  for (const auto& angles : expected) {
    ClearBullets();
    m->Attack_C();
    EXPECT_EQ(BulletAngles(), angles);
  }
}

TEST_F(EnemyMiddleTest, AttackARingsSixBullets) {
  EnemyMiddle00* m = Middle("middle_boss_01");
  ClearBullets();
  m->Attack_A();
  EXPECT_EQ(BulletAngles(), (std::vector<float>{30, 90, 150, 210, 270, 330}));
}

// The ring starts at the player's direction and is split evenly by the way count: 270, 390 - 360 =
// 30, 510 - 360 = 150. The score is 50 + 45 = 95.
TEST_F(EnemyMiddleTest, RevengeRingOfTheSecondMidBoss) {
  GameManager::SetStageNumber(0);
  GameManager::SetStageNumber(0);  // loop 3 plays at rank 10
  EnemyMiddle00* m = Middle("middle_boss_02");
  EXPECT_EQ(m->attackNumWay, 3);
  ClearBullets();
  const int exp = GameManager::GetExp();
  m->AddDamage(10000.0f);
  EXPECT_EQ(BulletAngles(), (std::vector<float>{270, 30, 150}));  // player straight below
  EXPECT_EQ(game::Score::GetScore(), 50 + 5 * 9);                 // 50, raised by the rank
  EXPECT_GT(GameManager::GetExp(), exp);
}

// The limit of 200 acts on the squared distance: 13 x 13 = 169 holds fire, 17 x 17 = 289 lets it
// shoot. A held shot still sets the timer back to 0.
TEST_F(EnemyMiddleTest, DoubledHoldFireDistanceRestartsTheTimer) {
  EnemyMiddle00* m = Middle("middle_boss_01");
  EXPECT_FLOAT_EQ(m->attackSealDistance, 200.0f);
  player->transform().setPosition({0, 0, -8});  // 13 units away
  ClearBullets();
  m->attackTime = m->waitAttackTime;
  m->Attack();
  EXPECT_EQ(BulletCount(), 0);
  EXPECT_FLOAT_EQ(m->attackTime, 0.0f);

  player->transform().setPosition({0, 0, -12});
  m->attackTime = m->waitAttackTime;
  m->Attack();
  EXPECT_EQ(BulletCount(), 6);
}

}  // namespace
