#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

class EnemyGroup;

// Runs a stage's enemies on the scene object "EnemyGenerator": the shuffled schedule of the 17
// small-enemy formations with shifted enemy types and the stage boss, a mid-boss every few
// waves, experience for a wave shot down to the last enemy, the boss held back until the
// scenery's stopper is gone, then the boss entrance and the end-of-stage sequence.
class EnemyGenerator : public engine::Behaviour {
 public:
  struct ENEMY_PATTERN {
    enum : int {
      PATTERN_00,
      PATTERN_01,
      PATTERN_02,
      PATTERN_03,
      PATTERN_04,
      PATTERN_05,
      PATTERN_06,
      PATTERN_07,
      PATTERN_08,
      PATTERN_09,
      PATTERN_10,
      PATTERN_11,
      PATTERN_12,
      PATTERN_13,
      PATTERN_14,
      PATTERN_15,
      PATTERN_16,
      MIDDLE_PATTERN_00,
      MIDDLE_PATTERN_01,
      MIDDLE_PATTERN_02,
      MIDDLE_PATTERN_03,
      MIDDLE_PATTERN_04,
      BOSS_PATTERN_00,
      BOSS_PATTERN_01,
      BOSS_PATTERN_02,
      BOSS_PATTERN_03,
      BOSS_PATTERN_04,
      BOSS_PATTERN_05,
      BOSS_PATTERN_06,
      BOSS_PATTERN_07,
      PATTERN_MAX
    };
  };
  struct ENEMY_TYPE {
    enum : int {
      TYPE_B,
      TYPE_C,
      TYPE_D,
      TYPE_E,
      TYPE_F,
      TYPE_G,
      TYPE_H,
      TYPE_I,
      TYPE_J,
      TYPE_K,
      TYPE_GOAST_J,
      MIDDLE_A,
      MIDDLE_B,
      MIDDLE_C,
      MIDDLE_D,
      MIDDLE_E,
      BOSS_01,
      BOSS_02,
      BOSS_03,
      BOSS_04,
      BOSS_05,
      BOSS_06,
      BOSS_07,
      BOSS_08,
      MAX
    };
  };
  static constexpr int MIDDLE_APPEAR_COUNT = 5;
  static constexpr int SMALL_PATTERN_NUM = 17;
  static constexpr int TABLE_MAX = 18;
  static constexpr int TABLE_MAX_STAGE_08 = 8;
  static constexpr float WAIT_GENERATOR_TIME = 2.0f;
  // Template paths of the sequences the scheduler creates.
  static constexpr const char* kBossAppearPath = "Prefab/BossAppear";
  static constexpr const char* kStageEffectPath = "Prefab/StageEnd";
  static constexpr const char* kStopperPath = "Colony /Stopper";
  static constexpr const char* kItemGeneratorName = "ItemGenerator";

  // Resource path of the enemy template of each type; empty for the kinds no formation uses.
  static std::string EnemyTemplatePath(int type);

  // Default enemy type of each formation pattern.
  static const std::array<int, ENEMY_PATTERN::PATTERN_MAX> kEnemyTypeTable;

  using Entry = std::array<int, 2>;  // {enemy type, formation pattern}

  EnemyGenerator();
  ~EnemyGenerator() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  virtual void EachAwake();
  virtual void EachStart();
  virtual void EachUpdate();

  int GetTableNumber() const { return tableNumber; }
  int GetBossType() const { return bossType; }
  int GetState() const { return state; }
  int GetTableMax() const { return tableMax; }
  const std::vector<Entry>& GetEnemyTable() const { return enemyTable; }
  const std::vector<Entry>& GetEnemyMiddleTable() const { return enemyMiddleTable; }
  EnemyGroup* GetFormation(int pattern) const;
  EnemyGroup* GetCurrentFormation() const { return enemy; }
  int GetMiddleCounter() const { return middleCounter; }

  // Pauses the schedule for 2 s (disabled, then enabled again unless stopped meanwhile); a second
  // call within the pause starts the 2 s again instead of ending the pause early.
  void WaitGenerator();
  // Switches the schedule off for good (the player gave up); a pending wait does not undo it.
  void StopGenerator();
  bool IsStopped() const { return stopped; }

  // The constrained shuffle: each of `patterns` once, no two neighbours of the same default
  // type; the last place swaps with the first when only a same-type pattern is left.
  static std::vector<int> ShuffleOrder(const std::vector<int>& patterns);

  // Templates; filled from the resources at creation when left empty.
  std::shared_ptr<engine::Prefab> effectPrefab;
  std::shared_ptr<engine::Prefab> bossAppearPrefab;
  std::vector<std::shared_ptr<engine::Prefab>> enemyPrefab;

 protected:
  engine::Routine Wait();
  void BuildSchedule();
  // Readies the mid-boss in place of the small wave about to start, when its turn has come.
  bool TakeMiddleTurn();

  engine::Ref<engine::GameObject> stopObject;
  engine::Ref<engine::GameObject> itemGeneratorObject;
  int tableMax = TABLE_MAX;
  int tableNumber = 0;
  std::vector<Entry> enemyTable;
  std::array<int, ENEMY_PATTERN::PATTERN_MAX> enemyTypeTable{};
  std::array<std::unique_ptr<EnemyGroup>, ENEMY_PATTERN::PATTERN_MAX> enemies;
  EnemyGroup* enemy = nullptr;
  int state = 0;
  float waitTime = 1.0f;
  std::vector<Entry> enemyMiddleTable;
  int tableMiddleNumber = 0;
  int middleCounter = MIDDLE_APPEAR_COUNT;
  int middleBeforeCounter = MIDDLE_APPEAR_COUNT;
  int middleMax = MIDDLE_APPEAR_COUNT;
  int stageNumber = 0;
  int stageNumber_08 = 8;
  int bossType = 0;
  int enemyNumInGroup = -1;
  int enemyDeathNum = 0;
  bool flagGC = false;
  bool stopped = false;
  bool waiting = false;
  engine::RoutineHandle waitRoutine;
  bool built = false;
};

}  // namespace game
