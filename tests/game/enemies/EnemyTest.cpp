/*
 * Checks how enemies aim, fire, take damage, score and leave the screen, and that the enemy
 * templates build complete objects. The fixtures spawn an enemy with test templates, and a test
 * then either calls its methods directly or lets Step run its frame logic, reading the result from
 * the bullets, the score or the log. Difficulty, loop and rank live in static GameManager state,
 * so a test sets them before it spawns an enemy that depends on them.
 */
#include "engine/core/Instantiate.h"
#include "game/core/Score.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace {

using enemytest::EnemyFixture;
using game::Enemy;
using game::GameManager;

class EnemyTest : public EnemyFixture {
 protected:
  // A small enemy already inside the screen.
  Enemy* OnScreen(std::function<void(Enemy&)> setup = {}) {
    Enemy* e = Spawn<Enemy>("enemy", setup, {0, 0, 5});
    e->SetRoute(Enemy::MOVE_PATTERN::LINEAR, {{0, 0, 5}, {0, 0, -40}}, Enemy::ATTACK_JUDGE::TIMER);
    // Cleared by hand because an enemy ignores damage and stuns while this flag is set.
    e->isInvalid = false;
    return e;
  }
};

TEST_F(EnemyTest, WayShotFansAroundThePlayerDirection) {
  struct Case {
    int n;
    std::vector<float> angles;
  };
  // Neighbouring bullets are 9 degrees apart and the first is at 270 - 9 * (n / 2) with
  // whole-number division. For n = 4 that is 252; an even count therefore puts its extra bullet on
  // the lower side.
  const Case cases[] = {{3, {261, 270, 279}}, {2, {261, 270}}, {4, {252, 261, 270, 279}}, {1, {270}}, {0, {}}};
  Enemy* e = OnScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    ClearBullets();
    e->attackNumWay = c.n;
    e->playerAngle = 270.0f;
    e->CreateShotWay();
    EXPECT_EQ(BulletAngles(), c.angles);
  }
}

TEST_F(EnemyTest, DamageIsIgnoredUntilOnScreenThenKillsForScore) {
  GameManager::SetGameLevel(0);  // rank 1: the plain score
  Enemy* e = Spawn<Enemy>("enemy", {}, {0, 0, 30});
  e->SendMessage("AddDamage", engine::Value(5.0f));
  e->SendMessage("Stop", engine::Value(2.0f));
  EXPECT_FALSE(e->IsDeath());
  // The stun was ignored too: the update step is still the normal one.
  EXPECT_EQ(e->updateFunc, static_cast<Enemy::UpdateType>(&Enemy::UpdateMain));

  e->isInvalid = false;
  const int before = GameManager::GetDeathEnemyCount();
  e->SendMessage("AddDamage", engine::Value(1.0f));
  EXPECT_TRUE(e->IsDeath());
  Step();
  EXPECT_EQ(game::Score::GetScore(), 10);
  EXPECT_EQ(GameManager::GetDeathEnemyCount(), before + 1);
  EXPECT_EQ(engine::GameObject::Find("enemy(Clone)"), nullptr);
}

TEST_F(EnemyTest, RevengeVolleyAtTopRankGrowsWithTheLoop) {
  GameManager::SetGameLevel(4);
  GameManager::SetStageNumber(0);  // loop 2 on very hard plays at rank 10
  ASSERT_EQ(GameManager::GetGameRank(), 10);
  Enemy* second = OnScreen();
  // The volley is fired inside AddDamage, so the bullets are counted without a Step in between.
  second->AddDamage(100.0f);
  EXPECT_EQ(BulletCount(), 1);

  ClearBullets();
  // Not a repeat without effect: each call with 0 moves the game on by one loop.
  GameManager::SetStageNumber(0);  // loop 3
  Enemy* third = OnScreen();
  third->AddDamage(100.0f);
  EXPECT_EQ(BulletCount(), 2);
}

TEST_F(EnemyTest, SmallFormationsFireSingleBulletsOnTheRandomJudge) {
  GameManager::SetGameLevel(4);
  Enemy* e = OnScreen();
  EXPECT_EQ(e->attackNumWay, 5);
  e->SetId(11);
  EXPECT_EQ(e->attackNumWay, 1);
  EXPECT_EQ(e->attackNumShotGun, 1);
  EXPECT_EQ(e->attackJudgeFunc, static_cast<Enemy::AttackType>(&Enemy::AttackJudgeRandom));

  Enemy* later = OnScreen();
  // 11 and 12 sit on either side of the limit, so this enemy keeps the full shotgun count and the
  // timer judge.
  later->SetId(12);
  EXPECT_EQ(later->attackNumShotGun, 7);
  EXPECT_EQ(later->attackJudgeFunc, static_cast<Enemy::AttackType>(&Enemy::AttackJudgeTimer));
}

TEST_F(EnemyTest, PlayerTooCloseWithholdsTheShotButResetsTheJudge) {
  Enemy* e = OnScreen();
  e->attackFunc = &Enemy::AttackWayNormalShot;
  // Shorter than one frame of 1/60 s, so the timer cannot be what holds the shot back.
  e->waitAttackTime = 0.01f;
  player->transform().setPosition({0, 0, 0});  // 5 units away
  Step(3);
  EXPECT_EQ(BulletCount(), 0);
  EXPECT_FALSE(e->isAttackJudgeFlag);

  player->transform().setPosition({0, 0, -12});
  Step(3);
  EXPECT_GT(BulletCount(), 0);
}

