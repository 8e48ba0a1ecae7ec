#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/PlayerSubShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/EffectRolling.h"
#include "game/player/BeamMine.h"
#include "game/player/Bomb.h"
#include "game/player/BoomerangShot.h"
#include "game/player/PlayerGun01.h"
#include "game/player/RingLaser.h"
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
}  // namespace
