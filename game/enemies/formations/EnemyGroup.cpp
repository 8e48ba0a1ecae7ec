/*
 * Turns grid patterns into world routes and spawns a formation's enemies along them.
 * InitEnemyGroup must come first, because the templates and cell sizes are static and shared by
 * all formations. A formation then sizes its sub-groups with AllocateGroups, fills the routes with
 * SetRoute or SetRouteBoss, and sets its counters with StartRun. Update spawns from those counters
 * through the virtual CreateEnemy. The remaining total, allNum, also serves as the index in the
 * hub's live-enemy table, so creating and counting down must keep their order.
 */
#include "game/enemies/formations/EnemyGroup.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/ElementAt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/MyMath.h"
#include "game/enemies/Enemy.h"

namespace game {

namespace {
// Rows are a little shorter than columns, as the play field's tap strip is left out.
constexpr float kRowRatio = 0.12495f;
}  // namespace

void EnemyGroup::InitEnemyGroup(const PrefabTable& prefabs) {
  enemyPrefab = prefabs;
  sw = static_cast<float>(engine::Screen::width());
  sh = static_cast<float>(engine::Screen::height());
  grid = sw * 0.125f;
  gridW = sw * 0.125f;
  gridH = gridW - gridW * kRowRatio;
  gridBossW = sw / 6.0f;
  gridBossH = gridBossW - gridBossW * kRowRatio;
}

// A table without entries also counts as cleared.
bool EnemyGroup::IsDisappearEnemy() {
  for (const auto& slot : GameManager::GetEnemyObjectArray())
    if (slot) return false;
  return true;
}

// With the sizes at zero, GridToWorld maps every grid point to the same screen corner, so
// InitEnemyGroup has to run again before routes are converted.
void EnemyGroup::Reset() {
  enemyPrefab.clear();
  sw = sh = grid = gridW = gridH = gridBossW = gridBossH = 0;
}

engine::Vector3 EnemyGroup::ScreenToPlayPlane(float x, float y) {
  engine::Camera* camera = MyMath::FindMainCamera();
  if (!camera) {
    engine::Debug::LogWarning("EnemyGroup: no main camera; route point left at the origin");
    return {0, 0, 0};
  }
  // The camera's height is the distance to the plane y = 0 for a camera looking straight down; y
  // is then set to 0 so that no rounding remains.
  const float depth = camera->transform().position().y;
  engine::Vector3 world = camera->ScreenToWorldPoint({x, y, depth});
  world.y = 0;
  return world;
}

// Rows count from the top but screen y rises from the bottom, hence the subtraction. On an 800 by
// 1200 screen, column 4 and row 2 of the normal grid give x 400 and y 1024.99.
engine::Vector3 EnemyGroup::GridToWorld(float column, float row, bool boss) {
  const float cellW = boss ? gridBossW : gridW;
  const float cellH = boss ? gridBossH : gridH;
  return ScreenToPlayPlane(column * cellW, sh - row * cellH);
}

void EnemyGroup::AllocateGroups(int groups) {
  enemyGroupNum = groups;
  enemyScript.assign(static_cast<size_t>(groups), {});
  enemyNum.assign(static_cast<size_t>(groups), 0);
  appearTime.assign(static_cast<size_t>(groups), 0.0f);
  route.assign(static_cast<size_t>(groups), {});
}

// The number of appear times sets the number of sub-groups. The route points are only
// placeholders, but their number matters: SetRoute overwrites existing points and adds none. A
// sub-group without a length keeps an empty route.
void EnemyGroup::AllocateGroups(const std::vector<float>& appearTimes, const std::vector<size_t>& routeLengths) {
  AllocateGroups(static_cast<int>(appearTimes.size()));
  appearTime = appearTimes;
  for (size_t i = 0; i < route.size() && i < routeLengths.size(); ++i)
    route[i].assign(routeLengths[i], engine::Vector3{0.0f});
}

int EnemyGroup::RandomExtra() { return engine::Random::Range(RANDOM_MIN, RANDOM_MAX); }

void EnemyGroup::Ready(int type) { enemyType = type; }

// Routes and appear times survive, so a formation can run again. Counts beyond the allocated
// sub-groups are left out of allNum too, as Update could never use them up; sub-groups without a
// count get 0. Counts of 3 and 2 give an allNum of 5.
void EnemyGroup::StartRun(int type, const std::vector<int>& counts) {
  enemyType = type;
  allNum = 0;
  enemyScript.assign(static_cast<size_t>(enemyGroupNum), {});
  enemyNum.assign(static_cast<size_t>(enemyGroupNum), 0);
  for (int g = 0; g < enemyGroupNum && g < static_cast<int>(counts.size()); ++g) {
    enemyNum[static_cast<size_t>(g)] = counts[static_cast<size_t>(g)];
    allNum += counts[static_cast<size_t>(g)];
  }
  // Appear times are measured from this moment, not from the stage start.
  startTime = engine::Time::time();
}

namespace {
// The route's own length decides how many points are converted: surplus pattern points are
// ignored, and missing ones, for which pick returns null, become the origin.
template <class Pick>
void ConvertRoutes(std::vector<EnemyGroup::Route>& routes, bool boss, Pick pick) {
  for (size_t i = 0; i < routes.size(); ++i) {
    for (size_t j = 0; j < routes[i].size(); ++j) {
      const EnemyGroup::GridPoint* point = pick(i, j);
      if (!point) {
        engine::Debug::LogWarning("EnemyGroup: route pattern shorter than its route; point left at the origin");
        routes[i][j] = {0, 0, 0};
        continue;
      }
      routes[i][j] = EnemyGroup::GridToWorld((*point)[0], (*point)[1], boss);
    }
  }
}
}  // namespace

void EnemyGroup::SetRoute(const GridPattern& pattern) {
  ConvertRoutes(route, false, [&](size_t, size_t j) { return j < pattern.size() ? &pattern[j] : nullptr; });
}

// Sub-group i takes pattern i; one without a pattern has all its points put at the origin.
void EnemyGroup::SetRoute(const std::vector<GridPattern>& patterns) {
  ConvertRoutes(route, false, [&](size_t i, size_t j) {
    return i < patterns.size() && j < patterns[i].size() ? &patterns[i][j] : nullptr;
  });
}

// Same as SetRoute, but the pattern is read in the larger boss cells.
void EnemyGroup::SetRouteBoss(const GridPattern& pattern) {
  ConvertRoutes(route, true, [&](size_t, size_t j) { return j < pattern.size() ? &pattern[j] : nullptr; });
}

void EnemyGroup::SetRouteBoss(const std::vector<GridPattern>& patterns) {
  ConvertRoutes(route, true, [&](size_t i, size_t j) {
    return i < patterns.size() && j < patterns[i].size() ? &patterns[i][j] : nullptr;
  });
}

// The index g must lie within the allocated sub-groups, as it is not checked. The last enemy
// spawned holds back the next while it reports IsInvalid; once it is gone the reference is empty
// and no longer blocks. With an appear time of 0, the strict comparison refuses the frame in which
// the run starts, while atLeastAppearTime accepts it.
bool EnemyGroup::CanSpawn(int g, bool atLeastAppearTime) const {
  const size_t i = static_cast<size_t>(g);
  if (enemyNum[i] <= 0) return false;
  Enemy* last = enemyScript[i].Get();
  if (last && last->IsInvalid()) return false;
  const float passed = engine::Time::time() - startTime;
  return atLeastAppearTime ? passed >= appearTime[i] : passed > appearTime[i];
}

// CreateEnemy must run before allNum drops, because Register uses it as the slot. A run of 5 fills
// slots 5 down to 1, so the table needs one entry more than the run has enemies. The counters drop
// even when nothing was created, so a missing template cannot keep the run going forever.
void EnemyGroup::SpawnInto(int g, bool giveId) {
  const size_t i = static_cast<size_t>(g);
  Enemy* created = CreateEnemy(g);
  enemyScript[i] = created;
  if (created && giveId) created->SetId(enemyId);
  --enemyNum[i];
  --allNum;
}

// Spawns at most one enemy per sub-group and call. The call that spawns the last enemy still
// returns true; the next one returns false.
bool EnemyGroup::Update() {
  if (allNum <= 0) return false;
  for (int g = 0; g < enemyGroupNum; ++g)
    if (CanSpawn(g, false)) SpawnInto(g, true);
  return true;
}

// The base spawns nothing, yet a run still counts down; derived formations override this, choosing
// the route and one of the creators below.
Enemy* EnemyGroup::CreateEnemy(int /*groupId*/) { return nullptr; }

Enemy* EnemyGroup::Instantiate() {
  const std::shared_ptr<engine::Prefab>* prefab = engine::ElementAt(enemyPrefab, enemyType);
  if (!prefab || !*prefab) {
    engine::Debug::LogWarning("EnemyGroup: no enemy template of type " + std::to_string(enemyType) +
                              "; nothing spawned");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*prefab);
  Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
  if (!enemy) {
    engine::Debug::LogWarning("EnemyGroup: enemy template of type " + std::to_string(enemyType) +
                              " has no Enemy component");
    // An object without the component could not be steered or registered, so it is not left in the
    // scene.
    if (object) engine::Destroy(object);
    return nullptr;
  }
  return enemy;
}

// Whatever the slot held before is replaced. An enemy without a slot stays in play, but
// IsDisappearEnemy does not see it.
void EnemyGroup::Register(Enemy* enemy) {
  if (!enemy) return;
  engine::Ref<engine::GameObject>* slot = engine::ElementAt(GameManager::GetEnemyObjectArray(), allNum);
  if (!slot) {
    engine::Debug::LogWarning("EnemyGroup: live-enemy slot " + std::to_string(allNum) +
                              " out of range; enemy not registered");
    return;
  }
  *slot = &enemy->gameObject();
}

// Like the other creators below, it sets the route before registering, and a failed Instantiate
// leaves the live table untouched.
Enemy* EnemyGroup::CreateEnemyLinear(int moveType, const Route& enemyRoute, int attackJudge) {
  Enemy* enemy = Instantiate();
  if (!enemy) return nullptr;
  enemy->SetRoute(moveType, enemyRoute, attackJudge);
  Register(enemy);
  return enemy;
}

// Hands over a list of speeds in place of the attack judge, which selects another SetRoute
// overload.
Enemy* EnemyGroup::CreateEnemyLinearSpeed(int moveType, const Route& enemyRoute, const std::vector<float>& speed) {
  Enemy* enemy = Instantiate();
  if (!enemy) return nullptr;
  enemy->SetRoute(moveType, enemyRoute, speed);
  Register(enemy);
  return enemy;
}

Enemy* EnemyGroup::CreateEnemyCircle(int moveType, const Route& enemyRoute) {
  Enemy* enemy = Instantiate();
  if (!enemy) return nullptr;
  enemy->SetRoute(moveType, enemyRoute, 0);
  Register(enemy);
  return enemy;
}

Enemy* EnemyGroup::CreateEnemyLinearLoop(int moveType, const Route& enemyRoute, int judge) {
  Enemy* enemy = Instantiate();
  if (!enemy) return nullptr;
  enemy->SetRoute(moveType, enemyRoute, judge, false);
  Register(enemy);
  return enemy;
}

// Takes the same steps as CreateEnemyCircle; the boss cells come in earlier, when SetRouteBoss
// converts the route.
Enemy* EnemyGroup::CreateEnemyBoss(int moveType, const Route& enemyRoute) {
  Enemy* enemy = Instantiate();
  if (!enemy) return nullptr;
  enemy->SetRoute(moveType, enemyRoute, 0);
  Register(enemy);
  return enemy;
}

}  // namespace game
