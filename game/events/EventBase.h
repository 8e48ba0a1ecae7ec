#pragma once
#include <vector>

namespace game {

// Base of the ten event missions: the mission's state and its rule steps. Each mission picks its
// formation table, numbers and limits in EachInit / EachLimit and its rules in EachUpdate.
// The hub owns the current mission; the event scene initialises it and runs it once a frame,
// the event wave scheduler plays its table and the event player controller reads its limits.
class EventBase {
 public:
  // Menu index of each mission (also its save slot EVENT_0 + index; see EventTable).
  struct EVENT_MISSION {
    enum : int {
      EVENT_08,
      EVENT_05,
      EVENT_02,
      EVENT_03,
      EVENT_09,
      EVENT_10,
      EVENT_06,
      EVENT_04,
      EVENT_07,
      EVENT_01,
      MAX
    };
  };

  // Ends a formation table; a table of nothing but end marks is finished.
  static constexpr int TABLE_END = -1;

  virtual ~EventBase() = default;

  // Once, at the start of the event scene: full lives, the mission's own set-up, the timer, the
  // limits. A mission started again (the pause menu's restart) starts from scratch.
  virtual void Init();
  virtual void EachInit() {}
  // Once a frame while the mission runs. A cleared mission keeps the ships out of harm.
  virtual void Update();
  virtual void EachUpdate() {}
  virtual bool IsClear() const { return isClear; }
  virtual bool IsGameOver() const { return isGameOver; }
  // The mission's table itself, shared with the event wave scheduler.
  virtual const std::vector<int>& GetEventEnemyTable() const { return enemyTable; }
  // No sub-weapon, then the mission's own weapon and lives.
  virtual void Limit();
  virtual void EachLimit() {}
  // EventPlayerController::EVENT_LIMIT bits.
  virtual int GetPlayerLimit() const { return limitPlayer; }

  // --- rule steps ---
  virtual void ClearDestroyEnemy();
  virtual void ClearTimeLimit();
  virtual void ClearEndEnemyGroup();
  virtual void GameOverDestroyPlayer();
  virtual void GameOverTimeLimit();

  // --- diagnostic texts (bitmap font at an origin; the event scene does not draw them) ---
  virtual void DrawGUI(float /*originX*/, float /*originY*/) {}
  virtual void DrawGameClearEnemyCount(float x, float y) const;
  virtual void DrawGameClearTimeLimit(float x, float y) const;
  virtual void DrawGameOverTimeLimit(float x, float y) const;

  // Remaining time in seconds.
  virtual float GetTimer() const { return time; }

  // The scheduler has passed the table's end mark: every entry becomes an end mark.
  void EndEnemyTable();
  // The menu index the mission was chosen by (EventTable sets it).
  int GetMenuIndex() const { return menuIndex; }
  void SetMenuIndex(int index) { menuIndex = index; }
  int GetClearEnemyCount() const { return clearEnemyCount; }
  float GetLimitTime() const { return limitTime; }

 protected:
  // Three different small-enemy formations drawn from 11..16, then the end mark.
  void SetRandomEnemyTable();
  // Both time-limit steps count down one shared clock: a frame is counted once, however many
  // time steps a mission runs.
  void CountDownTime();

  std::vector<int> enemyTable;
  bool isClear = false;
  bool isGameOver = false;
  int clearEnemyCount = 0;
  float limitTime = 0;
  float time = 0;
  int limitPlayer = 0;

 private:
  int menuIndex = EVENT_MISSION::EVENT_01;
  // The frame the clock last counted, so the second time step of a frame reads the same time.
  long long countedFrame = -1;
  double remainingTime = 0;
};

}  // namespace game
