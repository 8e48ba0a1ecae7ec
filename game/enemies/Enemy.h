#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/enemies/EnemyParameter.h"

namespace engine {
class CharacterController;
class GameObject;
class Material;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

// Every flying enemy: route movement by one of 18 patterns, a judge/type/shot attack pipeline,
// the shot creators derived classes reuse, damage, death, the stun reaction and leaving the
// screen. Formations create it, then call one SetRoute variant and SetId before its first frame.
class Enemy : public EnemyParameter {
 public:
  static constexpr float SHOT_VAR_VELOCITY_RATIO = 0.8f;
  static constexpr int WAY_SLIP_ANGLE = 9;
  static constexpr int FANNEL_MAX_TRIES = 64;  // redraws of the fannel's next point

  struct UPDATE_TYPE {
    enum : int { MAIN, STOP, EFFECT, MAX };
  };
  struct ATTACK_JUDGE {
    enum : int { TIMER, POINT, RANDOM, MAX };
  };
  struct ATTACK_TYPE {
    enum : int { SHOT_WAY, SHOT_GUN, MAX };
  };
  struct MOVE_PATTERN {
    enum : int {
      LINEAR,
      LINEAR_SPEED_00,
      LINEAR_SPEED_01,
      LINEAR_SPECIAL_00,
      LINEAR_NO_AJUST,
      LINEAR_LOOP,
      CIRCLE,
      CIRCLE_LOOP,
      SIN,
      COS_LOOP,
      COS_LOOP_VER_2,
      REFLECTION,
      FANNEL,
      FORMATION,
      TARGET,
      SPLINE,
      SPLINE_LOOP,
      BOSS,
      MAX
    };
  };
  // FANNEL's steps in moveState: fly straight for moveSpanTime, spin (with one ring shot at
  // half time), spin on until moveSpanTime and pick the next point, turn towards it.
  struct FANNEL_STATE {
    enum : int { FLY, SPIN_SHOT, SPIN_AIM, TURN };
  };
  // FORMATION's moveState: a free wanderer, a snake member on its leader's track, or one on the
  // mirrored track (formations give it to SetFormation as a number).
  struct FORMATION_STATE {
    enum : int { FREE, FOLLOW, FOLLOW_MIRRORED };
  };
  // TARGET's moveState: after the player, then to the route's second point, and again.
  struct TARGET_STATE {
    enum : int { CHASE, TO_ROUTE_POINT };
  };
  // SPLINE's and SPLINE_LOOP's moveState: through the route's points, then straight on.
  struct SPLINE_STATE {
    enum : int { ROUTE, ROUTE_DONE };
  };
  // COS_LOOP's moveState: to the route's second point, then the loop.
  struct COS_LOOP_STATE {
    enum : int { APPROACH, LOOP };
  };

  struct AttackParameter {
    std::shared_ptr<engine::Prefab> attackPrefab;
    engine::Transform* refTransform = nullptr;
    engine::Vector3 launchVector{0.0f, 0.0f, -1.0f};
    float targetAngle = 0.0f;
    float targetRadian = 0.0f;
    float shotVelocity = 0.0f;
    float slipAngle = 0.0f;
    float time = 0.0f;
    int attackNum = 1;
  };

  using UpdateType = void (Enemy::*)();
  using AttackType = void (Enemy::*)();
  using MovePattern = void (Enemy::*)();
  using IsFlag = bool (Enemy::*)();
  using Route = std::vector<engine::Vector3>;

  Enemy();
  ~Enemy() override;

  void SetParameter() override;
  void EachAwake() override;
  void Start() override;
  // The frame step.
  void Update() override;
  void OnDestroy() override;

  virtual void Init();
  virtual void InitEachClass() {}
  virtual void EachStart() {}
  virtual void UpdateMain();
  virtual void UpdateStop();
  virtual void Attack();
  virtual void AttackJudgeTimer();
  virtual void AttackJudgePoint();
  virtual void AttackJudgeRandom();
  virtual void AttackWayNormalShot();
  virtual void AttackShotGun();
  virtual void MoveUpdate();
  virtual void AddDamage(float damage);
  virtual void DeathUpdate();
  virtual void CreateAttack();
  virtual void CreateShotWay();
  virtual void CreateShotWay(float slipAngle);
  virtual void CreateSlipAttack();
  virtual void CircleMove();
  virtual void CircleMoveLoop();
  virtual void SinMove();
  virtual void CosLoopMove();
  virtual void CosLoopMoveVer2() {}
  virtual void ReflectionMove();
  virtual void FormationMove();
  virtual void BossMove();
  virtual void CreateForwardShot(const AttackParameter& param);
  virtual void CreateRingShot(float angle);
  virtual void CreateShot(const AttackParameter& param);
  virtual void CreateShotGun();
  virtual void CreateGuideShot(const AttackParameter& param);
  virtual void CalculateToPlayer(AttackParameter& param);
  virtual void Stop(float time);
  virtual void TargetMove();
  virtual bool SplineCalculate(float dist, float turnAngle);
  virtual void SplineMove();
  virtual void SplineLoopMove();
  virtual bool IsAttackSealJudge();

