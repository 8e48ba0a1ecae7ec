// Route set-ups and the move patterns of Enemy (kept apart from the attack and damage code).
#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/ElementAt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"
#include "game/enemies/Enemy.h"

namespace game {

namespace {

constexpr float kTwoPi = 2 * engine::kPi;

// Gives a zero vector for a zero or non-finite length, where a plain division would carry NaN into
// positions and headings.
engine::Vector3 SafeNormal(engine::Vector3 v) {
  const float len = glm::length(v);
  return len > 0.0f && std::isfinite(len) ? v / len : engine::Vector3(0.0f);
}

// Exact comparison is enough here, because SafeNormal returns exact zeros when there is no
// direction.
bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

// --- route set-ups ---

bool Enemy::StartRoute(int moveType, const Route& enemyRoute) {
  // Nothing has been changed at this point, so an enemy given an empty route keeps its previous
  // route and movement.
  if (enemyRoute.empty()) {
    engine::Debug::LogWarning("Enemy: " + gameObject().name + " was given an empty route");
    return false;
  }
  route = enemyRoute;
  // targetId still holds its earlier value here and selects the starting point; if that lies
  // outside the route, the first point is used.
  const engine::Vector3* start = engine::ElementAt(route, targetId);
  SetWorldPosition(start ? *start : route[0]);
  targetId = 1;
  // A one-point route has no leg to take a direction from, so the enemy heads straight along -z.
  moveVector = route.size() > 1 ? SafeNormal(route[1] - route[0]) : engine::Vector3(0.0f, 0.0f, -1.0f);
  move = moveType;
  SetMoveFunction(moveType);
  return true;
}

void Enemy::SetRoute(int moveType, const Route& enemyRoute, int attackJudge) {
  if (!StartRoute(moveType, enemyRoute)) return;
  if (attackJudge >= 0 && attackJudge < ATTACK_JUDGE::MAX) {
    // An index out of range keeps the judge function that was set before.
    attackJudgeFunc = attackJudgeFuncs[static_cast<size_t>(attackJudge)];
  } else {
    engine::Debug::LogWarning("Enemy: attack judge " + std::to_string(attackJudge) + " out of range");
  }
  if (moveType == MOVE_PATTERN::FANNEL) {
    // Sets the speed so that the first leg takes exactly moveSpanTime: 12 units in 2 seconds gives
    // 6. moveSpanTime therefore has to be set before the route.
    nowVelocity = route.size() > 1 && moveSpanTime > 0.0f ? glm::length(route[1] - route[0]) / moveSpanTime : 0.0f;
    isScreenOutFunc = nullptr;
    attackFunc = nullptr;
    // Has to come after the assignment above, which would otherwise bring the attack judge back.
    attackJudgeFunc = nullptr;
    ringPrefab = GetEnemyShot(SHOT_TYPE::RING);
  } else if (moveType == MOVE_PATTERN::SIN) {
    isScreenOutFunc = &Enemy::CheckScreenOut00;
  }
  beforeTargetId = targetId;
}

void Enemy::SetRoute(int moveType, const Route& enemyRoute, const std::vector<float>& speed) {
  if (!StartRoute(moveType, enemyRoute)) return;
  routeSpeed = speed;
  // These two patterns start from a speed already scaled by the first entry.
  if ((moveType == MOVE_PATTERN::LINEAR_SPEED_01 || moveType == MOVE_PATTERN::LINEAR_NO_AJUST) && !speed.empty())
    nowVelocity *= speed[0];
  if (moveType == MOVE_PATTERN::REFLECTION) isScreenOutFunc = nullptr;
  beforeTargetId = targetId;
}

void Enemy::SetRoute(int moveType, const Route& enemyRoute, int judge, bool front) {
  isFront = front;
  SetRoute(moveType, enemyRoute, judge);
  // True only when the enemy has never had a route; the clamped index below would be -1.
  if (route.empty()) return;
  // The spline moves steer towards targetPosition rather than a route index, so it needs a first
  // value. The clamp makes a one-point route aim at its single point.
  targetPosition = route[static_cast<size_t>(std::min<int>(targetId, static_cast<int>(route.size()) - 1))];
  SetMoveFunction(moveType);
  // SplineCalculate turns from moveAngle, so it needs a starting heading; 270 degrees points along
  // -z.
  if (moveType == MOVE_PATTERN::SPLINE || moveType == MOVE_PATTERN::SPLINE_LOOP) moveAngle = 270.0f;
  beforeTargetId = targetId;
}

void Enemy::SetFormation(engine::GameObject* reader, int moveType, int state, float changeTime, float changeAngle) {
  // The angle and the vector below describe the same heading, -z, and have to stay in step for the
  // later steering.
  moveAngle = 270.0f;
  refReaderObject = reader;
  moveVector = engine::Vector3(0.0f, 0.0f, -1.0f);
  move = moveType;
  SetMoveFunction(moveType);
  moveChangeAngle = changeAngle;
  moveSpanTime = changeTime;
  moveState = state;
  beforeTargetId = targetId;
}

void Enemy::SetMoveFunction(int moveType) {
  // Indexed directly by moveType, so the order must match MOVE_PATTERN.
  static const MovePattern kTable[MOVE_PATTERN::MAX] = {
      &Enemy::LinearMove,        &Enemy::LinearSpeedMove00, &Enemy::LinearSpeedMove01, &Enemy::LinearSpecialMove00,
      &Enemy::LinearMoveNoAjust, &Enemy::LinearMoveLoop,    &Enemy::CircleMove,        &Enemy::CircleMoveLoop,
      &Enemy::SinMove,           &Enemy::CosLoopMove,       &Enemy::CosLoopMoveVer2,   &Enemy::ReflectionMove,
      &Enemy::FannelMove,        &Enemy::FormationMove,     &Enemy::TargetMove,        &Enemy::SplineMove,
      &Enemy::SplineLoopMove,    &Enemy::BossMove,
  };
  if (moveType < 0 || moveType >= MOVE_PATTERN::MAX) return;  // keeps the current function
  moveFunction = kTable[moveType];
}

void Enemy::SetPosition(engine::Vector3 nextPosition) {
  // A timed-out or freed member no longer takes positions from the formation and moves by itself.
  if (timeOut < 0.0f || moveState == FORMATION_STATE::FREE) return;
  engine::Vector3 point = nextPosition;
  if (moveState == FORMATION_STATE::FOLLOW_MIRRORED) point.x = -point.x;
  // Taken before the position changes, as the heading is the step from the old place to the new
  // one.
  moveVector = SafeNormal(point - Position());
  SetWorldPosition(point);
  // Once the leader is gone the member breaks away: it gets a wander point of its own, and
  // FormationMove steers it from then on.
  if (!refReaderObject) {
    moveState = FORMATION_STATE::FREE;
    targetPosition = RandomWanderPoint();
    moveVector = SafeNormal(targetPosition - Position());
    movePassTime = 0.0f;
    // A zero vector has no angle; the heading stays as it was.
    if (moveVector.x != 0.0f) {
      moveAngle = std::atan(moveVector.z / moveVector.x) * rad2Deg;
    } else if (moveVector.z != 0.0f) {
      moveAngle = moveVector.z > 0.0f ? 90.0f : 270.0f;
    }
  }
  // A member that did not move has no direction to face and keeps its rotation.
  if (!IsZero(moveVector)) FaceMoveVector(true);
}

// --- per-frame movement ---

void Enemy::MoveUpdate() {
  const float dt = engine::Time::deltaTime();
  // Enemies in this id range give up their pattern when time runs out and fly straight on until
  // the screen-out check removes them.
  if (enemyId >= 13.0f && enemyId <= 19.0f && timeOut <= 0.0f) {
    SetWorldPosition(Position() + SafeNormal(moveVector) * dt * nowVelocity);
    // Without this, one that never entered the screen would skip the removal check below.
    isInvalid = false;
    isScreenOutFunc = &Enemy::CheckScreenOut01;
  } else if (moveFunction) {
    (this->*moveFunction)();
  }
  const engine::Vector3 p = Position();
  // An enemy that starts outside the screen is exempt from removal until it has once been inside.
  if (isInvalid) {
    if (!Hit::HitScreenOutObject(p.x, p.z)) isInvalid = false;
  } else if (isScreenOutFunc && (this->*isScreenOutFunc)()) {
    engine::Destroy(&gameObject());
    return;
  }
  if (isFront && !IsZero(moveVector)) FaceMoveVector(rotationFlag);
}

void Enemy::FaceMoveVector(bool rotate) {
  transform().setRotation(engine::Rotation::LookRotation(moveVector));
  // Turns the model a further 270 degrees about its own x axis after it has been aimed. moveVector
  // must not be zero here, which both callers in these movement functions check.
  if (rotate) transform().Rotate(engine::Vector3(270.0f, 0.0f, 0.0f));
}

// Passing the target on one axis is enough, judged by the sign of moveVector. Past the end of the
// route there is no target and the answer is false, so the enemy flies on in its last direction.
bool Enemy::IsPassedPoint() const {
  const engine::Vector3* target = engine::ElementAt(route, targetId);
  if (!target) return false;
  const engine::Vector3 t = *target;
  const engine::Vector3 p = Position();
  return (moveVector.x < 0.0f && p.x < t.x) || (moveVector.x > 0.0f && p.x > t.x) ||
         (moveVector.z < 0.0f && p.z < t.z) || (moveVector.z > 0.0f && p.z > t.z);
}

void Enemy::LinearMove() {
  MoveBy(moveVector * engine::Time::deltaTime() * nowVelocity);
  if (!IsPassedPoint()) return;
  // Snapping to the point removes the overshoot of the last step, so errors do not build up over a
  // long route.
  SetWorldPosition(route[static_cast<size_t>(targetId)]);
  ++targetId;
  if (targetId < static_cast<int>(route.size()))
    moveVector = SafeNormal(route[static_cast<size_t>(targetId)] - Position());
}

// Does not snap to the point: the next leg is aimed from where the enemy really is, so there is no
// visible jump.
void Enemy::LinearMoveNoAjust() {
  MoveBy(moveVector * engine::Time::deltaTime() * nowVelocity);
  if (!IsPassedPoint()) return;
  ++targetId;
  if (targetId < static_cast<int>(route.size()))
    moveVector = SafeNormal(route[static_cast<size_t>(targetId)] - Position());
}

void Enemy::LinearSpeedMove00() {
  // Worked out from moveVelocity afresh, so the entry acts as a fixed factor for the leg; past the
  // end of either list the last speed stays.
  if (targetId < static_cast<int>(route.size()) && targetId < static_cast<int>(routeSpeed.size()))
    nowVelocity = routeSpeed[static_cast<size_t>(targetId)] * moveVelocity;
  LinearMove();
}

void Enemy::LinearSpeedMove01() {
  const bool remained = targetId < static_cast<int>(route.size());
  // Multiplies the current speed again on each call, so it changes geometrically. With an entry of
  // 0.9, a speed of 10 falls below 1 after 22 calls.
  if (remained && targetId < static_cast<int>(routeSpeed.size()))
    nowVelocity *= routeSpeed[static_cast<size_t>(targetId)];
  MoveBy(moveVector * engine::Time::deltaTime() * nowVelocity);
  // The slowdown ends the leg, not the distance flown. The new direction comes from the route
  // points themselves, because the enemy may not have reached the last one.
  if (remained && nowVelocity < 1.0f) {
    ++targetId;
    if (targetId < static_cast<int>(route.size()))
      moveVector = SafeNormal(route[static_cast<size_t>(targetId)] - route[static_cast<size_t>(targetId - 1)]);
  }
}

void Enemy::LinearSpecialMove00() {
  MoveBy(moveVector * engine::Time::deltaTime() * nowVelocity);
  if (targetId >= static_cast<int>(route.size())) return;
  const float z = Position().z;
  engine::Transform* player = PlayerTransform();
  // Turns onto the next leg once it is below the player, or below twice screenBottom, which also
  // covers having no player.
  if ((player && z < player->position().z) || z < screenBottom * 2.0f) {
    ++targetId;
    if (targetId < static_cast<int>(route.size()))
      moveVector = SafeNormal(route[static_cast<size_t>(targetId)] - route[static_cast<size_t>(targetId - 1)]);
  }
}

void Enemy::LinearMoveLoop() {
  LinearMoveNoAjust();
  if (targetId >= static_cast<int>(route.size()) && route.size() > 1) {
    // Goes back to point 1 from the present position, so route[0] serves only as the start.
    targetId = 1;
    moveVector = SafeNormal(route[1] - Position());
  }
}

void Enemy::CircleMove() {
  // Needs four points: start, entry to the circle, its centre, and the way out. With fewer it
  // flies the points as a plain route.
  if (route.size() < 4) {
    LinearMoveNoAjust();
    return;
  }
  if (targetId < 2) {
    const int before = targetId;
    LinearMoveNoAjust();
    if (before == 1 && targetId == 2) {
      // Angle 0 stands for the entry point, from which the full turn is counted.
      moveAngle = 0.0f;
      moveVector = SafeNormal(route[3] - route[1]);
    }
    return;
  }
  if (targetId > 2) {
    LinearMoveNoAjust();
    return;
  }
  const engine::Vector3 c = route[2];
  // The radius is the z distance alone, so the entry point is expected straight above the centre.
  const float r = route[1].z - route[2].z;
  if (r == 0.0f) {  // no circle to fly
    targetId = 3;
    return;
  }
  // Converts speed along the arc to degrees: at speed 10 and radius 5 it turns about 115 degrees
  // per second.
  moveAngle -= 360.0f * nowVelocity * engine::Time::deltaTime() / (kTwoPi * r);
  const engine::Vector3 old = Position();
  // Adding 90 degrees puts angle 0 at the centre's z plus r, which is the entry point when both
  // share the same x.
  const float a = (moveAngle + 90.0f) * deg2Rad;
  const engine::Vector3 next(c.x + r * std::cos(a), c.y, c.z + r * std::sin(a));
  SetWorldPosition(next);
  moveVector = SafeNormal(next - old);
  // After a full turn the enemy leaves along its last step on the circle, with route[3] as the
  // next target.
  if (moveAngle <= -360.0f) {
    moveAngle = 360.0f;
    targetId = 3;
  }
}

void Enemy::CircleMoveLoop() {
  if (route.size() < 3) return;
  const float r = route[1].z - route[2].z;
  if (r == 0.0f) return;
  const float dt = engine::Time::deltaTime();
  moveAngle += 360.0f * nowVelocity * dt / (kTwoPi * r);
  const float a = moveAngle * deg2Rad;
  // Here r is the speed of the step, while nowVelocity sets how fast the heading turns. The circle
  // flown has radius r * r / nowVelocity: r 10 and speed 5 give 20.
  const engine::Vector3 step = engine::Vector3(r * std::cos(a), 0.0f, r * std::sin(a)) * dt;
  SetWorldPosition(Position() + step);
  moveVector = SafeNormal(step);
}

void Enemy::SinMove() {
  // In this pattern moveVector already includes the speed, so it is not multiplied by nowVelocity
  // again.
  MoveBy(moveVector * engine::Time::deltaTime());
  moveVector = engine::Vector3(std::sin(moveAngle * deg2Rad) * nowVelocity * 0.75f, moveVector.y, -0.25f * nowVelocity);
  // Advances by a fixed angle per call, so one full swing takes 72 calls.
  moveAngle += 5.0f;
}

void Enemy::CosLoopMove() {
  const float dt = engine::Time::deltaTime();
  if (moveState == COS_LOOP_STATE::APPROACH) {
    // With no second point to approach, it goes straight into the loop.
    if (route.size() < 2) {
      moveState = COS_LOOP_STATE::LOOP;
      return;
    }
    moveVector = route[1] - Position();
    if (glm::length(moveVector) < 1.0f) moveState = COS_LOOP_STATE::LOOP;
    MoveBy(SafeNormal(moveVector) * dt * nowVelocity);
    return;
  }
  const float a = moveAngle * deg2Rad;
  // x swings twice while z swings once, and both cancel out over a full turn, so at constant speed
  // the path closes. At 60 degrees per second that takes 6 seconds.
  moveVector = engine::Vector3(std::cos(2.0f * a), moveVector.y, -std::sin(a));
  moveAngle += 60.0f * dt;
  MoveBy(moveVector * dt * nowVelocity);
}

void Enemy::ReflectionMove() {
  // Flies its route to the end first and bounces off the screen edges after that.
  if (targetId < static_cast<int>(route.size())) {
    LinearMoveNoAjust();
    return;
  }
  MoveBy(moveVector * engine::Time::deltaTime() * nowVelocity);
  engine::Vector3 p = Position();
  // The sides come back as bits, so a hit in a corner reverses both x and z.
  const int sides = Hit::HitScreenOutAdjust(p);
  SetWorldPosition(p);
  if (sides & Hit::SIDE_LEFT) moveVector.x = -moveVector.x;
  if (sides & Hit::SIDE_RIGHT) moveVector.x = -moveVector.x;
  if (sides & Hit::SIDE_TOP) moveVector.z = -moveVector.z;
  if (sides & Hit::SIDE_BOTTOM) moveVector.z = -moveVector.z;
}

// Runs in a cycle: fly a leg, spin and shoot, spin on, then turn towards the next point and fly
// again. An unknown state falls back to flying.
void Enemy::FannelMove() {
  switch (moveState) {
    case FANNEL_STATE::FLY:
      FannelFly();
      break;
    case FANNEL_STATE::SPIN_SHOT:
      FannelSpinAndShoot();
      break;
    case FANNEL_STATE::SPIN_AIM:
      FannelSpinAndAim();
      break;
    case FANNEL_STATE::TURN:
      FannelTurn();
      break;
    default:
      moveState = FANNEL_STATE::FLY;
      break;
  }
}

void Enemy::FannelFly() {
  const float dt = engine::Time::deltaTime();
  movePassTime += dt;
  if (movePassTime < moveSpanTime) {
    MoveBy(moveVector * dt * nowVelocity);
    return;
  }
  movePassTime = 0.0f;
  // Drawn anew after each leg, as degrees per call for the spin and the turn that follow.
  moveChangeAngle = engine::Random::Range(10.0f, 20.0f);
  moveState = FANNEL_STATE::SPIN_SHOT;
}

void Enemy::FannelSpinAndShoot() {
  movePassTime += engine::Time::deltaTime();
  FannelSpin();
  // The spin lasts moveSpanTime in all. The shot falls at half of it, and movePassTime is not
  // reset, so the next state runs for the other half.
  if (movePassTime < moveSpanTime * 0.5f) return;
  const engine::Vector3 p = Position();
  // The shot needs the attack area; at level 1 or lower it also depends on a draw of 0 from
  // Range(0, 3).
  if (Hit::HitAttackArea(p.x, p.z) && (GameManager::GetGameLevel() > 1 || engine::Random::Range(0, 3) == 0)) {
    CalculateToPlayer(attackParameter);
    CreateRingShot(playerAngle);
  }
  moveState = FANNEL_STATE::SPIN_AIM;
}

void Enemy::FannelSpinAndAim() {
  movePassTime += engine::Time::deltaTime();
  if (movePassTime < moveSpanTime) {
    FannelSpin();
    return;
  }
  const engine::Vector3 here = Position();
  const engine::Vector3 d = FannelNextPoint(here) - here;
  movePassTime = 0.0f;
  // Sets the speed so that the next leg also takes moveSpanTime, however far away the point is.
  nowVelocity = moveSpanTime > 0.0f ? std::sqrt(d.x * d.x + d.z * d.z) / moveSpanTime : 0.0f;
  float direction = std::atan2(d.z, d.x) * rad2Deg;
  if (direction < 0.0f) direction += 360.0f;
  // moveAngle has been growing through the spin, so the goal is placed in the turn after the
  // current one, where it is still ahead. At 800 degrees and a direction of 90 it becomes 90 + 720
  // + 360 = 1170.
  moveTargetAngle = direction + 360.0f * std::trunc(moveAngle / 360.0f) + 360.0f;
  moveState = FANNEL_STATE::TURN;
  // When one more step would reach the goal, the turn is skipped: from 355 with a step of 15, a
  // goal of 365 is taken at once.
  if (moveTargetAngle <= moveAngle + moveChangeAngle) {
    moveAngle = moveTargetAngle;
    HeadAlongMoveAngle();
    moveState = FANNEL_STATE::FLY;
  } else {
    FannelSpin();
  }
}

void Enemy::FannelTurn() {
  moveAngle += moveChangeAngle;
  if (moveAngle >= moveTargetAngle) {
    // Cuts the overshoot to the exact direction, so the leg leads to the chosen point, and drops
    // the whole turns: 1170 becomes 90.
    moveAngle = std::fmod(moveTargetAngle, 360.0f);
    moveState = FANNEL_STATE::FLY;
  }
  HeadAlongMoveAngle();
}

void Enemy::FannelSpin() {
  moveAngle += moveChangeAngle;
  HeadAlongMoveAngle();
}

void Enemy::HeadAlongMoveAngle() {
  const engine::Vector3 v = AngleVector(moveAngle);
  moveVector = engine::Vector3(v.x, moveVector.y, v.z);
}

// Draws points until one is at least 5 units away in the x-z plane, so that a leg is not too short
// to see. The number of tries is limited, and the last point is used if none fits.
engine::Vector3 Enemy::FannelNextPoint(engine::Vector3 here) const {
  engine::Vector3 target = here;
  const engine::Camera* camera = engine::Camera::main();
  bool found = false;
  for (int tries = 0; tries < FANNEL_MAX_TRIES && !found; ++tries) {
    if (camera) {
      // The minimum of 1 keeps the range from being empty when the screen size is zero.
      const float x = static_cast<float>(engine::Random::Range(0, std::max(1, static_cast<int>(Hit::screenW))));
      const float y = static_cast<float>(engine::Random::Range(0, std::max(1, static_cast<int>(Hit::screenH))));
      target = MyMath::ScreenToField(*camera, x, y);
    } else {
      target = RandomWanderPoint();
    }
    const engine::Vector3 d = target - here;
    found = d.x * d.x + d.z * d.z >= 25.0f;
  }
  if (!found) engine::Debug::LogWarning("Enemy: fannel found no point 5 units away; taking the last one");
  return target;
}

engine::Vector3 Enemy::RandomWanderPoint() const {
  // Stays within the middle half of the width and between 0.3 and 0.75 of screenTop.
  return {engine::Random::Range(screenLeft * 0.5f, screenRight * 0.5f), 0.0f,
          engine::Random::Range(screenTop * 0.3f, screenTop * 0.75f)};
}

void Enemy::FormationMove() {
  // Members still following the leader are placed by SetPosition and must not move themselves
  // here.
  if (moveState != FORMATION_STATE::FREE) return;
  const float dt = engine::Time::deltaTime();
  // The factor 60 makes moveChangeAngle degrees per frame at 60 frames per second, whatever the
  // real frame time.
  bool arrived = SplineCalculate(3.0f, moveChangeAngle * dt * 60.0f);
  if (!arrived) {
    movePassTime += dt;
    // The time limit frees a member that circles a point its turning rate will not let it reach.
    if (movePassTime > moveSpanTime) arrived = true;
  }
  if (arrived) {
    targetPosition = RandomWanderPoint();
    movePassTime = 0.0f;
  }
  MoveBy(moveVector * dt * nowVelocity);
}

void Enemy::TargetMove() {
  const float dt = engine::Time::deltaTime();
  engine::Transform* player = PlayerTransform();
  const engine::Vector3 routeTarget = route.size() > 1 ? route[1] : targetPosition;
  bool switchDue = false;
  if (moveState == TARGET_STATE::TO_ROUTE_POINT) {
    targetPosition = routeTarget;
  } else {
    if (player) targetPosition = player->position();
    // The chase also ends once the enemy is below 0.9 of screenTop, which sends it back to the
    // route point.
    switchDue = Position().z <= screenTop * 0.9f;
  }
  moveChangeAngle = 2.0f;
  // The distances are squared: 50 means about 7 units from the route point, 150 about 12 from the
  // player.
  const bool arrived = SplineCalculate(moveState == TARGET_STATE::TO_ROUTE_POINT ? 50.0f : 150.0f, 2.0f * dt * 60.0f);
  if (arrived || switchDue) {
    if (moveState == TARGET_STATE::TO_ROUTE_POINT) {
      moveState = TARGET_STATE::CHASE;
      if (player) targetPosition = player->position();
    } else {
      moveState = TARGET_STATE::TO_ROUTE_POINT;
      targetPosition = routeTarget;
    }
  }
  MoveBy(moveVector * dt * nowVelocity);
}

void Enemy::SplineMove() {
  const float dt = engine::Time::deltaTime();
  if (moveState == SPLINE_STATE::ROUTE) {
    moveChangeAngle = 6.0f;
    if (SplineCalculate(3.0f, 6.0f * dt * 60.0f)) {
      if (targetId < static_cast<int>(route.size()) - 1) {
        ++targetId;
        movePassTime = 0.0f;
        targetPosition = route[static_cast<size_t>(targetId)];
      } else {
        // After the last point the steering stops and the enemy flies straight on in its final
        // direction.
        moveState = SPLINE_STATE::ROUTE_DONE;
      }
    }
  }
  MoveBy(moveVector * dt * nowVelocity);
}

void Enemy::SplineLoopMove() {
  SplineMove();
  // Acts as soon as the last point becomes the target. targetPosition still holds that point, so
  // it is flown to first; the following increment then leads to route[1], not route[0].
  if (targetId + 1 == static_cast<int>(route.size())) {
    targetId = 0;
    moveState = SPLINE_STATE::ROUTE;
  }
}

void Enemy::BossMove() { LinearMove(); }

bool Enemy::SplineCalculate(float dist, float turnAngle) {
  const engine::Vector3 d = targetPosition - Position();
  if (d.x * d.x + d.z * d.z <= dist) return true;
  const float mvLen = std::sqrt(moveVector.x * moveVector.x + moveVector.z * moveVector.z);
  const float dLen = std::sqrt(d.x * d.x + d.z * d.z);
  if (mvLen > 0.0f) {
    // Rounding can push the quotient just past 1, and acos would then return NaN.
    const float cosine = std::clamp((moveVector.x * d.x + moveVector.z * d.z) / (mvLen * dLen), -1.0f, 1.0f);
    // Within 2.5 degrees the heading is left alone; otherwise a fixed turning step would swing it
    // from side to side.
    if (std::acos(cosine) * rad2Deg <= 2.5f) return false;
  }
  float c = d.x == 0.0f ? engine::kPi * 0.5f : std::atan(d.z / d.x);
  // atan covers only half the circle, so directions to the left, or straight down, get half a turn
  // more: d = (-1, 1) gives -45 + 180 = 135 degrees. Negative results then move up by a full turn,
  // so (1, -1) gives 315.
  if ((d.x <= 0.0f && d.z <= 0.0f) || (d.x < 0.0f && d.z > 0.0f)) c += engine::kPi;
  if (c < 0.0f) c += kTwoPi;
  float e = moveAngle * deg2Rad;
  float diff = c - e;
  if (diff < 0.0f) diff += kTwoPi;
  if (diff != 0.0f) {
    const float turn = turnAngle * deg2Rad;
    // Takes the shorter way round. From 350 to 10 the difference is 20, so a step of 6 adds and
    // gives 356; from 350 to 340 it is 350, so the step subtracts and gives 344.
    e += diff <= engine::kPi ? turn : kTwoPi - turn;
    if (e >= kTwoPi) e -= kTwoPi;
  }
  moveAngle = std::fmod(e * rad2Deg, 360.0f);
  const engine::Vector3 v = AngleVector(moveAngle);
  moveVector = engine::Vector3(v.x, 0.0f, v.z);
  return false;
}

}  // namespace game
