/*
 * Works out an enemy's hit points, shot speed and attack timing from difficulty, game rank, stage
 * and loop. Awake drives it: SetParameter writes base values, the table columns picked by Level
 * and Stage scale them, and EachAwake runs last on the finished numbers. The shot prefabs, boss
 * materials and both tables are static; LoadEnemyShot fills them and Reset empties them, after
 * which Awake can rebuild only the tables.
 */
#include "game/enemies/EnemyParameter.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/ElementAt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

// Entries per row in BuildTables. Level and Stage stay within these counts, so a shorter row would
// be read past its end.
constexpr int kLevels = 5;
constexpr int kStages = 11;

struct PartFactor {
  const char* name;
  float factor;
};

// Hit-point factors of each boss's core and parts, by boss type 16..23; the core comes first.
const std::vector<std::vector<PartFactor>>& BossTables() {
  // Built on the first call and kept, so pointers into it stay valid. Names must match the object
  // name exactly, "(Clone)" included.
  static const std::vector<std::vector<PartFactor>> tables = {
      {{"boss_st1(Clone)", 1}, {"back", 4}, {"front1a", 4}, {"left_wing1a", 8}, {"right_wing1a", 8}},
      {{"boss_st2(Clone)", 1}, {"left_arm1", 9}, {"left_leg1", 7}, {"right_arm1", 9}, {"right_leg1", 7}},
      {{"boss_st3(Clone)", 1},
       {"back", 3.3f},
       {"front", 9},
       {"left_arm1", 9},
       {"right_arm1", 9},
       {"left_wing", 3.3f * 2},
       {"right_wing", 3.3f * 2}},
      {{"boss_st4(Clone)", 1}, {"back", 4}, {"front", 4}, {"left_wing1", 8}, {"right_wing1", 8}},
      {{"boss_st5(Clone)", 1}, {"bl_arm1", 8}, {"br_arm1", 8}, {"fl_arm1", 8}, {"fr_arm1", 8}},
      {{"boss_st6(Clone)", 1}, {"back", 4}, {"front", 4}, {"left_wing1", 6}, {"right_wing1", 6}},
      {{"boss_st7(Clone)", 1}, {"back1", 14}, {"front1", 14}, {"left_wing1", 5.3f}, {"right_wing1", 5.3f}},
      {{"boss_st8(Clone)", 1},
       {"back", 3},
       {"front_left", 5},
       {"front_right", 5},
       {"left_arm1", 5},
       {"left_wing1", 5},
       {"right_arm1", 5},
       {"right_wing1", 5}},
  };
  return tables;
}

// Linear in rank: rank 1 gives 10.5, rank 4 gives 3 / 9 * 24.5 + 10.5, about 18.67, and rank 10
// gives 35.
float ZakoShotVelocity(int rank) {
  return static_cast<float>(rank - 1) / 9.0f * (EnemyParameter::SHOT_VELOCITY_MAX - EnemyParameter::SHOT_VELOCITY_MIN) +
         EnemyParameter::SHOT_VELOCITY_MIN;
}

}  // namespace

void EnemyParameter::BuildTables() {
  // Rows follow the order of RATIO_MENU and columns are levels 0 to 4, so a new enum entry needs
  // its row in the same place.
  readRankTable = {
      {0.7f, 0.85f, 1.0f, 1.0f, 1.0f},  // MOVE_VELOCITY
      {3.0f, 2.0f, 1.0f, 1.0f, 1.0f},   // ATTACK_SPAN
      {0.25f, 0.5f, 1.0f, 1.0f, 1.0f},  // ANIMTION_SPEED
      {1, 3, 5, 5, 5},                  // WAY_NUM
      {1, 3, 5, 5, 7},                  // SHOTGUN_NUM
      {1, 1, 2, 3, 3},                  // HORMING_NUM
      {13, 5, 0, -2, -3},               // DENOMINATOR
  };
  readStageTable = {
      {1.0f, 0.6f, 0.5f, 0.4f, 0.3f, 0.3f, 0.2f, 0.2f, 0.5f, 0.2f, 0.2f},  // RANDOM_ATTACK_TIME
      {12, 7, 6, 5, 6, 5, 5, 9, 10, 7, 5},                                 // DENOMINATOR
  };
}

int EnemyParameter::Level() {
  const int level = GameManager::GetGameLevel();
  if (level < 0 || level >= kLevels) {
    engine::Debug::LogWarning("EnemyParameter: difficulty " + std::to_string(level) + " out of range, using 0");
    return 0;
  }
  return level;
}

