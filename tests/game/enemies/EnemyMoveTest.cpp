/*
 * Flies single enemies along the movement patterns frame by frame, at 60 frames a second, and
 * compares position, heading and state with hand-worked values. Mover() spawns an enemy that does
 * not shoot; SetRoute() then places it and picks the pattern, and Step() advances it. The targetId
 * and moveState fields tell a test which leg or phase the enemy is in. Where an enemy may have
 * been removed, the test looks it up by name instead of using its pointer, which would dangle.
 */
#include "game/core/Score.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace {

using enemytest::EnemyFixture;
using game::Enemy;
using game::EnemyGoast;
using P = Enemy::MOVE_PATTERN;

class EnemyMoveTest : public EnemyFixture {
 protected:
  // Values that a route reads, such as moveVelocity, go in through setup so that they are in place
  // before SetRoute() is called.
  Enemy* Mover(std::function<void(Enemy&)> setup = {}) {
    Enemy* e = Spawn<Enemy>("mover", setup);
    e->attackFunc = nullptr;  // movement only
    return e;
  }
  static engine::Vector3 Pos(Enemy* e) { return e->transform().position(); }
};

// targetId 2 means that point 1 was reached. The position is then exactly z = 10, not a fraction
// of a frame's travel beyond it.
TEST_F(EnemyMoveTest, LinearSnapsOntoThePointThenKeepsItsHeadingUntilFarOff) {
  Enemy* e = Mover();
  e->SetRoute(P::LINEAR, {{0, 0, 20}, {0, 0, 10}}, Enemy::ATTACK_JUDGE::TIMER);
  EXPECT_EQ(Pos(e), engine::Vector3(0, 0, 20));
  bool snapped = false;
  for (int i = 0; i < 200 && !snapped; ++i) {
    Step();
    snapped = e->targetId == 2;
  }
  ASSERT_TRUE(snapped);
  EXPECT_FLOAT_EQ(Pos(e).z, 10.0f);
  Step(60);
  EXPECT_LT(Pos(e).z, 10.0f);
  EXPECT_NEAR(Pos(e).x, 0.0f, 1e-4f);
  Step(60 * 10);
  EXPECT_EQ(engine::GameObject::Find("mover(Clone)"), nullptr);  // gone past -14 - 5
}

// The three factors act in turn: the first sets the starting speed, 10 x 2 = 20; the second
// multiplies it every frame of the first leg, 20 x 0.97 = 19.4; the third does the same on the
// last leg.
TEST_F(EnemyMoveTest, SpeedFactorsSlowDownThenTurnOntoTheLastLeg) {
  Enemy* e = Mover([](Enemy& en) { en.moveVelocity = 10.0f; });
  e->SetRoute(P::LINEAR_SPEED_01, {{0, 0, 10}, {0, 0, 0}, {5, 0, 0}}, {2.0f, 0.97f, 1.045f});
  EXPECT_FLOAT_EQ(e->nowVelocity, 20.0f);
  Step();
  EXPECT_NEAR(e->nowVelocity, 19.4f, 1e-4f);
  int frames = 1;
  // The frame limit ends the loop if the turn never comes, so a failure shows up as a failed check
  // and not as a hang.
  while (e->targetId == 1 && frames < 500) {
    Step();
    ++frames;
  }
  EXPECT_EQ(e->targetId, 2);
  EXPECT_LT(e->nowVelocity, 1.0f);
  EXPECT_NEAR(e->moveVector.x, 1.0f, 1e-5f);  // along the leg, not toward the point
  const float v = e->nowVelocity;
  Step();
  EXPECT_NEAR(e->nowVelocity, v * 1.045f, 1e-5f);
}

// The second argument is the turn per call in degrees. An error of 2 degrees is left alone; larger
// ones turn the heading by one step of 6, and the result wraps, so 0 - 6 reads 354. The target
// behind lies at about 183 degrees, which makes clockwise the shorter way round.
TEST_F(EnemyMoveTest, SplineSteerHoldsWithinTolerance) {
  Enemy* e = Mover();
  e->moveAngle = 0.0f;
  e->moveVector = {1, 0, 0};
  const float twoDegrees = 2.0f * 0.017453292f;
  e->targetPosition = {100.0f * std::cos(twoDegrees), 0, 100.0f * std::sin(twoDegrees)};
  EXPECT_FALSE(e->SplineCalculate(3.0f, 6.0f));
  EXPECT_FLOAT_EQ(e->moveAngle, 0.0f);

  // Behind and a little to the right: a clockwise turn.
  e->targetPosition = {-100.0f, 0, -5.0f};
  EXPECT_FALSE(e->SplineCalculate(3.0f, 6.0f));
  EXPECT_NEAR(e->moveAngle, 354.0f, 1e-3f);
  // Ahead-left: counter-clockwise.
  e->moveAngle = 0.0f;
  e->moveVector = {1, 0, 0};
  e->targetPosition = {10.0f, 0, 10.0f};
  e->SplineCalculate(3.0f, 6.0f);
  EXPECT_NEAR(e->moveAngle, 6.0f, 1e-3f);
  // Within the distance: arrived.
  e->targetPosition = Pos(e) + engine::Vector3(1, 0, 1);
  EXPECT_TRUE(e->SplineCalculate(3.0f, 6.0f));
}

