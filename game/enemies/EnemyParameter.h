#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Prefab;
}  // namespace engine

namespace game {

// Root of everything that fights the player (small enemies, mid-bosses, bosses, boss parts and
// weapon mounts). At creation each object works out its own numbers from the difficulty, game
// rank, stage and loop. Also owns the shared enemy shot templates and the boss materials.
class EnemyParameter : public engine::Behaviour {
 public:
  struct SHOT_TYPE {
    enum : int { RING, HORMING, LASER, CIRCLE, CHARGE, MAX };
  };
  struct RATIO_MENU {
    enum : int { MOVE_VELOCITY, ATTACK_SPAN, ANIMTION_SPEED, WAY_NUM, SHOTGUN_NUM, HORMING_NUM, DENOMINATOR, MAX };
  };
  struct STAGE_BALANCE {
    enum : int { RANDOM_ATTACK_TIME, DENOMINATOR, MAX };
  };

  static constexpr float SHOT_VELOCITY_MIN = 10.5f;
  static constexpr float SHOT_VELOCITY_MAX = 35.0f;
  static constexpr float ATTACK_WAIT_ZAKO = 1.75f;
  static constexpr float ATTACK_WAIT_BOSS = 0.4f;
  static constexpr float RANK_ATTACK_WAIT = 0.1f;
  static constexpr float HIT_POINT_ZAKO = 1.0f;
  static constexpr float HIT_POINT_MIDDLE = 30.0f;
  static constexpr float HIT_POINT_MIDDLE_STAGE = 5.0f;
  static constexpr float ATTACK_WAIT_MIDDLE_STAGE = 0.08f;
  static constexpr float HIT_POINT_BOSS = 80.0f;
  static constexpr float HIT_POINT_BOSS_STOP_ITEM = 60.0f;
  static constexpr int SCORE_ZAKO = 10;
  static constexpr int SCORE_MIDDLE = 50;
  static constexpr int SCORE_BOSS_PART = 50;
  static constexpr int SCORE_BOSS_CORE = 100;
  static constexpr int BOSS_MATERIAL_NUM = 8;
  static constexpr int BOSS_TYPE_FIRST = 16;  // GetBossType of the stage-1 boss

  static constexpr const char* kShotPaths[SHOT_TYPE::MAX] = {
      "Prefab/Attack/EnemyAttackRing", "Prefab/Attack/EnemyAttackGuideShot", "Prefab/Attack/EnemyAttackLaser",
      "Prefab/Attack/EnemyShotGun", "Prefab/Attack/EnemyAttackCharge"};
  static constexpr const char* kBossMaterialPath = "True/Other/boss_st";  // + 1..8

  // The creation step: tables, SetParameter, difficulty and stage scaling, EachAwake.
  void Awake() override;

  virtual void EachAwake() {}
  virtual void SetParameter() {}
  virtual void SetZakoParameter();
  virtual void SetMiddleParameter();
  virtual void SetBossParameter();

  // Once per stage set-up: the shot templates, the boss materials and the balance tables.
  static void LoadEnemyShot();
  // The shot template of a SHOT_TYPE; none (logged) for a type out of range.
  static std::shared_ptr<engine::Prefab> GetEnemyShot(int type);
  static void BuildTables();
  // The hit-point factor of a boss part by boss type and object name; 0 when not in the table.
  static float BossPartFactor(int bossType, const std::string& objectName);
  static void Reset();

  // Hit flash of bosses: a hit jumps to targetColor, each frame falls back toward defaultColor.
  void StartHitFlash();
  void UpdateHitFlash();

  float moveVelocity = 0.0f;
  int attackNum = 1;
  int attackNumWay = 1;
  int attackNumShotGun = 1;
  int attackNumHorming = 1;
  float hitPoint = 1.0f;
  float shotVelocity = SHOT_VELOCITY_MIN;
  float attackTime = 0.0f;
  float waitAttackTime = 1.0f;
  float animSpeed = 1.0f;
  float waitRandomAttackTime = 1.0f;
  int denominator = -1;
  float defaultColor = 0.7058824f;
  float targetColor = 1.0f;
  float changeColor = 0.1f;
  engine::Color setColor{0.7058824f, 0.7058824f, 0.7058824f, 1.0f};
  std::shared_ptr<engine::Material> refMaterial;
  std::string colorName = "_Color";

  inline static std::array<std::shared_ptr<engine::Prefab>, SHOT_TYPE::MAX> shotPrefab{};
  inline static std::vector<std::vector<float>> readRankTable;
  inline static std::vector<std::vector<float>> readStageTable;
  inline static std::array<std::shared_ptr<engine::Material>, BOSS_MATERIAL_NUM> sRefMaterial{};

 protected:
  // Difficulty and stage clamped into the tables' ranges.
  static int Level();
  static int Stage();
  float currentGrey = 0.7058824f;
};

}  // namespace game
