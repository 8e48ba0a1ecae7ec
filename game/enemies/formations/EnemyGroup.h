#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

class Enemy;

// One wave of the stage schedule: a set of enemies of one template entering along routes at set
// times. A plain object, not a component: the scheduler creates every formation at stage start,
// readies one with Ready when its turn comes and calls Update once per frame while it spawns.
class EnemyGroup {
 public:
  // Bounds of the random extra count of a run: a whole number from 0 to 2.
  static constexpr int RANDOM_MIN = 0;
  static constexpr int RANDOM_MAX = 3;

  // A route in world coordinates and a route pattern in grid units (column, row from the top).
  using Route = std::vector<engine::Vector3>;
  using GridPoint = std::array<float, 2>;
  using GridPattern = std::vector<GridPoint>;
  using PrefabTable = std::vector<std::shared_ptr<engine::Prefab>>;

  virtual ~EnemyGroup() = default;

  // Stores the templates (indexed by enemy type) and the screen grid; the live-enemy table is
  // the hub's.
  static void InitEnemyGroup(const PrefabTable& prefabs);
  // True when no enemy of any formation is left in the hub's table.
  static bool IsDisappearEnemy();
  static void Reset();

  int EnemyAllNum() const { return allNum; }
  int GetEnemyId() const { return enemyId; }
  int GetEnemyType() const { return enemyType; }
  int GetEnemyGroupNum() const { return enemyGroupNum; }
  const std::vector<Route>& GetRoutes() const { return route; }

  virtual void Init() {}
  virtual void SetId(int id) { enemyId = id; }
  virtual void Ready(int type);
  // The spawn loop: true while the run still has enemies to spawn.
  virtual bool Update();

  // Grid routes to world routes: one pattern for every sub-group, or one per sub-group.
  void SetRoute(const GridPattern& pattern);
  void SetRoute(const std::vector<GridPattern>& patterns);
  void SetRouteBoss(const GridPattern& pattern);
  void SetRouteBoss(const std::vector<GridPattern>& patterns);

  virtual Enemy* CreateEnemy(int groupId);
  Enemy* CreateEnemyLinear(int moveType, const Route& enemyRoute, int attackJudge);
  Enemy* CreateEnemyLinearSpeed(int moveType, const Route& enemyRoute, const std::vector<float>& speed);
  Enemy* CreateEnemyCircle(int moveType, const Route& enemyRoute);
  Enemy* CreateEnemyLinearLoop(int moveType, const Route& enemyRoute, int judge);
  Enemy* CreateEnemyBoss(int moveType, const Route& enemyRoute);

  // Screen pixels (x right, y up from the bottom) to a point on the play plane.
  static engine::Vector3 ScreenToPlayPlane(float x, float y);
  // Grid point to world point in the zako grid or the boss grid.
  static engine::Vector3 GridToWorld(float column, float row, bool boss);

  inline static float sw = 0;
  inline static float sh = 0;
  inline static float grid = 0;
  inline static float gridW = 0;
  inline static float gridH = 0;
  inline static float gridBossW = 0;
  inline static float gridBossH = 0;

 protected:
  // Sizes the per-sub-group arrays; each route gets its number of points.
  void AllocateGroups(int groups);
  void AllocateGroups(const std::vector<float>& appearTimes, const std::vector<size_t>& routeLengths);
  // One draw of the random extra count of a run.
  static int RandomExtra();
  // Fresh counters for a run: `count` enemies per sub-group (the same for every sub-group).
  void StartRun(int type, const std::vector<int>& counts);
  // Creates an enemy of the run's template at the origin; none (logged) when it is missing.
  Enemy* Instantiate();
  // Registers the enemy's object in the live table at index allNum.
  void Register(Enemy* enemy);
  // Whether sub-group g may spawn now.
  bool CanSpawn(int g, bool atLeastAppearTime) const;
  void SpawnInto(int g, bool giveId);

  inline static PrefabTable enemyPrefab;

  int allNum = 0;
  int enemyGroupNum = 0;
  int enemyType = 0;
  std::vector<engine::Ref<Enemy>> enemyScript;
  std::vector<int> enemyNum;
  std::vector<float> appearTime;
  float startTime = 0;
  std::vector<Route> route;
  std::vector<float> routeSpeed;
  int enemyId = 0;
};

}  // namespace game