// SetPosition() is where a member notices that its leader is gone. It then drops to moveState 0
// and picks its own target in the upper part of the field, with z from 4.2 to 10.5.
TEST_F(EnemyMoveTest, SnakeMemberBreaksAwayWhenItsLeaderIsGone) {
  engine::GameObject* leader = engine::GameObject::Create("leader");
  Enemy* e = Mover();
  e->SetFormation(leader, P::FORMATION, 2, 2.0f, 3.0f);
  e->SetPosition({3, 0, 4});
  EXPECT_EQ(Pos(e), engine::Vector3(-3, 0, 4));  // the mirrored snake
  EXPECT_EQ(e->moveState, 2);

  // Destroyed at once and not at the end of the frame, so the very next SetPosition() call already
  // finds no leader.
  engine::DestroyImmediate(leader);
  e->SetPosition({3, 0, 4});  // same point again: no move, a zero vector before the break-away
  EXPECT_EQ(e->moveState, 0);
  // Normalising a zero vector would give NaN, which would spread from the angle into later
  // movement.
  EXPECT_TRUE(std::isfinite(e->moveAngle));
  EXPECT_GE(e->targetPosition.z, 14.0f * 0.3f);
  EXPECT_LE(e->targetPosition.z, 14.0f * 0.75f);
  EXPECT_LE(std::abs(e->targetPosition.x), 4.0f);
  // Free now: later placements are ignored.
  e->SetPosition({0, 0, 0});
  EXPECT_EQ(Pos(e), engine::Vector3(-3, 0, 4));
}

