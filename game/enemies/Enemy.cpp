/*
 * Runs an enemy through replaceable member-function pointers: Init picks them, and Update calls
 * updateFunc while the enemy lives. UpdateMain moves first and then may call Attack, where a judge
 * raises isAttackJudgeFlag, an attack type consumes it, aims and sets attackShotFunc, and that
 * creator spawns the shots. AddDamage ends a life through DeathUpdate, and OnDestroy counts the
 * kill. Stop swaps in UpdateStop, which drifts the greyed enemy off the screen without attacking.
 */
#include "game/enemies/Enemy.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"
#include "game/core/MySound.h"
#include "game/core/Score.h"
#include "game/enemies/EnemyShotLinks.h"

namespace game {

Enemy::Enemy() {
  On("AddDamage", &Enemy::AddDamage);
  On("Stop", &Enemy::Stop);
}

Enemy::~Enemy() = default;

void Enemy::SetParameter() { SetZakoParameter(); }

void Enemy::EachAwake() {
  controller = gameObject().GetComponent<engine::CharacterController>();
  refTransform = &transform();
  // Comes after refTransform is set, because Init copies that pointer into attackParameter.
  Init();
}

void Enemy::Init() {
  time = 0.0f;
  movePassTime = 0.0f;
  nowVelocity = moveVelocity;
  // While this is set, damage, stuns and UpdateMain's attacks are all ignored.
  isInvalid = true;
  moveSpanTime = 1.0f;
  stopVelocity = 5.0f;
  isScreenOutFunc = &Enemy::CheckScreenOut01;
  pai = engine::kPi;
  screenTop = MyMath::GetScreenTopOfWorld();
  screenBottom = MyMath::GetScreenBottomOfWorld();
  screenLeft = MyMath::GetScreenLeftOfWorld();
  screenRight = MyMath::GetScreenRightOfWorld();
  isFront = true;
  attackSealDistance = 100.0f;
  IsEnemyAttack = &GameManager::IsEnemyAttack;
  deg2Rad = 0.017453292f;
  rad2Deg = 57.29578f;
  attackFuncs = {&Enemy::AttackWayNormalShot, &Enemy::AttackShotGun};
  if (GameManager::GetGameLoop() == 1 && engine::SceneManager::GetActiveSceneName() != "event") {
    oneGameLoopFlag = true;
    attackFunc = &Enemy::AttackShotGun;
  } else {
    oneGameLoopFlag = false;
    // Relies on Range leaving out its upper bound: MAX is 2 and the table has entries 0 and 1.
    attackFunc = attackFuncs[static_cast<size_t>(engine::Random::Range(0, ATTACK_TYPE::MAX))];
  }
  attackJudgeFuncs = {&Enemy::AttackJudgeTimer, &Enemy::AttackJudgePoint, &Enemy::AttackJudgeRandom};
  attackJudgeFunc = attackJudgeFuncs[ATTACK_JUDGE::TIMER];
  // A snapshot: later changes to attackNum, shotVelocity or attackPrefab do not reach
  // attackParameter by themselves.
  attackParameter = AttackParameter{};
  attackParameter.attackNum = attackNum;
  attackParameter.attackPrefab = attackPrefab.empty() ? nullptr : attackPrefab[0];
  attackParameter.refTransform = refTransform;
  attackParameter.shotVelocity = shotVelocity;
  updateFuncs = {&Enemy::UpdateMain, &Enemy::UpdateStop, nullptr};
  updateFunc = updateFuncs[UPDATE_TYPE::MAIN];
  // Runs last so that a derived class can replace any of the choices made above.
  InitEachClass();
}

void Enemy::Start() {
  hasStarted = true;
  EachStart();
}

void Enemy::Update() {
  const float dt = engine::Time::deltaTime();
  time += dt;
  timeOut -= dt;
  if (!isDeath) {
    if (updateFunc) (this->*updateFunc)();
  } else if (time > deathTime) {
    engine::Destroy(&gameObject());
  }
}

void Enemy::OnDestroy() {
  // An enemy that merely left the screen is destroyed with isDeath still false and is not counted
  // as a kill.
  if (isDeath && !counted) {
    counted = true;
    GameManager::AddDeathEnemyCount();
  }
}

void Enemy::SetId(int id) {
  enemyId = static_cast<float>(id);
  if (id >= 0 && id <= 11) {
    // Init assigns the timer judge, so SetId has to run after it for this choice to last.
    attackJudgeFunc = &Enemy::AttackJudgeRandom;
    attackNum = 1;
    attackNumWay = 1;
    attackNumShotGun = 1;
    attackNumHorming = 1;
  }
}

// --- per-frame update ---

void Enemy::UpdateMain() {
  MoveUpdate();
  // The move may have requested this object's destruction; without this check it could still fire
  // on its way out.
  if (gameObject().IsDestroyRequested()) return;
  const engine::Vector3 p = Position();
  if (Hit::HitAttackArea(p.x, p.z) && IsEnemyAttack && IsEnemyAttack() && !isInvalid) Attack();
}

void Enemy::UpdateStop() {
  MoveBy(engine::Vector3(0.0f, 0.0f, -stopVelocity) * engine::Time::deltaTime());
  // stopMaterial doubles as the "already greyed" mark. The shared material is copied first, since
  // recolouring it in place would darken every other object that uses it.
  if (!stopMaterial) {
    if (auto* renderer = gameObject().GetComponent<engine::RendererComponent>()) {
      auto source = renderer->sharedMaterial();
      stopMaterial = source ? std::make_shared<engine::Material>(*source) : std::make_shared<engine::Material>();
      stopMaterial->shader = engine::Shader::Find("Diffuse");
      stopMaterial->SetColor("_Color", engine::Color(0.3f, 0.3f, 0.3f, 1.0f));
      renderer->setSharedMaterial(stopMaterial);
    } else {
      // Nothing to grey; remember the attempt so it is made once.
      stopMaterial = std::make_shared<engine::Material>();
    }
  }
  const engine::Vector3 p = Position();
  // Entry is awaited before the exit test runs, so an enemy still outside is not destroyed before
  // it has arrived.
  if (isInvalid) {
    if (!Hit::HitScreenOutObject(p.x, p.z)) isInvalid = false;
  } else if (isScreenOutFunc && (this->*isScreenOutFunc)()) {
    engine::Destroy(&gameObject());
  }
}

// --- attack pipeline ---

void Enemy::Attack() {
  // The order matters: a flag raised by the judge is consumed by the attack type in the same call,
  // so the shot leaves in that frame.
  if (attackJudgeFunc) (this->*attackJudgeFunc)();
  if (attackFunc) (this->*attackFunc)();
  if (attackShotFunc) {
    // A shot sealed by a close player is discarded, not postponed: the pointer is cleared below
    // either way, and the judge has to raise the flag again.
    if (IsAttackSealJudge()) {
      attackCount = 0;
      isAttackJudgeFlag = false;
    } else {
      (this->*attackShotFunc)();
    }
    attackShotFunc = nullptr;
  }
}

void Enemy::AttackJudgeTimer() {
  if (isAttackJudgeFlag) return;
  attackTime += engine::Time::deltaTime();
  // Time adds up only in frames where Attack runs and the flag is down, so the wait restarts after
  // the previous attack was consumed.
  if (attackTime > waitAttackTime) {
    isAttackJudgeFlag = true;
    attackTime = 0.0f;
  }
}

void Enemy::AttackJudgePoint() {
  if (isAttackJudgeFlag) return;
  // Fires once per change of route target. Both ids start at 0, so nothing fires before the first
  // change.
  if (targetId != beforeTargetId) {
    isAttackJudgeFlag = true;
    beforeTargetId = targetId;
  }
}

void Enemy::AttackJudgeRandom() {
  // A denominator of -1 switches random attacks off altogether.
  if (isAttackJudgeFlag || denominator == -1) return;
  attackTime += engine::Time::deltaTime();
  if (attackTime > waitRandomAttackTime) {
    // A denominator of 4 gives one chance in four per interval. Zero and values below -1 fire
    // every time, and testing them first keeps them out of Range. A miss also costs a whole new
    // interval, as the time is reset either way.
    if (denominator <= 0 || engine::Random::Range(0, denominator) == 0) isAttackJudgeFlag = true;
    attackTime = 0.0f;
  }
}

void Enemy::AttackWayNormalShot() {
  if (!isAttackJudgeFlag) return;
  AimAtPlayer();
  // Selects the overload without arguments, which spreads the shots by WAY_SLIP_ANGLE.
  attackShotFunc = static_cast<AttackType>(&Enemy::CreateShotWay);
  isAttackJudgeFlag = false;
}

void Enemy::AttackShotGun() {
  if (!isAttackJudgeFlag) return;
  AimAtPlayer();
  attackShotFunc = &Enemy::CreateShotGun;
  isAttackJudgeFlag = false;
}

bool Enemy::IsAttackSealJudge() {
  engine::Transform* player = PlayerTransform();
  if (!player) return false;
  const engine::Vector3 d = player->position() - Position();
  // Compares squared distances in the XZ plane, so the default of 100 is a radius of 10: offsets
  // of 6 and 7 give 85 and seal the attack.
  return d.x * d.x + d.z * d.z < attackSealDistance;
}

void Enemy::AimAtPlayer() {
  // Aims from the enemy's own position even when the shots leave from another transform, which is
  // put back afterwards.
  engine::Transform* muzzle = attackParameter.refTransform;
  attackParameter.refTransform = refTransform;
  CalculateToPlayer(attackParameter);
  attackParameter.refTransform = muzzle;
}

void Enemy::CalculateToPlayer(AttackParameter& param) {
  engine::Transform* player = PlayerTransform();
  if (!player) return;  // no player: keep the last aim
  const engine::Vector3 from = param.refTransform ? param.refTransform->position() : Position();
  const engine::Vector3 to = player->position();
  // Angles lie in the XZ plane, 0 along +X and 90 along +Z. A player straight down the field gives
  // -90, the same direction as playerAngle's initial 270.
  playerRadian = std::atan2(to.z - from.z, to.x - from.x);
  playerAngle = playerRadian * rad2Deg;
  param.targetAngle = playerAngle;
  param.targetRadian = playerRadian;
}

// --- damage and death ---

void Enemy::AddDamage(float damage) {
  // The isDeath test keeps a second hit on a dying enemy from scoring and exploding again.
  if (isInvalid || isDeath) return;
  hitPoint -= damage;
  if (hitPoint <= 0.0f) {
    isDeath = true;
    time = 0.0f;
    DeathUpdate();
    engine::Destroy(&gameObject());
  }
}

void Enemy::DeathUpdate() {
  Score::AddScore(SCORE_ZAKO);
  if (explosionPrefab) engine::Instantiate(*explosionPrefab, Position(), engine::kIdentityRotation);
  if (GameManager::GetGameRank() == GameManager::GAME_RANK_MAX) {
    // The parting shots grow with the loop: loop 3 fires 2, while loop 1 gives 0 and CreateShotWay
    // returns at once. The aim is refreshed first because CreateShotWay reads playerAngle.
    attackNumWay = GameManager::GetGameLoop() - 1;
    CalculateToPlayer(attackParameter);
    CreateShotWay();
  }
  const bool middle = enemyId >= 17.0f && enemyId <= 21.0f;
  MySound::Play(middle ? MySound::SE_EXPLOSION_BOSS : MySound::SE_EXPLOSION_ZAKO, MySound::CREATE_ONCE);
}

void Enemy::Stop(float stunTime) {
  if (isInvalid) return;
  stopTime = stunTime;
  updateFunc = updateFuncs[UPDATE_TYPE::STOP];
  // A stunned enemy only drifts towards -Z, so just the lower edge counts as leaving.
  isScreenOutFunc = &Enemy::CheckScreenOut00;
}

bool Enemy::CheckScreenOut00() { return Position().z < -Hit::SCREEN_OUT_MARGIN; }

bool Enemy::CheckScreenOut01() {
  const engine::Vector3 p = Position();
  return Hit::HitScreenOutSurplus(p.x, p.z);
}

// --- shot creators ---

float Enemy::BulletSpeed(float velocity) const {
  // Scales only the part above the minimum: a velocity 10 over it comes out 8 over it.
  return (velocity - SHOT_VELOCITY_MIN) * SHOT_VAR_VELOCITY_RATIO + SHOT_VELOCITY_MIN;
}

engine::Vector3 Enemy::AngleVector(float degrees) {
  const float r = degrees * 0.017453292f;
  return {std::cos(r), 0.0f, std::sin(r)};
}

engine::GameObject* Enemy::Launch(const std::shared_ptr<engine::Prefab>& prefab, engine::Vector3 position,
                                  engine::Vector3 velocity) {
  if (!prefab) {
    engine::Debug::LogWarning("Enemy: " + gameObject().name + " has no shot template");
    return nullptr;
  }
  engine::GameObject* shot = engine::Instantiate(*prefab, position, engine::kIdentityRotation);
  if (!shot) return nullptr;
  // A shot without a rigid body is still returned, but gets no velocity.
  if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->velocity = velocity;
  return shot;
}

static std::shared_ptr<engine::Prefab> FirstShot(const std::vector<std::shared_ptr<engine::Prefab>>& prefabs) {
  return prefabs.empty() ? nullptr : prefabs[0];
}

void Enemy::CreateShotWay() { CreateShotWay(static_cast<float>(WAY_SLIP_ANGLE)); }

void Enemy::CreateShotWay(float slipAngle) {
  const int n = attackNumWay;
  if (n <= 0) return;
  const float speed = BulletSpeed(shotVelocity);
  // Centres the fan on the player: 3 shots 9 degrees apart at 270 go to 261, 270 and 279. An even
  // count has one more on the lower side: 4 shots start at 252.
  const float first = playerAngle - static_cast<float>(n / 2) * slipAngle;
  for (int i = 0; i < n; ++i) {
    // Stopping at the first failure means a missing template is warned about once, not once per
    // shot.
    if (!Launch(FirstShot(attackPrefab), Position(), AngleVector(first + static_cast<float>(i) * slipAngle) * speed))
      return;
  }
}

void Enemy::CreateAttack() {
  const int n = attackNumWay;
  if (n <= 0) return;
  const float speed = BulletSpeed(shotVelocity);
  engine::Vector3 at = Position();
  at.y = 0.0f;
  for (int i = 0; i < n; ++i) {
    // A full ring whose first shot points at the player; 4 shots are 90 degrees apart.
    const float angle = playerRadian * rad2Deg + 360.0f / static_cast<float>(n) * static_cast<float>(i);
    if (!Launch(FirstShot(attackPrefab), at, AngleVector(angle) * speed)) return;
  }
}

void Enemy::CreateSlipAttack() {
  const int n = attackNum;
  if (n <= 0) return;
  const float speed = BulletSpeed(shotVelocity);
  const engine::Vector3 at = Position();
  for (int i = 0; i < n; ++i) {
    // The 5 degrees turn the ring off the player: with 8 shots and an angle of 270 they go to 275,
    // 320 and so on.
    engine::Vector3 v =
        AngleVector(playerAngle + 5.0f + 360.0f / static_cast<float>(n) * static_cast<float>(i)) * speed;
    v.y = at.y;
    if (!Launch(FirstShot(attackPrefab), at, v)) return;
  }
}

void Enemy::CreateShot(const AttackParameter& param) {
  // attackNum divides the circle below, so zero must not get past here.
  if (attackNum <= 0 || param.attackNum <= 0) {
    engine::Debug::LogWarning("Enemy: " + gameObject().name + " fires no shot with a bullet count of " +
                              std::to_string(attackNum));
    return;
  }
  const engine::Vector3 at = param.refTransform ? param.refTransform->position() : Position();
  const float speed = BulletSpeed(shotVelocity);
  for (int i = 0; i < param.attackNum; ++i) {
    // attackNum sets the spacing and param.attackNum the number fired: 8 and 3 give shots at 0, 45
    // and 90 degrees from the start angle, a part of the ring.
    const float angle =
        param.slipAngle + param.targetAngle + 360.0f / static_cast<float>(attackNum) * static_cast<float>(i);
    engine::Vector3 v = AngleVector(angle) * speed;
    v.y = at.y;
    if (!Launch(param.attackPrefab, at, v)) return;
  }
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

void Enemy::CreateForwardShot(const AttackParameter& param) {
  engine::Transform* muzzle = param.refTransform ? param.refTransform : refTransform;
  engine::Vector3 forward = muzzle->forward();
  // Flattened so that a tilted muzzle does not send the shot out of its plane.
  forward.y = 0.0f;
  Launch(param.attackPrefab, muzzle->position(), forward * BulletSpeed(param.shotVelocity));
}

void Enemy::CreateRingShot(float angle) { Launch(ringPrefab, Position(), AngleVector(angle) * shotVelocity); }

void Enemy::CreateShotGun() {
  // The shotgun uses the second template, so a list with only the plain shot cannot fire it.
  if (attackPrefab.size() < 2 || !attackPrefab[1]) {
    engine::Debug::LogWarning("Enemy: " + gameObject().name + " has no shotgun template; no shot");
    return;
  }
  engine::Transform* muzzle = attackParameter.refTransform ? attackParameter.refTransform : refTransform;
  engine::GameObject* spawner = engine::Instantiate(*attackPrefab[1], muzzle->position(), engine::kIdentityRotation);
  if (!spawner) return;
  // A lone bullet on the first loop gets a spread of 0; otherwise the spread is 30.
  const bool single = oneGameLoopFlag && attackNumShotGun == 1;
  EnemyShotLinks::SetUpShotGun(*spawner, attackParameter.shotVelocity, attackParameter.targetAngle,
                               single ? 1 : attackNumShotGun, single ? 0.0f : 30.0f);
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

void Enemy::CreateGuideShot(const AttackParameter& param) {
  if (!param.attackPrefab) {
    engine::Debug::LogWarning("Enemy: " + gameObject().name + " has no homing shot template");
    return;
  }
  engine::Transform* muzzle = param.refTransform ? param.refTransform : refTransform;
  engine::GameObject* shot = engine::Instantiate(*param.attackPrefab, muzzle->position(), engine::kIdentityRotation);
  if (!shot) return;
  engine::Vector3 dir = param.launchVector;
  const float len = glm::length(dir);
  // A zero vector has no direction and dividing by its length would spoil the velocity, so the
  // shot then heads straight towards -Z.
  dir = len > 0.0f ? dir / len : engine::Vector3(0.0f, 0.0f, -1.0f);
  EnemyShotLinks::SetUpGuideShot(*shot, param.shotVelocity, dir, PlayerTransform());
  MySound::Play(MySound::SE_SHOT_LAUNCHAR_MIN, MySound::ONCE);
}

// --- helpers ---

engine::Transform* Enemy::PlayerTransform() { return GameManager::GetPlayerTransform(); }

engine::Vector3 Enemy::Position() const { return transform().position(); }

void Enemy::SetWorldPosition(engine::Vector3 p) { transform().setPosition(p); }

void Enemy::MoveBy(engine::Vector3 motion) {
  if (controller) {
    controller->Move(motion);
  } else {
    transform().setPosition(transform().position() + motion);
  }
}

}  // namespace game