int EnemyParameter::Stage() {
  const int stage = GameManager::GetStageNumber();
  if (stage < 1 || stage > kStages) {
    engine::Debug::LogWarning("EnemyParameter: stage " + std::to_string(stage) + " out of range, using 1");
    return 1;
  }
  return stage;
}

void EnemyParameter::Awake() {
  if (readRankTable.empty() || readStageTable.empty()) BuildTables();
  // Must come before the scaling below: a setter that assigns waitAttackTime afterwards would wipe
  // out the difficulty factor.
  SetParameter();

  const int level = Level();
  const auto& rank = readRankTable;
  const int way = static_cast<int>(rank[RATIO_MENU::WAY_NUM][level]);
  // Levels 0 and 1 take the table's count even when attackNum is larger. With attackNum 7, level 1
  // gives 3 and level 3 gives 7.
  attackNumWay = level <= 1 ? way : std::max(attackNum, way);
  moveVelocity *= rank[RATIO_MENU::MOVE_VELOCITY][level];
  waitAttackTime *= rank[RATIO_MENU::ATTACK_SPAN][level];
  animSpeed = rank[RATIO_MENU::ANIMTION_SPEED][level];
  attackNumShotGun = static_cast<int>(rank[RATIO_MENU::SHOTGUN_NUM][level]);
  attackNumHorming = static_cast<int>(rank[RATIO_MENU::HORMING_NUM][level]);

  const int stage = Stage();
  waitRandomAttackTime = readStageTable[STAGE_BALANCE::RANDOM_ATTACK_TIME][stage - 1];
  // Stage 1 at level 0 gives 12 + 13 = 25. The smallest sum is 5 - 3 = 2 at level 4, so the result
  // stays above zero.
  denominator = static_cast<int>(readStageTable[STAGE_BALANCE::DENOMINATOR][stage - 1]) +
                static_cast<int>(rank[RATIO_MENU::DENOMINATOR][level]);
  if (level == 4 && stage == 1) waitRandomAttackTime *= 0.6f;

  EachAwake();
}

void EnemyParameter::SetZakoParameter() {
  const int rank = GameManager::GetGameRank();
  shotVelocity = ZakoShotVelocity(rank);
  // Each rank takes 0.25 off the wait: rank 1 gives (0.9 + 1.75) * 2.5 = 6.625 and rank 10 gives
  // 4.375. When called from SetParameter, the wait is still scaled by Awake, but attackTime is
  // not.
  waitAttackTime = (static_cast<float>(9 - (rank - 1)) * RANK_ATTACK_WAIT + ATTACK_WAIT_ZAKO) * 2.5f;
  if (rank == GameManager::GAME_RANK_MAX) attackTime = waitAttackTime * 0.7f;
  hitPoint = static_cast<float>(GameManager::GetGameLoop()) * HIT_POINT_ZAKO;
}

void EnemyParameter::SetMiddleParameter() {
  const int rank = GameManager::GetGameRank();
  const int stage = Stage();
  shotVelocity = ZakoShotVelocity(rank);
  const std::string& objectName = gameObject().name;
  float base = waitAttackTime;
  if (objectName == "middle_boss_01(Clone)" || objectName == "middle_boss_02(Clone)") base = 2.0f;
  if (objectName == "middle_boss_03(Clone)") base = 4.0f;
  // Stage 5 turns a base of 2.0 into 1.6; the floor keeps the wait positive for a short preset.
  waitAttackTime = std::max(0.05f, base - ATTACK_WAIT_MIDDLE_STAGE * static_cast<float>(stage));
  if (rank == GameManager::GAME_RANK_MAX) attackTime = waitAttackTime * 0.75f;
  hitPoint = HIT_POINT_MIDDLE_STAGE * static_cast<float>(stage) + HIT_POINT_MIDDLE;
  // attackTime is already set and keeps the wait from before these cuts. A stage 3 mid-boss has 45
  // hit points: 22.5 at level 1, 67.5 at level 4.
  switch (Level()) {
    case 0:
    case 1:
      hitPoint *= 0.5f;
      break;
    case 3:
      waitAttackTime *= 0.5f;
      hitPoint *= 1.2f;
      break;
    case 4:
      waitAttackTime *= 0.25f;
      hitPoint *= 1.5f;
      break;
    default:
      break;
  }
}

