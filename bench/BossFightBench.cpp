// Cost of one frame of a boss fight, per stage boss 1 to 8: the three ships in formation firing,
// 300 player shots going up through the boss, and the boss in battle with every weapon mount
// firing on its own (jammers cleared) on top of its own attack cycle. Reported per frame, beside
// the full-field frame of FullFieldBench.
//
// The boss is the stage's own boss template. Its core and parts get their hit points back every
// frame, so the hail of shots never ends the fight: every hit still reaches them and flashes them.
// The fight is measured, not the fly-in: the boss is put at its battle place. The last boss is
// measured once more in its ring bombardment, every part it has open at once, with a level-6
// thunder laser firing from the ships.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "content/Enemies.h"
#include "content/PlayCamera.h"
#include "content/PlayerObject.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/PlayerData.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyParameter.h"
#include "game/enemies/bosses/BossWeaponBase.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/enemies/bosses/EnemyBoss_st8.h"
#include "game/player/PlayerGun.h"

namespace {

constexpr int kPlayerShotsInFlight = 300;
// Ten seconds: the bosses open after their entry clips, which take up to five.
constexpr int kSettleFrames = 600;
constexpr float kDurableHitPoint = 1e6f;
constexpr float kBattleZFraction = 0.75f;  // the boss's place, as a fraction of the field's height
constexpr int kFirstBossType = 16;         // the enemy type of the stage-1 boss
constexpr int kLastBossStage = 8;

// The stage's boss template, as the boss entry formation spawns it.
std::shared_ptr<engine::Prefab> BossTemplate(int stage) {
  return engine::Resources::Load<engine::Prefab>(content::Enemies::kEnemyPaths[kFirstBossType + stage - 1]);
}

// Keeps the stage's boss in battle at its place: brought back when gone, its core and parts given
// their hit points back each frame, and once in battle every mount switched to fire on its own.
class BossKeeper : public engine::Behaviour {
 public:
  BossKeeper(int stage, bool bombard) : stage_(stage), bombard_(bombard), prefab_(BossTemplate(stage)) {
    if (!prefab_) engine::Debug::LogError("BossKeeper: no boss template for stage " + std::to_string(stage));
  }

  void Update() override {
    if (!boss_ && prefab_) Spawn();
    game::EnemyBoss* boss = boss_.Get();
    if (!boss) return;
    // A boss that is not the stage's enters from far above; skip the fly-in.
    if (boss->state == 0) boss->transform().setPosition(place_);
    for (game::EnemyParameter* piece : boss->gameObject().GetComponentsInChildren<game::EnemyParameter>(true))
      if (!dynamic_cast<game::BossWeaponBase*>(piece)) piece->hitPoint = kDurableHitPoint;
    if (boss->state >= 2 && !armed_) ArmEveryMount(*boss);
    if (auto* last = bombard_ ? dynamic_cast<game::EnemyBoss_st8*>(boss) : nullptr;
        last && last->state >= 2 && last->state < game::EnemyBoss_st8::STATE::OPEN_ALL) {
      last->state = game::EnemyBoss_st8::STATE::OPEN_ALL;
      last->timeVer4 = 0.0f;
    }
  }

  int Mounts() const { return mounts_; }

 private:
  void Spawn() {
    armed_ = false;
    const float z = game::Hit::screenBottom + (game::Hit::screenTop - game::Hit::screenBottom) * kBattleZFraction;
    place_ = engine::Vector3(0.0f, 0.0f, z);
    engine::GameObject* object = engine::Instantiate(*prefab_, place_, engine::kIdentityRotation);
    game::EnemyBoss* boss = object ? object->GetComponent<game::EnemyBoss>() : nullptr;
    if (!boss) {
      engine::Debug::LogError("BossKeeper: the boss template of stage " + std::to_string(stage_) + " makes no boss");
      if (object) engine::Destroy(object);
      return;
    }
    // Its battle place is where it stands: it opens as soon as it is there.
    boss->SetRoute(game::Enemy::MOVE_PATTERN::CIRCLE_LOOP, {{0.0f, 0.0f, z}, {0.0f, 0.0f, z}, {0.0f, 0.0f, z - 1.5f}},
                   game::Enemy::ATTACK_JUDGE::TIMER);
    boss_ = boss;
  }

  void ArmEveryMount(game::EnemyBoss& boss) {
    armed_ = true;
    mounts_ = 0;
    for (game::BossWeaponBase* mount : boss.gameObject().GetComponentsInChildren<game::BossWeaponBase>(true)) {
      mount->attackJammerObject.clear();
      mount->SetAutoAttack(true);
      ++mounts_;
    }
  }

  int stage_;
  bool bombard_;
  std::shared_ptr<engine::Prefab> prefab_;
  engine::Ref<game::EnemyBoss> boss_;
  engine::Vector3 place_{0.0f};
  bool armed_ = false;
  int mounts_ = 0;
};

// The busiest moment also has the heaviest sub-weapon firing: the thunder laser at its top level
// (six beams). The other fights fly without one.
void ArmSubWeapon(bool bombard) {
  constexpr int kWeapon = game::PlayerGun::SUB_WEAPON_TYPE::THUNDER_LASER;
  constexpr int kTopSavedLevel = 5;  // level 6
  if (bombard)
    if (game::PlayerData* data = game::PlayerData::GetInstance())
      data->Set(game::PlayerData::DATA_KEY::SUB_LEVEL_0 + kWeapon - 1, kTopSavedLevel);
  game::GameManager::SetWeapon(bombard ? kWeapon : game::PlayerGun::SUB_WEAPON_TYPE::NONE);
}

void RegisterBossFight(int stage, bool bombard) {
  engine::SceneManager::RegisterScene("boss-fight-bench", [stage, bombard] {
    game::GameManager::SetStageNumber(stage);
    ArmSubWeapon(bombard);
    engine::GameObject::Create("Stage")->AddComponent<bench::BenchStage>(true);
    content::PlayCamera::Build();
    content::PlayerObject::Build();
    engine::GameObject::Create("Boss")->AddComponent<BossKeeper>(stage, bombard);
    engine::GameObject::Create("PlayerShots")
        ->AddComponent<bench::ShotFeeder>(kPlayerShotsInFlight, bench::PlayerShotsFlyingUp());
  });
}

void RunBossFight(benchmark::State& state, int stage, bool bombard) {
  bench::BenchWorld bench;
  RegisterBossFight(stage, bombard);
  bench.world.LoadSceneNow("boss-fight-bench");
  bench.Run(state, kSettleFrames);
  engine::GameObject* keeper = engine::GameObject::Find("Boss");
  const BossKeeper* boss = keeper ? keeper->GetComponent<BossKeeper>() : nullptr;
  state.counters["mounts"] = boss ? boss->Mounts() : 0;
  state.counters["enemy_shots"] = bench::CountLive("AttackEnemy");
  state.counters["player_shots"] = bench::CountLive("Attack");
  state.counters["sub_weapon_level"] = game::GameManager::GetWeapon() ? game::GameManager::GetWeaponLevel() + 1 : 0;
}

void BossFightFrame(benchmark::State& state) { RunBossFight(state, static_cast<int>(state.range(0)), false); }
BENCHMARK(BossFightFrame)->DenseRange(1, 8)->ArgName("stage")->Unit(benchmark::kMicrosecond);

void LastBossBombardmentFrame(benchmark::State& state) { RunBossFight(state, kLastBossStage, true); }
BENCHMARK(LastBossBombardmentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
