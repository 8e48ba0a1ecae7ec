/*
 * Checks when and where the boss weapon mounts fire. The tests put mounts on muzzles of their own,
 * tune them through setters and fields, and then either order a shot or switch automatic fire on
 * and step the scene. Shots are counted as ShotProbe objects, one pool shared by whatever mounts
 * exist, so the loops over several mounts destroy each mount, and clear its shots, before making
 * the next. Expected frame numbers include the first automatic frame, which goes to the jammer
 * check and fires nothing.
 */
#include "game/enemies/bosses/BossWeaponBase.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/core/MyMath.h"
#include "game/enemies/attacks/EnemyAttackGuideShot.h"
#include "game/enemies/attacks/EnemyAttackLaser.h"
#include "game/enemies/bosses/BossWeaponBlasterLaser.h"
#include "game/enemies/bosses/BossWeaponCharge.h"
#include "game/enemies/bosses/BossWeaponLaser.h"
#include "game/enemies/bosses/BossWeaponMissile.h"
#include "game/enemies/bosses/BossWeaponRing.h"
#include "game/enemies/bosses/BossWeaponVulcan00.h"
#include "game/enemies/bosses/BossWeaponVulcan01.h"
#include "tests/game/enemies/bosses/BossTestSupport.h"

namespace {

using bosstest::BossFixture;
using bosstest::ShotProbe;
using game::BossWeaponBase;
using game::GameManager;

// The values index the name table in KindName, so a new kind needs an entry at the same place
// there, a case in AddKind and a place in kAllKinds.
enum class Kind { Vulcan00, Vulcan01, Ring, Missile, Charge, Laser, Blaster };

const char* KindName(Kind kind) {
  static const char* const names[] = {"Vulcan00", "Vulcan01", "Ring", "Missile", "Charge", "Laser", "Blaster"};
  return names[static_cast<int>(kind)];
}

// Adds the two templates that need an attack component of their own, and the helpers that turn a
// mount's behaviour into lists of frames or velocities.
class BossWeaponTest : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    // Both templates here take the name "TestShot" like the base fixture's shot, so Count and
    // ClearShots work the same for every kind.
    missile = std::make_shared<engine::Prefab>("TestShot", [](engine::GameObject& root) {
      root.AddComponent<engine::Rigidbody>();
      root.AddComponent<ShotProbe>();
      root.AddComponent<game::EnemyAttackGuideShot>();
    });
    // The beam has no Rigidbody, so ShotVelocities passes over it.
    laser = std::make_shared<engine::Prefab>("TestShot", [](engine::GameObject& root) {
      root.AddComponent<ShotProbe>();
      root.AddComponent<game::EnemyAttackLaser>();
    });
  }

  // A mount of the kind on a muzzle of its own at `at`, facing down the screen, with one jammer
  // when asked; its template's shots count as "TestShot".
  BossWeaponBase* Mount(Kind kind, bool jammed = false, engine::Vector3 at = {0, 0, 10}) {
    engine::GameObject* muzzle = engine::GameObject::Create(std::string("w_") + KindName(kind));
    muzzle->SetActive(false);  // template fields first, as the part opens it
    muzzle->transform().setPosition(at);
    muzzle->transform().setEulerAngles({0, 180, 0});
    BossWeaponBase* mount = AddKind(*muzzle, kind);
    // Missile and Laser get their own templates; the other five kinds fire the plain shot, which
    // is just a body and a probe.
    mount->attackPrefab = kind == Kind::Missile ? missile : kind == Kind::Laser ? laser : shot;
    // The jammer is a bare object: what matters to the mount is that it exists, and a test lifts
    // the jam by destroying it.
    if (jammed) mount->attackJammerObject = {engine::GameObject::Create("jammer")};
    muzzle->SetActive(true);
    // Only the ring mount has this field, hence the cast. No frame has been stepped since
    // activation, so the template is in place before the first shot.
    if (auto* ring = dynamic_cast<game::BossWeaponRing*>(mount)) ring->ringPrefab = shot;
    return mount;
  }
  static BossWeaponBase* AddKind(engine::GameObject& muzzle, Kind kind) {
    switch (kind) {
      case Kind::Vulcan00:
        return muzzle.AddComponent<game::BossWeaponVulcan00>();
      case Kind::Vulcan01:
        return muzzle.AddComponent<game::BossWeaponVulcan01>();
      case Kind::Ring:
        return muzzle.AddComponent<game::BossWeaponRing>();
      case Kind::Missile:
        return muzzle.AddComponent<game::BossWeaponMissile>();
      case Kind::Charge:
        return muzzle.AddComponent<game::BossWeaponCharge>();
      case Kind::Laser:
        return muzzle.AddComponent<game::BossWeaponLaser>();
      case Kind::Blaster:
        return muzzle.AddComponent<game::BossWeaponBlasterLaser>();
    }
    // Reached only for a value outside the enum. Mount uses the result without a check, so a kind
    // added without a case above would crash there.
    return nullptr;
  }

  // The frames (counted from 1) on which new shots appeared within `frames` frames.
  std::vector<int> ShotFrames(int frames) {
    std::vector<int> out;
    // Shots already in the scene form the baseline and are not reported.
    int before = Count("TestShot");
    for (int f = 1; f <= frames; ++f) {
      Step();
      const int now = Count("TestShot");
      // A frame is listed once per new shot: a rise from 1 to 3 on frame 15 adds 15 twice. Only
      // the net change counts, so a shot that vanishes on the frame another appears hides it.
      for (int i = before; i < now; ++i) out.push_back(f);
      before = now;
    }
    return out;
  }
  // A fresh automatic mount with a span of 0.51 s, its timer at 0 and shotNum shots: the frames
  // of its shots; it is removed afterwards.
  std::vector<int> AutomaticShotFrames(Kind kind, int shotNum, int frames) {
    BossWeaponBase* mount = Mount(kind);
    mount->SetShotNum(shotNum);
    // 0.51 s is 30.6 frames, well away from a whole number, so rounding in the timer cannot move a
    // shot to a neighbouring frame.
    mount->SetAttackTime(0.51f);
    // Set after the span, and at 0 so that the first shot comes as soon as the jammer check is
    // over, on frame 2.
    mount->attackRestTime = 0.0f;
    mount->SetAutoAttack(true);
    std::vector<int> out = ShotFrames(frames);
    // Shots and mount both go before returning, so the next case in a caller's loop is not
    // disturbed by this one's fire.
    ClearShots();
    engine::DestroyImmediate(&mount->gameObject());
    return out;
  }
  // Matches the exact clone name, so probes on explosions stay. Removal is immediate because
  // callers count again without stepping a frame.
  void ClearShots() {
    for (ShotProbe* probe : engine::FindObjectsOfType<ShotProbe>())
      if (probe->gameObject().name == "TestShot(Clone)") engine::DestroyImmediate(&probe->gameObject());
  }
  // Lists velocities in the order in which the probes are found, without looking at names; callers
  // must have cleared earlier shots.
  std::vector<engine::Vector3> ShotVelocities() const {
    std::vector<engine::Vector3> out;
    for (ShotProbe* probe : engine::FindObjectsOfType<ShotProbe>())
      if (auto* body = probe->gameObject().GetComponent<engine::Rigidbody>()) out.push_back(body->velocity);
    return out;
  }

  std::shared_ptr<engine::Prefab> missile;
  std::shared_ptr<engine::Prefab> laser;
};

