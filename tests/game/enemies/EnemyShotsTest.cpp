/*
 * Spawns enemy shots from their templates in a small simulated world, advances it frame by frame
 * and checks where they fly, what they hurt and when they vanish. A test places a shot with Spawn,
 * hands data to the kinds that need it through Init or SetData, calls Step and then reads the
 * shot's state. Damage is seen through DamageRecorder, which Target puts on a tagged trigger
 * sphere. The world runs at 60 frames a second, so expected frame counts are times multiplied by
 * 60. Tests that expect a shot to go hold it in an engine::Ref, which turns false once the object
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/EnemyShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RendererComponent.h"
#include "game/core/Hit.h"
#include "game/enemies/EnemyParameter.h"
#include "game/enemies/attacks/EnemyAttack.h"
#include "game/enemies/attacks/EnemyAttackBlaserLaser.h"
#include "game/enemies/attacks/EnemyAttackCharge.h"
#include "game/enemies/attacks/EnemyAttackGuideShot.h"
#include "game/enemies/attacks/EnemyAttackLaser.h"
#include "game/enemies/attacks/EnemyAttackShotGun.h"
#include "game/enemies/attacks/EnemyAttackShotGun2.h"
#include "tests/support/GameFixture.h"

namespace {
using engine::GameObject;
using engine::Vector3;

// Counts the "AddDamage" messages its object receives.
class DamageRecorder : public engine::Component {
 public:
  DamageRecorder() {
    On("AddDamage", [this](const engine::Value& v) { amounts.push_back(v.AsFloat()); });
  }
  // Kept in order of arrival, so a single comparison with {-1.0f} proves both the amount and that
  // it came exactly once.
  std::vector<float> amounts;
};

// The field bounds are static members of game::Hit rather than fixture state, so they are written
// again before each test, after the base set-up has run.
class EnemyShotsTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // A play field 20 wide and 30 high around the origin.
    game::Hit::screenLeft = -10;
    game::Hit::screenRight = 10;
    game::Hit::screenTop = 15;
    game::Hit::screenBottom = -15;
  }

  // The velocity is written after the object exists but before the first Step, so a shot that
  // reads its Rigidbody in its first frame already finds it. Templates without a Rigidbody ignore
  // the argument.
  static GameObject* Spawn(const char* path, Vector3 position = {0, 0, 0}, Vector3 velocity = {0, 0, 0}) {
    GameObject* shot =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>(path), position, engine::kIdentityRotation);
    // A null result is passed on untouched, so that the caller's ASSERT_NE can report the missing
    // shot.
    if (shot)
      if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->velocity = velocity;
    return shot;
  }

  // A trigger sphere with a tag that records the damage sent to it.
  static DamageRecorder* Target(const std::string& tag, Vector3 position, float radius = 1.0f) {
    GameObject* object = GameObject::Create("Target_" + tag);
    object->tag = tag;
    object->transform().setPosition(position);
    auto* collider = object->AddComponent<engine::SphereCollider>();
    collider->radius = radius;
    collider->isTrigger = true;
    return object->AddComponent<DamageRecorder>();
  }

  // Objects whose destruction has been requested may still be in the world's list, so they are
  // left out. This lets a test count the survivors in the middle of a frame.
  static int CountNamed(const std::string& name) {
    int count = 0;
    for (GameObject* g : engine::World::Get().Objects())
      if (g->name == name && !g->IsDestroyRequested()) ++count;
    return count;
  }
};

TEST_F(EnemyShotsTest, EveryTemplateCarriesItsKindAndTheCleanUpTag) {
  struct Case {
    const char* path;
    // A plain function pointer is enough because the lambdas in the table capture nothing. It lets
    // each row ask for a different component type, which a data field could not express.
    bool (*hasKind)(GameObject&);
  };
  const Case cases[] = {
      {content::EnemyShots::kRing, [](GameObject& g) { return g.GetComponent<game::EnemyAttack>() != nullptr; }},
      {content::EnemyShots::kBullet, [](GameObject& g) { return g.GetComponent<game::EnemyAttack>() != nullptr; }},
      {content::EnemyShots::kShotGunBullet,
       [](GameObject& g) { return g.GetComponent<game::EnemyAttackShotGun2>() != nullptr; }},
      {content::EnemyShots::kGuideShot,
       [](GameObject& g) { return g.GetComponent<game::EnemyAttackGuideShot>() != nullptr; }},
      {content::EnemyShots::kLaser, [](GameObject& g) { return g.GetComponent<game::EnemyAttackLaser>() != nullptr; }},
      {content::EnemyShots::kLaserBoss8,
       [](GameObject& g) { return g.GetComponent<game::EnemyAttackLaser>() != nullptr; }},
      {content::EnemyShots::kShotGunSpawner,
       [](GameObject& g) { return g.GetComponent<game::EnemyAttackShotGun>() != nullptr; }},
      {content::EnemyShots::kShotGunBoss8,
       [](GameObject& g) { return g.GetComponent<game::EnemyAttackShotGun>() != nullptr; }},
      {content::EnemyShots::kCharge,
       [](GameObject& g) { return g.GetComponent<game::EnemyAttackCharge>() != nullptr; }},
      {content::EnemyShots::kBlaserLaser,
       [](GameObject& g) { return g.GetComponent<game::EnemyAttackBlaserLaser>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    GameObject* shot = Spawn(c.path);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(c.hasKind(*shot));
    EXPECT_EQ(shot->tag, "AttackEnemy");
  }
  // The five shared templates are the ones the enemies load by type.
  for (const char* path : game::EnemyParameter::kShotPaths)
    EXPECT_TRUE(engine::Resources::Has<engine::Prefab>(path)) << path;
}

TEST_F(EnemyShotsTest, PlainBulletFacesItsVelocityAndKeepsItsHeightWhileTheSpreadBulletIsFlattened) {
  // Both bullets start facing +Z at height 2 and fly along +X. After one frame the plain one has
  // forward.x = 1 and still y = 2, while the spread one has dropped to y = 0 and still faces +Z.
  GameObject* bullet = Spawn(content::EnemyShots::kBullet, {0, 2, 0}, {3, 0, 0});
  GameObject* spread = Spawn(content::EnemyShots::kShotGunBullet, {0, 2, 0}, {3, 0, 0});
  Step(1);
  EXPECT_NEAR(bullet->transform().forward().x, 1.0f, 1e-4f);
  EXPECT_NEAR(bullet->transform().position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(spread->transform().position().y, 0.0f, 1e-5f);
  EXPECT_NEAR(spread->transform().forward().z, 1.0f, 1e-4f);
}

TEST_F(EnemyShotsTest, BulletOutsideThePlayFieldGoesWithinAFifthOfASecond) {
  // Inside the margin at the first test, out one frame later at one unit a frame.
  engine::Ref<GameObject> bullet = Spawn(content::EnemyShots::kBullet, {13.5f, 0, 0}, {60, 0, 0});
  engine::Ref<GameObject> inside = Spawn(content::EnemyShots::kBullet, {0, 0, 0}, {0, 0, 0});
  Step(2);
  EXPECT_TRUE(bullet) << "the first test came before it left";
  // Together with the two frames above this makes 12 frames, which is 0.2 s, so a test made in
  // frame 1 is not due again until frame 13. The two frames after this reach 14 and must see the
  // bullet gone.
  Step(10);
  EXPECT_TRUE(bullet) << "the next test is 0.2 s after the first";
  Step(2);
  EXPECT_FALSE(bullet);
  EXPECT_TRUE(inside);
}

TEST_F(EnemyShotsTest, BulletHurtsOnlyAShipOnceAndVanishes) {
  DamageRecorder* ship = Target("Player", {0, 0, 0});
  DamageRecorder* other = Target("Enemy", {5, 0, 0});
  // At 30 units a second a bullet covers half a unit a frame. In 20 frames it goes from z = 3 to z
  // = -7, right through a sphere of radius 1 at z = 0, and is still inside the field, whose lower
  // edge is -15. The bullet that passes the "Enemy" target therefore has no other reason to
  // vanish.
  engine::Ref<GameObject> hitsShip = Spawn(content::EnemyShots::kBullet, {0, 0, 3}, {0, 0, -30});
  engine::Ref<GameObject> passes = Spawn(content::EnemyShots::kBullet, {5, 0, 3}, {0, 0, -30});
  Step(20);
  EXPECT_EQ(ship->amounts, std::vector<float>{-1.0f});
  EXPECT_FALSE(hitsShip);
  EXPECT_TRUE(other->amounts.empty());
  EXPECT_TRUE(passes);
}

TEST_F(EnemyShotsTest, ShotsAreShotDownByAnyDamage) {
  engine::Ref<GameObject> bullet = Spawn(content::EnemyShots::kBullet);
  // The amount is zero on purpose: receiving the message is what destroys the bullet, whatever the
  // value.
  bullet->SendMessage("AddDamage", engine::Value(0.0f));
  Step(1);
  EXPECT_FALSE(bullet);

  // The missile is reached through its part tagged "Enemy", which the player's shots hit.
  engine::Ref<GameObject> missile = Spawn(content::EnemyShots::kGuideShot);
  ASSERT_EQ(missile->transform().childCount(), 1);
  GameObject& part = missile->transform().GetChild(0)->gameObject();
  EXPECT_EQ(part.tag, "Enemy");
  part.SendMessage("AddDamage", engine::Value(1.0f));
  part.SendMessage("AddDamage", engine::Value(1.0f));
  EXPECT_EQ(CountNamed("EnemyHitEffect(Clone)"), 1) << "a second hit in the same frame explodes nothing";
  Step(1);
  EXPECT_FALSE(missile);
}

TEST_F(EnemyShotsTest, MissileSetUpHalvesTheSpeedAndFlattensTheHeading) {
  auto* missile = Spawn(content::EnemyShots::kGuideShot)->GetComponent<game::EnemyAttackGuideShot>();
  // The speed 20 becomes 10. The height is dropped before the heading is normalised: (3, 5, 4)
  // becomes (3, 0, 4) with length 5, hence (0.6, 0, 0.8). Dividing by the full length of 7.07
  // would leave x at about 0.42 and the heading too short.
  missile->Init(20.0f, Vector3(3, 5, 4), nullptr);
  EXPECT_FLOAT_EQ(missile->velocity, 10.0f);
  EXPECT_NEAR(missile->moveVector.x, 0.6f, 1e-5f);
  EXPECT_EQ(missile->moveVector.y, 0.0f);
  EXPECT_NEAR(missile->moveVector.z, 0.8f, 1e-5f);
  // A zero heading gets a safe one instead of NaN.
  missile->Init(20.0f, Vector3(0, 0, 0), nullptr);
  EXPECT_FLOAT_EQ(glm::length(missile->moveVector), 1.0f);
}

TEST_F(EnemyShotsTest, MissileTurnPerFrameReadsTheWholeDegreeTable) {
  // The 0.1-degree step of a frame reads as cosine 1 and the sine of one degree from the table.
  constexpr float kSinOneDegree = 0.0174524064f;
  struct Case {
    const char* label;
    Vector3 heading;
    Vector3 target;  // the missile sits at the origin
    Vector3 expected;
  };
  // With s as the sine of one degree and the cosine read as 1, a turn by +1 degree gives x' = x -
  // z * s and z' = z + x * s; a turn by -1 degree flips both signs of s. For the diagonal row x' =
  // 0.6 - 0.8 * 0.0174524 = 0.5860381 and z' = 0.8 + 0.6 * 0.0174524 = 0.8104714. As the cosine is
  // not below 1, the vector grows a little with each turn.
  const Case cases[] = {
      {"target on the left: turned by +1 degree", {0, 0, 1}, {-10, 0, 0}, {-kSinOneDegree, 0, 1}},
      {"target on the right: turned by -1 degree", {0, 0, 1}, {10, 0, 0}, {kSinOneDegree, 0, 1}},
      {"target straight behind: the tie turns by +1 degree", {0, 0, 1}, {0, 0, -10}, {-kSinOneDegree, 0, 1}},
      {"target dead ahead: the heading is the target direction", {0, 0, 1}, {0, 0, 10}, {0, 0, 1}},
      {"flying down the screen, target lower right", {0, 0, -1}, {5, 0, -5}, {kSinOneDegree, 0, -1}},
      {"diagonal heading, target on the left", {0.6f, 0, 0.8f}, {-10, 0, 0}, {0.5860381f, 0, 0.8104714f}},
      {"a heading stretched by earlier turns never snaps, even dead ahead",
       {0, 0, 1.01f},
       {0, 0, 10},
       {-0.0176269f, 0, 1.01f}},
  };
  GameObject* aim = GameObject::Create("Aim");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    aim->transform().setPosition(c.target);
    auto* missile = Spawn(content::EnemyShots::kGuideShot, {0, 0, 0})->GetComponent<game::EnemyAttackGuideShot>();
    missile->Init(0.0f, Vector3(0, 0, 1), &aim->transform());  // standing still: only the turn
    // Written after Init because Init normalises its heading, which would cut the 1.01 of the last
    // row back to 1 and lose the case it stands for.
    missile->moveVector = c.heading;
    Step(1);
    EXPECT_NEAR(missile->moveVector.x, c.expected.x, 1e-6f);
    EXPECT_EQ(missile->moveVector.y, 0.0f);
    EXPECT_NEAR(missile->moveVector.z, c.expected.z, 1e-6f);
    // Removed at once, so that the next row does not start with an old missile at the same spot.
    engine::DestroyImmediate(&missile->gameObject());
  }
}

TEST_F(EnemyShotsTest, MissileTurnsAboutADegreeAFrameGrowingFasterThenNeverAgain) {
  GameObject* targetObject = GameObject::Create("Aim");
  targetObject->transform().setPosition({-10, 0, 0});  // 90 degrees to the left of +Z at first
  auto* missile = Spawn(content::EnemyShots::kGuideShot, {0, 0, 0})->GetComponent<game::EnemyAttackGuideShot>();
  missile->Init(0.0f, Vector3(0, 0, 1), &targetObject->transform());
  // Degrees turned from +Z towards -X: 0 at the start and 90 when the heading points at the
  // target. The factor 0.017453292 is one degree in radians.
  auto turned = [&] { return std::atan2(-missile->moveVector.x, missile->moveVector.z) / 0.017453292f; };
  // Worked by hand: each frame turns by atan(sin 1 degree) and lengthens by sqrt(1 + sin^2 1 degree).
  Step(30);
  EXPECT_NEAR(turned(), 29.99543f, 1e-3f);
  EXPECT_NEAR(glm::length(missile->moveVector), 1.0045786f, 1e-5f);
  Step(30);
  EXPECT_NEAR(turned(), 59.99086f, 1e-3f);
  EXPECT_NEAR(glm::length(missile->moveVector), 1.0091781f, 1e-5f);

  // A longer heading is a faster missile: the step is heading x speed x frame time.
  missile->velocity = 6.0f;
  const Vector3 before = missile->transform().position();
  const float length = glm::length(missile->moveVector);
  Step(1);
  EXPECT_NEAR(glm::length(missile->transform().position() - before), glm::length(missile->moveVector) * 6.0f / 60.0f,
              1e-5f);
  EXPECT_GT(glm::length(missile->moveVector), length);
  missile->velocity = 0.0f;  // standing still again, so that it never leaves the field

  // Homing lasts 4 s; after it the heading is fixed whatever the target does.
  Step(4 * 60 - 61 + 1);
  EXPECT_EQ(missile->state, 1);
  const Vector3 frozen = missile->moveVector;
  // The target jumps to the opposite side, so any homing still at work would change the heading.
  // The comparison below is exact for that reason.
  targetObject->transform().setPosition({10, 0, 0});
  Step(60);
  EXPECT_EQ(missile->moveVector, frozen);
}

TEST_F(EnemyShotsTest, MissileTakesTheTargetDirectionWhenWithinOneStep) {
  GameObject* targetObject = GameObject::Create("Aim");
  // The direction to this target has x = 0.0001 / 10 = 0.00001. A normal one-degree turn would
  // give about 0.01745 instead, so the check on x tells the two paths apart.
  targetObject->transform().setPosition({0.0001f, 0, 10});
  auto* missile = Spawn(content::EnemyShots::kGuideShot, {0, 0, 0})->GetComponent<game::EnemyAttackGuideShot>();
  // Init halves the 4 to 2 units a second, which is the 2 / 60 of a unit expected for one frame.
  missile->Init(4.0f, Vector3(0, 0, 1), &targetObject->transform());
  Step(1);
  EXPECT_NEAR(missile->moveVector.x, 0.00001f, 1e-5f);
  EXPECT_NEAR(missile->transform().position().z, 2.0f / 60.0f, 1e-5f);
  // Sitting on the target keeps the speed instead of multiplying it.
  targetObject->transform().setPosition(missile->transform().position());
  const Vector3 before = missile->transform().position();
  Step(1);
  EXPECT_NEAR(glm::length(missile->transform().position() - before), 2.0f / 60.0f, 1e-5f);
}

TEST_F(EnemyShotsTest, MissileExplodesOnAnyTriggerButHurtsOnlyAShip) {
  DamageRecorder* wall = Target("Untagged", {0, 0, 3});
  DamageRecorder* ship = Target("Player", {8, 0, 3});
  engine::Ref<GameObject> first = Spawn(content::EnemyShots::kGuideShot, {0, 0, 0});
  engine::Ref<GameObject> second = Spawn(content::EnemyShots::kGuideShot, {8, 0, 0});
  // Halved to 60 units a second, this is one unit a frame, so ten frames are more than enough to
  // reach the spheres centred at z = 3. No target is given: both missiles fly straight up +Z.
  first->GetComponent<game::EnemyAttackGuideShot>()->Init(120.0f, Vector3(0, 0, 1), nullptr);
  second->GetComponent<game::EnemyAttackGuideShot>()->Init(120.0f, Vector3(0, 0, 1), nullptr);
  Step(10);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(wall->amounts.empty());
  EXPECT_EQ(ship->amounts, std::vector<float>{-1.0f});
}

TEST_F(EnemyShotsTest, LaserIsHarmlessUntilItStartsThenWidensToItsWidth) {
  GameObject* laser = Spawn(content::EnemyShots::kLaser, {0, 0, 0});
  // Checked before any Step and before SetData, so the template itself has to start with its
  // renderers and colliders switched off.
  for (auto* r : laser->GetComponentsInChildren<engine::RendererComponent>(true)) EXPECT_FALSE(r->enabled());
  for (auto* c : laser->GetComponents<engine::Collider>()) EXPECT_FALSE(c->enabled());
  auto* beam = laser->GetComponent<game::EnemyAttackLaser>();
  beam->SetData(10.0f, 0.2f);

  struct Case {
    float width;
    int frameReached;
  };
  for (const Case& c : {Case{0.2f, 25}, Case{0.09f, 15}}) {
    GameObject* object = Spawn(content::EnemyShots::kLaser, {0, 0, 0});
    object->GetComponent<game::EnemyAttackLaser>()->SetData(10.0f, c.width);
    // The start step comes in the first frame; the widening in every frame from then on.
    Step(c.frameReached - 1);
    EXPECT_LT(object->transform().localScale().x, c.width);
    Step(1);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, c.width);
    EXPECT_NEAR(object->transform().position().z, 21.0f, 1e-4f) << "pushed forward by its offset";
    EXPECT_TRUE(object->GetComponent<engine::Collider>()->enabled());
  }
}

TEST_F(EnemyShotsTest, LaserOnAShipHurtsEveryThirdFrameAndStays) {
  DamageRecorder* ship = Target("Player", {0, 0, 10});
  engine::Ref<GameObject> laser = Spawn(content::EnemyShots::kLaser, {0, 0, 0});
  laser->GetComponent<game::EnemyAttackLaser>()->SetData(10.0f, 0.2f);
  Step(1);  // the start step: visible and harmful from now on
  // Whatever the start step recorded is dropped, so that only the nine frames below are counted: 9
  // / 3 = 3 hits.
  ship->amounts.clear();
  Step(9);
  EXPECT_EQ(ship->amounts.size(), 3u);
  EXPECT_TRUE(laser);
}

TEST_F(EnemyShotsTest, LaserGoesAfterItsTimeAndAtOnceWithNoTime) {
  engine::Ref<GameObject> timed = Spawn(content::EnemyShots::kLaser);
  engine::Ref<GameObject> none = Spawn(content::EnemyShots::kLaser);
  // Half a second is 30 frames. The laser must be there after 1 + 28 = 29 frames and gone after
  // 32. A time of 0 ends its laser within the first frame.
  timed->GetComponent<game::EnemyAttackLaser>()->SetData(0.5f, 0.2f);
  none->GetComponent<game::EnemyAttackLaser>()->SetData(0.0f, 0.2f);
  Step(1);
  EXPECT_FALSE(none);
  Step(28);
  EXPECT_TRUE(timed);
  Step(3);
  EXPECT_FALSE(timed);
}

TEST_F(EnemyShotsTest, SpreadSpawnerFiresOneBulletAFrameEachAtTheGivenSpeedAndAngle) {
  struct Case {
    int count;
    float spread;
  };
  // The rows cover a spawner with nothing to fire, a volley without spread and one spread by up to
  // 30 degrees to either side.
  for (const Case& c : {Case{0, 0.0f}, Case{5, 0.0f}, Case{5, 30.0f}}) {
    SCOPED_TRACE(c.count);
    engine::Ref<GameObject> spawner = Spawn(content::EnemyShots::kShotGunSpawner, {1, 0, 2});
    spawner->GetComponent<game::EnemyAttackShotGun>()->Init(c.count, 10.0f, 270.0f, c.spread);
    // Taken before the first frame, so the loop measures only what this spawner adds: after frame
    // k the difference is k.
    const int before = CountNamed("EnemyAttackShotGun2(Clone)");
    for (int frame = 1; frame <= c.count; ++frame) {
      Step(1);
      EXPECT_EQ(CountNamed("EnemyAttackShotGun2(Clone)") - before, frame);
    }
    // The spawner outlives its last bullet by one frame. With a count of 0 the loop above does not
    // run and this is its first frame.
    Step(1);
    EXPECT_FALSE(spawner);
    std::vector<GameObject*> bullets;
    for (GameObject* g : engine::World::Get().Objects())
      if (g->name == "EnemyAttackShotGun2(Clone)" && !g->IsDestroyRequested()) bullets.push_back(g);
    EXPECT_EQ(bullets.size(), static_cast<size_t>(c.count));
    for (GameObject* g : bullets) {
      const Vector3 v = g->GetComponent<engine::Rigidbody>()->velocity;
      const float speed = glm::length(v);
      // The speed may differ from the requested 10 by half a unit either way, with a small
      // allowance for rounding.
      EXPECT_GE(speed, 9.5f - 1e-3f);
      EXPECT_LE(speed, 10.5f + 1e-3f);
      // atan2 answers between -180 and 180, so the requested 270 degrees comes back as -90. That
      // is why the spread is measured as the distance from -90.
      const float angle = std::atan2(v.z, v.x) / 0.017453292f;
      if (c.spread == 0.0f) {
        EXPECT_NEAR(angle, -90.0f, 1e-3f);
      } else {
        EXPECT_LE(std::fabs(angle + 90.0f), 30.0f + 1.0f);
      }
    }
    // The list above is gathered from the whole world and compared with this row's count, so
    // bullets left from an earlier row would break the next one.
    for (GameObject* g : bullets) engine::DestroyImmediate(g);
  }
}

TEST_F(EnemyShotsTest, SpreadSpawnerWithoutABulletFiresNothing) {
  engine::Ref<GameObject> spawner = Spawn(content::EnemyShots::kShotGunSpawner);
  auto* shotGun = spawner->GetComponent<game::EnemyAttackShotGun>();
  shotGun->attackPrefab = nullptr;
  // The spread argument is left out here, and the check below expects its default of 30 degrees.
  shotGun->Init(3, 10.0f, 0.0f);
  EXPECT_FLOAT_EQ(shotGun->randomAngle, 30.0f);
  // Two frames are fewer than three bullets and the closing frame would take, so the spawner must
  // give up early instead of waiting out its count.
  Step(2);
  EXPECT_FALSE(spawner);
  EXPECT_TRUE(log.Contains("has no bullet template"));
}

TEST_F(EnemyShotsTest, ChargeBallHangsThenLaunchesItsShotWithItsVelocity) {
  engine::Ref<GameObject> ball = Spawn(content::EnemyShots::kCharge, {2, 0, 4}, {0, 0, -12});
  // At 12 units a second the ball would travel 5.8 units in 29 frames. The unchanged position
  // shows that its velocity is only stored for the shot it launches about half a second after the
  // start.
  Step(29);
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->transform().position(), Vector3(2, 0, 4));
  EXPECT_EQ(CountNamed("EnemyAttackChargeBall(Clone)"), 0);
  Step(3);
  EXPECT_FALSE(ball);
  ASSERT_EQ(CountNamed("EnemyAttackChargeBall(Clone)"), 1);
  GameObject* shot = GameObject::Find("EnemyAttackChargeBall(Clone)");
  EXPECT_EQ(shot->GetComponent<engine::Rigidbody>()->velocity, Vector3(0, 0, -12));
}

TEST_F(EnemyShotsTest, ParticleBeamFollowsItsMountAndEndsWithItsLastParticle) {
  GameObject* mount = GameObject::Create("Mount");
  mount->transform().setPosition({0, 0, 10});
  // This form of Instantiate makes the beam a child of the mount, which is the starting state the
  // first check after the Step relies on.
  engine::Ref<GameObject> beam = engine::Instantiate(
      *engine::Resources::Load<engine::Prefab>(content::EnemyShots::kBlaserLaser), &mount->transform());
  Step(1);
  EXPECT_EQ(beam->transform().parent(), nullptr) << "it leaves the mount at start";
  // The beam is no longer a child, so it can reach the new position only by copying it from the
  // mount. The move to -X is also what produces the positive force checked below.
  mount->transform().setPosition({-3, 0, 10});
  Step(1);
  EXPECT_EQ(beam->transform().position(), Vector3(-3, 0, 10));
  auto* emitter = beam->GetComponent<engine::ParticleEmitter>();
  EXPECT_GT(emitter->particleCount(), 0);
  EXPECT_GT(emitter->force.x, 0.0f) << "drifts against a move to the left";

  beam->SendMessage("MyDestroy");
  Step(1);
  EXPECT_FALSE(emitter->emit);
  EXPECT_TRUE(beam) << "its particles are still flying";
  // Two seconds are given for the particles in flight to run out; the object may go only after the
  // last one.
  Step(120);
  EXPECT_FALSE(beam);
}

TEST_F(EnemyShotsTest, ParticleBeamEndsWhenItsMountGoesAndHurtsOnEveryContact) {
  DamageRecorder* ship = Target("Player", {0, 0, 0}, 1.5f);
  ship->gameObject().layer = engine::LayerMask::NameToLayer("Player");
  GameObject* mount = GameObject::Create("Mount");
  mount->transform().setPosition({0, 0, 10});
  engine::Ref<GameObject> beam = engine::Instantiate(
      *engine::Resources::Load<engine::Prefab>(content::EnemyShots::kBlaserLaser), &mount->transform());
  Step(60);
  EXPECT_GT(ship->amounts.size(), 3u) << "every particle that reaches the ship counts";
  for (float amount : ship->amounts) EXPECT_EQ(amount, -1.0f);

  // No "MyDestroy" is sent this time. The beam has to notice by itself that its mount is gone,
  // enter state 1 in the next frame and then end like one that was told to stop.
  engine::Destroy(mount);
  Step(1);
  EXPECT_EQ(beam->GetComponent<game::EnemyAttackBlaserLaser>()->state, 1);
  Step(120);
  EXPECT_FALSE(beam);
}

}  // namespace

namespace {

TEST_F(EnemyShotsTest, StageSetUpFindsEveryEnemyShotInThePlayScene) {
  LoadScene("play");
  game::EnemyParameter::LoadEnemyShot();
  for (const auto& prefab : game::EnemyParameter::shotPrefab) EXPECT_NE(prefab, nullptr);
  // The log is read after two frames, so that messages written while the scene starts running are
  // covered as well as those from the loading call.
  Step(2);
  EXPECT_FALSE(log.Contains("Prefab/Attack/")) << "no shot template is missing";
}

}  // namespace
