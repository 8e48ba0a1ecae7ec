/*
 * Runs a boss core through its approach, the opening of its parts, the fight and its death. Each
 * frame Update checks for death first, then calls updateFunc, which is UpdateMain, UpdateStop
 * during a stun or UpdateDirection during the entrance. state goes from 0 (approach) through 1
 * (entry clip) to 2 (battle), and isInvalid shields the core until no part is left. AddDamage only
 * marks the death; UpdateDeath carries it out over the following frames.
 */
#include "game/enemies/bosses/EnemyBoss.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/core/GameManager.h"
#include "game/core/MyMath.h"
#include "game/core/MySound.h"
#include "game/core/SceneFreeze.h"
#include "game/core/Score.h"
#include "game/enemies/bosses/BossWeaponBase.h"
#include "game/items/ItemBox.h"

namespace game {

namespace {

constexpr float kTwoPi = 2.0f * engine::kPi;
constexpr float kNonStageBossStartZ = 56.0f;
constexpr int kCoreVolleyBullets = 5;
constexpr const char* kItemGeneratorName = "ItemGenerator";

// A zero or non-finite vector gives zero, so moveVector is not filled with NaN by a step that went
// nowhere.
engine::Vector3 Normalised(engine::Vector3 v) {
  const float len = glm::length(v);
  return len > 0.0f && std::isfinite(len) ? v / len : engine::Vector3(0.0f);
}

}  // namespace

EnemyBoss::EnemyBoss() {
  deathTime = 2.0f;
  timeOut = 10.0f;
  rotationFlag = true;
}

EnemyBoss::~EnemyBoss() = default;

// --- creation ---

void EnemyBoss::SetParameter() {
  SetBossParameter();
  // Must be copied before the cut below: a waitAttackTime of 5 leaves 5 here and 0.5 between core
  // volleys.
  activeAttakerTimer = waitAttackTime;
  waitAttackTime *= 0.1f;
}

void EnemyBoss::InitEachClass() {
  isLastBoss = GameManager::IsBossAppearFlag();
  if (isLastBoss) itemGeneratorObject = engine::GameObject::Find(kItemGeneratorName);

  attackParameter.attackPrefab = attackPrefab.empty() ? nullptr : attackPrefab[0];
  attackParameter.slipAngle = ATTACK_SLIP_ANGLE;
  attackParameter.refTransform = refTransform;
  attackParameter.attackNum = attackNum;
  if (attackNum < 1)
    noVolleyLog_.Warning("EnemyBoss: " + gameObject().name + " has an attackNum of " + std::to_string(attackNum) +
                         "; its core fires no volley");

  refChildPartObject.assign(childPrefab.begin(), childPrefab.end());
  refChildPartScript.clear();
  // A missing part still adds an empty entry, because OpenParts pairs both lists by index. The
  // scripts stay off until then.
  for (const auto& part : refChildPartObject) {
    engine::Behaviour* script = part ? SceneFreeze::FirstScript(*part) : nullptr;
    if (script) script->setEnabled(false);
    refChildPartScript.emplace_back(script);
  }

  state = 0;
  deathTime = 1.0f;
  GameManager::SetBossObject(&gameObject());
  engine::Animation* animation = CoreAnimation();
  if (animation) animation->SetSpeed(kEntryClip, animSpeed);
  // Lets ChangeAnimSpeed do its work once more when the battle begins.
  battleAnimSpeedSet_ = false;
  rotSpeed = -20.0f;
  isSetAnimSpeed = true;
  EachBossInit();
  if (animation && animation->clip) animation->SetSpeed(animation->clip->name, 1.0f);
  currentGrey = defaultColor;
  setColor = engine::Color(defaultColor, defaultColor, defaultColor, 1.0f);
  if (refMaterial) refMaterial->SetColor(colorName, setColor);
}

void EnemyBoss::EachStart() {
  EachBossStart();
  if (isLastBoss) return;  // the entrance places the stage boss
  engine::Vector3 p = Position();
  p.z = kNonStageBossStartZ;
  SetWorldPosition(p);
}

// --- the frame step ---

void EnemyBoss::Update() {
  // AddDamage sets this to 0 on the killing hit, so in UpdateDeath it is the time since death.
  time += engine::Time::deltaTime();
  // Items still about hold back the death, so their generator is switched off once the exposed
  // core runs low.
  if (isLastBoss && !isInvalid && hitPoint < HIT_POINT_BOSS_STOP_ITEM) StopItemGenerator();
  if (isDeath && UpdateDeath()) return;
  if (updateFunc) (this->*updateFunc)();
  // The step may have asked for this object's destruction; nothing below should touch it then.
  if (gameObject().IsDestroyRequested()) return;
  if (!battleAnimSpeedSet_) battleAnimSpeedSet_ = ChangeAnimSpeed();
  FadeHitFlash();
}

// Returns true when the boss is finished for this frame, false when it fights on. With the
// deathTime of 1 set at creation, a stage boss is destroyed after 2 s and any other after 0.5 s.
bool EnemyBoss::UpdateDeath() {
  isItemExist = ItemBox::IsExistItem();
  if (isLastBoss) {
    if (isItemExist) return false;  // fights on until the items are gone
    if (time > 2.0f * deathTime) {
      engine::Destroy(&gameObject());
      return true;
    }
    StopItemGenerator();
    // Emptied again on each frame of the wait, so entries added meanwhile are dropped too.
    for (auto& slot : GameManager::GetEnemyObjectArray()) slot = nullptr;
    return true;
  }
  if (time > 0.5f * deathTime) {
    GameManager::WaitEnemyGenerator();
    engine::Destroy(&gameObject());
    return true;
  }
  if (!deathEffectDone_) {
    deathEffectDone_ = true;
    if (deathEffectPrefab) engine::Instantiate(*deathEffectPrefab, Position(), engine::kIdentityRotation);
  }
  return true;
}

// False before state 2 makes Update ask again next frame. From then on it returns true even
// without an animation, so the asking stops.
bool EnemyBoss::ChangeAnimSpeed() {
  if (state < 2) return false;
  engine::Animation* animation = CoreAnimation();
  if (animation && animation->clip) animation->SetSpeed(animation->clip->name, animSpeed);
  return true;
}

// Each change of state ends the frame, so the new state begins on the next one. Without an
// animation, state 1 passes at once.
void EnemyBoss::UpdateMain() {
  engine::Animation* animation = CoreAnimation();
  if (state == 0) {
    if (ApproachStep()) {
      if (animation) animation->Play(kEntryClip);
      state = 1;
    }
    return;
  }
  if (state == 1) {
    if (animation && animation->IsPlaying()) return;
    OpenParts();
    state = 2;
    return;
  }
  // Restarting the clip whenever it has stopped keeps it going through the battle.
  if (bossType != 0 && animation && !animation->IsPlaying(kEntryClip)) animation->Play(kEntryClip);
  BattleStep(true);
}

// Moves down the field and reports arrival at route[1]: from z 56 to 20 at 12 per second takes 3
// s. A route of fewer than two points counts as arrived at once, so the boss cannot descend for
// ever. The position is not snapped and may overshoot by part of a step.
bool EnemyBoss::ApproachStep() {
  MoveBy(engine::Vector3(0.0f, 0.0f, -moveVelocity * engine::Time::deltaTime()));
  return route.size() < 2 || Position().z <= route[1].z;
}

// Movement comes first and runs even while shielded. The frame that finds the last part gone only
// lifts the shield; attacking and spinning start on the next.
void EnemyBoss::BattleStep(bool mayAttack) {
  MoveUpdate();
  if (gameObject().IsDestroyRequested()) return;
  if (isInvalid) {
    isInvalid = IsAnyPartAlive();
    return;
  }
  if (mayAttack && IsEnemyAttack && IsEnemyAttack()) Attack();
  Spin();
}

// Holds the approach still, but lets an entry clip finish and opens the parts after it. The frame
// that ends the stun only puts UpdateMain back.
void EnemyBoss::UpdateStop() {
  stopTime -= engine::Time::deltaTime();
  if (stopTime < 0.0f) {
    updateFunc = updateFuncs[UPDATE_TYPE::MAIN];
    return;
  }
  if (state == 0) return;
  if (state == 1) {
    engine::Animation* animation = CoreAnimation();
    if (animation && animation->IsPlaying(kEntryClip)) return;
    OpenParts();
    state = 2;
    return;
  }
  BattleStep(false);  // a stun is ignored while the parts shield the core, so it spins on
}

void EnemyBoss::Attack() {
  if (attackNum < 1) return;  // a volley spread over no directions (logged at creation)
  attackTime += engine::Time::deltaTime();
  if (attackTime < waitAttackTime) return;
  const float yaw = transform().eulerAngles().y;
  attackParameter.targetAngle = yaw;
  attackParameter.targetRadian = yaw * deg2Rad;
  // attackNum only decides whether the core fires at all; the volley asks for this many bullets
  // whatever its value.
  attackParameter.attackNum = kCoreVolleyBullets;
  CreateShot(attackParameter);
  attackTime = 0.0f;
}

// --- damage and death ---

void EnemyBoss::AddDamage(float damage) {
  // Refusing hits after death also makes sure that DeathUpdate pays out once.
  if (isInvalid || !enabled() || isDeath) return;
  StartHitFlash();
  hitPoint -= damage;
  if (hitPoint > 0.0f) return;
  isItemExist = ItemBox::IsExistItem();
  if (isItemExist) return;  // held at 0: the first hit after the items are gone kills
  isDeath = true;
  time = 0.0f;
  DeathUpdate();
}

// Pays out at the killing hit, before the object is destroyed. The position is stored here because
// EffectBossDeath places itself by the boss position held in GameManager.
void EnemyBoss::DeathUpdate() {
  engine::Debug::Log("EnemyBoss: " + gameObject().name + " is destroyed");
  Score::AddScore(SCORE_BOSS_CORE);
  GameManager::AddExperience(GameManager::EXP::BOSS);
  if (isLastBoss) MySound::Play(MySound::SE_EXPLOSION_BOSS, MySound::CREATE_ONCE);
  const engine::Vector3 p = Position();
  GameManager::SetBossPosition(p.x, p.y, p.z);
}

// Switches off the scripts of the whole hierarchy, children first, and leaves behaviours that are
// not scripts alone. Any object with children also shields this core, so a stopped boss with parts
// takes no damage.
void EnemyBoss::StopScript(engine::Transform* parent) {
  if (!parent) return;
  // Iterates over a copy, so a change to the child list on the way cannot break the loop.
  for (engine::Transform* child : std::vector<engine::Transform*>(parent->children())) StopScript(child);
  for (engine::Behaviour* behaviour : parent->gameObject().GetComponents<engine::Behaviour>())
    if (behaviour->IsScript()) behaviour->setEnabled(false);
  if (parent->childCount() > 0) isInvalid = true;
}

// --- the entrance ---

void EnemyBoss::StartBossDirection() {
  // Update runs the entrance step until updateFunc is set again, as EndBossDirection does.
  updateFunc = static_cast<UpdateType>(&EnemyBoss::UpdateDirection);
  if (engine::Animation* animation = CoreAnimation()) animation->SetSpeed(kEntryClip, 1.0f);
}

void EnemyBoss::EndBossDirection() {
  // Skips the approach, so UpdateMain only waits for the clip to end before it opens the parts.
  state = 1;
  if (route.size() > 1) moveVector = Normalised(route[1] - Position());
  if (engine::Animation* animation = CoreAnimation()) animation->SetSpeed(kEntryClip, animSpeed);
  updateFunc = updateFuncs[UPDATE_TYPE::MAIN];
}

// --- movement ---

void EnemyBoss::MoveUpdate() {
  if (!route.empty() && moveFunction) (this->*moveFunction)();
}

// Follows the route until its points are used up. A boss still in state 0 then starts its entry
// clip; later calls do nothing.
void EnemyBoss::BossMove() {
  if (targetId < static_cast<int>(route.size())) {
    LinearMove();
    return;
  }
  if (state != 0) return;
  if (engine::Animation* animation = CoreAnimation()) animation->Play(kEntryClip);
  state = 1;
}

// Returns true once the loop may run. The approach changes z only, from either side, and snaps to
// route[1] when a step would pass it: from 21 towards 20, a step of 2 lands on 20. That frame
// still returns false, so the loop starts on the next.
bool EnemyBoss::ApproachRoutePoint() {
  if (moveState != COS_LOOP_STATE::APPROACH) return true;
  if (route.size() < 2) return false;
  const engine::Vector3 target = route[1];
  const float z = Position().z;
  const float step = nowVelocity * engine::Time::deltaTime();
  const float next = z > target.z ? z - step : z + step;
  const bool reached = z > target.z ? next <= target.z : next >= target.z;
  if (reached) {
    SetWorldPosition(target);
    moveState = COS_LOOP_STATE::LOOP;
  } else {
    MoveBy(engine::Vector3(0.0f, 0.0f, next - z));
  }
  return false;
}

// Advances moveAngle by the share of the circumference covered this frame: radius 10, speed 5 and
// 0.02 s give 0.1 of 62.8, or about 0.57 degrees. The radius is signed, and a negative one
// reverses the turn. A radius of 0 is refused because it would make the angle infinite.
bool EnemyBoss::LoopStep(float& radius) {
  if (route.size() < 3) return false;
  radius = route[1].z - route[2].z;
  if (radius == 0.0f) return false;
  moveAngle += 360.0f / (kTwoPi * radius / (nowVelocity * engine::Time::deltaTime()));
  return true;
}

void EnemyBoss::CircleMoveLoop() {
  if (!ApproachRoutePoint() || nowVelocity <= 0.01f) return;
  float r = 0.0f;
  if (!LoopStep(r)) return;
  // The quarter turn puts angle 0 at the z of route[1], where the approach ended.
  const float a = (moveAngle + 90.0f) * deg2Rad;
  PlaceOnLoop(r, a, a);
}

// x runs at half the rate of z, which bends the path into an arch around route[2]. With radius r,
// angle 0 is its top; 180 is at x -r, z -r; 360 is the top again; 540 is at x +r, z -r. A full
// swing therefore takes 720 degrees.
void EnemyBoss::CosLoopMoveVer2() {
  if (!ApproachRoutePoint() || nowVelocity == 0.0f) return;
  float r = 0.0f;
  if (!LoopStep(r)) return;
  PlaceOnLoop(r, (moveAngle * 0.5f + 90.0f) * deg2Rad, (moveAngle + 90.0f) * deg2Rad);
}

// Takes y from the centre and leaves the unit direction of this step in moveVector.
void EnemyBoss::PlaceOnLoop(float radius, float across, float along) {
  const engine::Vector3 c = route[2];
  const engine::Vector3 old = Position();
  const engine::Vector3 next(radius * MyMath::t_Cos(across) + c.x, c.y, radius * MyMath::t_Sin(along) + c.z);
  SetWorldPosition(next);
  moveVector = Normalised(next - old);
}

// Steers by direction instead of placing on a curve, so the path hangs on where the approach
// ended. At 60 degrees per second a cycle takes 6 s. The direction is not of unit length, so the
// speed varies along the way.
void EnemyBoss::CosLoopMove() {
  if (!ApproachRoutePoint() || nowVelocity == 0.0f) return;
  const float dt = engine::Time::deltaTime();
  const float theta = moveAngle * deg2Rad;
  moveVector = engine::Vector3(std::cos(2.0f * theta), moveVector.y, -std::sin(theta));
  moveAngle += 60.0f * dt;
  MoveBy(moveVector * nowVelocity * dt);
}

// --- hierarchy ---

int EnemyBoss::GetChildNum(engine::Transform* trans, int num) const {
  // Counts trans and all its descendants; null adds nothing.
  if (!trans) return num;
  for (engine::Transform* child : trans->children()) num = GetChildNum(child, num);
  return num + 1;
}

// Stores children before their parent and raises num before each store. For a parent with two
// leaves, num -1 and length 3 put the leaves in slots 0 and 1 and the parent in 2, which is
// returned.
int EnemyBoss::GetChildObject(engine::Transform* trans, int length, int num) {
  if (!trans) return num;
  for (engine::Transform* child : trans->children()) num = GetChildObject(child, length, num);
  ++num;
  if (num < length) {
    if (static_cast<int>(refChildPartObject.size()) < length) refChildPartObject.resize(static_cast<size_t>(length));
    refChildPartObject[static_cast<size_t>(num)] = &trans->gameObject();
  }
  return num;
}

// --- helpers ---

engine::Animation* EnemyBoss::CoreAnimation() const { return gameObject().GetComponent<engine::Animation>(); }

// Undoes the switching off done in InitEachClass, then tells each part still there to drop its
// shield and attack.
void EnemyBoss::OpenParts() {
  engine::Animation* animation = CoreAnimation();
  for (size_t i = 0; i < refChildPartObject.size(); ++i) {
    engine::GameObject* part = refChildPartObject[i].Get();
    if (!part) continue;
    if (engine::Behaviour* script = i < refChildPartScript.size() ? refChildPartScript[i].Get() : nullptr)
      script->setEnabled(true);
    part->SendMessage("SetInvalidFlag", false);
    part->SendMessage("SetAttackFlag", true);
    if (bossType != 0 && animation) animation->Play(kEntryClip);
  }
}

// False for a boss without parts, whose core is thus exposed by its first battle step.
bool EnemyBoss::IsAnyPartAlive() const {
  // A part destroyed earlier in this frame is gone already, as the lookups by name see it.
  return std::any_of(refChildPartObject.begin(), refChildPartObject.end(),
                     [](const engine::Ref<engine::GameObject>& part) { return part && !part->IsDestroyRequested(); });
}

void EnemyBoss::StopItemGenerator() {
  if (!itemGeneratorObject) itemGeneratorObject = engine::GameObject::Find(kItemGeneratorName);
  engine::GameObject* generator = itemGeneratorObject.Get();
  // Callers repeat this every frame, so a generator already off ends it here.
  if (!generator || !generator->activeSelf()) return;
  for (engine::Transform* child : generator->transform().children()) child->gameObject().SetActive(false);
  generator->SetActive(false);
}

// At the -20 degrees per second set at creation, a turn takes 18 s.
void EnemyBoss::Spin() { transform().Rotate(engine::Vector3(0.0f, rotSpeed * engine::Time::deltaTime(), 0.0f), true); }

void EnemyBoss::FadeHitFlash() {
  // The material is shared with the parts, whose hits flash it too: fade what it shows.
  const float red = refMaterial ? refMaterial->GetColor(colorName).r : currentGrey;
  if (red <= defaultColor) return;
  // Fades by a fixed amount per frame and stops at defaultColor: from 1 to 0.5 in steps of 0.125
  // takes four frames.
  currentGrey = std::max(defaultColor, red - changeColor);
  setColor = engine::Color(currentGrey, currentGrey, currentGrey, setColor.a);
  if (refMaterial) refMaterial->SetColor(colorName, setColor);
}

}  // namespace game
