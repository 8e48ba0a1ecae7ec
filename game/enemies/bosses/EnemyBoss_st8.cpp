/*
 * Runs the stage 8 boss as a state machine that UpdateMain steps each frame. EachBossInit prepares
 * what the states rely on: the lists of parts and muzzles, the cut clips and the events on them.
 * UpdateMain picks the clip for each form, and the attacks of the forms come from that clip, whose
 * events call the OrderAttack receivers registered in the constructor. Those look up a muzzle that
 * is still alive and hand it to a shot maker. The shared state value decides whether the receivers
 * may act, so a clip played before the battle fires nothing. The ring bombardment and the core's
 * last fight are driven from UpdateMain directly.
 */
#include "game/enemies/bosses/EnemyBoss_st8.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/core/MyMath.h"
#include "game/core/MySound.h"
#include "game/core/SceneFreeze.h"
#include "game/enemies/attacks/EnemyAttackShotGun.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

namespace {
constexpr const char* kLaserPath = "Prefab/Attack/EnemyAttackLaser_boss8";
constexpr const char* kChargePath = "Prefab/Attack/EnemyAttackCharge";
constexpr const char* kShotGunPath = "Prefab/Attack/EnemyAttackShotGun";
constexpr int kWingVulcanShots = 3;
constexpr float kWingVulcanSlip = 15.0f;
constexpr float kFormTwoPause = 1.0f;

// Wraps an angle into the range from 0 to 360. std::fmod keeps the sign of its input, so -30 stays
// -30 and needs the added turn to become 330, while 750 gives 30 directly.
float LoopDegrees(float angle) {
  const float a = std::fmod(angle, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}

// Drops the height, so that a shot starts on the y = 0 plane whatever pose the model is in.
engine::Vector3 OnField(engine::Vector3 p) { return {p.x, 0.0f, p.z}; }

// Accepts a null shot, so callers can pass on the result of Instantiate unchecked; a shot without
// a Rigidbody is left as it was spawned.
void SetVelocity(engine::GameObject* shot, engine::Vector3 velocity) {
  if (auto* body = shot ? shot->GetComponent<engine::Rigidbody>() : nullptr) body->velocity = velocity;
}
}  // namespace

EnemyBoss_st8::EnemyBoss_st8() {
  // These strings have to match the receiver names given to the clip events in AddEvents. A name
  // changed in one place only would leave its event without a handler here.
  On("OrderAttackVer01ShotGun", &EnemyBoss_st8::OrderAttackVer01ShotGun);
  On("OrderAttackVer01Charge", &EnemyBoss_st8::OrderAttackVer01Charge);
  On("OrderAttackVer02Laser", &EnemyBoss_st8::OrderAttackVer02Laser);
  On("OrderAttackVer02Ring", &EnemyBoss_st8::OrderAttackVer02Ring);
  On("OrderAttackVer03Charge", &EnemyBoss_st8::OrderAttackVer03Charge);
}

std::string EnemyBoss_st8::TexturePath(int stage) {
  switch (stage) {
    case 9:
      return "True/Other/boss_st8_ex09";
    case 10:
      return "True/Other/boss_st8_ex10";
    case 11:
      return "True/Other/boss_st8_ex11";
    default:
      return "True/Other/boss_st8_png";
  }
}

// --- creation ---

void EnemyBoss_st8::SetParameter() {
  EnemyBoss::SetParameter();
  // Scales what the base call left in moveVelocity, so it has to come after it. nowVelocity is set
  // as well because Sweep and MovesInALoop read that one.
  moveVelocity *= 0.75f;
  nowVelocity = moveVelocity;
}

void EnemyBoss_st8::EachBossInit() {
  WearStageTexture();

  refChildPartObject.clear();
  refChildPartScript.clear();
  // An entry is added even when a part or its script is missing, because the BOSS_PART value is
  // the index into both lists. Skipping front_left (2) would make 2 mean front_right and shift the
  // later parts too. Scripts found here stay off until OpenPart.
  for (const char* name : kPartNames) {
    engine::GameObject* part = FindInBoss(name);
    engine::Behaviour* script = part ? SceneFreeze::FirstScript(*part) : nullptr;
    if (!part) engine::Debug::LogWarning(gameObject().name + ": no part \"" + name + "\"");
    if (script) script->setEnabled(false);
    refChildPartObject.emplace_back(part);
    refChildPartScript.emplace_back(script);
  }
  for (int i = 0; i < BOSS_ATTACKER::MAX; ++i) {
    engine::GameObject* muzzle = FindInBoss(kAttackerNames[i]);
    if (!muzzle) engine::Debug::LogWarning(gameObject().name + ": no muzzle \"" + kAttackerNames[i] + "\"");
    // The raw Transform pointer can't tell that its object has died, so the Ref is stored beside
    // it and Muzzle asks that first. Code reading attackPositionTransform directly loses this
    // check.
    attackPositionObject[static_cast<size_t>(i)] = muzzle;
    attackPositionTransform[static_cast<size_t>(i)] = muzzle ? &muzzle->transform() : nullptr;
  }

  refAnimation = CoreAnimation();
  // Has to run before AddEvents and the first Play below, since both look clips up by the names
  // given here.
  CutClips();
  // Faster forms on the hard levels; the transformations keep speed 1.
  const int level = GameManager::GetGameLevel();
  // Only the factor is kept here; UpdateMain applies it to the clips of forms 2 and 3 as each
  // begins. OrderAttackVer02Laser divides by it, so it must not become zero.
  if (level == GameManager::GAME_LEVEL::VERY_HARD) animSpeed *= 1.5f;
  if (level == GameManager::GAME_LEVEL::HARD) animSpeed *= 1.25f;
  AddEvents();
  nowAnimeName = kAnimNames[BOSS_ANIM::DUMMY_MOTION_1];
  if (refAnimation) {
    if (auto motion = refAnimation->GetClip(nowAnimeName)) refAnimation->clip = motion;
    refAnimation->Play(nowAnimeName);
  }

  laserObject = engine::Resources::Load<engine::Prefab>(kLaserPath);
  chargePrefab = engine::Resources::Load<engine::Prefab>(kChargePath);
  shotgunPrefab = engine::Resources::Load<engine::Prefab>(kShotGunPath);
  laserScale = 0.09f;
  // Zero lets form 2 start its clip as soon as some time has passed, without the pause that
  // separates the later passes.
  waitTimeVer02 = 0.0f;
  ringState = 0;
  sayuuState = 0;
}

// The texture goes on the loaded material, not on a renderer of the boss. If either resource is
// missing, the material is left untouched.
void EnemyBoss_st8::WearStageTexture() {
  const std::string path = TexturePath(GameManager::GetStageNumber());
  auto material = engine::Resources::Load<engine::Material>(kMaterialPath);
  auto texture = engine::Resources::Load<engine::Texture>(path);
  if (!material || !texture) {
    engine::Debug::LogWarning("EnemyBoss_st8: no " + std::string(material ? "texture " + path : kMaterialPath) +
                              "; the boss keeps the picture it has");
    return;
  }
  material->setMainTexture(texture);
  engine::Debug::Log("EnemyBoss_st8: the boss wears " + path);
}

void EnemyBoss_st8::CutClips() {
  if (!refAnimation) {
    engine::Debug::LogWarning(gameObject().name + ": no clip player; the forms fire nothing");
    return;
  }
  // A missing source clip costs just its own cut. AddEvents then finds no clip under that name and
  // skips its events, so the form goes on without its clip attacks.
  for (const ClipCut& cut : kClipCuts) {
    auto source = refAnimation->GetClip(cut.source);
    if (!source) {
      engine::Debug::LogWarning(gameObject().name + ": no clip \"" + cut.source + "\"");
      continue;
    }
    refAnimation->AddClip(source, kAnimNames[cut.anim], 0, cut.lastFrame);
  }
}

void EnemyBoss_st8::AddEvents() {
  if (!refAnimation) return;
  const auto add = [this](int anim, float time, const char* receiver) {
    if (auto clip = refAnimation->GetClip(kAnimNames[anim])) clip->AddEvent(time, receiver);
  };
  add(BOSS_ANIM::DUMMY_MOTION_1, 0.0f, "OrderAttackVer01ShotGun");
  add(BOSS_ANIM::DUMMY_MOTION_1, kChargeEventTime, "OrderAttackVer01Charge");
  add(BOSS_ANIM::DUMMY_MOTION_2, 0.0f, "OrderAttackVer02Laser");
  add(BOSS_ANIM::DUMMY_MOTION_2, kRingEventTime, "OrderAttackVer02Ring");
  add(BOSS_ANIM::DUMMY_MOTION_3, 0.0f, "OrderAttackVer03Charge");
}

// --- the frame step ---

void EnemyBoss_st8::UpdateMain() {
  const std::string motion1 = kAnimNames[BOSS_ANIM::DUMMY_MOTION_1];
  // Refreshed before the switch in each state from FORM_1 to RING_BOMBARDMENT, so the flag follows
  // the parts through the transformations as well.
  if (state > STATE::OPENING && state < STATE::CORE_ALONE) isInvalid = IsAnyPartAlive();
  switch (state) {
    case STATE::APPROACH:
      if (!ApproachStep()) return;
      Play(BOSS_ANIM::DUMMY_MOTION_1);
      state = STATE::OPENING;
      return;
    case STATE::OPENING:
      // The first pass of this clip serves as the opening. Its events exist already, but InBattle
      // is still false in this state, so no shot comes of them. Without a clip player the wait is
      // skipped.
      if (refAnimation && refAnimation->IsPlaying(motion1)) return;
      OpenPair(BOSS_PART::front_left, BOSS_PART::front_right);
      state = STATE::FORM_1;
      engine::Debug::Log("EnemyBoss_st8: form 1");
      return;
    case STATE::FORM_1:
      MoveUpdate();
      if (refAnimation && !refAnimation->IsPlaying(motion1)) Play(BOSS_ANIM::DUMMY_MOTION_1);
      TurnToPlayer();
      if (!PairGone(BOSS_PART::front_left, BOSS_PART::front_right)) return;
      Play(BOSS_ANIM::DUMMY_VERSION_2);
      state = STATE::TO_FORM_2;
      return;
    case STATE::TO_FORM_2:
      MoveUpdate();
      TurnToPlayer();
      if (refAnimation && refAnimation->IsPlaying(kAnimNames[BOSS_ANIM::DUMMY_VERSION_2])) return;
      OpenPair(BOSS_PART::left_arm1, BOSS_PART::right_arm1);
      SetClipSpeed(BOSS_ANIM::DUMMY_MOTION_2, animSpeed);
      state = STATE::FORM_2;
      engine::Debug::Log("EnemyBoss_st8: form 2");
      return;
    case STATE::FORM_2:
      // The pause counts down only while no clip plays, so kFormTwoPause is the gap between the
      // end of one pass and the start of the next, not between two starts.
      if (!ClipPlays()) {
        waitTimeVer02 -= engine::Time::deltaTime();
        if (waitTimeVer02 < 0.0f) {
          Play(BOSS_ANIM::DUMMY_MOTION_2);
          waitTimeVer02 = kFormTwoPause;
        }
      }
      TurnToPlayer();
      MoveUpdate();
      if (!PairGone(BOSS_PART::left_arm1, BOSS_PART::right_arm1)) return;
      Play(BOSS_ANIM::DUMMY_VERSION_3);
      state = STATE::TO_FORM_3;
      return;
    case STATE::TO_FORM_3:
      MoveUpdate();
      TurnToPlayer();
      if (refAnimation && refAnimation->IsPlaying(kAnimNames[BOSS_ANIM::DUMMY_VERSION_3])) return;
      OpenPair(BOSS_PART::left_wing1, BOSS_PART::right_wing1);
      for (int i : kWingVulcans)
        if (BossWeaponBase* vulcan = Attacker(i)) {
          vulcan->SetShotNum(kWingVulcanShots);
          vulcan->SetSlipAnlge(kWingVulcanSlip);
        }
      SetClipSpeed(BOSS_ANIM::DUMMY_MOTION_3, animSpeed);
      state = STATE::FORM_3;
      engine::Debug::Log("EnemyBoss_st8: form 3");
      return;
    case STATE::FORM_3:
      if (!ClipPlays()) Play(BOSS_ANIM::DUMMY_MOTION_3);
      TurnToPlayer();
      MoveUpdate();
      if (PairGone(BOSS_PART::left_wing1, BOSS_PART::right_wing1)) state = STATE::CLOSE_LOOP;
      return;
    case STATE::CLOSE_LOOP:
      TurnToward(0.0f, kHomeFacingFactor);
      if (!LoopClosed()) return;
      // The last step can overshoot the start of the loop, so angle and position are set outright.
      // The later states don't call MoveUpdate; Sweep carries the boss on from here.
      moveAngle = 0.0f;
      timeVer4 = 1.0f;
      if (route.size() > 1) SetWorldPosition(route[1]);
      state = STATE::OPEN_ALL;
      return;
    case STATE::OPEN_ALL:
      timeVer4 -= engine::Time::deltaTime();
      if (timeVer4 > 0.0f) return;
      // The three pairs are gone by now and OpenPart skips them, which leaves back, front, left
      // and right, as far as they are alive.
      for (int part = 0; part < BOSS_PART::MAX; ++part) OpenPart(part);
      attackState = 0;
      state = STATE::RING_BOMBARDMENT;
      engine::Debug::Log("EnemyBoss_st8: the ring bombardment");
      return;
    case STATE::RING_BOMBARDMENT:
      Bombard();
      Sweep(kSweepEdgeRatio);
      if (IsAnyPartAlive()) return;
      // The refresh at the top doesn't cover CORE_ALONE, so the flag has to be left false here.
      isInvalid = false;
      attackTime = 0.0f;
      state = STATE::CORE_ALONE;
      engine::Debug::Log("EnemyBoss_st8: the core fights alone");
      return;
    // CORE_ALONE ends up here. Form 3's clip runs again for its motion, but its charge event is
    // refused outside FORM_3, so the attacks come from Attack.
    default:
      if (!ClipPlays()) Play(BOSS_ANIM::DUMMY_MOTION_3);
      Sweep(kCoreSweepEdgeRatio);
      if (IsEnemyAttack && IsEnemyAttack()) Attack();
      Spin();
      return;
  }
}

// Takes the movement step itself, so it is called in place of MoveUpdate, once a frame. The end of
// the loop shows as a change from the upper half turn to the lower: a step from 358 to 361 is read
// as 358 and 1 and closes it, while 200 to 203 doesn't.
bool EnemyBoss_st8::LoopClosed() {
  const float before = moveAngle;
  MoveUpdate();
  // A movement without a loop never brings the angle round: the loop counts as closed where it is.
  if (!MovesInALoop()) return true;
  return LoopDegrees(before) >= 180.0f && LoopDegrees(moveAngle) <= 180.0f;
}

// LoopClosed uses this to tell whether waiting makes sense: a true for a movement that never comes
// round would keep the boss in CLOSE_LOOP for good. The two movements round a point also need
// three route points, with route[1] and route[2] at different z.
bool EnemyBoss_st8::MovesInALoop() const {
  if (nowVelocity <= 0.01f) return false;
  if (moveFunction == &Enemy::CosLoopMove) return true;
  const bool roundAPoint = moveFunction == &Enemy::CircleMoveLoop || moveFunction == &Enemy::CosLoopMoveVer2;
  return roundAPoint && route.size() >= 3 && route[1].z != route[2].z;
}

// Alternates between waiting (attackState 0) and firing a burst (1). A burst is 5 rings, so with
// the 0.1 second gap the first and last are at least 0.4 seconds apart.
void EnemyBoss_st8::Bombard() {
  const float dt = engine::Time::deltaTime();
  if (attackState == 0) {
    attackTime -= dt;
    if (attackTime > 0.0f) return;
    attackCount = kBombardmentBurst;
    attackState = 1;
    return;
  }
  // The gap set after a burst's last ring isn't counted down during the wait, so it is served
  // before the first ring of the next burst.
  attackContinueTime -= dt;
  if (attackContinueTime > 0.0f) return;
  CreateRing();
  --attackCount;
  const int level = GameManager::GetGameLevel();
  attackContinueTime = level == GameManager::GAME_LEVEL::VERY_EASY ? 0.3f
                       : level == GameManager::GAME_LEVEL::EASY    ? 0.2f
                                                                   : 0.1f;
  if (attackCount >= 1) return;
  attackState = 0;
  attackTime = 1.5f * waitAttackTime;
}

// sayuuState 0 moves left, 1 right. Each direction tests just its own edge, so a boss caught
// outside when the ratio drops from 0.8 to 0.75 turns inward once and doesn't jitter. With a left
// edge at x = -10 the turn comes at -8, later at -7.5.
void EnemyBoss_st8::Sweep(float edgeRatio) {
  const float step = nowVelocity * engine::Time::deltaTime();
  const float x = Position().x;
  if (sayuuState == 0) {
    MoveBy({-step, 0.0f, 0.0f});
    if (x - step <= edgeRatio * MyMath::GetScreenLeftOfWorld()) sayuuState = 1;
  } else {
    MoveBy({step, 0.0f, 0.0f});
    if (x + step >= edgeRatio * MyMath::GetScreenRightOfWorld()) sayuuState = 0;
  }
}

// CalculateToPlayer goes first to bring playerAngle up to date. An angle of 270, straight down the
// field, gives yaw 0, the same facing CLOSE_LOOP returns to; an angle of 0 gives yaw 270.
void EnemyBoss_st8::TurnToPlayer() {
  CalculateToPlayer(attackParameter);
  TurnToward(270.0f - playerAngle, kFacingFactor);
}

// The factor is a share of the turn still left and isn't scaled by delta time. At 0.025 a boss 40
// degrees off turns 1 degree, then 0.975, slowing as it nears the target.
void EnemyBoss_st8::TurnToward(float yawDegrees, float factor) {
  const engine::Quaternion target = engine::Transform::Euler({0.0f, yawDegrees, 0.0f});
  transform().setRotation(engine::Rotation::Slerp(transform().rotation(), target, factor));
}

// --- the form attacks ---

void EnemyBoss_st8::OrderAttackVer01ShotGun() {
  if (!InBattle()) return;
  // Aims from the boss's own transform, not from each muzzle, so both spreads get the same angle.
  attackParameter.refTransform = &transform();
  CalculateToPlayer(attackParameter);
  for (int i : {BOSS_ATTACKER::w_rb_laser_01, BOSS_ATTACKER::w_lb_laser_01})
    if (engine::Transform* muzzle = Muzzle(i)) CreateShotGun(muzzle, playerAngle);
}

void EnemyBoss_st8::OrderAttackVer01Charge() {
  if (!InBattle()) return;
  for (int i : {BOSS_ATTACKER::w_la_laser_01, BOSS_ATTACKER::w_ra_laser_01})
    if (engine::Transform* muzzle = Muzzle(i)) CreateChargeShot(muzzle);
}

void EnemyBoss_st8::OrderAttackVer02Laser() {
  if (!InBattle()) return;
  // The ring event sits in clip time while the beam lasts real seconds, hence the division: at
  // speed 1.25 the event comes after about 1.07 seconds, and the beam is given just that long.
  for (int i : {BOSS_ATTACKER::w_r_laser_01, BOSS_ATTACKER::w_l_laser_01})
    if (engine::Transform* muzzle = Muzzle(i)) CreateLaser(muzzle, kRingEventTime / animSpeed);
}

void EnemyBoss_st8::OrderAttackVer02Ring() {
  if (!InBattle()) return;
  for (int i : {BOSS_ATTACKER::w_r_laser_01, BOSS_ATTACKER::w_l_laser_01}) {
    engine::Transform* muzzle = Muzzle(i);
    if (!muzzle) continue;
    // One burst sends rings at 0, 60 and so on to 300 degrees, the next at 30, 90 and so on to
    // 330, through the gaps of the one before.
    for (int j = 0; j < kRingsPerBurst; ++j)
      CreateRing(muzzle,
                 360.0f / kRingsPerBurst * static_cast<float>(j) + kRingTurnDegrees * static_cast<float>(ringState));
  }
  // Flipped after both muzzles have fired, so that they share one pattern; inside the loop it
  // would give them different ones.
  ringState = (ringState + 1) % 2;
}

void EnemyBoss_st8::OrderAttackVer03Charge() {
  // InBattle is also true in CLOSE_LOOP, where the clip may still be running, and in CORE_ALONE,
  // which plays it again. The test for FORM_3 keeps this charge out of both.
  if (!InBattle() || state != STATE::FORM_3 || !chargePrefab) return;
  const engine::Vector3 at = OnField(Position()) + engine::Vector3(0.0f, 0.0f, -kRearChargeDrop);
  const engine::Vector3 down(0.0f, 0.0f, -1.0f);
  engine::GameObject* ball = engine::Instantiate(*chargePrefab, at, engine::Rotation::LookRotation(down));
  if (!ball) return;
  ball->transform().SetParent(&transform(), true);
  SetVelocity(ball, down * shotVelocity);
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

// --- the shot makers ---

void EnemyBoss_st8::CreateShotGun(engine::Transform* trans, float angle) {
  if (!enabled() || !trans || !shotgunPrefab) return;
  engine::GameObject* spread =
      engine::Instantiate(*shotgunPrefab, OnField(trans->position()), engine::kIdentityRotation);
  if (!spread) return;
  if (auto* gun = spread->GetComponent<EnemyAttackShotGun>()) gun->Init(attackNumShotGun, shotVelocity, angle);
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

// The ball becomes a child of the boss, unlike the shotgun spread and the rings, and flies along
// the muzzle's forward axis.
void EnemyBoss_st8::CreateChargeShot(engine::Transform* trans) {
  if (!enabled() || !trans || !chargePrefab) return;
  const engine::Vector3 forward = trans->forward();
  engine::GameObject* ball =
      engine::Instantiate(*chargePrefab, OnField(trans->position()), engine::Rotation::LookRotation(forward));
  if (!ball) return;
  ball->transform().SetParent(&transform(), true);
  SetVelocity(ball, forward * shotVelocity);
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

void EnemyBoss_st8::CreateLaser(engine::Transform* trans, float time) {
  CreateBeam(laserObject, trans, time, laserScale);
}

// The angle is in degrees from +X toward +Z, so 270 flies down the field. The state is tested here
// too, so a direct call before the battle makes no ring.
void EnemyBoss_st8::CreateRing(engine::Transform* trans, float angle) {
  if (!enabled() || state <= STATE::OPENING || !trans || !ringPrefab) return;
  const float a = angle * deg2Rad;
  engine::GameObject* ring = engine::Instantiate(*ringPrefab, trans->position(), engine::kIdentityRotation);
  SetVelocity(ring, engine::Vector3(MyMath::t_Cos(a), 0.0f, MyMath::t_Sin(a)) * shotVelocity);
}

void EnemyBoss_st8::CreateRing() {
  if (!enabled() || !ringPrefab) return;
  engine::GameObject* ring = engine::Instantiate(*ringPrefab, Position(), engine::kIdentityRotation);
  SetVelocity(ring, engine::Vector3(0.0f, 0.0f, -1.0f) * shotVelocity);
}

// --- helpers ---

engine::Transform* EnemyBoss_st8::Muzzle(int index) const {
  if (index < 0 || index >= BOSS_ATTACKER::MAX) return nullptr;
  engine::GameObject* muzzle = attackPositionObject[static_cast<size_t>(index)].Get();
  // The Ref may still give an object whose destruction has been requested, so both are checked
  // before the cached pointer is handed out.
  return muzzle && !muzzle->IsDestroyRequested() ? attackPositionTransform[static_cast<size_t>(index)] : nullptr;
}

BossWeaponBase* EnemyBoss_st8::Attacker(int index) const {
  engine::Transform* muzzle = Muzzle(index);
  return muzzle ? muzzle->gameObject().GetComponent<BossWeaponBase>() : nullptr;
}

engine::GameObject* EnemyBoss_st8::PartObject(int part) const {
  // The lists are empty until EachBossInit has run, so the range is checked against their size and
  // not against BOSS_PART::MAX.
  if (part < 0 || part >= static_cast<int>(refChildPartObject.size())) return nullptr;
  engine::GameObject* object = refChildPartObject[static_cast<size_t>(part)].Get();
  return object && !object->IsDestroyRequested() ? object : nullptr;
}

void EnemyBoss_st8::OpenPart(int part) {
  engine::GameObject* object = PartObject(part);
  if (!object) return;
  // A part without a script still gets both messages below.
  if (engine::Behaviour* script = refChildPartScript[static_cast<size_t>(part)].Get()) script->setEnabled(true);
  object->SendMessage("SetInvalidFlag", false);
  object->SendMessage("SetAttackFlag", true);
}

void EnemyBoss_st8::OpenPair(int first, int second) {
  OpenPart(first);
  OpenPart(second);
}

// A part that was never found counts as gone, just like a destroyed one, so a missing pair can't
// hold up the battle.
bool EnemyBoss_st8::PairGone(int first, int second) const { return !PartObject(first) && !PartObject(second); }

bool EnemyBoss_st8::ClipPlays() const { return refAnimation && refAnimation->IsPlaying(); }

void EnemyBoss_st8::Play(int anim) {
  if (refAnimation) refAnimation->Play(kAnimNames[anim]);
}

void EnemyBoss_st8::SetClipSpeed(int anim, float speed) {
  if (refAnimation) refAnimation->SetSpeed(kAnimNames[anim], speed);
}

}  // namespace game
