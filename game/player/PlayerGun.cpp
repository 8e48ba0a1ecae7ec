/*
 * Runs a gun from one frame step: Update first lowers the wait timers, then FireRequest, while
 * fire is requested, calls the creators held in the createAttack table. Awake fills that table and
 * loads the templates, and Start then puts the selected sub-weapon into its slot, so Start relies
 * on Awake having run. Each creator checks whether it may fire, spawns its shots and sets its own
 * next wait. Main mode fires the sub-weapon and the main shot, while charge mode fires the charge
 * attack alone. The held sub-weapon and its owner are static, so all guns share one slot.
 */
#include "game/player/PlayerGun.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/events/EventBase.h"
#include "game/player/AttackBase.h"
#include "game/player/BoomerangShot.h"
#include "game/player/EventPlayerController.h"
#include "game/player/PlayerController.h"
#include "game/player/SpreadShot01.h"
#include "game/player/ThunderLaser01.h"
#include "game/player/WaveLaser.h"
#include "game/screens/pame_interface.h"

namespace game {
namespace {
constexpr const char* kSwordTrailPath = "body/right_kata/right_arm/right_forearm/right_hand/w_r_sword_bomb_02";
constexpr const char* kBombPath = "SpecialShot/Bomb";
// Highest level the tables here cover. The boomerang table has one row per level from 0 to this
// value, so raising it needs another row there.
constexpr int kWeaponLevelMax = 5;
// Boomerang speed along its launch angle: the robots' bullet speed x 0.75.
constexpr float kBoomerangVelocity = PlayerGun::MAIN_ROBO_VELOCITY * 0.75f;
constexpr float kStanVolleyWait = 0.4f;
constexpr float kStanOffset = 1.5f;
constexpr float kThunderTime = 1.5f;

// Robots are told apart from ships by object name alone, so renaming such an object would skip its
// clip, trail and "body" setup in Awake.
bool IsRoboName(const std::string& name) { return name == "3" || name == "4" || name == "5"; }
}  // namespace

PlayerGun::PlayerGun() {
  // The handlers are bound to message names given as strings, so a renamed method still compiles
  // but the string must keep matching what senders use.
  On("SetAttackFlag", &PlayerGun::SetAttackFlag);
  On("ChangeWeapon", &PlayerGun::ChangeWeapon);
}

PlayerGun::~PlayerGun() = default;

// The order must follow SUB_WEAPON_TYPE, because the enum value is the index. Template names need
// not match the enum: RING_LASER, value 3, loads "RippleLaser". A type out of range gives an empty
// name instead of reading past the table.
const char* PlayerGun::SubPrefabName(int type) {
  static constexpr const char* kNames[SUB_WEAPON_TYPE::MAX] = {
      "",          "SpreadShot01",   "LaserBlaster",    "RippleLaser", "BoomerangShot",
      "WaveLaser", "ThunderLaser01", "RollingHammer01", "StanShot",    "SubValcan01"};
  return type >= 0 && type < SUB_WEAPON_TYPE::MAX ? kNames[type] : "";
}

const char* PlayerGun::RoboAnimName(int anim) {
  switch (anim) {
    case ROBO_ANIM::START:
      return "START";
    case ROBO_ANIM::IDLE:
      return "IDLE";
    default:
      return "ATTACK";
  }
}

// Straight up the field is 90 degrees, giving (0, 0, 1), and smaller angles lean towards +X. For
// example 75 degrees gives about (0.26, 0, 0.97) and 105 gives (-0.26, 0, 0.97).
engine::Vector3 PlayerGun::AngleDirection(float degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  return {static_cast<float>(std::cos(radians)), 0.0f, static_cast<float>(std::sin(radians))};
}

// The clamp is what lets callers use the result directly as a table index: a hub level of 7 reads
// as 5 and -1 reads as 0.
int PlayerGun::ReadWeaponLevel() { return std::clamp(GameManager::GetWeaponLevel(), 0, kWeaponLevelMax); }

void PlayerGun::Awake() {
  refTransform = &transform();
  // A ship gun charges at its parent. For a robot this is only the fallback, replaced below when a
  // child "body" exists.
  if (engine::Transform* parent = transform().parent()) chargeObject = &parent->gameObject();

  if (IsRoboName(gameObject().name)) {
    engine::Animation* animation = gameObject().GetComponent<engine::Animation>();
    refAnimation = animation;
    if (!animation) {
      engine::Debug::LogWarning("PlayerGun: robot \"" + gameObject().name +
                                "\" has no animation; its bomb is never held back");
    } else if (animation->clip && !animation->GetClip("ATTACK")) {
      // The robot's one long clip holds the three moves one after another.
      const std::shared_ptr<engine::AnimationClip> whole = animation->clip;
      animation->AddClip(whole, "START", 0, 50);
      animation->AddClip(whole, "IDLE", 49, 50);
      animation->AddClip(whole, "ATTACK", 100, 129);
    }
    if (animation && animation->GetClip("IDLE")) {
      // The idle clip becomes the default only after the cuts above, which need the whole clip as
      // their source.
      animation->clip = animation->GetClip("IDLE");
      animation->wrapMode = engine::WrapMode::Once;
    }
    if (engine::Transform* trail = transform().Find(kSwordTrailPath)) {
      refTrailRenderer = trail->gameObject().GetComponent<engine::TrailRenderer>();
    }
    if (!refTrailRenderer)
      engine::Debug::LogWarning("PlayerGun: robot \"" + gameObject().name + "\" has no sword trail");
    if (engine::Transform* body = transform().Find("body")) chargeObject = &body->gameObject();
  }

  // Starts after NONE, so entry 0 stays null and CreateSub makes nothing for it. All templates are
  // loaded up front because the weapon is not read from the hub until Start.
  for (int type = SUB_WEAPON_TYPE::SPREAD_SHOT; type < SUB_WEAPON_TYPE::MAX; ++type) {
    subPrefabs[type] = engine::Resources::Load<engine::Prefab>(std::string("SpecialShot/") + SubPrefabName(type));
  }

  subAttack[SUB_WEAPON_TYPE::NONE] = nullptr;
  // The lambdas call virtual methods through this, so a derived gun's override is reached without
  // the table being filled again.
  subAttack[SUB_WEAPON_TYPE::SPREAD_SHOT] = [this](engine::Vector3 p) { CreateSpreadShot(p); };
  subAttack[SUB_WEAPON_TYPE::LASER_BLASTER] = [this](engine::Vector3 p) { CreateLaserBlaster(p); };
  subAttack[SUB_WEAPON_TYPE::RING_LASER] = [this](engine::Vector3 p) { CreateRingLaser(p); };
  subAttack[SUB_WEAPON_TYPE::BOOMERANG_SHOT] = [this](engine::Vector3 p) { CreateBoomerangShot(p); };
  subAttack[SUB_WEAPON_TYPE::WAVE_LASER] = [this](engine::Vector3 p) { CreateWaveLaser(p); };
  subAttack[SUB_WEAPON_TYPE::THUNDER_LASER] = [this](engine::Vector3 p) { CreateThunderLaser(p); };
  subAttack[SUB_WEAPON_TYPE::ROLLING_HAMMER] = [this](engine::Vector3 p) { CreateRollingHammer(p); };
  subAttack[SUB_WEAPON_TYPE::STAN_SHOT] = [this](engine::Vector3 p) { CreateStanShot(p); };
  subAttack[SUB_WEAPON_TYPE::SUB_Vulcan] = [this](engine::Vector3 p) { CreateSubVulcan(p); };
  createAttack[ATTACK::MAIN] = [this](engine::Vector3 p) { CreateMain(p); };
  // This copies the callable, so a later change to subWeaponType or subAttack has no effect until
  // the slot is assigned again, as Start does.
  createAttack[ATTACK::SUB] = subAttack[subWeaponType];
  createAttack[ATTACK::CHARGE] = [this](engine::Vector3 p) { CreateCharge(p); };

  chargeWaitTime = chargeRestTime = SHIP_CHARGE_WAIT_TIME;
  attackType = ATTACK::MAIN;
  chargeReRestTime = 0;
  // Runs last so that an override of Init can change the defaults and table entries set above
  // without having them overwritten.
  Init();
}

void PlayerGun::Start() {
  // A controller assigned beforehand is kept; the search by name only fills an empty reference.
  if (!PC_script) {
    if (engine::GameObject* player = engine::GameObject::Find("Player"))
      PC_script = player->GetComponent<PlayerController>();
  }
  int weapon = GameManager::GetWeapon();
  // The number indexes subAttack and subPrefabs, so an unknown one must become NONE before it is
  // stored.
  if (weapon < SUB_WEAPON_TYPE::NONE || weapon >= SUB_WEAPON_TYPE::MAX) {
    engine::Debug::LogWarning("PlayerGun: weapon " + std::to_string(weapon) + " is unknown; no sub-weapon");
    weapon = SUB_WEAPON_TYPE::NONE;
  }
  subWeaponType = weapon;
  subWeaponLevel = ReadWeaponLevel();
  createAttack[ATTACK::SUB] = subAttack[subWeaponType];
  // An event mission may bar the main shot (and with it the charge attack).
  const EventBase* mission = GameManager::GetEventClass();
  // The limit is a bit mask, so other limits may be set beside NO_MAIN. The flag is only raised
  // here, and FireRequest still fires the sub-weapon while it is set.
  if (mission && (mission->GetPlayerLimit() & EventPlayerController::EVENT_LIMIT::NO_MAIN) != 0) isNoMainAttack = true;
  EachStart();
}

void PlayerGun::OnEnable() {
  if (engine::Animation* animation = refAnimation.Get()) {
    if (animation->GetClip("IDLE")) animation->Play("IDLE");
  }
}

void PlayerGun::OnDestroy() { DestroyChargeEffect(); }

void PlayerGun::UpdateTimers() {
  const float dt = engine::Time::deltaTime();
  chargeAbsorbNum = CHARGE_NEED_NUM;
  // The waits keep falling below zero while nothing fires. Creators treat zero as still waiting,
  // so a timer must go negative before its shot is allowed.
  mainWaitTime -= dt;
  subWaitTime -= dt;
  if (attackType == ATTACK::CHARGE) {
    // Charging has two stages: the pause after a shot runs out first, and only then does the
    // charge time fall. Remembering the old sign catches the one frame in which the pause ends, so
    // the effect is created once. A pause reset to 0 counts as waiting and brings the effect up on
    // the next timed frame.
    const bool wasWaiting = chargeReRestTime >= 0;
    chargeReRestTime -= dt;
    if (chargeReRestTime < 0) {
      chargeRestTime -= dt;
      if (wasWaiting && !chargeEffectObject) CreateChargeEffect();
    }
  }
}

void PlayerGun::FireRequest() {
  // Cleared before the input test so that the flag never carries over from an earlier frame.
  // CreateMain raises it again, and CreateOptionVulcan reads it, so options must fire after this
  // gun's step in the same frame.
  optionAttackFlag = false;
  if (!isInput) return;
  const engine::Vector3 position = transform().position();
  // The slot is empty for NONE, and calling an empty std::function throws, hence the test. In
  // charge mode the sub-weapon is not fired.
  if (attackType == ATTACK::MAIN && createAttack[ATTACK::SUB]) createAttack[ATTACK::SUB](position);
  if (!isNoMainAttack && createAttack[attackType]) createAttack[attackType](position);
  // One shot sound covers the gun's bullets and the options'.
  if (optionAttackFlag) MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

void PlayerGun::Update() {
  UpdateTimers();
  FireRequest();
}

void PlayerGun::InitWeapon(bool /*chargeOff*/) {
  subState = 0;
  attackType = ATTACK::MAIN;
  mainRoboState = 0;
  subWaitTime = SUB_WAIT_TIME;
  mainWaitTime = MAIN_WAIT_TIME;
  EndSubAttackObject();
  chargeReRestTime = 0;
  chargeAbsorbNum = 0;
  chargeRestTime = chargeWaitTime;
  // The effect sits on "Player", not on this gun: leaving charge mode (which this always does)
  // must take it away, or it would hang on after the ship has left the front.
  DestroyChargeEffect();
}

// The mode survives this reset. A gun in charge mode loses its effect here, but the pause of 0
// makes UpdateTimers create it again once time passes.
void PlayerGun::InitParamWeapon() {
  chargeAbsorbNum = 0;
  mainRoboState = 0;
  subState = 0;
  chargeReRestTime = 0;
  chargeRestTime = chargeWaitTime;
  mainWaitTime = MAIN_WAIT_TIME;
  subWaitTime = SUB_WAIT_TIME;
  DestroyChargeEffect();
}

void PlayerGun::ChangeWeapon() {
  if (attackType == ATTACK::CHARGE) {
    // InitWeapon comes first in both branches because it forces main mode and removes the effect.
    // Setting CHARGE or creating the effect before it would be undone.
    InitWeapon(true);
    attackType = ATTACK::MAIN;
    pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_CHARGE, false);
  } else {
    InitWeapon(false);
    attackType = ATTACK::CHARGE;
    if (!chargeEffectObject) CreateChargeEffect();
  }
}

void PlayerGun::SetAttackFlag(bool flag) {
  isInput = flag;
  if (!flag) EndSubAttackObject();
}

void PlayerGun::CreateMain(engine::Vector3 position) {
  if (mainWaitTime >= 0) return;
  // Twin and triple shots open out 11 degrees either side of straight up.
  static const std::vector<float> kAngles[3] = {{90.0f}, {79.0f, 101.0f}, {79.0f, 90.0f, 101.0f}};
  int count = mainNum;
  // The count picks a row of the angle table, so it must lie in 1..3. The corrected value is
  // written back to mainNum, which keeps the warning from repeating at each shot.
  if (count < 1 || count > 3) {
    engine::Debug::LogWarning("PlayerGun: mainNum " + std::to_string(mainNum) +
                              " is outside 1..3; one bullet is fired");
    count = mainNum = 1;
  }
  const engine::Vector3 origin = position + mainOffset;
  // With the default speed of 10, the 79 degree bullet flies at about (1.9, 0, 9.8) and the 101
  // degree one mirrors it in X.
  for (float angle : kAngles[count - 1]) CreateBullet(mainPrefab, origin, mainVelocity * AngleDirection(angle));
  mainWaitTime = MAIN_WAIT_TIME;
  optionAttackFlag = true;
}

void PlayerGun::CreateOptionVulcan(engine::Vector3 position) {
  if (!optionAttackFlag) return;
  // Position comes from the option, while template, offset and speed are those of the gun this is
  // called on.
  CreateBullet(mainPrefab, position + mainOffset, mainVelocity * AngleDirection(90.0f));
}

void PlayerGun::CreateCharge(engine::Vector3 position) {
  if (chargeRestTime >= 0) return;
  CreateBullet(chargePrefab, position, chargeVelocity * engine::Vector3(0, 0, 1));
  // The pause must run out before charging restarts, so with the ship's times the next charge shot
  // is possible after about 1 + 0.75 = 1.75 seconds.
  chargeReRestTime = RE_CHARGE_WAIT_TIME;
  chargeRestTime = chargeWaitTime;
  chargeAbsorbNum = 0;
  DestroyChargeEffect();
  StopEnemyAttack();
  MySound::Play(MySound::SE_SHOT_VULCAN_MAX, MySound::ONCE);
}

void PlayerGun::CreateMainRobo(engine::Vector3 /*position*/) {
  if (mainWaitTime >= 0) return;
  // Starts at the robot's own pattern and steps through the three in turn: type 1 fires patterns
  // 1, 2, 0 and then 1 again. Since the sound is tied to the robot's own pattern, it plays on one
  // shot in three.
  const int pattern = (mainRoboType + mainRoboState) % 3;
  if (pattern == mainRoboType) MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::CREATE_ONCE);
  struct Bullet {
    float offsetX;
    float angle;
  };
  static const std::vector<Bullet> kPatterns[3] = {
      {{-1.0f, 90.0f}, {1.0f, 90.0f}}, {{0.0f, 90.0f}}, {{0.0f, 79.0f}, {0.0f, 101.0f}, {0.0f, 90.0f}}};
  // Shots leave from the charge origin, not from the position passed in.
  const engine::Vector3 origin = ChargePosition();
  for (const Bullet& bullet : kPatterns[pattern]) {
    CreateBullet(mainRoboPrefab[pattern], origin + engine::Vector3(bullet.offsetX, 0, 1.5f),
                 MAIN_ROBO_VELOCITY * AngleDirection(bullet.angle));
  }
  mainWaitTime = MAIN_ROBO_WAIT_TIME;
  mainRoboState = (mainRoboState + 1) % 3;
}

