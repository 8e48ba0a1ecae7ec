/*
 * Plays a mission's formations one after another. EachAwake turns the mission's numbers into pairs
 * of enemy type and formation, and EachUpdate starts the next pair once the current formation has
 * finished and its enemies are gone, until an end mark is reached.
 */
#include "game/enemies/EventEnemyGenerator.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/core/GameManager.h"
#include "game/enemies/formations/EnemyGroup.h"
#include "game/events/EventBase.h"

namespace game {

namespace {
constexpr EnemyGenerator::Entry kEndPair = {EventBase::TABLE_END, EventBase::TABLE_END};

bool IsFormation(int pattern) { return pattern >= 0 && pattern < EnemyGenerator::ENEMY_PATTERN::PATTERN_MAX; }
}  // namespace

void EventEnemyGenerator::EachAwake() {
  enemyTable.clear();
  // Entries after a bad number are still stored, but play stops at the end mark put in its place.
  for (int pattern : GameManager::GetEventEnemyTable()) {
    if (IsFormation(pattern)) {
      enemyTable.push_back({enemyTypeTable[static_cast<size_t>(pattern)], pattern});
      continue;
    }
    // A number that names no formation can only end the table, never index one.
    if (pattern != EventBase::TABLE_END)
      engine::Debug::LogError("EventEnemyGenerator: no formation " + std::to_string(pattern) +
                              "; the table ends there");
    enemyTable.push_back(kEndPair);
  }
  tableMax = static_cast<int>(enemyTable.size());
  tableNumber = 0;
  // A table that starts with its end mark is an empty mission: nothing runs before the end.
  enemy = enemyTable.empty() ? nullptr : GetFormation(enemyTable[0][1]);
}

void EventEnemyGenerator::EachStart() {}

bool EventEnemyGenerator::IsEndMark(int entry) const {
  // The length test makes an empty table end at once, before EachUpdate could index it or take a
  // remainder by zero.
  return entry >= tableMax || enemyTable[static_cast<size_t>(entry)][1] == EventBase::TABLE_END;
}

void EventEnemyGenerator::EachUpdate() {
  if (enemy && enemy->Update()) return;
  if (!EnemyGroup::IsDisappearEnemy()) return;

  // With flagGC set, a gap between formations spends one update unloading assets and the next
  // formation starts on a later one.
  if (flagGC) {
    flagGC = false;
    engine::Resources::UnloadUnusedAssets();
    return;
  }
  flagGC = true;

  if (IsEndMark(tableNumber)) {
    if (EventBase* mission = GameManager::GetEventClass()) mission->EndEnemyTable();
    enemy = nullptr;
    engine::Destroy(&gameObject());
    return;
  }

  const Entry& entry = enemyTable[static_cast<size_t>(tableNumber)];
  enemy = GetFormation(entry[1]);
  if (enemy) enemy->Ready(entry[0]);
  // Without an end mark, three entries run 0, 1, 2, 0 and so on.
  tableNumber = (tableNumber + 1) % tableMax;
}

}  // namespace game
