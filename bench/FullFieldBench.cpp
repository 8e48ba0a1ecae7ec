// Cost of one frame of a full field: the three ships in formation firing with their options, the
// hub's maximum of enemies hovering over the upper field and firing as they would in a stage,
// 500 enemy bullets coming down or aimed at the player, and 300 player shots going up, with every
// contact between them. Each crowd is topped up as it thins. Reported per frame.
//
// 300 shots cover the whole field, so an enemy with its own few hit points would die within a
// fifth of a second, long before its first shot, and the frame would measure a stream of
// arrivals and explosions instead of a full field. The enemies therefore get hit points no run
// can wear down: every hit still reaches them as damage with its effect, and they keep firing.
// Offscreen the same field flies over the stage's colony and the GL renderer draws it.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/OffscreenGl.h"
#include "content/ColonyBuilder.h"
#include "content/Enemies.h"
#include "content/EnemyShots.h"
#include "content/PlayCamera.h"
#include "content/PlayerObject.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyParameter.h"

namespace {

constexpr int kEnemies = game::GameManager::ENEMY_MAX;
constexpr int kEnemyShotsInFlight = 500;
constexpr int kPlayerShotsInFlight = 300;
// Ten seconds: enough for the enemies to reach their places and for the slowest (a volley every
// six and a half seconds) to have fired.
constexpr int kSettleFrames = 600;

// Seven columns by three rows over the upper field; a mid-boss in the middle of each row.
constexpr int kColumns = 7;
constexpr int kMiddleColumn = 3;
constexpr int kMiddleKinds[3] = {11, 13, 15};
constexpr int kSmallKinds = 10;
constexpr float kHoverRadius = 1.0f;
constexpr float kDurableHitPoint = 1e6f;

// Keeps every slot of the hub's enemy table filled: each slot has its own place on the upper
// field, and its enemy flies in from above and circles that place. One destroyed or gone is
// replaced by the same kind; the ones in place get their hit points back every frame.
class EnemyKeeper : public engine::Behaviour {
 public:
  EnemyKeeper() {
    for (int slot = 0; slot < kEnemies; ++slot) {
      const int column = slot % kColumns;
      const int kind = column == kMiddleColumn ? kMiddleKinds[slot / kColumns] : slot % kSmallKinds;
      prefabs_[slot] = engine::Resources::Load<engine::Prefab>(content::Enemies::kEnemyPaths[kind]);
    }
  }

  void Update() override {
    auto& table = game::GameManager::GetEnemyObjectArray();
    for (int slot = 0; slot < kEnemies; ++slot) {
      if (!enemies_[slot]) {
        enemies_[slot] = Spawn(slot);
        table[slot] = enemies_[slot];
      }
      if (engine::GameObject* object = enemies_[slot].Get())
        if (auto* enemy = object->GetComponent<game::Enemy>()) enemy->hitPoint = kDurableHitPoint;
    }
  }

 private:
  engine::GameObject* Spawn(int slot) {
    if (!prefabs_[slot]) return nullptr;
    engine::GameObject* object = engine::Instantiate(*prefabs_[slot], Place(slot), engine::kIdentityRotation);
    game::Enemy* enemy = object ? object->GetComponent<game::Enemy>() : nullptr;
    if (!enemy) {
      engine::Debug::LogError("EnemyKeeper: the template of slot " + std::to_string(slot) +
                              " makes no enemy; slot left empty");
      if (object) engine::Destroy(object);
      prefabs_[slot].reset();
      return nullptr;
    }
    const engine::Vector3 place = Place(slot);
    const engine::Vector3 entry(place.x, 0, game::Hit::screenTop + 1.0f);
    const game::Enemy::Route route{
        entry, place + engine::Vector3(0, 0, kHoverRadius), place + engine::Vector3(kHoverRadius, 0, 0),
        place + engine::Vector3(0, 0, -kHoverRadius), place + engine::Vector3(-kHoverRadius, 0, 0)};
    enemy->SetRoute(game::Enemy::MOVE_PATTERN::LINEAR_LOOP, route, game::Enemy::ATTACK_JUDGE::TIMER);
    // Same rate, spread phases: in a stage they arrive at different times, so their volleys do
    // not all fall on one frame.
    enemy->attackTime = enemy->waitAttackTime * static_cast<float>(slot) / kEnemies;
    return object;
  }

  // Spread over the upper field, inside the area where enemies may fire.
  static engine::Vector3 Place(int slot) {
    const float left = game::Hit::screenLeft, right = game::Hit::screenRight;
    const float bottom = game::Hit::screenBottom, top = game::Hit::screenTop;
    const float column = static_cast<float>(slot % kColumns) + 0.5f;
    const float row = static_cast<float>(slot / kColumns);
    const float x = left + (right - left) * (0.1f + 0.8f * column / kColumns);
    const float z = bottom + (top - bottom) * (0.85f - 0.15f * row);
    return {x, 0, z};
  }

