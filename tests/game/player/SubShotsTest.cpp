#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/PlayerSubShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/EffectRolling.h"
#include "game/player/BeamMine.h"
#include "game/player/Bomb.h"
#include "game/player/BoomerangShot.h"
#include "game/player/PlayerGun01.h"
#include "game/player/RingLaser.h"
#include "game/player/SpreadShot01.h"
#include "game/player/SpreadShot02.h"
#include "game/player/WaveLaser.h"
#include "tests/game/player/ShotTestSupport.h"

namespace {

using game::MySound;
using SUB = game::PlayerGun::SUB_WEAPON_TYPE;
using shottest::GunTest;
using testsupport::NewObjects;

// Stands in for an enemy that can be stunned: records every "Stop" it is sent.
class StopRecorder : public engine::Behaviour {
 public:
  StopRecorder() { On("Stop", &StopRecorder::Stop); }
  void Stop(float seconds) { stops.push_back(seconds); }
  std::vector<float> stops;
};

float DistanceXZ(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class SubShotsTest : public GunTest {
 protected:
  // The gun of ship 0 with the weapon at the level, firing only it.
  game::PlayerGun01* Fire(int type, int level) {
    SelectWeapon(type, level);
    auto* gun = MakeGun<game::PlayerGun01>(0);
    gun->isNoMainAttack = true;
    gun->SetAttackFlag(true);
    return gun;
  }
  // What one volley made: runs a frame and gives the new objects of the name.
  std::vector<engine::GameObject*> Volley(const std::string& name) {
    uint64_t mark = 0;
    NewObjects("", mark);
    Step(1);
    return NewObjects(name, mark);
  }
  void ClearAll() {
    for (const char* name : {"0", "SpreadShot01(Clone)", "SpreadBurst(Clone)", "RippleLaser(Clone)",
                             "BoomerangShot(Clone)", "WaveLaser(Clone)", "StanShot(Clone)"})
      for (engine::GameObject* g : Live(name)) engine::DestroyImmediate(g);
  }
  template <class Shot>
  static Shot& Of(engine::GameObject* g) {
    return *g->GetComponent<Shot>();
  }
};

// What each level gives, weapon by weapon, as the shots and the gun read it.
TEST_F(SubShotsTest, LevelTableOfTheFreeFlyingWeapons) {
  struct Row {
    float burstSize, burstTime;   // spread shot
    float ringPower, ringGrowth;  // factors on the template
    size_t boomerangs;
    float boomerangPower;
    size_t waves;
    float wavePower, waveRadius;
    size_t stunVolleys, stunPerVolley;
  };
  const Row table[6] = {{1, 2, 1, 0.5f, 1, 2, 1, 1, 3, 1, 1},          {1, 3, 1, 1, 2, 2, 2, 1, 3, 1, 2},
                        {2, 2, 1.5f, 0.5f, 3, 2, 1, 1.5f, 4.5f, 2, 1}, {2, 3, 1.5f, 1, 4, 2, 2, 1.5f, 4.5f, 2, 2},
                        {3, 2, 2, 0.5f, 4, 3, 1, 2, 6, 3, 1},          {3, 3, 2, 1, 4, 3, 2, 2, 6, 3, 2}};
  game::GameManager::SetWeapon(0);
  engine::GameObject* plainRing = Spawn("SpecialShot/RippleLaser", {0, 0, 0});
  const float ringPower = Of<game::RingLaser>(plainRing).attackPoint / 1.0f;  // level 0: x1
  const float ringGrowth = Of<game::RingLaser>(plainRing).expantion / 0.5f;
  engine::GameObject* plainWave = Spawn("SpecialShot/WaveLaser", {0, 0, 0});
  const float wavePower = Of<game::WaveLaser>(plainWave).attackPoint;
  engine::DestroyImmediate(plainRing);
  engine::DestroyImmediate(plainWave);

  for (int level = 0; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Row& row = table[level];
    SelectWeapon(SUB::SPREAD_SHOT, level);
    engine::GameObject* burst = Spawn(content::PlayerSubShots::kSpreadBurst, {0, 0, 0});
    EXPECT_FLOAT_EQ(burst->transform().localScale().x, row.burstSize);
    EXPECT_FLOAT_EQ(Of<game::SpreadShot02>(burst).moyomoyoTime, row.burstTime);
    engine::DestroyImmediate(burst);

    SelectWeapon(SUB::RING_LASER, level);
    engine::GameObject* ring = Spawn("SpecialShot/RippleLaser", {0, 0, 0});
    EXPECT_FLOAT_EQ(Of<game::RingLaser>(ring).attackPoint, ringPower * row.ringPower);
    EXPECT_FLOAT_EQ(Of<game::RingLaser>(ring).expantion, ringGrowth * row.ringGrowth);
    engine::DestroyImmediate(ring);

    Fire(SUB::BOOMERANG_SHOT, level);
    const auto boomerangs = Volley("BoomerangShot(Clone)");
    ASSERT_EQ(boomerangs.size(), row.boomerangs);
    for (engine::GameObject* b : boomerangs)
      EXPECT_FLOAT_EQ(Of<game::BoomerangShot>(b).attackPoint, row.boomerangPower);
    ClearAll();

    Fire(SUB::WAVE_LASER, level);
    const auto waves = Volley("WaveLaser(Clone)");
    ASSERT_EQ(waves.size(), row.waves);
    for (engine::GameObject* w : waves) {
      EXPECT_FLOAT_EQ(Of<game::WaveLaser>(w).attackPoint, wavePower * row.wavePower);
      EXPECT_FLOAT_EQ(Of<game::WaveLaser>(w).radius, row.waveRadius);
    }
    ClearAll();

    Fire(SUB::STAN_SHOT, level);
    uint64_t mark = 0;
    NewObjects("", mark);
    size_t volleys = 0;
    for (int frame = 0; frame < 100; ++frame) {
      Step(1);
      const auto made = NewObjects("StanShot(Clone)", mark);
      if (made.empty()) continue;
      ++volleys;
      EXPECT_EQ(made.size(), row.stunPerVolley);
    }
    EXPECT_EQ(volleys, row.stunVolleys);
    ClearAll();
  }
}

// The fault of the turn rule: the side comes from the 2D cross product and the shot turns
// towards the point, never past it.
TEST(BoomerangTurnTest, TurnsTowardsThePointAndNeverPastIt) {
  using game::BoomerangShot;
  const engine::Vector3 east(1, 0, 0), origin(0, 0, 0);
  struct Case {
    engine::Vector3 point;
    float expected;
  };
  const Case cases[] = {{{0, 0, 5}, 6},            // on the left (+Z from +X): angle grows
                        {{0, 0, -5}, -6},          // on the right: angle falls
                        {{5, 0, 0}, 0},            // dead ahead: no turn
                        {{5, 0, 0.1f}, 1.1458f}};  // nearly ahead: only the way's own angle
  for (const Case& c : cases) {
    EXPECT_NEAR(BoomerangShot::TurnTowards(0, 6, east, origin, c.point), c.expected, 1e-3f)
        << c.point.x << " " << c.point.z;
  }
}

// Thrown at 75 degrees: out along its line, a loop in over the ship, straight back and caught.
TEST_F(SubShotsTest, BoomerangLoopsBackToTheGunAndIsCaught) {
  auto* gun = Fire(SUB::BOOMERANG_SHOT, 0);
  const auto made = Volley("BoomerangShot(Clone)");
  ASSERT_EQ(made.size(), 1u);
  engine::Ref<engine::GameObject> boomerang = made[0];
  EXPECT_EQ(Of<game::EffectRolling>(made[0]).rollDirection, -1.0f) << "thrown to the right, it spins clockwise";
  const engine::Vector3 home = gun->transform().position();
  gun->SetAttackFlag(false);
  std::vector<engine::Vector3> path;
  for (int frame = 0; frame < 150 && boomerang; ++frame) {
    path.push_back(boomerang->transform().position());
    Step(1);
  }
  EXPECT_FALSE(boomerang) << "caught by the gun";
  ASSERT_GT(path.size(), 60u);
  EXPECT_LT(path.size(), 110u) << "out 0.5 s, round 0.5 s, back in about the time it took to come";
  // Out: straight along 75 degrees for half a second, 45 units a second.
  const engine::Vector3 atTurn = path[30];
  EXPECT_NEAR(std::atan2(atTurn.z - home.z, atTurn.x - home.x) * 180 / engine::kPi, 75, 1.0f);
  EXPECT_NEAR(DistanceXZ(atTurn, home), 45 * 0.5f, 1.5f);
  // The loop turns left (towards the middle) and the distance to the gun falls in the return.
  float furthestX = -100;
  for (const engine::Vector3& p : path) furthestX = std::max(furthestX, p.x);
  EXPECT_LT(furthestX, atTurn.x + 2) << "it turns in over the ship, not away to the right";
  EXPECT_LT(DistanceXZ(path.back(), home), 3.0f);
  const float maxZ = std::max_element(path.begin(), path.end(), [](auto a, auto b) { return a.z < b.z; })->z;
  EXPECT_GT(maxZ, atTurn.z + 3) << "the loop carries on up before it comes round";
}

// The laser's head weaves round its launch x with the tier's amplitude, 36 frames a period, and
// only ever moves forward, faster on the higher tiers.
TEST_F(SubShotsTest, WaveLaserWeavesAcrossItsLineAndOnlyMovesForward) {
  for (int level : {0, 2, 4}) {
    SCOPED_TRACE("level " + std::to_string(level));
    auto* gun = Fire(SUB::WAVE_LASER, level);
    gun->transform().parent()->setPosition({1, 0, -1});
    const auto made = Volley("WaveLaser(Clone)");
    ASSERT_EQ(made.size(), 1u);
    gun->SetAttackFlag(false);
    engine::Ref<engine::GameObject> wave = made[0];
    const auto& laser = Of<game::WaveLaser>(made[0]);
    const float radius = laser.radius, x0 = laser.defaltX;
    EXPECT_FLOAT_EQ(x0, 1.0f);
    EXPECT_FLOAT_EQ(made[0]->transform().localScale().x, game::WaveLaser::HEAD_SCALE);
    std::vector<engine::Vector3> path;
    for (int frame = 0; frame < 41 && wave; ++frame) {
      path.push_back(wave->transform().position());
      Step(1);
    }
    ASSERT_EQ(path.size(), 41u) << "still inside the field";
    float low = 100, high = -100;
    for (size_t i = 0; i < path.size(); ++i) {
      low = std::min(low, path[i].x);
      high = std::max(high, path[i].x);
      if (i > 0) {
        EXPECT_GE(path[i].z, path[i - 1].z);
      }
      if (i >= 36) {
        EXPECT_NEAR(path[i].x, path[i - 36].x, 1e-4f) << "a period is 36 frames";
      }
    }
    EXPECT_NEAR(low, x0 - radius, 1e-4f);
    EXPECT_NEAR(high, x0 + radius, 1e-4f);
    // Over one period the head climbs four radii, slowed by the tier's regulation.
    EXPECT_NEAR(path[40].z - path[4].z, 4 * radius / laser.regulate_speed, 1e-3f);
    EXPECT_EQ(path[0].y, 0.0f);
    ClearAll();
  }
}

TEST_F(SubShotsTest, TwoWaveLasersMirrorEachOther) {
  Fire(SUB::WAVE_LASER, 1);
  const auto made = Volley("WaveLaser(Clone)");
  ASSERT_EQ(made.size(), 2u);
  Step(7);
  const float x0 = Of<game::WaveLaser>(made[0]).defaltX;
  EXPECT_NEAR(made[0]->transform().position().x - x0, -(made[1]->transform().position().x - x0), 1e-4f);
  EXPECT_NEAR(made[0]->transform().position().z, made[1]->transform().position().z, 1e-4f);
}

// A stun shot passes three enemies and stops each for 20 s once, without damage; other objects
// are left alone.
TEST_F(SubShotsTest, StunShotStopsEachEnemyItPassesWithoutDamage) {
  engine::GameObject* enemies[] = {MakeTarget({0, 0, 3}), MakeTarget({0, 0, 6}), MakeTarget({0, 0, 9})};
  engine::GameObject* item = MakeTarget({0, 0, 4.5f}, "Item");
  for (engine::GameObject* g : enemies) g->AddComponent<StopRecorder>();
  item->AddComponent<StopRecorder>();
  // As the gun makes it: the shot sets its own speed.
  engine::Ref<engine::GameObject> shot = engine::Instantiate(
      *engine::Resources::Load<engine::Prefab>("SpecialShot/StanShot"), {0, 0, 0}, engine::kIdentityRotation);
  uint64_t mark = 0;
  NewObjects("", mark);
  int effects = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Step(1);
    effects += static_cast<int>(NewObjects("StunHitEffect(Clone)", mark).size());
  }
  EXPECT_TRUE(shot) << "it pierces";
  for (engine::GameObject* g : enemies) {
    EXPECT_EQ(g->GetComponent<StopRecorder>()->stops, std::vector<float>{20.0f});
    EXPECT_TRUE(Damage(g).amounts.empty());
  }
  EXPECT_TRUE(item->GetComponent<StopRecorder>()->stops.empty());
  EXPECT_EQ(effects, 3);
  EXPECT_EQ(Plays(MySound::SE_HIT_VALCAN), 1) << "one sound, held against quick repeats";
}

// The spread shot bursts on an enemy (at the burst's height) or an item, and flies on past
// anything else it meets with only its sound.
TEST_F(SubShotsTest, SpreadShotBurstsOnEnemiesAndItemsOnly) {
  struct Case {
    std::string tag;
    bool bursts;
  };
  for (const Case& c : {Case{"Enemy", true}, Case{"Item", true}, Case{"Untagged", false}}) {
    SCOPED_TRACE(c.tag);
    audio->ClearEvents();
    MySound::rockTimes.fill(0);
    engine::GameObject* target = MakeTarget({1, 0, 3}, c.tag);
    engine::Ref<engine::GameObject> shot = Spawn("SpecialShot/SpreadShot01", {1, 0, 0});
    shot->GetComponent<game::SpreadShot01>()->SetData({0, 0, 1});
    uint64_t mark = 0;
    NewObjects("", mark);
    std::vector<engine::GameObject*> bursts;
    for (int frame = 0; frame < 12; ++frame) {
      Step(1);
      for (engine::GameObject* b : NewObjects("SpreadBurst(Clone)", mark)) bursts.push_back(b);
    }
    EXPECT_EQ(Plays(MySound::SE_HIT_VALCAN), 1);
    if (c.bursts) {
      ASSERT_EQ(bursts.size(), 1u);
      EXPECT_FALSE(shot);
      EXPECT_FLOAT_EQ(bursts[0]->transform().position().y, game::SpreadShot01::BURST_HEIGHT);
      EXPECT_NEAR(bursts[0]->transform().position().x, 1.0f, 1e-4f);
    } else {
      EXPECT_TRUE(bursts.empty());
      EXPECT_TRUE(shot);
      EXPECT_TRUE(Damage(target).amounts.empty()) << "the shot itself does no damage";
    }
    for (engine::GameObject* g : Live("SpreadBurst(Clone)")) engine::DestroyImmediate(g);
    if (shot) engine::DestroyImmediate(shot.Get());
    engine::DestroyImmediate(target);
  }
}

// The level-6 burst covers an enemy under it every third frame for 3 s at size 3, then stops
// hurting and is gone 0.2 s later.
TEST_F(SubShotsTest, TopBurstHurtsForThreeSecondsThenShrinksAway) {
  SelectWeapon(SUB::SPREAD_SHOT, 5);
  engine::GameObject* enemy = MakeTarget({2.5f, 0, 5});
  engine::Ref<engine::GameObject> burst = Spawn(content::PlayerSubShots::kSpreadBurst, {0, 0, 5});
  Step(180);
  ASSERT_TRUE(burst);
  EXPECT_FLOAT_EQ(burst->transform().localScale().x, 3.0f);
  EXPECT_FLOAT_EQ(burst->transform().position().y, game::SpreadShot01::BURST_HEIGHT);
  const size_t hits = Damage(enemy).amounts.size();
  EXPECT_GE(hits, 59u) << "every third frame, 3 s";
  EXPECT_LE(hits, 61u);
  Step(6);
  ASSERT_TRUE(burst);
  EXPECT_LT(burst->transform().localScale().x, 3.0f);
  EXPECT_FALSE(burst->GetComponent<engine::Collider>()->enabled());
  Step(7);
  EXPECT_FALSE(burst) << "gone within 0.2 s";
  EXPECT_LE(Damage(enemy).amounts.size(), hits + 1);
}

TEST_F(SubShotsTest, BeamMineLingersThreeSecondsAndShrinksAway) {
  engine::GameObject* enemy = MakeTarget({0.5f, 0, 0});
  engine::Ref<engine::GameObject> mine = Spawn("SpecialShot/BeamMine", {0, 0, 0});
  Step(180);
  ASSERT_TRUE(mine);
  EXPECT_GE(Damage(enemy).amounts.size(), 59u);
  Step(13);
  EXPECT_FALSE(mine);
}

class BombTest : public SubShotsTest {
 protected:
  // An enemy shot as the enemies fire them: tagged for the clean-ups, with a child the player's
  // shots can hit.
  engine::GameObject* MakeEnemyShot(engine::Vector3 position) {
    engine::GameObject* shot = engine::GameObject::Create("EnemyShot");
    shot->tag = "AttackEnemy";
    shot->transform().setPosition(position);
    MakeTarget(position)->transform().SetParent(&shot->transform(), true);
    return shot;
  }
  static shottest::DamageRecorder& TargetOf(engine::GameObject* shot) {
    return *shot->transform().GetChild(0)->gameObject().GetComponent<shottest::DamageRecorder>();
  }
};

// The bomb clears every enemy shot, hits every enemy that has a collider once with the
// difficulty's power, shows its blast once, and is gone; the blast removes itself.
TEST_F(BombTest, ClearsEnemyShotsAndHitsEveryEnemyByDifficulty) {
  for (int difficulty = 0; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE("difficulty " + std::to_string(difficulty));
    game::GameManager::SetGameLevel(difficulty);
    audio->ClearEvents();
    MySound::rockTimes.fill(0);
    engine::Ref<engine::GameObject> shots[] = {MakeEnemyShot({0, 0, 5}), MakeEnemyShot({30, 0, 40})};
    engine::GameObject* near = MakeTarget({0, 0, 5});
    engine::GameObject* far = MakeTarget({40, 0, 60});
    engine::GameObject* bodiless = engine::GameObject::Create("NoCollider");
    bodiless->tag = "Enemy";
    bodiless->AddComponent<shottest::DamageRecorder>();
    uint64_t mark = 0;
    NewObjects("", mark);
    engine::Ref<engine::GameObject> bomb = Spawn("SpecialShot/Bomb", {0, 0, 0});
    const auto effects = NewObjects("bombEffect(Clone)", mark);
    for (auto& s : shots) EXPECT_TRUE(TargetOf(s.Get()).amounts.empty()) << "a cleared shot is not hit as well";
    Step(1);
    const float power = difficulty <= 1 ? 25.0f : 50.0f;
    EXPECT_EQ(Damage(near).amounts, std::vector<float>{power});
    EXPECT_EQ(Damage(far).amounts, std::vector<float>{power}) << "wherever it is";
    EXPECT_TRUE(Damage(bodiless).amounts.empty()) << "an enemy without a collider is skipped";
    for (auto& s : shots) EXPECT_FALSE(s);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(effects.size(), 1u);
    EXPECT_EQ(Plays(MySound::SE_HIT_VALCAN), 1);
    for (engine::GameObject* g : {near, far, bodiless}) engine::DestroyImmediate(g);
  }
  Step(120);
  EXPECT_EQ(Count("bombEffect(Clone)"), 0) << "the blasts remove themselves";
}

TEST_F(BombTest, WithNoEnemyItIsSilentAndItsBlastSitsUnderTheScreenCentre) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().setPosition({2, 30, 7});
  cameraObject->transform().setRotation(engine::Rotation::LookRotation({0, -1, 0}, {0, 0, 1}));
  cameraObject->AddComponent<engine::Camera>();
  const engine::Vector3 centre = game::Bomb::ScreenCentreOnField();
  EXPECT_NEAR(centre.x, 2, 1e-3f);
  EXPECT_NEAR(centre.z, 7, 1e-3f);
  EXPECT_EQ(centre.y, 0.0f);
  uint64_t mark = 0;
  NewObjects("", mark);
  Spawn("SpecialShot/Bomb", {0, 0, 0});
  const auto effects = NewObjects("bombEffect(Clone)", mark);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_NEAR(effects[0]->transform().position().x, 2, 1e-3f);
  EXPECT_NEAR(effects[0]->transform().position().z, 7, 1e-3f);
  Step(1);
  EXPECT_EQ(Plays(MySound::SE_HIT_VALCAN), 0);
}

}  // namespace
