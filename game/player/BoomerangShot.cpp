/*
 * Flies a shot out from the gun, round in a loop and back. StartEachClass takes over the launch
 * velocity from the rigid body, and from then on the code moves the transform itself. UpdateOut
 * steers along the launch line, UpdateTurn steers towards the gun, and UpdateReturn heads straight
 * for it within reachTime. Hits do not stop the shot; it goes when it is caught, when reachTime
 * runs out or when the gun is found gone.
 */
#include "game/player/BoomerangShot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EffectRolling.h"

namespace game {
namespace {
float DistanceXZ(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

void BoomerangShot::InitEachClass() {
  waitAttackFrame = 1;
  hitSound = MySound::SE_HIT_VALCAN;
  refRigidbody = gameObject().GetComponent<engine::Rigidbody>();
  effectScript = gameObject().GetComponent<EffectRolling>();
}

// Call it after Awake, since effectScript is found in InitEachClass. Angles are in degrees, with 0
// along +x and 90 along +z.
void BoomerangShot::Set(float ap, float launchAngle) {
  attackPoint = ap;
  angle = initAngle = launchAngle;
  if (launchAngle < 90) {
    rollDirection = -1;
  } else if (launchAngle > 90) {
    rollDirection = 1;
  } else {
    rollDirection = engine::Random::Range(0, 2) == 1 ? -1 : 1;
  }
  if (EffectRolling* rolling = effectScript.Get()) rolling->RollDirection(static_cast<float>(rollDirection));
}

void BoomerangShot::StartEachClass() {
  AttackBase::StartEachClass();
  // The parent is the gun and must be read before the shot is detached.
  if (engine::Transform* gun = transform().parent()) refPlayerObject = &gun->gameObject();
  transform().SetParent(nullptr, true);
  if (engine::Rigidbody* body = refRigidbody.Get()) {
    moveVector = body->velocity;
    // Left in place, this velocity would move the shot on top of the steps made here.
    body->velocity = engine::Vector3(0);
  }
  velocity = glm::length(moveVector);
  targetPosition = transform().position() + moveVector;
  moveVector = velocity > 0 ? moveVector / velocity : engine::Vector3(0, 0, 1);
  changeAngle = 360;
  changeTime = 0.5f;
  time = 0;
  state = STATE::OUT;
}

float BoomerangShot::TurnTowards(float angle, float step, engine::Vector3 heading, engine::Vector3 position,
                                 engine::Vector3 point) {
  const engine::Vector3 way = point - position;
  const float cross = heading.x * way.z - heading.z * way.x;
  // Zero means the point lies dead ahead, dead behind or right here; leaving now also keeps a
  // zero-length way out of normalize.
  if (cross == 0) return angle;
  // Never past the way itself, so a shot on course does not swing from side to side.
  const float apart = std::acos(std::clamp(glm::dot(glm::normalize(engine::Vector3(heading.x, 0, heading.z)),
                                                    glm::normalize(engine::Vector3(way.x, 0, way.z))),
                                           -1.0f, 1.0f)) /
                      0.017453292f;
  const float turn = std::min(step, apart);
  // Heading +z (90) with the point towards -x gives a positive cross, so a step of 6 turns 90 into
  // 96.
  return cross > 0 ? angle + turn : angle - turn;
}

void BoomerangShot::UpdateEachClass() {
  const float dt = engine::Time::deltaTime();
  switch (state) {
    case STATE::OUT:
      UpdateOut(dt);
      break;
    case STATE::TURN:
      UpdateTurn(dt);
      break;
    default:
      UpdateReturn(dt);
      break;
  }
}

void BoomerangShot::UpdateOut(float dt) {
  angle = TurnTowards(angle, changeAngle * dt, moveVector, transform().position(), targetPosition);
  time += dt;
  if (time >= OUT_TIME) {
    time = 0;
    state = STATE::TURN;
    // A nudge off the launch line picks the side of the loop: always in over the ship.
    if (initAngle > 90) {
      // For example, 120 becomes 118 here, while in the branches below 60 becomes 62 and 90
      // becomes 89 or 91.
      angle = initAngle - 2;
    } else if (initAngle < 90) {
      angle = initAngle + 2;
    } else {
      angle = 90.0f + static_cast<float>(rollDirection);
    }
  }
  // Runs after the nudge, so that moveVector already points off the line when UpdateTurn first
  // steers by it.
  MoveAlongAngle(dt);
}

void BoomerangShot::UpdateTurn(float dt) {
  engine::Vector3 gun;
  if (!GunPosition(gun)) {
    engine::Destroy(&gameObject());
    return;
  }
  const bool caught = DistanceXZ(gun, transform().position()) < CATCH_DISTANCE;
  angle = TurnTowards(angle, changeAngle * dt, moveVector, transform().position(), gun);
  MoveAlongAngle(dt);
  time += dt;
  if (time > TURN_TIME) {
    playerToRadius = glm::length(gun - transform().position());
    reachTime = velocity > 0 ? playerToRadius / velocity : 0;
    state = STATE::RETURN;
  }
  if (caught) engine::Destroy(&gameObject());
}

void BoomerangShot::UpdateReturn(float dt) {
  engine::Vector3 gun;
  reachTime -= dt;
  if (!GunPosition(gun) || reachTime <= 0) {
    engine::Destroy(&gameObject());
    return;
  }
  const engine::Vector3 position = transform().position();
  const engine::Vector3 way = gun - position;
  const float distance = glm::length(way);
  if (distance > 0) {
    // The rest of the way is spread over the rest of the time, so a moving gun changes the speed
    // and not the arrival: 10 units with 0.5 s left and dt 0.1 give a step of 2. The min stops an
    // overshoot when dt exceeds the time left.
    const float step = std::min(distance, dt * distance / reachTime);
    moveVector = way / distance;
    transform().setPosition(position + moveVector * step);
  }
  if (DistanceXZ(gun, transform().position()) < CATCH_DISTANCE) engine::Destroy(&gameObject());
}

void BoomerangShot::MoveAlongAngle(float dt) {
  const float radians = angle * deg2Rad;
  moveVector = engine::Vector3(std::cos(radians), 0, std::sin(radians));
  transform().setPosition(transform().position() + moveVector * velocity * dt);
}

bool BoomerangShot::GunPosition(engine::Vector3& position) const {
  const engine::GameObject* gun = refPlayerObject.Get();
  // A shot launched without a parent has no gun either, so it ends on its first turn frame.
  if (!gun || gun->IsDestroyRequested()) return false;
  position = gun->transform().position();
  return true;
}

void BoomerangShot::OnTriggerEnter(engine::Collider& other) {
  if (!attackFlag) return;
  if (other.CompareTag("Enemy") || other.CompareTag("Item")) SendDamage(other, attackPoint);
  CreateHitEffect(transform().position());
  MySound::Play(hitSound, MySound::ONCE);
}

}  // namespace game
