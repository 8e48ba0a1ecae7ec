/*
 * Holds the state of a mission and the rule steps that missions combine. Init resets that state
 * around the mission's own EachInit, then Update runs EachUpdate, whose steps only raise isClear
 * or isGameOver. Both flags stay up until the next Init.
 */
#include "game/events/EventBase.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Draw.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
// The random missions draw their three formations among the small-enemy formations 11..16.
constexpr int kRandomFirst = 11;
constexpr int kRandomLast = 16;
constexpr int kRandomCount = 3;

// Whole seconds of a time for the two-digit diagnostics, never below 0.
int WholeSeconds(float seconds) { return seconds > 0 ? static_cast<int>(seconds) : 0; }
}  // namespace

void EventBase::Init() {
  for (int ship = 0; ship < GameManager::PLAYER_TYPE_MAX; ++ship)
    GameManager::SetPlayerLife(ship, GameManager::PLAYER_LIFE_INIT);
  isClear = false;
  isGameOver = false;
  // Matches no frame number, so the first time step after a restart is counted.
  countedFrame = -1;
  EachInit();
  // Has to follow EachInit, which is where a mission sets limitTime.
  time = limitTime;
  remainingTime = limitTime;
  Limit();
}

void EventBase::Limit() {
  GameManager::SetWeapon(0);
  EachLimit();
}

void EventBase::Update() {
  if (isClear) {
    GameManager::SetPlayerInvalid(true);
    return;
  }
  if (isGameOver) return;
  EachUpdate();
}

void EventBase::ClearDestroyEnemy() {
  // Several enemies can die in one frame, so the count may jump from 199 to 201; an equality test
  // would miss it.
  if (GameManager::GetDeathEnemyCount() >= clearEnemyCount) isClear = true;
}

void EventBase::CountDownTime() {
  const long long frame = static_cast<long long>(engine::Time::frameCount());
  if (frame == countedFrame) return;
  countedFrame = frame;
  // Counted in double: sixty seconds of float frame steps would leave a sliver and an extra frame.
  remainingTime -= engine::Time::deltaTime();
  time = remainingTime > 0 ? static_cast<float>(remainingTime) : 0;
}

void EventBase::ClearTimeLimit() {
  CountDownTime();
  if (time <= 0) isClear = true;
}

void EventBase::GameOverTimeLimit() {
  CountDownTime();
  if (time <= 0) isGameOver = true;
}

void EventBase::ClearEndEnemyGroup() {
  // An empty table also passes, since all_of is true when there are no entries.
  if (std::all_of(enemyTable.begin(), enemyTable.end(), [](int entry) { return entry == TABLE_END; })) isClear = true;
}

void EventBase::GameOverDestroyPlayer() {
  if (GameManager::IsPlayerDeath()) isGameOver = true;
}

void EventBase::DrawGameClearEnemyCount(float x, float y) const {
  // Shows the kills still needed: 8 wanted and 3 destroyed gives 5.
  Draw::DrawFont(x, y, "GCE: ", clearEnemyCount - GameManager::GetDeathEnemyCount(), 2);
}

void EventBase::DrawGameClearTimeLimit(float x, float y) const { Draw::DrawFont(x, y, "GCT: ", WholeSeconds(time), 2); }

void EventBase::DrawGameOverTimeLimit(float x, float y) const { Draw::DrawFont(x, y, "GOT: ", WholeSeconds(time), 2); }

void EventBase::EndEnemyTable() { std::fill(enemyTable.begin(), enemyTable.end(), TABLE_END); }

void EventBase::SetRandomEnemyTable() {
  std::array<int, kRandomCount> drawn{};
  for (int i = 0; i < kRandomCount; ++i) {
    int pattern = 0;
    // Redraws until the number differs from the i entries already stored: after 13, another 13 is
    // thrown away. This ends only while kRandomCount is no larger than the six numbers in the
    // range.
    do {
      pattern = engine::Random::Range(kRandomFirst, kRandomLast + 1);
    } while (std::find(drawn.begin(), drawn.begin() + i, pattern) != drawn.begin() + i);
    drawn[static_cast<size_t>(i)] = pattern;
  }
  // Lists the draws by hand, so a change of kRandomCount must be made here too.
  enemyTable = {drawn[0], drawn[1], drawn[2], TABLE_END};
}

}  // namespace game