// Kept by hand: a kind left out here is skipped by the loops that use this list, without any
// failure.
constexpr Kind kAllKinds[] = {Kind::Vulcan00, Kind::Vulcan01, Kind::Ring,   Kind::Missile,
                              Kind::Charge,   Kind::Laser,    Kind::Blaster};

TEST_F(BossWeaponTest, AnAutomaticMountStaysSilentUntilItsLastJammerIsGoneWhileOrdersFireAtOnce) {
  for (Kind kind : kAllKinds) {
    SCOPED_TRACE(KindName(kind));
    BossWeaponBase* mount = Mount(kind, true);
    mount->SetShotNum(1);
    mount->SetAttackTime(0.5f);
    mount->SetAutoAttack(true);
    EXPECT_EQ(mount->sBossForm, 1) << "one jammer";
    EXPECT_TRUE(mount->IsJammer());
    // 240 frames are 4 s: eight spans of 0.5 s, and twice the particle beam's starting wait of 2
    // s, so each kind would have had time to fire.
    EXPECT_TRUE(ShotFrames(240).empty());

    mount->OrderAttack();
    // The particle beam mount ignores orders; the other kinds give one shot for a shot count of 1.
    const int ordered = kind == Kind::Blaster ? 0 : 1;
    EXPECT_EQ(Count("TestShot"), ordered) << "an order ignores the jammer";
    // Also needed for the laser, whose timer stands still while its beam exists: with the ordered
    // beam left in place its own fire would be held up.
    ClearShots();

    // The list keeps its entry, but the reference in it is now empty, and an empty reference no
    // longer counts as a jammer.
    engine::DestroyImmediate(mount->attackJammerObject[0].Get());
    EXPECT_FALSE(mount->IsJammer());
    EXPECT_FALSE(ShotFrames(240).empty()) << "fires on its own once the jammer is gone";
    ClearShots();
    engine::DestroyImmediate(&mount->gameObject());
  }
}