bool PlayerGun::AbsorbAttack() {
  if (chargeRestTime > 0) return false;
  ++chargeAbsorbNum;
  return true;
}

void PlayerGun::StopEnemyAttack() { GameManager::StopEnemyAttack(); }

int PlayerGun::GetChargePercent() const {
  if (attackType != ATTACK::CHARGE) return -1;
  // Written as a negated comparison so that zero, negative and NaN times all report full charge,
  // and the division below never sees them.
  if (!(chargeWaitTime > 0)) return 100;
  // With a wait of 0.75 and 0.375 left, this gives 50. The remaining time goes on falling below
  // zero once charged, so the raw value can pass 100 and needs the clamp.
  const float percent = std::trunc((chargeWaitTime - chargeRestTime) / chargeWaitTime * 100.0f);
  return static_cast<int>(std::clamp(percent, 0.0f, 100.0f));
}

void PlayerGun::DrawGUI() { pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_CHARGE, IsChargeMode()); }

// --- sub-weapons ---

void PlayerGun::CreateSpreadShot(engine::Vector3 position) {
  if (subWaitTime >= 0) return;
  for (float angle : {75.0f, 105.0f}) {
    if (engine::GameObject* shot = CreateSub(position, false)) {
      if (auto* spread = shot->GetComponent<SpreadShot01>()) spread->SetData(AngleDirection(angle));
    }
  }
  subWaitTime = 3;
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

void PlayerGun::CreateLaserBlaster(engine::Vector3 position) {
  // The held object alone limits this weapon: no new one is made while any gun's sub-weapon
  // occupies the shared slot.
  if (subAttackObject) return;
  HoldSubAttackObject(CreateSub(position, true));
  subWaitTime = 3;
}

void PlayerGun::CreateRingLaser(engine::Vector3 position) {
  if (subWaitTime >= 0) return;
  CreateSub(position, false);
  // Rings come in pairs: a short gap inside the pair, a long one after it.
  if (subState == 0) {
    subState = 1;
    subWaitTime = 0.2f;
  } else {
    subState = 0;
    subWaitTime = 2;
  }
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

void PlayerGun::CreateBoomerangShot(engine::Vector3 position) {
  if (subWaitTime >= 0) return;
  struct Level {
    std::vector<float> angles;
    float attackPoint;
  };
  static const Level kLevels[kWeaponLevelMax + 1] = {{{75}, 2},
                                                     {{60, 120}, 2},
                                                     {{60, 90, 120}, 2},
                                                     {{45, 75, 105, 135}, 2},
                                                     {{45, 75, 105, 135}, 3},
                                                     {{45, 75, 105, 135}, 3}};
  // The level is read at each throw, so a change takes effect with the next one. Level 1 throws
  // two at 60 and 120 degrees; levels 3 to 5 throw four and differ only in attack points.
  const Level& level = kLevels[ReadWeaponLevel()];
  for (float angle : level.angles) {
    engine::GameObject* shot = CreateSub(position, true);
    if (!shot) continue;
    if (auto* body = shot->GetComponent<engine::Rigidbody>())
      body->velocity = kBoomerangVelocity * AngleDirection(angle);
    if (auto* boomerang = shot->GetComponent<BoomerangShot>()) boomerang->Set(level.attackPoint, angle);
  }
  subWaitTime = 1;
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

void PlayerGun::CreateWaveLaser(engine::Vector3 position) {
  if (subWaitTime >= 0) return;
  // Even levels make one laser at 90 degrees, odd levels add a second at 270, the opposite way.
  const int count = ReadWeaponLevel() % 2 == 0 ? 1 : 2;
  for (int i = 0; i < count; ++i) {
    if (engine::GameObject* shot = CreateSub(position, false)) {
      if (auto* wave = shot->GetComponent<WaveLaser>()) wave->SetData(90.0f + 180.0f * static_cast<float>(i), 10.0f);
    }
  }
  subWaitTime = 2;
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

void PlayerGun::CreateThunderLaser(engine::Vector3 position) {
  if (subWaitTime >= 0) return;
  engine::GameObject* shot = CreateSub(position, true);
  HoldSubAttackObject(shot);
  if (shot) {
    // The level is passed counting from one, so hub levels 0 to 5 become 1 to 6.
    if (auto* thunder = shot->GetComponent<ThunderLaser01>()) thunder->Init(ReadWeaponLevel() + 1, kThunderTime);
  }
  subWaitTime = 3;
  MySound::Play(MySound::SE_SHOT_LASER_MIN, MySound::ONCE);
}

void PlayerGun::CreateRollingHammer(engine::Vector3 position) {
  if (subWaitTime >= 0 || subAttackObject) return;
  HoldSubAttackObject(CreateSub(position, true));
  // The wait is over again at the next timed frame, so a new hammer depends on the held one being
  // gone.
  subWaitTime = 0;
}

void PlayerGun::CreateStanShot(engine::Vector3 /*position*/) {
  if (subWaitTime >= 0) return;
  // The volleys run on across frames while the wait is set at once. Even at the top level the last
  // one starts after 0.8 seconds, well inside the 3 second wait, so two series do not overlap.
  StartCoroutine(CoroutineStanShot());
  subWaitTime = 3;
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

void PlayerGun::CreateSubVulcan(engine::Vector3 position) {
  if (subWaitTime >= 0 || subAttackObject) return;
  HoldSubAttackObject(CreateSub(position, true));
  subWaitTime = 3;
}

void PlayerGun::CreateBeamMine(engine::Vector3 position) {
  if (subWaitTime >= 0) return;
  CreateSub(position, false);
  const int level = ReadWeaponLevel();
  subWaitTime = level == 0 ? 1.0f : level == 1 ? 0.75f : 0.5f;
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

engine::Routine PlayerGun::CoroutineStanShot() {
  const int level = ReadWeaponLevel();
  // Each two levels add a volley, and odd levels double the shots in it. Level 2 fires 2 volleys
  // of one shot, level 3 fires 2 of two, and level 5 fires 3 of two.
  const int volleys = level / 2 + 1;
  for (int volley = 0; volley < volleys; ++volley) {
    // Read anew for each volley, so later shots start from where the gun has moved to.
    const engine::Vector3 position = transform().position();
    if (level % 2 == 0) {
      CreateSub(position + engine::Vector3(0, 0, kStanOffset), false);
    } else {
      CreateSub(position + engine::Vector3(kStanOffset, 0, kStanOffset), false);
      CreateSub(position + engine::Vector3(-kStanOffset, 0, kStanOffset), false);
    }
    co_await engine::Wait::Seconds(kStanVolleyWait);
  }
}

// --- bombs ---

bool PlayerGun::AttackBomb() {
  if (IsRoboAnimPlaying(ROBO_ANIM::ATTACK)) return false;
  const std::shared_ptr<engine::Prefab> bomb = engine::Resources::Load<engine::Prefab>(kBombPath);
  // Without its template no bomb goes off, so none may be counted.
  if (!bomb || !engine::Instantiate(*bomb, transform().position(), engine::kIdentityRotation)) return false;
  if (engine::TrailRenderer* trail = refTrailRenderer.Get()) trail->setEnabled(true);
  if (engine::Animation* animation = refAnimation.Get()) {
    if (animation->GetClip(RoboAnimName(ROBO_ANIM::ATTACK))) animation->Play(RoboAnimName(ROBO_ANIM::ATTACK));
  }
  // Started after the clip, because the routine ends the trail as soon as "ATTACK" is no longer
  // playing.
  StartCoroutine(SwordTrailRendererOff());
  return true;
}

engine::Routine PlayerGun::SwordTrailRendererOff() {
  while (true) {
    // Waiting comes before the test, so the trail shows for at least this long even on a robot
    // without the clip.
    co_await engine::Wait::Seconds(0.1f);
    if (!IsRoboAnimPlaying(ROBO_ANIM::ATTACK)) break;
  }
  if (engine::TrailRenderer* trail = refTrailRenderer.Get()) trail->setEnabled(false);
}

// A gun without an animation reports false, which is why its bombs are never held back.
bool PlayerGun::IsRoboAnimPlaying(int anim) const {
  const engine::Animation* animation = refAnimation.Get();
  return animation && animation->IsPlaying(RoboAnimName(anim));
}

// --- helpers ---

engine::Transform& PlayerGun::ChargeTransform() const {
  if (engine::GameObject* object = chargeObject.Get()) return object->transform();
  return transform();
}

engine::Vector3 PlayerGun::ChargePosition() const { return ChargeTransform().position(); }

void PlayerGun::CreateChargeEffect() {
  if (!chargeEffectPrefab || chargeEffectObject) return;
  engine::GameObject* effect = engine::Instantiate(*chargeEffectPrefab, ChargePosition(), engine::kIdentityRotation);
  if (!effect) return;
  // The effect hangs on the gun's parent, so it does not go away with the gun and has to be
  // destroyed explicitly.
  if (engine::Transform* parent = transform().parent()) effect->transform().SetParent(parent, true);
  chargeEffectObject = effect;
}

void PlayerGun::DestroyChargeEffect() {
  if (engine::GameObject* effect = chargeEffectObject.Get()) engine::Destroy(effect);
  chargeEffectObject.Reset();
}

void PlayerGun::EndSubAttackObject() {
  engine::GameObject* object = subAttackObject.Get();
  if (!object) return;
  // Only the gun that made it ends it; another gun's reset (an option revived) leaves it alone.
  if (subAttackOwner && subAttackOwner.Get() != this) return;
  object->transform().SetParent(nullptr, true);
  // The shared slot is emptied before the message goes out, so a handler that leads back here
  // finds nothing to end a second time.
  subAttackObject.Reset();
  subAttackOwner.Reset();
  object->SendMessage("MyDestroy");
}

void PlayerGun::HoldSubAttackObject(engine::GameObject* object) {
  // A failed creation leaves the current holder as it is.
  if (!object) return;
  subAttackObject = object;
  subAttackOwner = this;
}

engine::GameObject* PlayerGun::CreateSub(engine::Vector3 position, bool attach) const {
  const std::shared_ptr<engine::Prefab>& prefab = subPrefabs[subWeaponType];
  // Callers must accept null: they skip the setup of the shot but still start their wait.
  if (!prefab) return nullptr;
  engine::GameObject* shot = engine::Instantiate(*prefab, position, engine::kIdentityRotation);
  if (shot && attach) shot->transform().SetParent(&transform(), true);
  return shot;
}

engine::GameObject* PlayerGun::CreateBullet(const std::shared_ptr<engine::Prefab>& prefab, engine::Vector3 position,
                                            engine::Vector3 velocity) const {
  if (!prefab) {
    warnedNoBullet.Warning("PlayerGun: gun \"" + gameObject().name + "\" has no bullet template; nothing is fired");
    return nullptr;
  }
  // The velocity sets the facing as well as the motion, so a bullet points where it flies.
  engine::GameObject* bullet = engine::Instantiate(*prefab, position, engine::Rotation::LookRotation(velocity));
  if (!bullet) return nullptr;
  engine::Rigidbody* body = bullet->GetComponent<engine::Rigidbody>();
  if (!body) {
    engine::Debug::LogWarning("PlayerGun: bullet \"" + prefab->name() + "\" has no rigid body; one is added");
    body = bullet->AddComponent<engine::Rigidbody>();
  }
  body->velocity = velocity;
  return bullet;
}

// Forgets the shared weapon without detaching it or sending "MyDestroy", unlike
// EndSubAttackObject.
void PlayerGun::Reset() {
  subAttackObject.Reset();
  subAttackOwner.Reset();
}

}  // namespace game