TEST_F(EnemyTest, ShotCreatorsWithoutTemplatesOrBulletsFireNothing) {
  Enemy* e = OnScreen();
  e->attackPrefab = {bullet};  // no shotgun spawner
  e->CreateShotGun();
  EXPECT_TRUE(log.Contains("no shotgun template"));

  Enemy::AttackParameter param = e->attackParameter;
  param.attackPrefab = bullet;
  e->attackNum = 0;
  e->CreateShot(param);
  EXPECT_TRUE(log.Contains("bullet count of 0"));
  EXPECT_EQ(BulletCount(), 0);

  // The count is set both on the enemy and in the copied parameters. Four bullets share the full
  // circle in steps of 90 degrees from 270, and 360 is reported as 0.
  e->attackNum = 4;
  param.attackNum = 4;
  param.targetAngle = 270.0f;
  e->CreateShot(param);
  EXPECT_EQ(BulletAngles(), (std::vector<float>{270, 0, 90, 180}));
}

TEST_F(EnemyTest, StunnedEnemyDriftsDownAndLeavesBelowTheScreen) {
  Enemy* e = OnScreen();
  e->Stop(1.0f);
  EXPECT_FLOAT_EQ(e->stopTime, 1.0f);
  const float z = e->transform().position().z;
  // Six frames are a tenth of the one-second stun, so this movement happens while the enemy is
  // stunned.
  Step(6);
  EXPECT_LT(e->transform().position().z, z);
  EXPECT_EQ(BulletCount(), 0);
  Step(60 * 5);
  EXPECT_EQ(engine::GameObject::Find("enemy(Clone)"), nullptr);
  EXPECT_EQ(GameManager::GetDeathEnemyCount(), 0);  // leaving is not a kill
}

}  // namespace

#include "content/Enemies.h"
#include "engine/core/Instantiate.h"
#include "game/enemies/attacks/EnemyAttackShotGun.h"

namespace {

using enemytest::EnemyFixture;
using game::Enemy;
using game::GameManager;

class EnemyShotGunTest : public EnemyFixture {
 protected:
  Enemy* Gunner() {
    auto spawner = std::make_shared<engine::Prefab>(
        "TestSpawner", [](engine::GameObject& root) { root.AddComponent<game::EnemyAttackShotGun>(); });
    prefabs.push_back(spawner);
    // The set-up replaces the fixture's single template: the bullet stays in slot 0 and the
    // shotgun spawner takes slot 1.
    Enemy* e = Spawn<Enemy>("gunner", [this, spawner](Enemy& en) { en.attackPrefab = {bullet, spawner}; }, {0, 0, 5});
    e->isInvalid = false;
    return e;
  }
  static game::EnemyAttackShotGun* LastSpawner() {
    auto all = engine::FindObjectsOfType<game::EnemyAttackShotGun>();
    // The last entry is taken as the newest spawner; the test below guards this by asserting that
    // its second result differs from the first.
    return all.empty() ? nullptr : all.back();
  }
};

TEST_F(EnemyShotGunTest, SpreadDependsOnTheLoopAndTheFormation) {
  GameManager::SetGameLevel(4);
  Enemy* late = Gunner();
  late->SetId(12);
  late->attackParameter.targetAngle = 250.0f;
  late->CreateShotGun();
  auto* spread = LastSpawner();
  ASSERT_NE(spread, nullptr);
  EXPECT_EQ(spread->createNum, 7);
  EXPECT_FLOAT_EQ(spread->randomAngle, 30.0f);
  EXPECT_FLOAT_EQ(spread->moveAngle, 250.0f);

  Enemy* early = Gunner();
  early->SetId(3);  // single bullets in loop 1: no spread
  early->CreateShotGun();
  auto* single = LastSpawner();
  ASSERT_NE(single, spread);
  EXPECT_EQ(single->createNum, 1);
  EXPECT_FLOAT_EQ(single->randomAngle, 0.0f);
}

TEST_F(EnemyFixture, EveryEnemyTemplateMakesItsEnemy) {
  int made = 0;
  for (const char* path : content::Enemies::kEnemyPaths) {
    // Empty entries in the path table have no template to load.
    if (*path == '\0') continue;
    SCOPED_TRACE(path);
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* g = engine::Instantiate(*prefab);
    auto* enemy = g->GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_GT(enemy->moveVelocity, 0.0f);
    // Enemies with EnemyGoast are exempt from the tag, explosion and two-template rules.
    if (g->GetComponent<game::EnemyGoast>() == nullptr) {
      EXPECT_EQ(g->tag, "Enemy");
      EXPECT_NE(enemy->explosionPrefab, nullptr);
      EXPECT_EQ(enemy->attackPrefab.size(), 2u);
    }
    ++made;
  }
  EXPECT_EQ(made, 22);  // ten small, the snake leader, three mid-bosses, the eight bosses
  Step();
  auto* middle = engine::GameObject::Find("middle_boss_02(Clone)")->GetComponent<game::EnemyMiddle00>();
  EXPECT_EQ(middle->middleAttack, &game::EnemyMiddle00::Attack_B);
}

}  // namespace
