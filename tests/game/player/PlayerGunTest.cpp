/*
 * Steps a small test world frame by frame and checks what the player's guns fire: how many
 * objects, where, in what direction, how far apart in time and with what sound. Volleys records
 * shots in the frame they appear, and Gaps turns those frames into intervals, at 60 frames to the
 * second. A typical test selects a sub-weapon if it needs one, builds a gun, raises its attack
 * flag and only then steps. The held sub-weapon sits in the static PlayerGun::subAttackObject,
 * shared by all guns, so loops destroy one gun before they build the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/PlayerShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/AttackBase.h"
#include "game/player/ChargeRoboShot03.h"
#include "game/player/PlayerGun01.h"
#include "game/player/PlayerOption.h"
#include "game/player/PlayerRoboGun01.h"
#include "game/player/PlayerRoboGun02.h"
#include "game/player/PlayerRoboGun03.h"
#include "tests/game/player/ShotTestSupport.h"

namespace {

using game::MySound;
using game::PlayerGun;
using SUB = game::PlayerGun::SUB_WEAPON_TYPE;
using shottest::GunTest;
using testsupport::NewObjects;

// Angle in degrees from +X towards +Z of a velocity.
float AngleOf(engine::Vector3 v) { return std::atan2(v.z, v.x) * 180.0f / engine::kPi; }
// The object must have a Rigidbody, because the component is used unchecked. Volleys instead
// records a zero velocity when there is none.
engine::Vector3 VelocityOf(engine::GameObject* g) { return g->GetComponent<engine::Rigidbody>()->velocity; }

// Ended: gone, or, for the laser blaster, off the ship and letting its beam fly out.
bool Ended(const engine::Ref<engine::GameObject>& held) {
  // A Ref turns false once its object is destroyed, so a shot that was simply removed ends here.
  if (!held) return true;
  const auto* shot = held->GetComponent<game::AttackBase>();
  // While the object exists, both signs are needed: the delete flag is set and the object has left
  // its parent. A flagged shot still attached to the ship does not count as ended, nor does an
  // object without an AttackBase.
  return shot && shot->deleteFlag && held->transform().parent() == nullptr;
}

// A sub-weapon shot that stays where it was made, so the test can look at it.
class ProbeShot : public game::AttackBase {};

// Adds to GunTest a neutral probe prefab and the tools for recording volleys. Tests put the probe
// into a gun's subPrefabs slot to study the launch apart from the real weapon's own behaviour.
class PlayerGunTest : public GunTest {
 protected:
  void SetUp() override {
    GunTest::SetUp();
    // Instances are searched for as "Probe(Clone)". The Rigidbody is there so the launch velocity
    // set by the gun can be read back.
    probe = std::make_shared<engine::Prefab>("Probe", [](engine::GameObject& root) {
      root.AddComponent<engine::Rigidbody>();
      root.AddComponent<ProbeShot>();
    });
  }

  // What a shot looked like in the frame it was made (it may be gone by the time a test looks).
  struct Shot {
    std::string name;
    engine::Vector3 position, velocity, forward;
    // Tests compare this address with the gun's transform and never follow it, so it may outlast
    // the parent.
    const engine::Transform* parent = nullptr;
    // Turns empty when the shot is destroyed, while the name and vectors above are copies and stay
    // readable.
    engine::Ref<engine::GameObject> object;
  };
  using VolleyMap = std::map<int, std::vector<Shot>>;

  // Frames (1-based) in which objects of that name were made, with what was made each time.
  VolleyMap Volleys(const std::string& name, int frames) {
    VolleyMap volleys;
    uint64_t mark = 0;
    // The result is dropped on purpose: the call moves mark past objects that already exist, so
    // leftovers from earlier steps are not counted as new.
    NewObjects(name, mark);
    for (int frame = 1; frame <= frames; ++frame) {
      Step(1);
      for (engine::GameObject* g : NewObjects(name, mark)) {
        const auto* body = g->GetComponent<engine::Rigidbody>();
        // Indexing creates the map entry, and it happens only when something was made. Frames
        // without a shot therefore have no key, and volleys.size() counts firing frames, not
        // bullets.
        volleys[frame].push_back({g->name, g->transform().position(), body ? body->velocity : engine::Vector3(0),
                                  g->transform().forward(), g->transform().parent(), g});
      }
    }
    return volleys;
  }

  // Relies on the map keeping its frames in ascending order: volleys in frames 1, 13 and 25 give
  // {12, 12}. With fewer than two volleys the result is empty, so a caller must know there were
  // two before it uses front().
  static std::vector<int> Gaps(const VolleyMap& volleys) {
    std::vector<int> gaps;
    // Frames count from 1, so -1 can stand for "no volley yet" and the first volley adds no gap.
    int last = -1;
    for (const auto& [frame, shots] : volleys) {
      if (last >= 0) gaps.push_back(frame - last);
      last = frame;
    }
    return gaps;
  }

  std::shared_ptr<engine::Prefab> probe;
};

TEST_F(PlayerGunTest, ShipFiresItsTwinMainShotFiveTimesASecondOnlyWhileAsked) {
  auto* gun = MakeGun<game::PlayerGun01>(0);
  EXPECT_TRUE(Volleys("Valcan(Clone)", 30).empty()) << "no fire request, no shot";

  gun->SetAttackFlag(true);
  // With a gap of 12 frames, volleys fall in frames 1, 13 and so on to 121, eleven in all; with 13
  // the last is in frame 118, the tenth. The lower bound of nine leaves room for both.
  const auto volleys = Volleys("Valcan(Clone)", 121);
  ASSERT_GE(volleys.size(), 9u);
  EXPECT_EQ(volleys.begin()->first, 1) << "the first shot leaves at once";
  const std::vector<int> gaps = Gaps(volleys);
  // Either 12 or 13 frames is accepted below, but the two may not be mixed: the first gap sets the
  // rhythm for the rest.
  for (int gap : gaps) EXPECT_EQ(gap, gaps.front());
  EXPECT_TRUE(gaps.front() == 12 || gaps.front() == 13) << "0.2 s apart, got " << gaps.front();
  for (const auto& [frame, bullets] : volleys) {
    ASSERT_EQ(bullets.size(), 2u);
    std::vector<float> xs;
    for (const Shot& b : bullets) {
      xs.push_back(b.position.x);
      EXPECT_NEAR(b.position.z, 3.0f, 1e-5f) << "one unit ahead of the ship";
      EXPECT_NEAR(glm::length(b.velocity - engine::Vector3(0, 0, 40)), 0.0f, 1e-4f);
    }
    // Sorting makes the check independent of which barrel fires first.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], -1.0f, 1e-5f);
    EXPECT_NEAR(xs[1], 1.0f, 1e-5f);
  }
  EXPECT_EQ(Plays(MySound::SE_SHOT_VULCAN_MIN), static_cast<int>(volleys.size())) << "one sound a volley";
}

TEST_F(PlayerGunTest, BaseMainShotFansOutByBulletCount) {
  // Indexed by mainNum - 1. An angle of 90 is straight ahead along +Z, and the side bullets lean
  // 11 degrees away from it. Two bullets use the sides alone; the third fills the middle.
  const std::vector<float> expected[] = {{90}, {79, 101}, {79, 90, 101}};
  for (int num = 1; num <= 3; ++num) {
    SCOPED_TRACE("mainNum " + std::to_string(num));
    auto* gun = MakeGun<PlayerGun>(0);
    gun->mainNum = num;
    gun->SetAttackFlag(true);
    // A single frame is enough, because the first volley leaves in the frame after the request.
    const auto volleys = Volleys("Valcan(Clone)", 1);
    ASSERT_EQ(volleys.size(), 1u);
    std::vector<float> angles;
    for (const Shot& b : volleys.begin()->second) angles.push_back(AngleOf(b.velocity));
    std::sort(angles.begin(), angles.end());
    ASSERT_EQ(angles.size(), expected[num - 1].size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], expected[num - 1][i], 1e-3f);
    // A gun left alive would go on firing and add its bullets to the next count.
    engine::DestroyImmediate(&gun->gameObject());
  }
}

TEST_F(PlayerGunTest, OptionsFireOneStraightBulletWithEachMainVolleyOnly) {
  auto* gun = MakeGun<game::PlayerGun01>(0);
  engine::GameObject* option = engine::GameObject::Create("Option");
  // The option stands well to the side, so its bullet, one unit ahead at (-3, 0, 0), cannot be
  // confused with the lead's bullets at x = -1 and x = 1.
  option->transform().setPosition({-3, 0, -1});
  option->AddComponent<game::PlayerOption>()->SetScript(gun);
  gun->SetAttackFlag(true);
  // Forty frames hold exactly four volleys at either accepted gap: 1, 13, 25, 37 or 1, 14, 27, 40.
  const auto volleys = Volleys("Valcan(Clone)", 40);
  ASSERT_EQ(volleys.size(), 4u);
  for (const auto& [frame, bullets] : volleys) {
    ASSERT_EQ(bullets.size(), 3u) << "two from the lead, one from the option, frame " << frame;
    int fromOption = 0;
    for (const Shot& b : bullets) {
      if (b.position != engine::Vector3(-3, 0, 0)) continue;
      ++fromOption;
      EXPECT_NEAR(AngleOf(b.velocity), 90.0f, 1e-3f);
    }
    EXPECT_EQ(fromOption, 1);
  }
  EXPECT_EQ(Plays(MySound::SE_SHOT_VULCAN_MIN), 4) << "the option's bullet shares the lead's sound";
}

TEST_F(PlayerGunTest, ShipChargeModeFiresOnlyChargeShotsOnTheChargeCycle) {
  auto* gun = MakeGun<game::PlayerGun01>(0);
  engine::GameObject* option = engine::GameObject::Create("Option");
  option->AddComponent<game::PlayerOption>()->SetScript(gun);
  // Outside charge mode the gauge reads -1, which keeps "not charging" apart from a charge that
  // has just begun at 0.
  EXPECT_EQ(gun->GetChargePercent(), -1);
  gun->ChangeWeapon();
  ASSERT_TRUE(gun->chargeEffectObject) << "the charging effect shows at once";
  EXPECT_EQ(gun->chargeEffectObject->transform().parent(), &player->transform());
  EXPECT_EQ(gun->GetChargePercent(), 0);
  gun->SetAttackFlag(true);

  Step(22);
  // 22 of the 45 charging frames are done: 22 / 45 is about 48.9 percent, hence the tolerance of
  // 2.
  EXPECT_NEAR(gun->GetChargePercent(), 48, 2);
  // The first shot is due about 23 frames into this window and the second about 105 later, near
  // 128. A third would come near 233, beyond the 200 frames watched.
  const auto shots = Volleys("ChargeShot(Clone)", 200);
  EXPECT_EQ(Count("Valcan(Clone)"), 0) << "no main shot and no option bullet in charge mode";
  ASSERT_EQ(shots.size(), 2u);
  // Volleys starts again at frame 1, so the 22 frames stepped before it are added back to get the
  // time since charging began.
  const int first = 22 + shots.begin()->first;
  EXPECT_GE(first, 44);
  EXPECT_LE(first, 46) << "0.75 s of charge";
  // A full cycle is 60 frames of pause plus 45 of charge, 105 in all, with one frame of rounding
  // allowed either way.
  const int gap = Gaps(shots).front();
  EXPECT_GE(gap, 104);
  EXPECT_LE(gap, 106) << "1 s of pause and 0.75 s of charge again";
  const Shot& shot = shots.begin()->second.front();
  EXPECT_NEAR(glm::length(shot.velocity - engine::Vector3(0, 0, 22)), 0.0f, 1e-4f);
  EXPECT_EQ(Plays(MySound::SE_SHOT_VULCAN_MAX), 2);
  EXPECT_FALSE(game::GameManager::IsEnemyAttack()) << "the charge shot holds the enemies' fire";
}

TEST_F(PlayerGunTest, ChargeEffectFollowsTheChargeCycle) {
  auto* gun = MakeGun<game::PlayerGun01>(0);
  gun->ChangeWeapon();
  gun->SetAttackFlag(true);
  int frame = 0;
  // The shot is due near frame 45. The limit of 60 makes a gun that never fires fail the checks
  // below instead of hanging the test.
  while (Count("ChargeShot(Clone)") == 0 && frame < 60) {
    Step(1);
    ++frame;
  }
  Step(1);
  EXPECT_FALSE(gun->chargeEffectObject) << "let go with the shot";
  EXPECT_EQ(gun->GetChargePercent(), 0) << "the gauge shows 0 during the pause";
  // This reaches frame 51 after the shot, still inside the 60-frame pause. The 15 steps that
  // follow reach frame 66, when charging has begun again.
  Step(50);
  EXPECT_FALSE(gun->chargeEffectObject);
  Step(15);
  EXPECT_TRUE(gun->chargeEffectObject) << "back once the pause is over";
}

TEST_F(PlayerGunTest, ChargingEffectNeverOutlivesItsGunsTurnInFront) {
  struct Case {
    const char* what;
    // The action that takes the gun out of charging in front. Taking the front place anew counts
    // too, since InitWeapon(true) also has to clear the old effect.
    std::function<void(PlayerGun&)> leave;
  };
  const Case cases[] = {
      {"becomes an option", [](PlayerGun& g) { g.InitWeapon(false); }},
      {"comes to the front again", [](PlayerGun& g) { g.InitWeapon(true); }},
      {"back to main mode", [](PlayerGun& g) { g.ChangeWeapon(); }},
      {"ship removed", [](PlayerGun& g) { engine::DestroyImmediate(&g.gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* gun = MakeGun<game::PlayerGun01>(0);
    gun->ChangeWeapon();
    Step(2);
    // A separate reference follows this very effect object, so the check still works after the gun
    // has dropped its own reference or been destroyed.
    engine::Ref<engine::GameObject> effect = gun->chargeEffectObject;
    ASSERT_TRUE(effect);
    c.leave(*gun);
    Step(1);
    EXPECT_FALSE(effect);
    // The last case has already destroyed the ship, so it is looked up by name rather than through
    // gun, which would then point to a dead object.
    if (engine::GameObject* ship = engine::GameObject::Find("Player/0")) engine::DestroyImmediate(ship);
  }
}

// Each sub-weapon: how long to the next use, whether the gun keeps the object, its sound.
TEST_F(PlayerGunTest, SubWeaponTableDrivesEachTypeFromTheLeadGun) {
  struct Case {
    int type;
    float wait;
    // True when the object must be found in PlayerGun::subAttackObject after firing and must end
    // with the fire request.
    bool held;
    MySound::SOUND_LIST sound;
  };
  const Case cases[] = {{SUB::SPREAD_SHOT, 3, false, MySound::SE_SHOT_VULCAN_MIN},
                        {SUB::LASER_BLASTER, 3, true, MySound::NO_SOUND},
                        {SUB::RING_LASER, 0.2f, false, MySound::SE_SHOT_VULCAN_MIN},
                        {SUB::BOOMERANG_SHOT, 1, false, MySound::SE_SHOT_VULCAN_MIN},
                        {SUB::WAVE_LASER, 2, false, MySound::SE_SHOT_VULCAN_MIN},
                        {SUB::THUNDER_LASER, 3, true, MySound::SE_SHOT_LASER_MIN},
                        {SUB::ROLLING_HAMMER, 0, true, MySound::NO_SOUND},
                        {SUB::STAN_SHOT, 3, false, MySound::SE_SHOT_VULCAN_MIN},
                        {SUB::SUB_Vulcan, 3, true, MySound::NO_SOUND}};
  for (const Case& c : cases) {
    SCOPED_TRACE("sub-weapon " + std::to_string(c.type));
    // Plays counts recorded events, so the sounds of the previous row have to go first.
    audio->ClearEvents();
    SelectWeapon(c.type, 0);
    auto* gun = MakeGun<game::PlayerGun01>(0);
    gun->isNoMainAttack = true;  // as in the missions that bar the main shot: only the sub-weapon fires
    gun->SetAttackFlag(true);
    Step(1);
    EXPECT_EQ(gun->subWeaponType, c.type);
    // Read in the frame of use, when the timer holds the full wait and has not yet counted down.
    EXPECT_FLOAT_EQ(gun->subWaitTime, c.wait);
    EXPECT_EQ(Count("Valcan(Clone)"), 0);
    // Both sounds are checked for every row. A vulcan row needs counts of 1 and 0; a NO_SOUND row
    // matches neither and needs 0 for both.
    for (MySound::SOUND_LIST s : {MySound::SE_SHOT_VULCAN_MIN, MySound::SE_SHOT_LASER_MIN})
      EXPECT_EQ(Plays(s), s == c.sound ? 1 : 0);
    // The test keeps its own reference because the static one has to be empty after the request
    // stops, while the object itself is still examined by Ended.
    engine::Ref<engine::GameObject> held = PlayerGun::subAttackObject;
    EXPECT_EQ(static_cast<bool>(held), c.held);
    if (held) {
      EXPECT_EQ(held->transform().parent(), &gun->transform()) << "rides on the ship";
      gun->SetAttackFlag(false);
      Step(1);
      EXPECT_TRUE(Ended(held)) << "ended when the fire request stops";
      EXPECT_FALSE(PlayerGun::subAttackObject);
    }
    engine::DestroyImmediate(&gun->gameObject());
    Step(1);
  }
}

TEST_F(PlayerGunTest, ChargeModeAndRobotsFireNoSubWeapon) {
  // A weapon that would fire is selected on purpose; without one, the silence checked below would
  // prove nothing.
  SelectWeapon(SUB::SPREAD_SHOT, 0);
  auto* ship = MakeGun<game::PlayerGun01>(0);
  ship->ChangeWeapon();
  ship->SetAttackFlag(true);
  auto* robot = MakeGun<game::PlayerRoboGun01>(3);
  robot->isNoMainAttack = true;  // its own main shot shares the sound looked for here
  robot->SetAttackFlag(true);
  Step(60);
  // The ship's charge shot falls within these 60 frames but uses SE_SHOT_VULCAN_MAX, so it does
  // not disturb this count.
  EXPECT_EQ(Plays(MySound::SE_SHOT_VULCAN_MIN), 0);
  // Using the spread shot would put the timer back to 3 seconds. A value below zero shows that it
  // ran out and nothing was fired.
  EXPECT_LT(ship->subWaitTime, 0.0f) << "its timer runs but it is never used";
  EXPECT_LT(robot->subWaitTime, 0.0f);
}

TEST_F(PlayerGunTest, RingLasersComeInPairs) {
  SelectWeapon(SUB::RING_LASER, 0);
  auto* gun = MakeGun<game::PlayerGun01>(0);
  gun->subPrefabs[SUB::RING_LASER] = probe;
  gun->isNoMainAttack = true;
  gun->SetAttackFlag(true);
  // Expected volleys are near frames 1, 13, 133, 145, 265 and 277. Even-numbered gaps lie inside a
  // pair (0.2 s, 12 frames) and odd ones between pairs (2 s, 120 frames).
  const std::vector<int> gaps = Gaps(Volleys("Probe(Clone)", 300));
  ASSERT_GE(gaps.size(), 3u);
  for (size_t i = 0; i < gaps.size(); ++i) {
    const int expected = i % 2 == 0 ? 12 : 120;
    EXPECT_GE(gaps[i], expected) << i;
    EXPECT_LE(gaps[i], expected + 1) << i;
  }
}

TEST_F(PlayerGunTest, BoomerangsAndWaveLasersGrowWithTheLevel) {
  // Indexed by level. The angles are symmetric about 90, straight ahead, and the fan stops growing
  // at four boomerangs from level 3 on.
  const std::vector<float> boomerangs[] = {
      {75}, {60, 120}, {60, 90, 120}, {45, 75, 105, 135}, {45, 75, 105, 135}, {45, 75, 105, 135}};
  for (int level = 0; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    for (int type : {SUB::BOOMERANG_SHOT, SUB::WAVE_LASER}) {
      SelectWeapon(type, level);
      auto* gun = MakeGun<game::PlayerGun01>(0);
      gun->subPrefabs[type] = probe;
      gun->isNoMainAttack = true;
      gun->SetAttackFlag(true);
      const auto volleys = Volleys("Probe(Clone)", 1);
      ASSERT_EQ(volleys.size(), 1u);
      const auto& made = volleys.begin()->second;
      if (type == SUB::WAVE_LASER) {
        // Even levels fire one wave and odd levels two. The number does not rise steadily: level 2
        // is back to one.
        EXPECT_EQ(made.size(), level % 2 == 0 ? 1u : 2u);
      } else {
        std::vector<float> angles;
        for (const Shot& b : made) {
          angles.push_back(AngleOf(b.velocity));
          EXPECT_NEAR(glm::length(b.velocity), 45.0f, 1e-3f);
          EXPECT_EQ(b.parent, &gun->transform()) << "launched from the gun it returns to";
        }
        std::sort(angles.begin(), angles.end());
        ASSERT_EQ(angles.size(), boomerangs[level].size());
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], boomerangs[level][i], 1e-3f);
      }
      engine::DestroyImmediate(&gun->gameObject());
    }
  }
}

TEST_F(PlayerGunTest, StunShotVolleysFollowTheLevel) {
  for (int level = 0; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    SelectWeapon(SUB::STAN_SHOT, level);
    auto* gun = MakeGun<game::PlayerGun01>(0);
    gun->subPrefabs[SUB::STAN_SHOT] = probe;
    gun->isNoMainAttack = true;
    gun->SetAttackFlag(true);
    // Even the slowest burst, three volleys 25 frames apart, is over by frame 51. The 3-second
    // wait keeps the next burst out of these 100 frames.
    const auto volleys = Volleys("Probe(Clone)", 100);
    // Integer division adds a volley every second level: levels 0 and 1 give one, 2 and 3 give
    // two, 4 and 5 give three. The odd level of each pair fires two shots side by side instead of
    // one.
    ASSERT_EQ(volleys.size(), static_cast<size_t>(level / 2 + 1));
    for (int gap : Gaps(volleys)) EXPECT_TRUE(gap == 24 || gap == 25) << "0.4 s apart, got " << gap;
    for (const auto& [frame, shots] : volleys) {
      std::vector<float> xs;
      for (const Shot& s : shots) {
        xs.push_back(s.position.x);
        EXPECT_NEAR(s.position.z, 3.5f, 1e-5f);
      }
      std::sort(xs.begin(), xs.end());
      const std::vector<float> expected = level % 2 == 0 ? std::vector<float>{0.0f} : std::vector<float>{-1.5f, 1.5f};
      // Exact comparison is fine here, since 0 and 1.5 have exact float values.
      EXPECT_EQ(xs, expected);
    }
    engine::DestroyImmediate(&gun->gameObject());
    // Probes stay where they were made and do not go with the gun, so they are cleared by hand
    // before the next level.
    for (engine::GameObject* g : Live("Probe(Clone)")) engine::DestroyImmediate(g);
  }
}

TEST_F(PlayerGunTest, OnlyTheGunThatMadeTheHeldSubWeaponEndsIt) {
  SelectWeapon(SUB::LASER_BLASTER, 0);
  auto* lead = MakeGun<game::PlayerGun01>(0);
  lead->SetAttackFlag(true);
  Step(1);
  // This slot is static, so the second gun sees the same laser. InitWeapon has to tell whose it
  // is: called on the other gun it must leave the laser alone, called on the lead it must end it.
  engine::Ref<engine::GameObject> laser = PlayerGun::subAttackObject;
  ASSERT_TRUE(laser);
  auto* revived = MakeGun<game::PlayerGun01>(1);
  revived->InitWeapon(false);  // a revived option ship joins the formation
  Step(1);
  EXPECT_TRUE(laser) << "the lead keeps its laser";
  EXPECT_FALSE(Ended(laser));
  lead->InitWeapon(false);
  Step(1);
  EXPECT_TRUE(Ended(laser));
}

TEST_F(PlayerGunTest, RobotMainShotCyclesItsThreePatterns) {
  struct Pattern {
    std::vector<float> offsets;
    std::vector<float> angles;
  };
  // The index matches the digit in the bullet's name, RoboValcan00 to RoboValcan02. Offsets and
  // angles are listed in ascending order because the measured values are sorted before they are
  // compared.
  const Pattern patterns[3] = {{{-1, 1}, {90, 90}}, {{0}, {90}}, {{0, 0, 0}, {79, 90, 101}}};
  for (int robot = 0; robot < 3; ++robot) {
    SCOPED_TRACE("robot " + std::to_string(robot + 1));
    audio->ClearEvents();
    // The casts give all three branches one common type, which the conditional operator needs.
    PlayerGun* gun = robot == 0   ? static_cast<PlayerGun*>(MakeGun<game::PlayerRoboGun01>(3))
                     : robot == 1 ? static_cast<PlayerGun*>(MakeGun<game::PlayerRoboGun02>(4))
                                  : static_cast<PlayerGun*>(MakeGun<game::PlayerRoboGun03>(5));
    gun->SetAttackFlag(true);
    uint64_t mark = 0;
    NewObjects("", mark);
    std::vector<int> frames;
    for (int frame = 1; frame <= 30; ++frame) {
      Step(1);
      std::vector<engine::GameObject*> made;
      for (int p = 0; p < 3; ++p) {
        // Each of the three searches works on its own copy of mark. Sharing it would let the first
        // search move past bullets that the next two still have to find.
        uint64_t m = mark;
        for (engine::GameObject* b : NewObjects("RoboValcan0" + std::to_string(p) + "(Clone)", m)) made.push_back(b);
      }
      // Moves the real mark forward once all three names have been searched, ready for the next
      // frame.
      NewObjects("", mark);
      if (made.empty()) continue;
      const int volley = static_cast<int>(frames.size());
      frames.push_back(frame);
      // Each robot starts one pattern further on. Robot index 1 fires pattern 1, then 2, and its
      // third volley gives (1 + 2) % 3 = 0.
      const int pattern = (robot + volley) % 3;
      ASSERT_EQ(made.size(), patterns[pattern].angles.size()) << "volley " << volley;
      std::vector<float> offsets, angles;
      for (engine::GameObject* b : made) {
        EXPECT_EQ(b->name, "RoboValcan0" + std::to_string(pattern) + "(Clone)");
        offsets.push_back(b->transform().position().x);
        angles.push_back(AngleOf(VelocityOf(b)));
        EXPECT_NEAR(b->transform().position().z, 2.5f + 1.5f, 1e-5f) << "ahead of the body";
        EXPECT_NEAR(glm::length(VelocityOf(b)), 60.0f, 1e-3f);
      }
      std::sort(offsets.begin(), offsets.end());
      std::sort(angles.begin(), angles.end());
      for (size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_NEAR(offsets[i], patterns[pattern].offsets[i], 1e-5f);
        EXPECT_NEAR(angles[i], patterns[pattern].angles[i], 1e-3f);
      }
    }
    // At the slower gap of 5 frames, volleys in 1, 6, 11, 16, 21 and 26 still make six, two full
    // cycles.
    ASSERT_GE(frames.size(), 6u);
    for (size_t i = 1; i < frames.size(); ++i)
      EXPECT_TRUE(frames[i] - frames[i - 1] == 4 || frames[i] - frames[i - 1] == 5);
    // Divides by three and rounds up, since a cycle that has only begun has already played its
    // sound: 7 volleys give (7 + 2) / 3 = 3, for those numbered 0, 3 and 6.
    const int cycles = static_cast<int>((frames.size() + 2) / 3);
    EXPECT_EQ(PointPlays(MySound::SE_SHOT_VULCAN_MIN), cycles) << "one sound at the start of each cycle";
    engine::DestroyImmediate(&gun->gameObject());
  }
}

TEST_F(PlayerGunTest, RobotOneFansFiveBulletsAndLetsThemGo) {
  auto* gun = MakeGun<game::PlayerRoboGun01>(3);
  gun->chargeVelocity = 1;  // slow, so the first fan is still in flight at the second
  gun->ChangeWeapon();
  gun->SetAttackFlag(true);
  const auto fans = Volleys("ChargeRoboShot01(Clone)", 200);
  ASSERT_EQ(fans.size(), 2u);
  const int first = fans.begin()->first;
  EXPECT_TRUE(first == 60 || first == 61) << "1 s of charge, got " << first;
  const engine::Vector3 body = gun->transform().Find("body")->position();
  std::vector<float> angles;
  for (const Shot& b : fans.begin()->second) {
    const float angle = AngleOf(b.velocity);
    angles.push_back(angle);
    EXPECT_NEAR(glm::length(b.velocity), 1.0f, 1e-5f);
    // Forward is a unit vector in the XZ plane, so its z part must equal the sine of the flight
    // angle: 1 for the middle bullet, about 0.94 for the outer two.
    EXPECT_NEAR(b.forward.z, std::sin(angle * engine::kPi / 180.0f), 1e-4f) << "faces its way";
  }
  std::sort(angles.begin(), angles.end());
  const std::vector<float> fan = {70, 80, 90, 100, 110};
  ASSERT_EQ(angles.size(), fan.size());
  for (size_t i = 0; i < fan.size(); ++i) EXPECT_NEAR(angles[i], fan[i], 1e-3f);
  for (const auto& slot : gun->refRoboShotObject) EXPECT_FALSE(slot) << "the slots are free once the fan is away";

  // The second fan is new bullets; the first ones fly on where they were.
  EXPECT_EQ(std::next(fans.begin())->second.size(), 5u);
  // Both fans must be alive together. Reusing the first five bullets for the second fan would
  // leave five instead of ten.
  EXPECT_EQ(Count("ChargeRoboShot01(Clone)"), 10);
  for (const Shot& b : fans.begin()->second) {
    ASSERT_TRUE(b.object);
    EXPECT_GT(glm::length(b.object->transform().position() - body), 2.5f) << "still on its way, not back at the robot";
  }
  EXPECT_EQ(Plays(MySound::SE_SHOT_VULCAN_MAX), 2);
}

TEST_F(PlayerGunTest, RobotTwoHoldsItsBeamForFiveSeconds) {
  auto* gun = MakeGun<game::PlayerRoboGun02>(4);
  gun->ChangeWeapon();
  gun->SetAttackFlag(true);
  int frame = 0;
  // The limit ends the wait if no beam appears; the assertion after the loop then reports it.
  while (!gun->refRoboShotObject && frame < 100) {
    Step(1);
    ++frame;
  }
  ASSERT_TRUE(gun->refRoboShotObject);
  EXPECT_TRUE(frame == 60 || frame == 61) << "1 s of charge, got " << frame;
  engine::Ref<engine::GameObject> beam = gun->refRoboShotObject;
  EXPECT_EQ(beam->transform().parent(), gun->transform().Find("body"));
  EXPECT_TRUE(gun->IsChargeAttacking());
  EXPECT_FALSE(gun->AbsorbAttack()) << "no charge count while the beam is on";
  EXPECT_EQ(Plays(MySound::SE_SHOT_LASER_MAX), 1);
  int beamFrames = 0;
  // Counts from the frame the beam appeared until its reference turns empty: 5 s at 60 frames is
  // 300, give or take one. The limit lets a beam that never ends fail the upper bound.
  while (beam && beamFrames < 400) {
    Step(1);
    ++beamFrames;
  }
  EXPECT_GE(beamFrames, 299);
  EXPECT_LE(beamFrames, 301) << "five seconds";
  EXPECT_EQ(Count("RoboValcan01(Clone)") + Count("RoboValcan02(Clone)") + Count("RoboValcan00(Clone)"), 0);
  EXPECT_FALSE(gun->IsChargeAttacking());
}

TEST_F(PlayerGunTest, RobotThreeLoosesFiveMissilesWithOrWithoutTargets) {
  for (bool enemies : {false, true}) {
    SCOPED_TRACE(enemies ? "enemies on the field" : "empty field");
    audio->ClearEvents();
    std::vector<engine::GameObject*> targets;
    if (enemies) targets = {MakeTarget({-4, 0, 12}), MakeTarget({4, 0, 12})};
    auto* gun = MakeGun<game::PlayerRoboGun03>(5);
    gun->ChangeWeapon();
    gun->SetAttackFlag(true);
    // Looked at right after the launch, before any missile can reach a target or leave.
    const auto volleys = Volleys("ChargeRoboShot03(Clone)", 63);
    ASSERT_EQ(volleys.size(), 1u) << "all five leave in the same frame";
    const auto& missiles = volleys.begin()->second;
    ASSERT_EQ(missiles.size(), 5u);
    for (const Shot& m : missiles) {
      auto* script = m.object->GetComponent<game::ChargeRoboShot03>();
      EXPECT_FLOAT_EQ(script->velocity, gun->chargeVelocity);
      // Empty when there was nothing to aim at; the missile is launched all the same.
      engine::GameObject* target = script->refTargetTransform.Get();
      if (enemies) {
        // Either enemy will do: the test does not fix how the five missiles are shared between
        // them.
        EXPECT_TRUE(target == targets[0] || target == targets[1]);
      } else {
        EXPECT_EQ(target, nullptr);
      }
    }
    EXPECT_EQ(Plays(MySound::SE_SHOT_VULCAN_MAX), 1);
    EXPECT_EQ(gun->chargeState, 0) << "ready to charge again";
    // Missiles fly free of the gun, so they are removed separately; otherwise they would still be
    // in the world during the second pass.
    for (engine::GameObject* m : Live("ChargeRoboShot03(Clone)")) engine::DestroyImmediate(m);
    for (engine::GameObject* t : targets) engine::DestroyImmediate(t);
    engine::DestroyImmediate(&gun->gameObject());
  }
}

TEST_F(PlayerGunTest, BombIsRefusedWhileTheAttackClipPlays) {
  auto* gun = MakeGun<game::PlayerRoboGun01>(3);
  Step(1);
  uint64_t mark = 0;
  // Moves mark past everything made so far, so the search after the bomb can find nothing but the
  // new one.
  NewObjects("", mark);
  EXPECT_TRUE(gun->AttackBomb());
  EXPECT_EQ(NewObjects("Bomb(Clone)", mark).size(), 1u);
  EXPECT_TRUE(trail->enabled()) << "the sword trail shows while the robot swings";
  EXPECT_FALSE(gun->AttackBomb()) << "refused while \"ATTACK\" plays";
  Step(10);
  EXPECT_FALSE(gun->AttackBomb());
  EXPECT_TRUE(trail->enabled());
  // Together with the 10 frames above this makes 45 since the bomb, by which time the swing and
  // the trail's short delay are both over.
  Step(35);
  EXPECT_FALSE(trail->enabled()) << "switched off within 0.1 s of the swing's end";
  EXPECT_TRUE(gun->AttackBomb());
}

TEST_F(PlayerGunTest, RobotTwoBombEndsItsBeam) {
  auto* gun = MakeGun<game::PlayerRoboGun02>(4);
  gun->ChangeWeapon();
  gun->SetAttackFlag(true);
  // One or two frames past the 60 or 61 of charging, so the beam has just started and its five
  // seconds cannot be what ends it below.
  Step(62);
  engine::Ref<engine::GameObject> beam = gun->refRoboShotObject;
  ASSERT_TRUE(beam);
  EXPECT_TRUE(gun->AttackBomb());
  Step(1);
  EXPECT_FALSE(beam);
  EXPECT_EQ(gun->chargeState, 0);
}

}  // namespace