TEST_F(BossWeaponTest, AMountThatIsNotAutomaticOnlyFiresWhenOrdered) {
  for (Kind kind : kAllKinds) {
    SCOPED_TRACE(KindName(kind));
    BossWeaponBase* mount = Mount(kind);
    mount->SetAttackTime(0.5f);
    // 180 frames are 3 s, six times the span set above, so silence here is not just a timer that
    // has yet to run out.
    EXPECT_TRUE(ShotFrames(180).empty());
    // Sent by name rather than called, which shows that the mount answers to this message and
    // takes its bool argument.
    mount->gameObject().SendMessage("SetAutoAttack", true);
    EXPECT_TRUE(mount->autoAttack);
    engine::DestroyImmediate(&mount->gameObject());
  }
}

TEST_F(BossWeaponTest, TimedKindsFireOnTheirSpanAndAtNinetyThreeAndAHalfPercentWhileAttacksAreHeld) {
  // Span 0.51 s: the timer runs out on the 31st frame (0.51 x 60 = 30.6), held at 93.5 % on the
  // 33rd (30.6 / 0.935 = 32.7). The first frame in automatic mode only checks the jammers.
  struct Case {
    Kind kind;
    bool held;
    // Unslowed, frame 2 is followed by steps of 31: 2, 33, 64, 95. Held, the steps are 33: 2, 35,
    // 68.
    std::vector<int> frames;
  };
  const Case cases[] = {
      {Kind::Vulcan00, false, {2, 33, 64, 95}}, {Kind::Vulcan01, false, {2, 33, 64, 95}},
      {Kind::Ring, false, {2, 33, 64, 95}},     {Kind::Charge, false, {2, 33, 64, 95}},
      {Kind::Vulcan00, true, {2, 35, 68}},      {Kind::Ring, true, {2, 35, 68}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << KindName(c.kind) << (c.held ? " held" : ""));
    // The step after this lets the hold take effect, or the last case's hold run out, before the
    // next mount starts its timer.
    ticker->hold = c.held;
    Step();
    // Runs exactly to the last expected shot, so a missing, late or extra shot up to that frame
    // breaks the match.
    EXPECT_EQ(AutomaticShotFrames(c.kind, 1, c.frames.back()), c.frames);
  }
}

TEST_F(BossWeaponTest, TheLaserFiresHalfASpanInAndThenOneBeamAtATimeOnAnUnslowedTimer) {
  // With the hold on, a slowed timer would need 15.3 / 0.935 = 16.4 frames and the beam would come
  // on frame 18, so the expected 17 shows the full rate.
  ticker->hold = true;  // the laser's timer is never slowed
  Step();
  auto* mount = static_cast<game::BossWeaponLaser*>(Mount(Kind::Laser));
  // Read before any frame or setter changes it: the laser starts with half its span on the timer,
  // not the whole.
  ASSERT_FLOAT_EQ(mount->attackRestTime, mount->attackSpanTime * 0.5f);
  mount->SetAttackTime(0.51f);
  mount->attackRestTime = 0.255f;  // half the span: out on the 16th frame (15.3)
  // This time travels to the beam, which gets it as its deathTime when the mount creates it.
  mount->SetLaserTime(0.3f);
  mount->SetAutoAttack(true);
  EXPECT_EQ(ShotFrames(17), std::vector<int>{17}) << "one frame for the jammer check, then 16 at full rate";
  auto* beam = mount->createLaserObject->GetComponent<game::EnemyAttackLaser>();
  EXPECT_FLOAT_EQ(beam->deathTime, 0.3f);
  EXPECT_FLOAT_EQ(beam->scaleMax, 0.2f);
  // The beam hangs on the mount, so it turns and moves with the muzzle.
  EXPECT_EQ(mount->createLaserObject->transform().parent(), &mount->transform());
  EXPECT_TRUE(mount->IsAttack());

  // An order while the beam exists makes a second one and forgets the first.
  engine::GameObject* first = mount->createLaserObject.Get();
  mount->OrderAttack();
  EXPECT_NE(mount->createLaserObject.Get(), first);
  EXPECT_NE(first, nullptr);
}