// The result is next - back wrapped into 0 to length - 1, even when back exceeds the whole buffer:
// 3 - 620 = -617, and adding 900 gives 283. A plain % would stay negative in C++. An empty buffer
// gives 0 and must not reach a division by its length.
TEST_F(EnemyMoveTest, TrackIndexStaysInTheBufferAfterItWraps) {
  struct Case {
    int next, back, length, expected;
  };
  const Case cases[] = {{100, 20, 300, 80},   {5, 20, 300, 285},  {0, 140, 300, 160},
                        {299, 300, 300, 299}, {3, 620, 300, 283}, {7, 1, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(EnemyGoast::TrackIndex(c.next, c.back, c.length), c.expected) << c.next << " - " << c.back;
}

// With no far point to draw, a search that insisted on one would never return. The long time-out
// keeps the enemy from being removed for another reason. Its speed of 3 is the 3-unit leg flown in
// one second.
TEST_F(EnemyMoveTest, FannelWithNoFarPointStillFinishesItsTurn) {
  SetField(0, 0, 0, 0);  // every point it may draw is where it stands
  Enemy* e = Mover([](Enemy& en) { en.timeOut = 1000.0f; });
  e->SetRoute(P::FANNEL, {{0, 0, 0}, {0, 0, -3}}, 0);
  EXPECT_FLOAT_EQ(e->nowVelocity, 3.0f);
  EXPECT_EQ(e->attackFunc, nullptr);
  EXPECT_EQ(e->isScreenOutFunc, nullptr);
  Step(60 * 3);
  EXPECT_TRUE(log.Contains("fannel found no point"));
  EXPECT_NE(engine::GameObject::Find("mover(Clone)"), nullptr);
}

// A turn is counted when moveState falls back to 0 from another value, so two turns show that the
// cycle repeats.
TEST_F(EnemyMoveTest, FannelSpinsAndHeadsForANewPoint) {
  Enemy* e = Mover();
  e->SetRoute(P::FANNEL, {{0, 0, 0}, {0, 0, -3}}, 0);
  Step(60);  // one second of flight
  EXPECT_NEAR(Pos(e).z, -3.0f, 0.2f);
  int turns = 0;
  for (int i = 0; i < 600 && turns < 2; ++i) {
    const int before = e->moveState;
    Step();
    if (before != 0 && e->moveState == 0) ++turns;
  }
  EXPECT_EQ(turns, 2);
  EXPECT_GE(e->moveAngle, 0.0f);
  EXPECT_LT(e->moveAngle, 720.0f);
}

// At speed 20, nine seconds cover 180 units, enough to cross the 28-unit field height several
// times. The time-out then falls between 9 and 14 seconds.
TEST_F(EnemyMoveTest, ReflectionBouncesInsideAndLeavesOnlyByTimeOut) {
  Enemy* e = Mover([](Enemy& en) { en.moveVelocity = 20.0f; });
  e->SetRoute(P::REFLECTION, {{0, 0, 20}, {0, 0, 0}}, std::vector<float>{1.0f});
  e->SetId(13);
  Step(60 * 9);
  ASSERT_NE(engine::GameObject::Find("mover(Clone)"), nullptr);
  EXPECT_LE(std::abs(Pos(e).x), 8.0f);
  EXPECT_LE(Pos(e).z, 14.0f);
  EXPECT_GE(Pos(e).z, -14.0f);
  Step(60 * 5);
  EXPECT_EQ(engine::GameObject::Find("mover(Clone)"), nullptr);
}

// Point 1 is where the circle is entered and point 2 is its centre, so the radius is 8 - 4 = 4.
// Reaching x near both -4 and 4 shows that the enemy passed both sides before leaving for point 3.
TEST_F(EnemyMoveTest, CircleFlyClockwiseAroundTheCentreThenLeaves) {
  Enemy* e = Mover([](Enemy& en) { en.moveVelocity = 10.0f; });
  e->SetRoute(P::CIRCLE, {{0, 0, 20}, {0, 0, 8}, {0, 0, 4}, {10, 0, 8}, {30, 0, 8}}, 0);
  float minX = 0, maxX = 0;
  bool circling = false;  // on the frame it passes point 1 it is not yet on the circle
  for (int i = 0; i < 600 && e->targetId < 3; ++i) {
    Step();
    if (e->targetId == 2 && !circling) {
      circling = true;
    } else if (e->targetId == 2) {
      const engine::Vector3 p = Pos(e);
      EXPECT_NEAR(glm::length(p - engine::Vector3(0, 0, 4)), 4.0f, 1e-3f);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
    }
  }
  EXPECT_EQ(e->targetId, 3);
  EXPECT_NEAR(minX, -4.0f, 0.2f);
  EXPECT_NEAR(maxX, 4.0f, 0.2f);
}

TEST_F(EnemyMoveTest, SineSwingsRightAndBackToItsStartingXEachPeriod) {
  // The angle grows 5 degrees a frame: one period is 72 frames, after a first frame along the route.
  Enemy* e = Mover([](Enemy& en) { en.moveVelocity = 10.0f; });
  e->SetRoute(P::SIN, {{2, 0, 10}, {2, 0, 0}}, Enemy::ATTACK_JUDGE::TIMER);
  Step();
  const engine::Vector3 start = Pos(e);
  EXPECT_FLOAT_EQ(start.x, 2.0f);
  Step(36);
  // Half a period: 10 x 0.75 / 60 x (sin 0 + sin 5 + ... + sin 175 = 22.904) to the right.
  EXPECT_NEAR(Pos(e).x - start.x, 2.863f, 0.005f);
  // The second half period adds sin 180 to sin 355, which sums to -22.904 and cancels the first
  // swing.
  Step(36);
  EXPECT_NEAR(Pos(e).x, start.x, 1e-3f);
  // Down the screen at a quarter of its speed all along: 72 frames of 10 / 4 / 60.
  EXPECT_NEAR(start.z - Pos(e).z, 3.0f, 1e-3f);
}

// MAX is one past the last pattern and -1 is below the first; both must leave the earlier choice
// in place.
TEST_F(EnemyMoveTest, PatternOutOfRangeKeepsTheMoveFunction) {
  Enemy* e = Mover();
  e->SetMoveFunction(P::SPLINE);
  const auto kept = e->moveFunction;
  e->SetMoveFunction(P::MAX);
  e->SetMoveFunction(-1);
  EXPECT_EQ(e->moveFunction, kept);
}

}  // namespace

namespace {

using enemytest::EnemyFixture;
using game::EnemyGoast;

// Fifteen seconds is well past the leader's own timeOut of 10, so its survival shows that the
// limit is not applied to it.
TEST_F(EnemyFixture, SnakeLeaderWandersWithoutTimingOutAndPaysNothing) {
  game::GameManager::SetGameLevel(0);
  EnemyGoast* leader = Spawn<EnemyGoast>("leader", {}, {0, 0, 20});
  leader->SetVelocity(20.0f);
  EXPECT_FLOAT_EQ(leader->nowVelocity, 14.0f);  // x 0.7 on very easy
  leader->SetId(15);
  leader->SetFormation(nullptr, game::Enemy::MOVE_PATTERN::FORMATION, 0, 2.0f, 3.0f);
  Step(60 * 15);  // past the members' time-out
  ASSERT_NE(engine::GameObject::Find("leader(Clone)"), nullptr);
  EXPECT_FLOAT_EQ(leader->timeOut, 10.0f);
  leader->isInvalid = false;
  leader->AddDamage(100.0f);
  EXPECT_EQ(game::Score::GetScore(), 0);
}

}  // namespace
