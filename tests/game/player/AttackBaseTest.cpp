/*
 * Tests the contact rules of AttackBase through a small shot that passes its trigger callbacks to
 * one chosen handler. Each case places a shot and targets, steps frames, and compares the recorded
 * damage, hit effects, sounds and whether the shot survived. A shot's contacts count only after
 * its first frame, so most cases step once before they add a target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/AttackBase.h"
#include "tests/game/player/ShotTestSupport.h"

namespace {

using engine::kPi;
using game::AttackBase;
using game::MySound;
using shottest::ShotTest;

// Which handler a test shot calls from which contact callback.
enum class Contact { EnterPlayer, StayPlayer, EnterEnemy, StayEnemy };

// At most one of the four handlers is ever called, since handler_ is fixed at construction. A
// callback that does not match does nothing, so each case sees the effect of a single handler.
class TestShot : public AttackBase {
 public:
  TestShot(Contact handler, int wait) : handler_(handler), wait_(wait) {}
  void InitEachClass() override {
    waitAttackFrame = wait_;
    hitSound = MySound::SE_HIT_LASER;
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (handler_ == Contact::EnterPlayer) UpdateEnterPlayer(other);
    if (handler_ == Contact::EnterEnemy) UpdateEnterEnemy(other);
  }
  void OnTriggerStay(engine::Collider& other) override {
    if (handler_ == Contact::StayPlayer) UpdateStayPlayer(other);
    if (handler_ == Contact::StayEnemy) UpdateStayEnemy(other);
  }
  // Counts the call and destroys nothing, so the shot is still there to be asked after the
  // message.
  void MyDestroy() override { ++myDestroyCalls; }
  int myDestroyCalls = 0;

 private:
  Contact handler_;
  int wait_;
};

class AttackBaseTest : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    // An empty prefab is enough, because the cases look only at the number and place of its
    // clones, found as "TestHit(Clone)".
    hitEffect = std::make_shared<engine::Prefab>("TestHit", [](engine::GameObject&) {});
  }

  // Damage and effect are set after the component is added but before any frame runs, so they are
  // in place at the first contact. The shot belongs to the scene; callers that expect it to vanish
  // hold it in a Ref.
  TestShot* MakeShot(Contact handler, int wait, engine::Vector3 position, float attackPoint = 2.5f) {
    engine::GameObject* object = engine::GameObject::Create("Shot");
    object->transform().setPosition(position);
    auto* collider = object->AddComponent<engine::SphereCollider>();
    collider->radius = 0.5f;
    collider->isTrigger = true;
    auto* shot = object->AddComponent<TestShot>(handler, wait);
    shot->attackPoint = attackPoint;
    shot->hitEffectPrefab = hitEffect;
    return shot;
  }

  std::shared_ptr<engine::Prefab> hitEffect;
};

TEST(AttackBaseRadrev, WrapsByOneTurnOnly) {
  struct Case {
    float in, out;
  };
  // Both ends of the range stay as they are. Beyond them one turn is added or taken off: 7 becomes
  // about 0.72, but 10 becomes about 3.72, which is still above pi.
  const Case cases[] = {{0.0f, 0.0f},
                        {kPi, kPi},
                        {-kPi, -kPi},
                        {3.5f, 3.5f - 2 * kPi},
                        {-3.5f, -3.5f + 2 * kPi},
                        {7.0f, 7.0f - 2 * kPi},
                        {10.0f, 10.0f - 2 * kPi}};
  for (const Case& c : cases) {
    float angle = c.in;
    AttackBase::RADREV(angle);
    EXPECT_FLOAT_EQ(angle, c.out) << "from " << c.in;
  }
  float far = 10.0f;
  AttackBase::RADREV(far);
  EXPECT_GT(far, kPi) << "more than a turn and a half up keeps a turn too many";
}

TEST_F(AttackBaseTest, ThrottleLetsOneHitThroughEveryWaitAttackFrame) {
  constexpr int kFrames = 31;
  for (int wait : {0, 1, 3, 5}) {
    SCOPED_TRACE("waitAttackFrame " + std::to_string(wait));
    engine::GameObject* enemy = MakeTarget({0, 0, 0});
    engine::GameObject* other = MakeTarget({0.3f, 0, 0});
    TestShot* shot = MakeShot(Contact::StayPlayer, wait, {0, 0, 0});
    // 31 frames less the idle first one leave 30: 30 hits at wait 1, 10 at wait 3 and 6 at wait 5.
    // A wait of 0 never hits at all.
    Step(kFrames);
    // The shot's first frame has no attack frame yet, so its first contacts count for nothing.
    const int expected = wait == 0 ? 0 : (kFrames - 1) / wait;
    // Both targets touch the shot all the time, and each must get the full count. The throttle
    // works on frames, so one target does not use up the other's hit.
    for (engine::GameObject* target : {enemy, other}) {
      const auto& frames = Damage(target).frames;
      ASSERT_EQ(static_cast<int>(frames.size()), expected) << "two contacts a frame do not double the rate";
      for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], static_cast<uint64_t>(wait));
      for (float amount : Damage(target).amounts) EXPECT_FLOAT_EQ(amount, 2.5f);
    }
    engine::DestroyImmediate(&shot->gameObject());
    engine::DestroyImmediate(enemy);
    engine::DestroyImmediate(other);
  }
}

TEST_F(AttackBaseTest, ContactBeforeTheFirstFrameIsIgnored) {
  engine::GameObject* enemy = MakeTarget({0, 0, 0});
  // Shot and enemy are made together, so they already overlap in the shot's first frame. Enter is
  // not repeated while the overlap lasts, so the shot never hits and is never spent.
  engine::Ref<TestShot> shot = MakeShot(Contact::EnterPlayer, 1, {0, 0, 0});
  Step(5);
  EXPECT_TRUE(Damage(enemy).amounts.empty());
  EXPECT_TRUE(shot) << "the only Enter came before the shot's first frame";
  EXPECT_EQ(Count("TestHit(Clone)"), 0);
}

TEST_F(AttackBaseTest, PlayerEnterHandlerSpendsTheShotOnAnyTagButDamagesOnlyEnemies) {
  for (const std::string tag : {"Enemy", "Item", "Untagged", "AttackEnemy"}) {
    SCOPED_TRACE(tag);
    engine::Ref<TestShot> shot = MakeShot(Contact::EnterPlayer, 1, {3, 0, 5});
    Step(1);
    audio->ClearEvents();
    // Placed 0.2 to the side of the shot, so that the effect's position tells whether it was made
    // at the shot or at the target.
    engine::GameObject* target = MakeTarget({3.2f, 0, 5}, tag);
    Step(1);
    EXPECT_EQ(Damage(target).amounts, tag == "Enemy" ? std::vector<float>{2.5f} : std::vector<float>{});
    const auto effects = Live("TestHit(Clone)");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->transform().position(), engine::Vector3(3, 0, 5)) << "at the shot";
    EXPECT_EQ(Plays(MySound::SE_HIT_LASER), 1) << "on any tag";
    EXPECT_EQ(PointPlays(MySound::SE_HIT_LASER), 0) << "on the shared source";
    EXPECT_FALSE(shot) << "gone after its hit";
    engine::DestroyImmediate(target);
    engine::DestroyImmediate(effects[0]);
    MySound::rockTimes.fill(0);  // the hit sound's repeat lock, so each case hears its own
  }
}

TEST_F(AttackBaseTest, ShotThatStopsAtItsFirstHitDamagesOnlyOneOfTwoEnemies) {
  MakeShot(Contact::EnterPlayer, 1, {0, 0, 0});
  Step(1);
  engine::GameObject* first = MakeTarget({0.2f, 0, 0});
  engine::GameObject* second = MakeTarget({-0.2f, 0, 0});
  Step(1);
  // Only the sum is checked, because which of the two contacts is reported first does not matter.
  EXPECT_EQ(Damage(first).amounts.size() + Damage(second).amounts.size(), 1u);
  EXPECT_EQ(Count("TestHit(Clone)"), 1);
}

TEST_F(AttackBaseTest, PlayerStayHandlerPiercesWithTheEffectOnTheTarget) {
  engine::Ref<TestShot> shot = MakeShot(Contact::StayPlayer, 1, {0, 0, 0});
  Step(1);
  engine::GameObject* enemy = MakeTarget({0.4f, 0, 0.3f});
  Step(1);
  EXPECT_EQ(Damage(enemy).amounts, std::vector<float>{2.5f});
  const auto effects = Live("TestHit(Clone)");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->transform().position(), engine::Vector3(0.4f, 0, 0.3f));
  EXPECT_EQ(Plays(MySound::SE_HIT_LASER), 1) << "on the shared source";
  EXPECT_TRUE(shot);
}

TEST_F(AttackBaseTest, EnemyHandlersHitOnlyThePlayerWithNegativeDamage) {
  struct Case {
    Contact handler;
    std::string tag;
    bool hits, destroyed;
  };
  // Entering spends the shot and staying does not, but only on the player; on other tags the shot
  // survives either way.
  const Case cases[] = {{Contact::EnterEnemy, "Player", true, true},
                        {Contact::EnterEnemy, "Enemy", false, false},
                        {Contact::EnterEnemy, "Item", false, false},
                        {Contact::StayEnemy, "Player", true, false},
                        {Contact::StayEnemy, "Untagged", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag + (c.handler == Contact::EnterEnemy ? " enter" : " stay"));
    MySound::rockTimes.fill(0);
    audio->ClearEvents();
    engine::Ref<TestShot> shot = MakeShot(c.handler, 1, {0, 0, 0});
    Step(1);
    engine::GameObject* target = MakeTarget({0.5f, 0, 0}, c.tag);
    Step(1);
    EXPECT_EQ(Damage(target).amounts, c.hits ? std::vector<float>{-2.5f} : std::vector<float>{});
    const auto effects = Live("TestHit(Clone)");
    ASSERT_EQ(effects.size(), c.hits ? 1u : 0u);
    if (c.hits) {
      const engine::Vector3 expected =
          c.handler == Contact::EnterEnemy ? engine::Vector3(0, 0, 0) : engine::Vector3(0.5f, 0, 0);
      EXPECT_EQ(effects[0]->transform().position(), expected);
      // The stopping enemy shot's sound stands on its own; the beam's uses the shared source.
      EXPECT_EQ(PointPlays(MySound::SE_HIT_LASER), c.handler == Contact::EnterEnemy ? 1 : 0);
      // Plays also counts the sounds that stand on their own, so it is 1 for both handlers, and
      // PointPlays tells them apart.
      EXPECT_EQ(Plays(MySound::SE_HIT_LASER), 1);
    } else {
      EXPECT_EQ(Plays(MySound::SE_HIT_LASER), 0);
    }
    EXPECT_EQ(!shot, c.destroyed);
    for (engine::GameObject* e : effects) engine::DestroyImmediate(e);
    // A spent shot is already gone and its Ref is empty, so only a surviving one is removed by
    // hand before the next case.
    if (shot) engine::DestroyImmediate(&shot->gameObject());
    engine::DestroyImmediate(target);
  }
}

TEST_F(AttackBaseTest, ShotsFlyOnThePlayPlaneAndHearMyDestroyByName) {
  TestShot* shot = MakeShot(Contact::StayPlayer, 1, {1, 3.5f, 2});
  Step(1);
  // The height of 3.5 is brought to 0 within the first frame, while x and z are kept.
  EXPECT_EQ(shot->transform().position(), engine::Vector3(1, 0, 2));
  shot->gameObject().SendMessage("MyDestroy");
  EXPECT_EQ(shot->myDestroyCalls, 1) << "the message reaches the shot's own MyDestroy";
}

}  // namespace