TEST_F(BossWeaponTest, TheLaserTimerWaitsWhileItsBeamExists) {
  auto* mount = static_cast<game::BossWeaponLaser*>(Mount(Kind::Laser));
  mount->SetAttackTime(0.51f);
  mount->attackRestTime = 0.0f;
  mount->SetAutoAttack(true);
  // Frame 1 checks the jammers, frame 2 makes the beam, and frame 3 is the first one that runs
  // with the beam already there.
  Step(3);
  ASSERT_TRUE(mount->IsAttack());
  const float rest = mount->attackRestTime;
  Step(20);
  EXPECT_FLOAT_EQ(mount->attackRestTime, rest);
  // Ends the wait by hand, without depending on how long the beam would live.
  engine::DestroyImmediate(mount->createLaserObject.Get());
  EXPECT_FALSE(mount->IsAttack());
  Step(20);
  // 20 frames take about 0.333 s, less than the 0.51 s span, so no second beam can refill the
  // timer while it is measured.
  EXPECT_NEAR(mount->attackRestTime, rest - 20.0f * kDt, 1e-4f);
}

TEST_F(BossWeaponTest, MissileBurstsLeaveAFifthOfASecondApartAndACountOfZeroStillEnds) {
  struct Case {
    // Zero is expected to behave as 1 does: one missile per burst, and the burst still finishes so
    // that the next can start.
    int count;
    std::vector<int> frames;
  };
  // Span 0.51 s: the first missile on frame 2 (timer 0); 0.2 s between missiles, which the frame
  // steps of 1/60 s pass on the 13th (12 of them leave a hair of 0.2 in single precision); the
  // next burst's timer runs out 31 frames after the last missile, and its first missile is 0.2 s
  // later, counting that frame.
  const Case cases[] = {
      {3, {2, 15, 28, 71, 84, 97}},
      {1, {2, 45, 88}},
      {0, {2, 45, 88}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // For three missiles: 28 + 31 = 59 is the frame the timer runs out, and as the first of 13 it
    // puts the next missile on 71. For one: 2 + 31 = 33, then 45, and so on every 43 frames.
    EXPECT_EQ(AutomaticShotFrames(Kind::Missile, c.count, c.frames.back()), c.frames);
  }
}

TEST_F(BossWeaponTest, AMissileHomesOnThePlayerAtHalfTheMountsSpeedFromItsForward) {
  auto* mount = static_cast<game::BossWeaponMissile*>(Mount(Kind::Missile));
  // Must be read before the first frame, which changes the field itself.
  const float speed = mount->shotVelocity;
  Step();  // the first frame slows the launcher to 90 %
  EXPECT_FLOAT_EQ(mount->shotVelocity, speed * 0.9f);
  mount->OrderAttack();
  auto guides = engine::FindObjectsOfType<game::EnemyAttackGuideShot>();
  ASSERT_EQ(guides.size(), 1u);
  // The missile takes half of the mount's current speed, so it flies at 0.9 x 0.5 = 0.45 of the
  // starting value.
  EXPECT_FLOAT_EQ(guides[0]->velocity, speed * 0.9f * 0.5f);
  // The muzzle has yaw 180, so its forward is -Z.
  EXPECT_NEAR(guides[0]->moveVector.z, -1.0f, 1e-5f);
  EXPECT_EQ(guides[0]->TargetTransform(), &player->transform());
}

TEST_F(BossWeaponTest, RingsAndChargeBallsFlyAlongTheMuzzleAndTheBallHangsOnIt) {
  auto* ring = Mount(Kind::Ring);
  const float ringSpeed = ring->shotVelocity;
  ring->OrderAttack();
  auto velocities = ShotVelocities();
  ASSERT_EQ(velocities.size(), 1u);
  EXPECT_NEAR(velocities[0].z, -ringSpeed, 1e-4f);
  // The probe count below takes in any shot, so the ring has to go first. The ring mount may stay,
  // as no frame is stepped in this test.
  ClearShots();

  auto* charge = Mount(Kind::Charge);
  EXPECT_FLOAT_EQ(ringSpeed, charge->shotVelocity * 0.75f) << "rings fly at three quarters";
  charge->OrderAttack();
  auto probes = engine::FindObjectsOfType<ShotProbe>();
  ASSERT_EQ(probes.size(), 1u);
  // Unlike a loose shot, the ball is a child of the mount, yet its body still gets a velocity
  // along the muzzle.
  EXPECT_EQ(probes[0]->transform().parent(), &charge->transform());
  EXPECT_NEAR(probes[0]->gameObject().GetComponent<engine::Rigidbody>()->velocity.z, -charge->shotVelocity, 1e-4f);
}

TEST_F(BossWeaponTest, TheParticleBeamRunsItsCycleAndIgnoresOrders) {
  auto* mount = static_cast<game::BossWeaponBlasterLaser*>(Mount(Kind::Blaster));
  EXPECT_FLOAT_EQ(mount->attackSpanTime, 2.0f);
  EXPECT_FLOAT_EQ(mount->attackRestTime, 2.0f);
  EXPECT_FLOAT_EQ(mount->laserLimitTime, 2.0f);
  mount->OrderAttack();
  EXPECT_EQ(Count("TestShot"), 0);
  // A hair over 2 s, so the frame counts do not hang on rounding: out after 121 frames of
  // waiting (after the jammer check), on for 121 frames.
  mount->attackRestTime = 2.005f;
  mount->laserLimitTime = 2.005f;
  mount->SetAutoAttack(true);
  std::vector<int> frames = ShotFrames(122);
  // 2.005 s is 120.3 frames, so the timer runs out on the 121st; the jammer check adds one.
  EXPECT_EQ(frames, std::vector<int>{122});
  EXPECT_EQ(mount->state, game::BossWeaponBlasterLaser::STATE::BEAM_ON);
  EXPECT_EQ(mount->blasterLaserObject->transform().parent(), &mount->transform());
  Step(120);
  EXPECT_EQ(ShotProbe::myDestroyCount, 0);
  Step(1);
  EXPECT_EQ(ShotProbe::myDestroyCount, 1) << "told to fade after 2 s";
  EXPECT_EQ(mount->state, game::BossWeaponBlasterLaser::STATE::BEAM_FADING);
  // The probe destroys itself on its fourth Update after the message, as fadeFrames goes 3, 2, 1,
  // 0. Five frames cover that and let the mount notice that the beam is gone.
  Step(5);
  EXPECT_FALSE(mount->blasterLaserObject);
  EXPECT_EQ(mount->state, game::BossWeaponBlasterLaser::STATE::WAIT);
}

TEST_F(BossWeaponTest, ABeamThatIsGoneEarlySendsTheParticleMountStraightBackToWaiting) {
  auto* mount = static_cast<game::BossWeaponBlasterLaser*>(Mount(Kind::Blaster));
  mount->attackRestTime = 0.0f;
  mount->SetAutoAttack(true);
  Step(2);
  ASSERT_EQ(mount->state, game::BossWeaponBlasterLaser::STATE::BEAM_ON);
  engine::DestroyImmediate(mount->blasterLaserObject.Get());  // shot down
  // One frame is enough: the mount finds its reference empty and skips the fading state.
  Step();
  EXPECT_EQ(mount->state, game::BossWeaponBlasterLaser::STATE::WAIT);
  EXPECT_EQ(ShotProbe::myDestroyCount, 0) << "nothing is sent to a beam that is gone";
  // And the next beam comes on the timer again (2 s from the last one).
  EXPECT_EQ(ShotFrames(121).size(), 1u);
}

TEST_F(BossWeaponTest, FansAreCentredOnTheirAimWithTheStepDoubledInFormOneOrBeyondFour) {
  // Player at (10, 0, 10) from a muzzle at (0, 0, 10): the aim is 0 degrees. The heading fan's
  // muzzle faces yaw 180 (down the screen).
  struct Case {
    Kind kind;
    // Bullet i of n lies (i - (n - 1) / 2) steps from the centre. With the normal step of 9
    // degrees, four bullets give -13.5, -4.5, 4.5 and 13.5.
    int count;
    // Form 1 doubles the step to 18, so a pair moves from 4.5 to 9 degrees either side; form 2
    // leaves it at 9. Five bullets get the 18 even in form 0, reaching 36 either side.
    int form;
    std::vector<float> angles;  // degrees; aimed: from +X toward +Z, heading: yaw from +Z toward +X
  };
  const Case cases[] = {
      {Kind::Vulcan00, 1, 0, {0}},
      {Kind::Vulcan00, 2, 0, {-4.5f, 4.5f}},
      {Kind::Vulcan00, 2, 1, {-9, 9}},
      {Kind::Vulcan00, 3, 0, {-9, 0, 9}},
      {Kind::Vulcan00, 4, 2, {-13.5f, -4.5f, 4.5f, 13.5f}},
      {Kind::Vulcan00, 5, 0, {-36, -18, 0, 18, 36}},
      {Kind::Vulcan01, 2, 0, {175.5f, 184.5f}},
      {Kind::Vulcan01, 3, 1, {162, 180, 198}},
  };
  player->transform().setPosition({10, 0, 10});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << KindName(c.kind) << " x" << c.count << " form " << c.form);
    BossWeaponBase* mount = Mount(c.kind);
    mount->SetShotNum(c.count);
    // No frame is stepped between this and the order, so the mount's own frame work cannot change
    // the form in between.
    mount->SetBossForm(c.form);
    mount->OrderAttack();
    const std::vector<engine::Vector3> velocities = ShotVelocities();
    // Stops the test here on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(velocities.size(), c.angles.size());
    for (size_t i = 0; i < velocities.size(); ++i) {
      // Degrees to radians.
      const float b = c.angles[i] * 0.017453292f;
      // The two fans measure angles from different axes: an aimed 0 gives (1, 0, 0), toward the
      // player, while a heading of 180 gives (0, 0, -1), down the screen.
      const engine::Vector3 expected = c.kind == Kind::Vulcan00
                                           ? engine::Vector3(game::MyMath::t_Cos(b), 0, game::MyMath::t_Sin(b))
                                           : engine::Vector3(game::MyMath::t_Sin(b), 0, game::MyMath::t_Cos(b));
      // Compared index by index, so the bullets must be created from the smallest angle to the
      // largest.
      EXPECT_NEAR(velocities[i].x, expected.x * mount->shotVelocity, 1e-3f) << "bullet " << i;
      EXPECT_NEAR(velocities[i].z, expected.z * mount->shotVelocity, 1e-3f) << "bullet " << i;
    }
    ClearShots();
    engine::DestroyImmediate(&mount->gameObject());
  }
}