  // Route set-ups (formations call one of them once, right after creation).
  void SetRoute(int moveType, const Route& enemyRoute, int attackJudge);
  void SetRoute(int moveType, const Route& enemyRoute, const std::vector<float>& speed);
  void SetRoute(int moveType, const Route& enemyRoute, int judge, bool front);
  void SetFormation(engine::GameObject* reader, int moveType, int state, float changeTime, float changeAngle);
  // A snake member's per-frame placement on the leader's track.
  void SetPosition(engine::Vector3 nextPosition);
  void SetMoveFunction(int moveType);
  virtual void SetId(int id);

  bool IsInvalid() const { return isInvalid; }
  bool IsDeath() const { return isDeath; }

  // The non-straight linear patterns.
  void LinearMove();
  void LinearMoveNoAjust();
  void LinearSpeedMove00();
  void LinearSpeedMove01();
  void LinearSpecialMove00();
  void LinearMoveLoop();
  void FannelMove();

  bool CheckScreenOut00();
  bool CheckScreenOut01();

  // Bullet speed of the way, ring and plain shots.
  float BulletSpeed(float velocity) const;
  // Direction (cos, 0, sin) of an angle in degrees.
  static engine::Vector3 AngleVector(float degrees);
  // A point of the upper screen a free wanderer heads for.
  engine::Vector3 RandomWanderPoint() const;

  // Template fields.
  std::shared_ptr<engine::Prefab> explosionPrefab;
  std::vector<std::shared_ptr<engine::Prefab>> attackPrefab;
  std::shared_ptr<engine::Prefab> ringPrefab;

  float deathTime = 2.0f;
  float timeOut = 10.0f;
  bool rotationFlag = true;

  engine::Transform* refTransform = nullptr;
  engine::CharacterController* controller = nullptr;
  float nowVelocity = 0.0f;
  engine::Vector3 moveVector{0.0f, 0.0f, -1.0f};
  float stopVelocity = 5.0f;
  bool isInvalid = true;
  bool isDeath = false;
  float time = 0.0f;
  float movePassTime = 0.0f;
  float moveSpanTime = 1.0f;
  float stopTime = 0.0f;
  int moveState = 0;
  float moveTargetAngle = 0.0f;
  float moveAngle = 0.0f;
  float moveChangeAngle = 0.0f;
  float playerRadian = 0.0f;
  float playerAngle = 270.0f;
  float deg2Rad = 0.017453292f;
  float rad2Deg = 57.29578f;
  float pai = engine::kPi;
  float screenTop = 0.0f;
  float screenBottom = 0.0f;
  float screenLeft = 0.0f;
  float screenRight = 0.0f;
  bool isFront = true;
  float enemyId = -1.0f;
  engine::Vector3 targetPosition{0.0f};
  engine::Ref<engine::GameObject> refReaderObject;
  int targetId = 0;
  int beforeTargetId = 0;
  Route route;
  std::vector<float> routeSpeed;
  bool (*IsEnemyAttack)() = nullptr;
  IsFlag isScreenOutFunc = nullptr;
  std::array<AttackType, ATTACK_TYPE::MAX> attackFuncs{};
  AttackType attackFunc = nullptr;
  std::array<AttackType, ATTACK_JUDGE::MAX> attackJudgeFuncs{};
  AttackType attackJudgeFunc = nullptr;
  AttackType attackShotFunc = nullptr;
  bool isAttackJudgeFlag = false;
  float attackSealDistance = 100.0f;
  AttackParameter attackParameter;
  std::array<UpdateType, UPDATE_TYPE::MAX> updateFuncs{};
  UpdateType updateFunc = nullptr;
  bool oneGameLoopFlag = false;
  std::shared_ptr<engine::Material> stopMaterial;
  int move = MOVE_PATTERN::LINEAR;
  MovePattern moveFunction = nullptr;

  int bossType = 0;
  float attackContinueTime = 0.0f;
  int attackCount = 0;

 protected:
  // The set-up every route variant shares: the route, the start point, the heading and the move
  // pattern. False (logged) for an empty route, which leaves the enemy as it was.
  bool StartRoute(int moveType, const Route& enemyRoute);
  // Moves through the character controller (or the transform when there is none).
  void MoveBy(engine::Vector3 motion);
  engine::Vector3 Position() const;
  void SetWorldPosition(engine::Vector3 p);
  // True when the current route point has been passed along moveVector.
  bool IsPassedPoint() const;
  // Spawns a shot from a template with a velocity on its rigid body; null when none.
  engine::GameObject* Launch(const std::shared_ptr<engine::Prefab>& prefab, engine::Vector3 position,
                             engine::Vector3 velocity);
  void FaceMoveVector(bool rotate);
  // FannelMove's steps, one per FANNEL_STATE.
  void FannelFly();
  void FannelSpinAndShoot();
  void FannelSpinAndAim();
  void FannelTurn();
  // One spin step: moveAngle turns by moveChangeAngle and the heading follows.
  void FannelSpin();
  // moveVector along moveAngle in the field's plane, its height kept.
  void HeadAlongMoveAngle();
  // A point of the screen at least 5 units from here (the last one drawn when none is found).
  engine::Vector3 FannelNextPoint(engine::Vector3 here) const;
  void AimAtPlayer();
  // The player's transform, read from the hub each time (the player may be gone).
  static engine::Transform* PlayerTransform();
  bool hasStarted = false;
  bool counted = false;
};

}  // namespace game
