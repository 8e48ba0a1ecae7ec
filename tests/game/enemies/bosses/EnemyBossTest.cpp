/*
 * Drives a boss core and its parts frame by frame and checks how damage, death, firing and
 * movement depend on which parts remain. A test spawns a TestBoss, usually opens it with
 * OpenInBattle so that its parts can be hit, and calls DestroyParts when the core itself must be
 * vulnerable or must fire. Hits go in directly or by SendMessage, to the core, a part or the
 * relay, and the effects are read back from hit points, score, explosion and sound counts.
 * StageBoss and plain SpawnBoss split the cases: the first gives a boss whose death depends on the
 * items on the field. Frame counts assume 60 frames a second.
 */
#include "game/enemies/bosses/EnemyBoss.h"

#include <cmath>

#include "game/core/Score.h"
#include "tests/game/enemies/bosses/BossTestSupport.h"

namespace {

using bosstest::BossFixture;
using bosstest::TestBoss;
using game::BossWeaponBase;
using game::EnemyBoss;
using game::GameManager;
using game::MySound;

class EnemyBossTest : public BossFixture {
 protected:
  // The appear flag has to be up before the spawn: a boss made this way has isLastBoss set, one
  // from SpawnBoss alone does not.
  TestBoss StageBoss() {
    GameManager::SetBossAppearFlag();
    return SpawnBoss();
  }
  float Yaw(const TestBoss& boss) const { return boss.object->transform().eulerAngles().y; }
};

TEST_F(EnemyBossTest, TheBossBalanceCutsTheCoreWaitToATenthAndKeepsTheFullOneForTheMounts) {
  TestBoss boss = SpawnBoss();
  // Rank 4: ((9 - 3) x 0.1 + 0.4) x 3 = 3 s.
  EXPECT_NEAR(boss.core->activeAttakerTimer, 3.0f, 1e-5f);
  EXPECT_NEAR(boss.core->waitAttackTime, 0.3f, 1e-5f);
  EXPECT_EQ(boss.core->refMaterial, bossMaterial);
  EXPECT_EQ(GameManager::GetBossObject(), boss.object.Get());
  // Every part script waits for the core to open it.
  EXPECT_FALSE(boss.BackLife()->enabled());
  // A mount is closed by switching its whole object off, whereas a part stays active and only its
  // script is disabled.
  EXPECT_FALSE(boss.backMount->activeSelf());
}

TEST_F(EnemyBossTest, ThePartsShieldTheCoreUntilTheLastIsGone) {
  TestBoss boss = SpawnBoss();
  OpenInBattle(boss);
  EXPECT_TRUE(boss.BackLife()->enabled());
  EXPECT_FALSE(boss.BackLife()->isInvalid);
  EXPECT_TRUE(boss.backMount->activeInHierarchy());
  const float hp = boss.core->hitPoint;

  // The same 5 points are sent again at the end, once both parts are gone, and only then come off
  // the hit points.
  boss.object->SendMessage("AddDamage", 5.0f);
  EXPECT_FLOAT_EQ(boss.core->hitPoint, hp);
  EXPECT_FLOAT_EQ(Red(), 0.7058824f) << "a shielded core does not even flash";

  boss.back->SendMessage("AddDamage", 1.0f);
  EXPECT_FLOAT_EQ(Red(), 1.0f) << "a hit on a part flashes the whole boss";
  Step(10);
  EXPECT_FLOAT_EQ(Red(), 0.7058824f) << "the core fades the shared flash back";

  boss.BackLife()->AddDamage(1e6f);
  // The part's object goes at the end of a frame, so the core gets a further frame to find it
  // missing.
  Step(2);
  EXPECT_TRUE(boss.core->IsInvalid()) << "one part is left";
  boss.FrontLife()->AddDamage(1e6f);
  Step(2);
  EXPECT_FALSE(boss.core->IsInvalid());
  boss.object->SendMessage("AddDamage", 5.0f);
  EXPECT_FLOAT_EQ(boss.core->hitPoint, hp - 5.0f);
}

TEST_F(EnemyBossTest, APartsDeathScoresExplodesAtEachEnemyPieceAndTakesItsMountAndRelay) {
  TestBoss boss = SpawnBoss();
  OpenInBattle(boss);
  const int score = game::Score::GetScore();
  boss.relay->SendMessage("AddDamage", 1e6f);  // through the relay on the core
  // No frame has run since the hit, so score, explosions and sound must all come from the damage
  // call itself; only the removal of the objects waits for the step.
  EXPECT_EQ(game::Score::GetScore(), score + kPartScore);
  EXPECT_EQ(Count("TestExplosion"), 2) << "the part and its piece; the mount is not on the enemy layer";
  EXPECT_EQ(Plays(MySound::SE_EXPLOSION_BOSS_CHILD), 1);
  Step();
  EXPECT_FALSE(boss.back);
  EXPECT_FALSE(boss.backMount);
  EXPECT_FALSE(boss.relay);
  EXPECT_TRUE(boss.front);
  EXPECT_TRUE(boss.cover) << "the cover waits for both parts";

  boss.FrontLife()->AddDamage(1e6f);
  EXPECT_EQ(game::Score::GetScore(), score + 2 * kPartScore);
  Step(2);
  EXPECT_FALSE(boss.cover);
  EXPECT_EQ(Count("TestExplosion"), 5) << "two per part and the cover's";
}

TEST_F(EnemyBossTest, PartsAndRelaysIgnoreDamageWhileShieldedOrOnceTheirPartIsGone) {
  TestBoss boss = SpawnBoss();
  const float hp = boss.BackLife()->hitPoint;
  boss.relay->SendMessage("AddDamage", 1.0f);
  boss.back->SendMessage("AddDamage", 1.0f);
  EXPECT_FLOAT_EQ(boss.BackLife()->hitPoint, hp) << "closed parts are shielded";
  OpenInBattle(boss);
  boss.relay->SendMessage("AddDamage", 1.0f);
  EXPECT_FLOAT_EQ(boss.BackLife()->hitPoint, hp - 1.0f);
  // The earlier hit through the relay took the one point that counts here; with the script off,
  // the next one must leave hp - 1 as it is.
  boss.BackLife()->setEnabled(false);
  boss.back->SendMessage("AddDamage", 1.0f);
  EXPECT_FLOAT_EQ(boss.BackLife()->hitPoint, hp - 1.0f) << "a switched-off part ignores hits";
}

TEST_F(EnemyBossTest, AStageBossAtZeroWithAnItemOnTheFieldLivesUntilTheFirstHitAfterTheItemIsGone) {
  TestBoss boss = StageBoss();
  EXPECT_TRUE(boss.core->isLastBoss);
  OpenInBattle(boss);
  DestroyParts(boss);
  engine::GameObject* item = PutItemOnField();
  ASSERT_TRUE(game::ItemBox::IsExistItem());
  const int score = game::Score::GetScore();

  // Overshoots to -10. Death is decided when a hit arrives, and the item on the field blocks it,
  // so the boss stays alive with its hit points below zero.
  boss.core->AddDamage(boss.core->hitPoint + 10.0f);
  EXPECT_LE(boss.core->hitPoint, 0.0f);
  EXPECT_FALSE(boss.core->IsDeath());
  // Longer than the 120 frames a dead boss takes to go, so a death that had started unnoticed
  // would show here.
  Step(200);
  ASSERT_TRUE(boss.object);
  EXPECT_EQ(game::Score::GetScore(), score);

  engine::Destroy(item);
  // The item must really be gone before the next hit, since that hit is what tests the field
  // again; with hit points already below zero, any small amount is enough.
  Step();
  boss.core->AddDamage(0.001f);
  EXPECT_TRUE(boss.core->IsDeath());
  EXPECT_EQ(game::Score::GetScore(), score + kCoreScore);
  EXPECT_EQ(Plays(MySound::SE_EXPLOSION_BOSS), 1);
  const engine::Vector3 at = boss.object->transform().position();
  EXPECT_EQ(GameManager::GetBossPosition(), at) << "the end of the stage starts from here";

  // Removed 2 s after its death; until then the enemy table is kept empty.
  GameManager::GetEnemyObjectArray()[3] = boss.object;
  // 119 frames and then 2 more bracket the 120 frames of the 2 s wait, leaving one frame of slack.
  // The table slot was filled after the death, so finding it empty shows the clearing goes on
  // during the wait, not only at the kill.
  Step(119);
  EXPECT_TRUE(boss.object);
  EXPECT_FALSE(GameManager::GetEnemyObjectArray()[3]);
  Step(2);
  EXPECT_FALSE(boss.object);
}

TEST_F(EnemyBossTest, ADeadStageBossFightsOnWhileAnItemComesOutAfterItsDeath) {
  TestBoss boss = StageBoss();
  OpenInBattle(boss);
  DestroyParts(boss);
  boss.core->AddDamage(1e6f);
  ASSERT_TRUE(boss.core->IsDeath());
  engine::GameObject* item = PutItemOnField();
  const float yaw = Yaw(boss);
  // Past the 2 s removal time, so only the item can still be holding the boss here.
  Step(200);
  ASSERT_TRUE(boss.object) << "held while the item exists";
  EXPECT_NE(Yaw(boss), yaw) << "and it keeps spinning";
  engine::Destroy(item);
  // Two frames are enough because the 2 s ran on while the item existed; a wait that started over
  // would need 120 more.
  Step(2);
  EXPECT_FALSE(boss.object) << "the items outlived the 2 s: it goes at once";
}

TEST_F(EnemyBossTest, AStageBossBelowSixtyWithItsPartsGoneSwitchesTheItemGeneratorOff) {
  struct Case {
    const char* what;
    bool partsGone;
    float hitPoint;
    bool stageBoss;
    bool generatorOn;
  };
  // The third case is the only one to meet all three conditions. The others each miss one, and 60
  // against 59 pins the limit as strictly below 60.
  const Case cases[] = {
      {"parts alive", false, 10.0f, true, true},
      {"parts gone, 60 left", true, 60.0f, true, true},
      {"parts gone, below 60", true, 59.0f, true, false},
      {"not the stage boss", true, 10.0f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* itemGenerator = engine::GameObject::Create("ItemGenerator");
    engine::GameObject* carrier = engine::GameObject::Create("carrier");
    carrier->transform().SetParent(&itemGenerator->transform(), false);
    if (c.stageBoss) GameManager::SetBossAppearFlag();
    TestBoss boss = SpawnBoss();
    OpenInBattle(boss);
    if (c.partsGone) DestroyParts(boss);
    // Written directly instead of through AddDamage, so no hit is involved and the core has to
    // notice the low value in its own frame update.
    boss.core->hitPoint = c.hitPoint;
    Step(2);
    EXPECT_EQ(itemGenerator->activeSelf(), c.generatorOn);
    EXPECT_EQ(carrier->activeSelf(), c.generatorOn) << "with its children";
    engine::DestroyImmediate(boss.object.Get());
    engine::DestroyImmediate(itemGenerator);
    // The last case raises no appear flag, so it relies on this call having ended the stage-boss
    // state left by the cases before it.
    GameManager::SetBossDeathFlag();
  }
}

TEST_F(EnemyBossTest, AStunIsIgnoredWhilePartsExistAndLaterStopsTheVolleyButNotTheSpin) {
  TestBoss boss = SpawnBoss();
  OpenInBattle(boss);
  boss.object->SendMessage("Stop", 1.0f);
  EXPECT_EQ(boss.core->updateFunc, boss.core->updateFuncs[EnemyBoss::UPDATE_TYPE::MAIN]);
  DestroyParts(boss);

  ClearBullets();
  Step(60);
  EXPECT_GT(BulletCount(), 0) << "the core fires once its parts are gone";
  boss.object->SendMessage("Stop", 1.0f);
  // Cleared after the stun begins, so that bullets already in flight are not taken for shots fired
  // during it.
  ClearBullets();
  const float yaw = Yaw(boss);
  // The stun lasts 60 frames, so 55 stay inside it. The 40 that follow end 35 frames past it, room
  // enough for the 18-frame (0.3 s) attack wait.
  Step(55);
  EXPECT_EQ(BulletCount(), 0) << "no volley while stunned";
  EXPECT_NE(Yaw(boss), yaw) << "it spins on";
  Step(40);
  EXPECT_GT(BulletCount(), 0) << "firing again after the stun";
}

TEST_F(EnemyBossTest, TheCoresVolleyIsFiveBulletsSpreadByItsCountFromItsHeadingPlusFour) {
  struct Case {
    int attackNum;
    std::vector<float> angles;  // heading 0
  };
  // The step is 360 / attackNum but the volley is five bullets either way: 72 degrees closes the
  // circle, while 45 degrees stops at 4 + 4 x 45 = 184.
  const Case cases[] = {
      {5, {4, 76, 148, 220, 292}},
      {8, {4, 49, 94, 139, 184}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackNum);
    TestBoss boss = SpawnBoss([&c](EnemyBoss& core) { core.attackNum = c.attackNum; });
    OpenInBattle(boss);
    DestroyParts(boss);
    // The spin is stopped and the rotation reset so that the heading is exactly 0 and the angles
    // can be compared as whole numbers.
    boss.core->rotSpeed = 0.0f;
    boss.object->transform().setRotation(engine::kIdentityRotation);
    ClearBullets();
    // Marks the wait as already over, so the single direct call to Attack fires at once without
    // stepping a frame.
    boss.core->attackTime = boss.core->waitAttackTime;
    boss.core->Attack();
    EXPECT_EQ(BulletAngles(), c.angles);
    engine::DestroyImmediate(boss.object.Get());
  }
}

TEST_F(EnemyBossTest, ACoreWithNoVolleyDirectionsFiresNothingAndSaysSoOnce) {
  TestBoss boss = SpawnBoss([](EnemyBoss& core) { core.attackNum = 0; });
  OpenInBattle(boss);
  DestroyParts(boss);
  ClearBullets();
  // Several 0.3 s attack waits pass in these 2 s, yet the message may appear only once. The
  // position check then makes sure a 360 / 0 step has not put an infinity or NaN into the
  // transform.
  Step(120);
  EXPECT_EQ(BulletCount(), 0);
  EXPECT_EQ(log.Count("fires no volley"), 1);
  EXPECT_TRUE(std::isfinite(boss.object->transform().position().x));
}

TEST_F(EnemyBossTest, ABossOutsideTheStageEndEntersFromAboveAndLeavesItsOwnEffectWithoutTheBossSound) {
  TestBoss boss = SpawnBoss();
  boss.core->SetRoute(EnemyBoss::MOVE_PATTERN::BOSS, {{0, 0, 56}, {0, 0, 40}}, 0);
  Step();
  EXPECT_FLOAT_EQ(boss.object->transform().position().z, 56.0f - 6.0f * kDt);
  EXPECT_FALSE(boss.core->isLastBoss);
  // The 16 units down to z = 40 take about 160 frames at 6 units a second; the cap of 600 only
  // keeps a boss that never arrives from hanging the test.
  for (int i = 0; i < 600 && boss.core->state < 2; ++i) Step();
  ASSERT_GE(boss.core->state, 2);
  EXPECT_LE(boss.object->transform().position().z, 40.0f);
  EXPECT_FALSE(boss.BackLife()->isInvalid);

  DestroyParts(boss);
  const int explosions = Count("TestExplosion");
  boss.core->AddDamage(1e6f);
  Step();
  EXPECT_EQ(Count("TestExplosion"), explosions + 1) << "its death effect, once";
  // With the step above this makes 31 frames, one past the 0.5 s. The explosion count is read
  // again to show that the removal does not repeat the effect.
  Step(30);
  EXPECT_FALSE(boss.object) << "gone 0.5 s after its death";
  EXPECT_EQ(Count("TestExplosion"), explosions + 1);
  EXPECT_EQ(Plays(MySound::SE_EXPLOSION_BOSS), 0);
}

TEST_F(EnemyBossTest, TheBattleAnimationSpeedIsSetAfterTheEntranceSwitchedTheBossOff) {
  GameManager::SetGameLevel(1);  // clips at half speed
  TestBoss boss = StageBoss();
  engine::Animation* animation = boss.Animation();
  ASSERT_FLOAT_EQ(boss.core->animSpeed, 0.5f);
  // The core already holds the half speed, but the clip still runs at 1: the speed reaches the
  // clip only once the battle is on, after the switch off and on has restarted it.
  EXPECT_FLOAT_EQ(animation->GetSpeed("Dummy"), 1.0f);

  // As the entrance does: the boss waits switched off, then comes back and is handed over.
  boss.core->StartBossDirection();
  Step();
  boss.object->SetActive(false);
  Step(90);
  boss.object->SetActive(true);
  EXPECT_TRUE(animation->IsPlaying("Dummy")) << "the default clip plays again";
  OpenInBattle(boss);
  Step();
  EXPECT_FLOAT_EQ(animation->GetSpeed("Dummy"), 0.5f);
}

TEST_F(EnemyBossTest, StopScriptSwitchesOffTheWholeHierarchyAndShieldsTheCore) {
  TestBoss boss = SpawnBoss();
  OpenInBattle(boss);
  // With its parts alive the core is shielded anyway; dropping the shield by hand makes the later
  // IsInvalid check prove that StopScript raised it.
  boss.core->isInvalid = false;
  boss.core->StopScript(&boss.object->transform());
  EXPECT_FALSE(boss.core->enabled());
  EXPECT_FALSE(boss.BackLife()->enabled());
  EXPECT_FALSE(boss.backMount->GetComponent<BossWeaponBase>()->enabled());
  EXPECT_FALSE(boss.cover->GetComponent<game::EnemyBossChildAutoDestroy>()->enabled());
  EXPECT_TRUE(boss.Animation()->enabled()) << "the clip player is not a script";
  EXPECT_TRUE(boss.core->IsInvalid());
  const float hp = boss.core->hitPoint;
  boss.object->SendMessage("AddDamage", 5.0f);
  EXPECT_FLOAT_EQ(boss.core->hitPoint, hp);
}

TEST_F(EnemyBossTest, HierarchyWalksCountAndCollectChildrenFirst) {
  TestBoss boss = SpawnBoss();
  // core, back (piece, mount), front1a (piece, mount), relay, cover.
  EXPECT_EQ(boss.core->GetChildNum(&boss.object->transform(), 0), 9);
  // The second argument is the count to start from: 2 plus the part, its piece and its mount gives
  // 5.
  EXPECT_EQ(boss.core->GetChildNum(&boss.back->transform(), 2), 5);
  // The walk writes into existing slots, so the list is sized first. It starts from -1, the last
  // slot used, and returns the last one it filled: three objects end at 2, with the parent after
  // its children.
  boss.core->refChildPartObject.assign(3, nullptr);
  EXPECT_EQ(boss.core->GetChildObject(&boss.back->transform(), 3, -1), 2);
  EXPECT_EQ(boss.core->refChildPartObject[0].Get(), &boss.back->transform().Find("back_piece")->gameObject());
  EXPECT_EQ(boss.core->refChildPartObject[1].Get(), boss.backMount.Get());
  EXPECT_EQ(boss.core->refChildPartObject[2].Get(), boss.back.Get());
}

TEST_F(EnemyBossTest, TheLoopsApproachRoutePointOneThenCircleRouteTwoOrCrossItAtHalfTheRate) {
  struct Case {
    int move;
    float acrossRate;  // of the angle, for x
  };
  for (const Case& c :
       {Case{EnemyBoss::MOVE_PATTERN::CIRCLE_LOOP, 1.0f}, Case{EnemyBoss::MOVE_PATTERN::COS_LOOP_VER_2, 0.5f}}) {
    SCOPED_TRACE(c.move);
    TestBoss boss = SpawnBoss();
    boss.core->SetRoute(c.move, {{0, 0, 56}, {0, 0, 30}, {2, 0, 24}}, 0);
    boss.core->nowVelocity = 12.0f;
    // MoveUpdate is called directly so that exactly 130 moves are made: 12 units a second is 0.2 a
    // frame, and 130 x 0.2 = 26.
    for (int i = 0; i < 130; ++i) boss.core->MoveUpdate();
    // 26 units at 0.2 a frame: on the last approach frame it snaps onto route point 1.
    EXPECT_EQ(boss.object->transform().position(), engine::Vector3(0, 0, 30));
    EXPECT_FLOAT_EQ(boss.core->moveAngle, 0.0f);
    for (int i = 0; i < 170; ++i) boss.core->MoveUpdate();
    // Each frame turns 360 / (2 pi 6 / 0.2) = 1.90986 degrees from the top of the circle round (2, 24).
    EXPECT_NEAR(boss.core->moveAngle, 1.90986f * 170.0f, 0.01f);
    const float a = boss.core->moveAngle * 0.017453292f;
    const engine::Vector3 p = boss.object->transform().position();
    // The added quarter turn puts angle 0 at the top of the circle, (2, 30). After 170 frames the
    // angle is about 324.7 degrees, so z is about 28.9 for both, while x is about 5.5 on the
    // circle and 0.2 at half the rate.
    EXPECT_NEAR(p.x, 2.0f + 6.0f * std::cos(c.acrossRate * a + 1.5707964f), 0.15f);
    EXPECT_NEAR(p.z, 24.0f + 6.0f * std::sin(a + 1.5707964f), 0.15f);
    engine::DestroyImmediate(boss.object.Get());
  }
}

TEST_F(EnemyBossTest, AShieldedAgainPartIgnoresHitsAndACoverWithoutPartsToWaitForStaysAndSaysSo) {
  TestBoss boss = SpawnBoss();
  OpenInBattle(boss);
  boss.back->SendMessage("SetInvalidFlag", true);
  const float hp = boss.BackLife()->hitPoint;
  boss.back->SendMessage("AddDamage", 1.0f);
  EXPECT_FLOAT_EQ(boss.BackLife()->hitPoint, hp);
  EXPECT_TRUE(boss.backMount->activeSelf()) << "shielding does not close the mounts";

  // An empty list must not count as "all parts gone": the cover stays, and three frames produce
  // one message.
  boss.cover->GetComponent<game::EnemyBossChildAutoDestroy>()->partObject.clear();
  Step(3);
  EXPECT_TRUE(boss.cover);
  EXPECT_EQ(log.Count("lists no part to wait for"), 1);
}

}  // namespace