void EnemyParameter::SetBossParameter() {
  const int rank = GameManager::GetGameRank();
  const int loop = GameManager::GetGameLoop();
  shotVelocity = ZakoShotVelocity(rank);
  waitAttackTime = (static_cast<float>(9 - (rank - 1)) * RANK_ATTACK_WAIT + ATTACK_WAIT_BOSS) * 3.0f;
  if (rank == GameManager::GAME_RANK_MAX) attackTime = waitAttackTime * 0.75f;

  // From loop 2 this comes to 40 per loop: loop 2 gives 80, the same as loop 1, and loop 3 gives
  // 120.
  float base = loop <= 1 ? HIT_POINT_BOSS : HIT_POINT_BOSS * loop - HIT_POINT_BOSS * 0.5f * loop;
  if (rank == 2) base *= 0.75f;
  if (rank == 1) base *= 0.5f;

  int type = GameManager::GetBossType();
  float rushFactor = 1.0f;
  if (GameManager::GetStageNumber() == 8 || engine::SceneManager::GetActiveSceneName() == "event") {
    // Here the table number picks the boss: 1 to 8 become types 16 to 23. Table-based hit points
    // are halved, except for type 23.
    type = GameManager::GetEnemyTableNumber() + 15;
    rushFactor = 0.5f;
  }
  if (type == 23) rushFactor = 1.0f;

  // A name without a factor keeps the plain base, never halved. For type 16 with base 80,
  // left_wing1a gets 640, or 320 when halved.
  hitPoint = base;
  const float factor = BossPartFactor(type, gameObject().name);
  if (factor > 0.0f) hitPoint = rushFactor * factor * base;

  defaultColor = 0.7058824f;
  targetColor = 1.0f;
  changeColor = 0.1f;
  colorName = "_Color";
  currentGrey = defaultColor;
  const int slot = type - BOSS_TYPE_FIRST;
  if (slot >= 0 && slot < BOSS_MATERIAL_NUM) {
    // Objects of the same boss type share this material, so a flash started by one shows on the
    // others using it.
    refMaterial = sRefMaterial[static_cast<size_t>(slot)];
  } else {
    // Only an event schedule can bring such a boss; it keeps its own material.
    engine::Debug::LogWarning("EnemyParameter: boss type " + std::to_string(type) + " has no material");
    refMaterial.reset();
  }
}

float EnemyParameter::BossPartFactor(int bossType, const std::string& objectName) {
  const int slot = bossType - BOSS_TYPE_FIRST;
  const std::vector<PartFactor>* parts = engine::ElementAt(BossTables(), slot);
  if (!parts) return 0.0f;
  for (const PartFactor& part : *parts) {
    if (objectName == part.name) return part.factor;
  }
  return 0.0f;
}

void EnemyParameter::LoadEnemyShot() {
  for (int i = 0; i < SHOT_TYPE::MAX; ++i) {
    auto prefab = engine::Resources::Load<engine::Prefab>(kShotPaths[i]);
    shotPrefab[static_cast<size_t>(i)] = prefab;
    // One throw-away copy so the first real shot does not stall.
    if (prefab) {
      if (engine::GameObject* warm = engine::Instantiate(*prefab)) engine::DestroyImmediate(warm);
    }
  }
  for (int i = 0; i < BOSS_MATERIAL_NUM; ++i) {
    sRefMaterial[static_cast<size_t>(i)] =
        engine::Resources::Load<engine::Material>(std::string(kBossMaterialPath) + std::to_string(i + 1));
  }
  BuildTables();
}

std::shared_ptr<engine::Prefab> EnemyParameter::GetEnemyShot(int type) {
  if (type < 0 || type >= SHOT_TYPE::MAX) {
    engine::Debug::LogWarning("EnemyParameter: no enemy shot of type " + std::to_string(type));
    return nullptr;
  }
  return shotPrefab[static_cast<size_t>(type)];
}

void EnemyParameter::StartHitFlash() {
  currentGrey = targetColor;
  setColor = engine::Color(currentGrey, currentGrey, currentGrey, setColor.a);
  if (refMaterial) refMaterial->SetColor(colorName, setColor);
}

void EnemyParameter::UpdateHitFlash() {
  if (currentGrey <= defaultColor) return;
  // From 1.0 the grey goes to 0.9, 0.8, then stops at 0.7058824 instead of 0.7, so a flash lasts
  // three calls and the test above then leaves the material alone.
  currentGrey = std::max(defaultColor, currentGrey - changeColor);
  setColor = engine::Color(currentGrey, currentGrey, currentGrey, setColor.a);
  if (refMaterial) refMaterial->SetColor(colorName, setColor);
}

void EnemyParameter::Reset() {
  // Drops the shared references only; a living enemy's refMaterial still holds its material.
  // GetEnemyShot returns null until LoadEnemyShot runs again.
  shotPrefab = {};
  readRankTable.clear();
  readStageTable.clear();
  sRefMaterial = {};
}

}  // namespace game
