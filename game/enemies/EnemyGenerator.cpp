/*
 * Owns one formation object per pattern and plays them one after another from a schedule of {enemy
 * type, formation pattern} rows. Awake builds the formations and then the schedule, Start looks up
 * the scenery's stopper, and Update drives the formation in play until it reports that it has
 * finished. The gap that follows is where experience is paid, a mid-boss may step in, or the next
 * row is readied. The pointer to the current formation owns nothing, and the row index together
 * with a small state flag tells waves, the wait before the boss and the stage end apart.
 */
#include "game/enemies/EnemyGenerator.h"

#include "engine/core/Debug.h"
#include "engine/core/ElementAt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/enemies/formations/EnemyGroup.h"
#include "game/enemies/formations/EnemyGroup00.h"
#include "game/enemies/formations/EnemyGroup01.h"
#include "game/enemies/formations/EnemyGroup02.h"
#include "game/enemies/formations/EnemyGroup03.h"
#include "game/enemies/formations/EnemyGroup04.h"
#include "game/enemies/formations/EnemyGroup05.h"
#include "game/enemies/formations/EnemyGroup06.h"
#include "game/enemies/formations/EnemyGroup07.h"
#include "game/enemies/formations/EnemyGroup08.h"
#include "game/enemies/formations/EnemyGroup09.h"
#include "game/enemies/formations/EnemyGroup10.h"
#include "game/enemies/formations/EnemyGroup11.h"
#include "game/enemies/formations/EnemyGroup12.h"
#include "game/enemies/formations/EnemyGroup13.h"
#include "game/enemies/formations/EnemyGroup14.h"
#include "game/enemies/formations/EnemyGroup15.h"
#include "game/enemies/formations/EnemyGroup16.h"
#include "game/enemies/formations/EnemyGroupBoss00.h"
#include "game/enemies/formations/EnemyGroupBoss01.h"
#include "game/enemies/formations/EnemyGroupBoss03.h"
#include "game/enemies/formations/EnemyGroupBoss04.h"
#include "game/enemies/formations/EnemyGroupBoss05.h"
#include "game/enemies/formations/EnemyGroupBoss06.h"
#include "game/enemies/formations/EnemyGroupBoss07.h"
#include "game/enemies/formations/EnemyGroupMiddle00.h"
#include "game/enemies/formations/EnemyGroupMiddle01.h"
#include "game/enemies/formations/EnemyGroupMiddle02.h"
#include "game/enemies/formations/EnemyGroupMiddle03.h"
#include "game/enemies/formations/EnemyGroupMiddle04.h"