  std::array<std::shared_ptr<engine::Prefab>, kEnemies> prefabs_;
  std::array<engine::Ref<engine::GameObject>, kEnemies> enemies_;
};

// The enemies' round bullets anywhere on the field, half falling straight down, half aimed at the
// player, at the speeds the enemies fire them.
bench::ShotFeeder::Spawn EnemyBulletsComingDown() {
  std::vector<std::shared_ptr<engine::Prefab>> prefabs;
  for (const char* path : {content::EnemyShots::kBullet, content::EnemyShots::kBulletOrange,
                           content::EnemyShots::kShotGunBullet, content::EnemyShots::kRing})
    if (auto prefab = engine::Resources::Load<engine::Prefab>(path)) prefabs.push_back(prefab);
  return [prefabs]() -> engine::GameObject* {
    if (prefabs.empty()) return nullptr;
    const auto& prefab = prefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size())))];
    const engine::Vector3 at(engine::Random::Range(game::Hit::screenLeft, game::Hit::screenRight), 0,
                             engine::Random::Range(game::Hit::screenBottom, game::Hit::screenTop));
    const float speed =
        engine::Random::Range(game::EnemyParameter::SHOT_VELOCITY_MIN, game::EnemyParameter::SHOT_VELOCITY_MIN * 1.5f);
    engine::Vector3 direction(0, 0, -1);
    engine::Transform* player = game::GameManager::GetPlayerTransform();
    if (player && engine::Random::Range(0, 2) == 0) {
      engine::Vector3 toPlayer = player->position() - at;
      toPlayer.y = 0;
      const float length = std::sqrt(toPlayer.x * toPlayer.x + toPlayer.z * toPlayer.z);
      if (length > 0.01f) direction = toPlayer / length;
    }
    engine::GameObject* shot = engine::Instantiate(*prefab, at, engine::kIdentityRotation);
    if (!shot) return nullptr;
    if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->velocity = direction * speed;
    return shot;
  };
}

// The scene of the full field; drawn, it flies over the stage's colony as a stage does.
void RegisterFullField(bool overTheColony) {
  engine::SceneManager::RegisterScene("full-field-bench", [overTheColony] {
    engine::GameObject::Create("Stage")->AddComponent<bench::BenchStage>(true);
    content::PlayCamera::Build();
    content::PlayerObject::Build();
    if (overTheColony) {
      content::ColonyBuilder::BuildStageColony();
      content::ColonyBuilder::BuildBackPlane();
    }
    engine::GameObject::Create("Enemies")->AddComponent<EnemyKeeper>();
    engine::GameObject::Create("EnemyShots")
        ->AddComponent<bench::ShotFeeder>(kEnemyShotsInFlight, EnemyBulletsComingDown());
    engine::GameObject::Create("PlayerShots")
        ->AddComponent<bench::ShotFeeder>(kPlayerShotsInFlight, bench::PlayerShotsFlyingUp());
  });
}

void ReportCrowds(benchmark::State& state) {
  state.counters["enemies"] = bench::CountLive("Enemy");
  state.counters["enemy_shots"] = bench::CountLive("AttackEnemy");
  state.counters["player_shots"] = bench::CountLive("Attack");
  // What the enemies fired themselves, on top of the fed bullets.
  engine::GameObject* feeder = engine::GameObject::Find("EnemyShots");
  if (const auto* enemyShots = feeder ? feeder->GetComponent<bench::ShotFeeder>() : nullptr)
    state.counters["enemies_own_shots"] = bench::CountLive("AttackEnemy") - enemyShots->Live();
}

void FullFieldFrame(benchmark::State& state) {
  bench::BenchWorld bench;
  RegisterFullField(false);
  bench.world.LoadSceneNow("full-field-bench");
  bench.Run(state, kSettleFrames);
  ReportCrowds(state);
}
BENCHMARK(FullFieldFrame)->Unit(benchmark::kMicrosecond);

// The busiest drawing: the full field over the colony, offscreen, waiting for the GPU each frame.
void FullFieldFrameOffscreen(benchmark::State& state) {
  RegisterFullField(true);
  bench::OffscreenGl::RunScene(state, "full-field-bench", kSettleFrames, [&state] { ReportCrowds(state); });
}
BENCHMARK(FullFieldFrameOffscreen)->Unit(benchmark::kMillisecond);
}  // namespace
