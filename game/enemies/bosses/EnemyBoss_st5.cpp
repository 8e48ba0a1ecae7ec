/*
 * Runs a boss whose spin, shields and guns are paced by one animation clip. UpdateMain takes state
 * from the approach, through the wait for a running animation to end, into battle. On the way
 * PrepareBattle puts named events on the clip, and the constructor has bound those names to the
 * Order methods. Two of these handlers leave an order in laserState, which UpdateLaser picks up on
 * a later frame. It holds the clip at speed 0 while beams burn, so later events wait for them, and
 * it replays the clip after a pause once the clip has run out.
 */
#include "game/enemies/bosses/EnemyBoss_st5.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MySound.h"
#include "game/enemies/EnemyShotLinks.h"
#include "game/enemies/attacks/EnemyAttackShotGun.h"

namespace game {

// The names must match the strings that PrepareBattle gives to AddEvent, or a clip event would
// find no handler.
EnemyBoss_st5::EnemyBoss_st5() {
  On("Order_00", &EnemyBoss_st5::Order_00);
  On("Order_01", &EnemyBoss_st5::Order_01);
  On("Order_02", &EnemyBoss_st5::Order_02);
  On("Order_03", &EnemyBoss_st5::Order_03);
}

void EnemyBoss_st5::EachBossInit() {
  circleShotPrefab = GetEnemyShot(SHOT_TYPE::CIRCLE);
  for (int i = 0; i < BOSS_ATTACKER::MAX; ++i) {
    engine::GameObject* muzzle = FindInBoss(kAttackerNames[i]);
    attackPositionObject[i] = muzzle;
    attackPositionTransform[i] = muzzle ? &muzzle->transform() : nullptr;
  }
  refAnimation = CoreAnimation();
  AddDefaultClipFrames(dummyAnimName, kDummyClipLastFrame);
  laserObject = GetEnemyShot(SHOT_TYPE::LASER);

  // A faster clip shortens beam and pause alike: animSpeed 1 gives 3 s and 1.5 s, animSpeed 2
  // gives 1.5 s and 0.75 s. It is a divisor, so it must not be zero.
  const float c = kLaserCycleTime / animSpeed;
  laserTime = laserTimer = c;
  laserWaitTime = laserWaitTimer = c * 0.5f;
  laserScale = 0.09f;
  rotState = 1;
  // Difficulty() indexes five-entry tables here and in PrepareBattle, so it has to stay within 0
  // to 4.
  bodyRotSpeed = rotSpeed * kSpinFactor[Difficulty()];
}

engine::Transform* EnemyBoss_st5::Muzzle(int index) const { return LiveTransform(attackPositionObject[index]); }

void EnemyBoss_st5::UpdateMain() {
  if (state == 0) {
    if (ApproachStep()) state = 1;
    return;
  }
  if (state == 1) {
    if (refAnimation && refAnimation->IsPlaying()) return;
    PrepareBattle();
    state = 2;
    return;
  }
  // This comes ahead of the state steps, whose early returns would otherwise hold up the laser
  // timers.
  UpdateLaser();
  if (state == 2) {
    // The call waits for state 2 because the handler returns at once while state is 1 or less. It
    // also sets nowVelocity, which the move in state 3 depends on.
    Order_01();
    state = 3;
    return;
  }
  if (state == 3) {
    MoveBy(moveVector * nowVelocity * engine::Time::deltaTime());
    // With fewer than two route points there is nothing to reach, so this state ends after a
    // single step.
    if (route.size() < 2 || Position().z >= route[1].z) {
      targetId = 2;
      state = 4;
    }
    return;
  }
  MoveUpdate();
  if (gameObject().IsDestroyRequested()) return;
  // While parts live, the boss only turns, at the speed scaled by difficulty. The frame that finds
  // the last part gone still takes this branch; its own attack starts on the next one.
  if (isInvalid) {
    isInvalid = IsAnyPartAlive();
    Turn(bodyRotSpeed * static_cast<float>(rotState));
    return;
  }
  if (IsEnemyAttack && IsEnemyAttack()) Attack();
  Turn(rotSpeed * static_cast<float>(rotState));
}

void EnemyBoss_st5::PrepareBattle() {
  for (size_t i = 0; i < refChildPartObject.size(); ++i) {
    engine::GameObject* part = refChildPartObject[i].Get();
    if (!part) continue;
    if (engine::Behaviour* script = i < refChildPartScript.size() ? refChildPartScript[i].Get() : nullptr)
      script->setEnabled(true);
    part->SendMessage("SetAttackFlag", true);
  }
  targetId = 1;
  if (route.size() > 1) {
    const engine::Vector3 to = route[1] - Position();
    const float length = glm::length(to);
    // A unit vector leaves the speed to nowVelocity alone. If the boss already stands on the
    // point, the zero length is skipped to avoid dividing by it.
    if (length > 0.0f) moveVector = to / length;
  }
  if (!refAnimation) return;
  auto dummy = refAnimation->GetClip(dummyAnimName);
  if (!dummy) return;
  dummy->AddEvent(kOpenTime, "Order_00");
  dummy->AddEvent(kReverseTime, "Order_02");
  dummy->AddEvent(kCloseTime, "Order_01");
  // The step sets how many circle shots one pass holds. At difficulty 2 it is 5, so frames 70, 75
  // and so on to 125 give 12 shots, from about 2.33 s to 4.17 s of clip time; frame 130 itself is
  // excluded.
  const int step = kCircleShotFrameStep[Difficulty()];
  for (int frame = kCircleShotFirstFrame; frame < kCircleShotEndFrame; frame += step)
    dummy->AddEvent(static_cast<float>(frame) / kClipFrameRate, "Order_03");
  refAnimation->clip = dummy;
  refAnimation->SetSpeed(dummyAnimName, animSpeed);
}

void EnemyBoss_st5::UpdateLaser() {
  switch (laserState) {
    case LASER_STATE::WAIT_REPLAY: {
      laserWaitTimer -= engine::Time::deltaTime();
      if (laserWaitTimer >= 0.0f) return;
      bool innerLeft = false;
      for (int i = 0; i < kInnerMuzzles; ++i) innerLeft = innerLeft || Muzzle(i);
      // With every inner muzzle gone the clip never plays again: the arms stay as it left them.
      if (innerLeft && refAnimation) refAnimation->Play(dummyAnimName);
      laserState = LASER_STATE::IDLE;
      return;
    }
    case LASER_STATE::INNER_ORDERED:
      StartBeams(0, LASER_STATE::INNER_FIRING);
      return;
    case LASER_STATE::INNER_FIRING:
      if (BeamsBurnOut()) laserState = LASER_STATE::IDLE;
      return;
    case LASER_STATE::OUTER_ORDERED:
      StartBeams(kInnerMuzzles, LASER_STATE::OUTER_FIRING);
      return;
    case LASER_STATE::OUTER_FIRING:
      if (BeamsBurnOut()) laserState = LASER_STATE::WAIT_CLIP_END;
      return;
    case LASER_STATE::WAIT_CLIP_END:
      // The outer beams have given the clip its speed back, and its remainder still carries the
      // event that shuts the arms. Only after that does the spin return to its forward sign and
      // the pause begin.
      if (refAnimation && refAnimation->IsPlaying()) return;
      rotState = 1;
      laserState = LASER_STATE::WAIT_REPLAY;
      laserWaitTimer = laserWaitTime;
      return;
    default:
      return;
  }
}

// Stops the clip only if at least one muzzle fired. Otherwise no beam would be there to wait for,
// so the clip runs on and the laser goes idle.
void EnemyBoss_st5::StartBeams(int firstMuzzle, int firingState) {
  laserFlag = FireMuzzles(firstMuzzle);
  if (!laserFlag) {
    laserState = LASER_STATE::IDLE;
    return;
  }
  laserTimer = laserTime;
  SetClipSpeed(0.0f);
  MySound::Play(MySound::SE_SHOT_LASER_MIN, MySound::ONCE);
  laserState = firingState;
}

bool EnemyBoss_st5::BeamsBurnOut() {
  laserTimer -= engine::Time::deltaTime();
  // The factor applies per frame, not per second: after 50 frames about 36% of the speed is left.
  // Order_01 restores it.
  if (laserFlag) nowVelocity *= kSlowDown;
  if (laserTimer >= 0.0f) return false;
  SetClipSpeed(animSpeed);
  laserWaitTimer = laserWaitTime;
  return true;
}

bool EnemyBoss_st5::FireMuzzles(int first) {
  bool fired = false;
  for (int i = first; i < first + kInnerMuzzles; ++i) {
    if (engine::Transform* muzzle = Muzzle(i)) {
      CreateLaser(muzzle, laserTime);
      fired = true;
    }
  }
  return fired;
}

void EnemyBoss_st5::CreateLaser(engine::Transform* trans, float time) {
  CreateBeam(laserObject, trans, time, laserScale);
}

void EnemyBoss_st5::SetClipSpeed(float speed) {
  if (refAnimation) refAnimation->SetSpeed(dummyAnimName, speed);
}

void EnemyBoss_st5::Turn(float degreesPerSecond) {
  transform().Rotate(engine::Vector3(0.0f, degreesPerSecond * engine::Time::deltaTime(), 0.0f), true);
}

// --- clip events ---

void EnemyBoss_st5::Order_00() {
  if (!enabled() || state <= 1) return;
  ShieldParts(false);
  laserState = LASER_STATE::INNER_ORDERED;
}

void EnemyBoss_st5::Order_01() {
  if (!enabled() || state <= 1) return;
  ShieldParts(true);
  nowVelocity = moveVelocity;
}

void EnemyBoss_st5::Order_02() {
  if (!enabled() || state <= 1) return;
  rotState = -1;
  laserState = LASER_STATE::OUTER_ORDERED;
}

void EnemyBoss_st5::Order_03() {
  if (!enabled() || state <= 1) return;
  AimAtPlayer();
  engine::Transform* muzzle = Muzzle(kCircleShotOrder[circleShotState]);
  // The turn passes on before the muzzle is checked, so a lost one costs its own shot and does not
  // block the other three.
  circleShotState = (circleShotState + 1) % 4;
  engine::Transform* player = PlayerTransform();
  if (!muzzle || !circleShotPrefab) return;
  const engine::Vector3 from = muzzle->position();
  // Without a player the shot goes straight along negative Z. Height is dropped from the aim, so
  // shots stay level even if muzzle and player differ in Y.
  const engine::Vector3 to = player ? player->position() : from + engine::Vector3(0.0f, 0.0f, -1.0f);
  const float radians = std::atan2(to.z - from.z, to.x - from.x);
  const engine::Vector3 direction(std::cos(radians), 0.0f, std::sin(radians));
  const float speed = kCircleShotSpeedRatio * shotVelocity;
  engine::GameObject* shot = engine::Instantiate(circleShotPrefab, from, engine::Rotation::LookRotation(direction));
  if (!shot) return;
  if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->velocity = direction * speed;
  // The circle template is a spread spawner, which a velocity alone would leave empty: it gets the
  // boss's spread count along the same aim.
  if (shot->GetComponent<EnemyAttackShotGun>())
    EnemyShotLinks::SetUpShotGun(*shot, speed, radians * rad2Deg, attackNumShotGun, kCircleShotSpread);
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

}  // namespace game