namespace game {

// Indexed by formation pattern, so the order must follow ENEMY_PATTERN: 17 small, 5 mid-boss and 8
// boss entries. Pattern 22 comes first among the bosses but carries type 23, the last boss;
// pattern 23 then starts again at type 16.
const std::array<int, EnemyGenerator::ENEMY_PATTERN::PATTERN_MAX> EnemyGenerator::kEnemyTypeTable = {
    2,  6,  0,  0,  2,  6,  7,  1, 1, 4, 3, 4, 3, 5, 9, 8, 8,  // small-enemy formations
    11, 11, 13, 13, 15,                                        // mid-bosses
    23, 16, 17, 18, 19, 20, 21, 22};                           // bosses

namespace {
// Indexed by ENEMY_TYPE. The two empty names, at 12 and 14, are types that no entry of
// kEnemyTypeTable uses.
constexpr const char* kTemplateNames[EnemyGenerator::ENEMY_TYPE::MAX] = {
    "enemy_b", "enemy_c", "enemy_d",       "enemy_e",        "enemy_f", "enemy_g",        "enemy_h", "enemy_i",
    "enemy_j", "enemy_k", "enemy_goast_j", "middle_boss_01", "",        "middle_boss_02", "",        "middle_boss_03",
    "boss_01", "boss_02", "boss_03",       "boss_04",        "boss_05", "boss_06",        "boss_07", "boss_08"};

// The boss rush: the bosses of stages 1 to 8 in turn.
constexpr int kBossRushPatterns[EnemyGenerator::TABLE_MAX_STAGE_08] = {23, 24, 25, 26, 27, 28, 29, 22};

// The case numbers are ENEMY_PATTERN values. From 22 on the class number no longer follows the
// pattern, and 23 and 29 both make an EnemyGroupBoss01, as two separate objects. Awake uses the
// result without a null test, so a pattern added below PATTERN_MAX needs a case here.
std::unique_ptr<EnemyGroup> MakeFormation(int pattern) {
  switch (pattern) {
    case 0:
      return std::make_unique<EnemyGroup00>();
    case 1:
      return std::make_unique<EnemyGroup01>();
    case 2:
      return std::make_unique<EnemyGroup02>();
    case 3:
      return std::make_unique<EnemyGroup03>();
    case 4:
      return std::make_unique<EnemyGroup04>();
    case 5:
      return std::make_unique<EnemyGroup05>();
    case 6:
      return std::make_unique<EnemyGroup06>();
    case 7:
      return std::make_unique<EnemyGroup07>();
    case 8:
      return std::make_unique<EnemyGroup08>();
    case 9:
      return std::make_unique<EnemyGroup09>();
    case 10:
      return std::make_unique<EnemyGroup10>();
    case 11:
      return std::make_unique<EnemyGroup11>();
    case 12:
      return std::make_unique<EnemyGroup12>();
    case 13:
      return std::make_unique<EnemyGroup13>();
    case 14:
      return std::make_unique<EnemyGroup14>();
    case 15:
      return std::make_unique<EnemyGroup15>();
    case 16:
      return std::make_unique<EnemyGroup16>();
    case 17:
      return std::make_unique<EnemyGroupMiddle00>();
    case 18:
      return std::make_unique<EnemyGroupMiddle01>();
    case 19:
      return std::make_unique<EnemyGroupMiddle02>();
    case 20:
      return std::make_unique<EnemyGroupMiddle03>();
    case 21:
      return std::make_unique<EnemyGroupMiddle04>();
    case 22:
      return std::make_unique<EnemyGroupBoss07>();
    case 23:
      return std::make_unique<EnemyGroupBoss01>();
    case 24:
      return std::make_unique<EnemyGroupBoss06>();
    case 25:
      return std::make_unique<EnemyGroupBoss03>();
    case 26:
      return std::make_unique<EnemyGroupBoss04>();
    case 27:
      return std::make_unique<EnemyGroupBoss05>();
    case 28:
      return std::make_unique<EnemyGroupBoss00>();
    case 29:
      return std::make_unique<EnemyGroupBoss01>();
    default:
      return nullptr;
  }
}

// Asks Has before Load, so a path with no resource gives null, which the code creating the boss
// entrance and the stage end tests for.
std::shared_ptr<engine::Prefab> LoadIfRegistered(const std::string& path) {
  if (path.empty() || !engine::Resources::Has<engine::Prefab>(path)) return nullptr;
  return engine::Resources::Load<engine::Prefab>(path);
}
}  // namespace

std::string EnemyGenerator::EnemyTemplatePath(int type) {
  // The range test has to come first, as the name lookup indexes the array. Type 0 gives
  // "Prefab/Enemy/enemy_b"; types 12 and 14 give an empty path.
  if (type < 0 || type >= ENEMY_TYPE::MAX || kTemplateNames[type][0] == '\0') return "";
  return std::string("Prefab/Enemy/") + kTemplateNames[type];
}

// Defined here because the header only forward-declares EnemyGroup, and destroying the unique_ptr
// array needs the complete type.
EnemyGenerator::EnemyGenerator() = default;
EnemyGenerator::~EnemyGenerator() = default;

// The formation stays owned by the enemies array. Callers must be ready for null: EachAwake passes
// -1 when the schedule is empty.
EnemyGroup* EnemyGenerator::GetFormation(int pattern) const {
  const std::unique_ptr<EnemyGroup>* formation = engine::ElementAt(enemies, pattern);
  return formation ? formation->get() : nullptr;
}

void EnemyGenerator::Awake() {
  GameManager::SetEnemyGeneratorClass(this);
  if (enemyPrefab.empty())
    for (int type = 0; type < ENEMY_TYPE::MAX; ++type) enemyPrefab.push_back(LoadIfRegistered(EnemyTemplatePath(type)));
  // Brings a list filled in beforehand to one slot per type: a short one is padded with null, a
  // longer one is cut.
  enemyPrefab.resize(ENEMY_TYPE::MAX);
  if (!bossAppearPrefab) bossAppearPrefab = LoadIfRegistered(kBossAppearPath);
  if (!effectPrefab) effectPrefab = LoadIfRegistered(kStageEffectPath);
  // The formations share this template list, so it is handed over before the loop below builds and
  // initialises them.
  EnemyGroup::InitEnemyGroup(enemyPrefab);
  enemyTypeTable = kEnemyTypeTable;
  for (int pattern = 0; pattern < ENEMY_PATTERN::PATTERN_MAX; ++pattern) {
    enemies[static_cast<size_t>(pattern)] = MakeFormation(pattern);
    enemies[static_cast<size_t>(pattern)]->Init();
    enemies[static_cast<size_t>(pattern)]->SetId(pattern);
  }
  tableNumber = 0;
  // Comes last because it builds the schedule from enemyTypeTable and picks the first formation
  // out of enemies.
  EachAwake();
}

void EnemyGenerator::Start() { EachStart(); }

void EnemyGenerator::Update() {
  if (stopped) return;
  EachUpdate();
}

// Draws one pattern at a time among those whose type differs from the one before. An empty list
// gives an empty order, and a single pattern goes through the ordinary draw.
std::vector<int> EnemyGenerator::ShuffleOrder(const std::vector<int>& patterns) {
  const size_t count = patterns.size();
  std::vector<int> order;
  std::vector<bool> placed(count, false);
  auto typeOf = [](int pattern) {
    const int* type = engine::ElementAt(kEnemyTypeTable, pattern);
    return type ? *type : -1;
  };
  for (size_t i = 0; i < count; ++i) {
    // At the last place the one pattern left may share the previous type: it goes first
    // instead, and the first one moves to the end. Decided before drawing, so no endless redraw.
    if (i + 1 == count && i > 0) {
      // All places but one are filled by now, so the search for the free pattern ends inside the
      // list.
      size_t left = 0;
      while (placed[left]) ++left;
      // Mid-boss example: with 19, 21, 20, 17 placed (types 13, 15, 13, 11), pattern 18 is left
      // and has type 11 like 17. The result is 18, 21, 20, 17, 19, or types 11, 15, 13, 11, 13. In
      // the stage tables a type occurs at most twice, so neither moved pattern meets its own type
      // again.
      if (typeOf(patterns[left]) == typeOf(order.back())) {
        order.push_back(order.front());
        order.front() = patterns[left];
      } else {
        order.push_back(patterns[left]);
      }
      placed[left] = true;
      break;
    }
    // Draw among the patterns still free whose type differs from the previous one; when none
    // does (it cannot happen with the stage tables), any free one.
    std::vector<size_t> candidates;
    for (size_t k = 0; k < count; ++k)
      if (!placed[k] && (order.empty() || typeOf(patterns[k]) != typeOf(order.back()))) candidates.push_back(k);
    if (candidates.empty())
      for (size_t k = 0; k < count; ++k)
        if (!placed[k]) candidates.push_back(k);
    // The upper bound has to be exclusive, since the result indexes candidates.
    const size_t pick = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    placed[pick] = true;
    order.push_back(patterns[pick]);
  }
  return order;
}

void EnemyGenerator::EachAwake() {
  itemGeneratorObject = engine::GameObject::Find(kItemGeneratorName);
  if (!itemGeneratorObject) engine::Debug::Log("item: null");
  // -1 marks a wave that can earn no experience; it also covers the time before the first wave.
  enemyNumInGroup = -1;
  enemyDeathNum = GameManager::GetDeathEnemyCount();
  stageNumber = GameManager::GetStageNumber();
  stageNumber_08 = 8;
  BuildSchedule();
  // The boss is the last row in both kinds of schedule, and in the boss rush that is type 23.
  bossType = enemyTable.empty() ? 0 : enemyTable.back()[0];
  // Nothing is readied yet: tableNumber is still 0, and EachUpdate readies row 0 once this
  // formation reports that it is done.
  enemy = GetFormation(enemyTable.empty() ? -1 : enemyTable[0][1]);
  built = true;
}

// Builds 17 shuffled small waves plus one boss, or the 8 rows of the boss rush. The rush returns
// early, which leaves the mid-boss table empty.
void EnemyGenerator::BuildSchedule() {
  enemyTable.clear();
  enemyMiddleTable.clear();
  if (stageNumber == stageNumber_08) {
    tableMax = TABLE_MAX_STAGE_08;
    for (int pattern : kBossRushPatterns) enemyTable.push_back({enemyTypeTable[static_cast<size_t>(pattern)], pattern});
    return;
  }
  tableMax = TABLE_MAX;
  std::vector<int> small;
  for (int p = 0; p < SMALL_PATTERN_NUM; ++p) small.push_back(p);
  // One shift serves the whole stage, so two formations with different types keep different types
  // and the shuffle's rule still holds. With shift 7, pattern 1 of type 6 becomes (7 + 6) % 10 =
  // 3.
  const int shift = engine::Random::Range(0, 10);
  for (int pattern : ShuffleOrder(small))
    enemyTable.push_back({(shift + enemyTypeTable[static_cast<size_t>(pattern)]) % 10, pattern});
  // Stage 3 gives type 2 + 16 = 18 and pattern 3 + 22 = 25, which matches kEnemyTypeTable. A stage
  // number outside 1 to 7 gets the last boss with pattern 22.
  if (stageNumber >= 1 && stageNumber <= 7)
    enemyTable.push_back(
        {(stageNumber - 1) % 8 + ENEMY_TYPE::BOSS_01, stageNumber % 8 + ENEMY_PATTERN::BOSS_PATTERN_00});
  else
    enemyTable.push_back({ENEMY_TYPE::BOSS_08, ENEMY_PATTERN::BOSS_PATTERN_00});

  middleCounter = middleBeforeCounter = middleMax = MIDDLE_APPEAR_COUNT;
  std::vector<int> middles;
  for (int p = ENEMY_PATTERN::MIDDLE_PATTERN_00; p <= ENEMY_PATTERN::MIDDLE_PATTERN_04; ++p) middles.push_back(p);
  for (int pattern : ShuffleOrder(middles))
    enemyMiddleTable.push_back({enemyTypeTable[static_cast<size_t>(pattern)], pattern});
}

// If no stopper is found, an ordinary stage skips its small waves and goes straight to the boss
// row at the first gap.
void EnemyGenerator::EachStart() { stopObject = engine::GameObject::Find(kStopperPath); }

bool EnemyGenerator::TakeMiddleTurn() {
  if (stageNumber == stageNumber_08 || enemyMiddleTable.empty()) return false;
  // Starting from 5, the first five calls return false and the sixth brings a mid-boss.
  if (--middleCounter >= 0) return false;
  const Entry& entry = enemyMiddleTable[static_cast<size_t>(tableMiddleNumber)];
  enemy = GetFormation(entry[1]);
  if (enemy) enemy->Ready(entry[0]);
  enemyNumInGroup = -1;  // no bonus for mid-boss runs
  // Wraps round, so a long stage goes through the mid-bosses again in the same order. tableNumber
  // is not touched, so the small wave that was due is postponed rather than lost.
  tableMiddleNumber = (tableMiddleNumber + 1) % static_cast<int>(enemyMiddleTable.size());
  const int r = engine::Random::Range(0, 5);
  // Subtracting the previous draw keeps the random offsets from adding up, so the turns scatter
  // around an even rhythm. After the initial 5, a draw of 3 gives 3 - 5 + 5 = 3 waves; a following
  // draw of 1 gives 1 - 3 + 5 = 3.
  middleCounter = r - middleBeforeCounter + MIDDLE_APPEAR_COUNT;
  middleBeforeCounter = r;
  return true;
}

void EnemyGenerator::EachUpdate() {
  if (!built) return;
  // State 1 begins once the last row has been readied. Its formation is not updated until waitTime
  // has run out, then gets one Update alongside the entrance and runs normally from the next call.
  if (state == 1) {
    waitTime -= engine::Time::deltaTime();
    if (waitTime > 0) return;
    // A stage already lost or won shows its result while the field runs on; no boss comes into it
    // (its entrance would freeze the scene under the result and change the music).
    if (GameManager::IsStageEnd()) return;
    GameManager::SetBossAppearFlag();
    if (enemy) enemy->Update();
    if (bossAppearPrefab)
      engine::Instantiate(bossAppearPrefab);
    else
      engine::Debug::LogWarning("EnemyGenerator: no boss entrance template; the boss comes in without it");
    state = 0;
    enemyNumInGroup = -1;
    return;
  }

  // The next row has to wait for both: the formation must have nothing more to do, and
  // IsDisappearEnemy must report true.
  if (enemy && enemy->Update()) return;
  if (!EnemyGroup::IsDisappearEnemy()) return;

  // Reached after the last formation has finished. Clearing built keeps a further call from
  // creating the end sequence a second time.
  if (tableNumber >= tableMax) {
    if (effectPrefab)
      engine::Instantiate(effectPrefab);
    else
      engine::Debug::LogWarning("EnemyGenerator: no end-of-stage template; the stage end is left to the scene");
    engine::Destroy(&gameObject());
    built = false;
    return;
  }

  // From the second gap on, one pass is spent unloading assets and returns; the next pass sets the
  // flag again and readies the wave. The first gap finds the flag false and skips this.
  if (flagGC) {
    flagGC = false;
    engine::Resources::UnloadUnusedAssets();
    return;
  }
  flagGC = true;

  if (stageNumber != stageNumber_08) {
    const int deaths = GameManager::GetDeathEnemyCount();
    // Compares the deaths since the last gap with the size of the wave. With 40 deaths before and
    // 46 now, a wave of 6 pays; one escaped enemy leaves 45 and pays nothing.
    if (enemyNumInGroup >= 0 && enemyNumInGroup == deaths - enemyDeathNum)
      GameManager::AddExperience(GameManager::EXP::ZAKO);
    enemyDeathNum = deaths;
    // With tableMax 18 the boss is row 17. While the stopper exists, reaching 17 goes back to row
    // 0 and the small waves repeat in the same order; once it is gone, any earlier row jumps to
    // 17.
    if (stopObject) {
      if (tableNumber >= tableMax - 1) tableNumber = 0;
    } else if (tableNumber < tableMax - 1) {
      tableNumber = tableMax - 1;
    }
  }

  // The mid-boss turn is decided before the small wave is readied, so a replaced wave never
  // starts (a readied snake would leave its leader behind).
  const bool bossEntry = tableNumber == tableMax - 1;
  // bossEntry is tested first so that the boss row neither counts the mid-boss counter down nor
  // gets replaced.
  if (!bossEntry && TakeMiddleTurn()) return;

  const Entry& entry = enemyTable[static_cast<size_t>(tableNumber)];
  enemy = GetFormation(entry[1]);
  if (enemy) {
    enemy->Ready(entry[0]);
    enemyNumInGroup = enemy->EnemyAllNum();
  } else {
    enemyNumInGroup = -1;
  }
  // Moving past the last row is what starts the wait in state 1, and later tells the stage end
  // from an ordinary gap.
  ++tableNumber;
  if (tableNumber >= tableMax) state = 1;
}

void EnemyGenerator::WaitGenerator() {
  if (stopped) return;
  // The older routine must go first, or it would enable the component again before the new pause
  // is over.
  StopCoroutine(waitRoutine);
  waitRoutine = StartCoroutine(Wait());
}

// Relies on the routine running on while its component is disabled, because it is the routine that
// enables it again.
engine::Routine EnemyGenerator::Wait() {
  waiting = true;
  setEnabled(false);
  co_await engine::Wait::Seconds(WAIT_GENERATOR_TIME);
  waiting = false;
  // The player may have given up meanwhile: that switch-off stays.
  if (!stopped) setEnabled(true);
}

void EnemyGenerator::StopGenerator() {
  // Disabling alone would not last, since a pending Wait enables the component again unless it
  // sees this flag.
  stopped = true;
  setEnabled(false);
}

}  // namespace game