TEST_F(BossWeaponTest, TheSettersTuneCountsTimesAndSpeed) {
  BossWeaponBase* mount = Mount(Kind::Vulcan00);
  // One setter feeds all four counts, so the caller need not know which of them a mount kind
  // reads.
  mount->SetShotNum(7);
  EXPECT_EQ(mount->attackNum, 7);
  EXPECT_EQ(mount->attackNumWay, 7);
  EXPECT_EQ(mount->attackNumShotGun, 7);
  EXPECT_EQ(mount->attackNumHorming, 7);
  mount->SetAttackTime(2.0f);
  // Scales the current span rather than replacing it: 2 s x 0.5 = 1 s. The order of the two calls
  // matters.
  mount->SetAttackTimeRatio(0.5f);
  EXPECT_FLOAT_EQ(mount->attackSpanTime, 1.0f);
  const float speed = mount->shotVelocity;
  mount->SetShotVelocityRatio(2.0f);
  EXPECT_FLOAT_EQ(mount->shotVelocity, speed * 2.0f);
  mount->SetSlipAnlge(18.0f);
  EXPECT_FLOAT_EQ(mount->slipAngle, 18.0f);
  EXPECT_FALSE(mount->IsAttack());
  // The boss balance without the core's cut to a tenth: 3 s at rank 4.
  EXPECT_NEAR(Mount(Kind::Vulcan01)->attackSpanTime, 3.0f, 1e-5f);
}

}  // namespace
