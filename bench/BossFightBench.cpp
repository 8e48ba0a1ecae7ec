// Cost of one frame of a boss fight, per stage boss 1 to 4: the three ships in formation firing,
// 300 player shots going up through the boss, and the boss in battle with every weapon mount
// firing on its own (jammers cleared) on top of its own attack cycle. Reported per frame, beside
// the full-field frame of FullFieldBench.
//
// The boss is the stage's boss template when the content has one, otherwise a stand-in built here
// with the object names and mount kinds of that boss. Its core and parts get their hit points back
// every frame, so the hail of shots never ends the fight: every hit still reaches them and
// flashes them. The fight is measured, not the fly-in: the boss is put at its battle place.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "content/Enemies.h"
#include "content/EnemyShots.h"
#include "content/PlayCamera.h"
#include "content/PlayerObject.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/bosses/BossWeaponBase.h"
#include "game/enemies/bosses/BossWeaponCharge.h"
#include "game/enemies/bosses/BossWeaponLaser.h"
#include "game/enemies/bosses/BossWeaponMissile.h"
#include "game/enemies/bosses/BossWeaponRing.h"
#include "game/enemies/bosses/BossWeaponVulcan00.h"
#include "game/enemies/bosses/BossWeaponVulcan01.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st1.h"
#include "game/enemies/bosses/EnemyBoss_st2.h"
#include "game/enemies/bosses/EnemyBoss_st3.h"
#include "game/enemies/bosses/EnemyBoss_st4.h"

namespace {

constexpr int kPlayerShotsInFlight = 300;
// Ten seconds: the stage-4 boss's opening clip alone takes four.
constexpr int kSettleFrames = 600;
constexpr float kDurableHitPoint = 1e6f;
constexpr float kBattleZFraction = 0.75f;  // the boss's place, as a fraction of the field's height
constexpr int kFirstBossType = 16;         // the enemy type of the stage-1 boss

enum class Kind { Aimed, Heading, Ring, Missile, Charge, Laser, Muzzle };

struct MountSpec {
  const char* path;  // below the part; '/' hangs it under plain objects
  Kind kind;
};
struct PartSpec {
  const char* name;
  std::vector<MountSpec> mounts;
};

// The stand-in bosses: the parts, mounts and muzzles their classes look for, by stage.
std::vector<PartSpec> StandInParts(int stage) {
  switch (stage) {
    case 1:
      return {{"back", {{"w_s_vulcan_01/WeaponValcanPlayer", Kind::Aimed}}},
              {"front1a", {}},
              {"left_wing1a",
               {{"w_l_vulcan_01_foward", Kind::Heading},
                {"w_l_vulcan_02_foward", Kind::Heading},
                {"w_l_vulcan_03_foward", Kind::Heading},
                {"w_l_vulcan_04_foward", Kind::Heading}}},
              {"right_wing1a",
               {{"w_r_vulcan_01_foward", Kind::Heading},
                {"w_r_vulcan_02_foward", Kind::Heading},
                {"w_r_vulcan_03_foward", Kind::Heading},
                {"w_r_vulcan_04_foward", Kind::Heading}}}};
    case 2:
      return {{"left_arm1", {{"w_l_laser_01_laser", Kind::Laser}, {"w_l_vulcan_02_foward", Kind::Heading}}},
              {"left_leg1", {}},
              {"right_arm1", {{"w_r_laser_01_laser", Kind::Laser}, {"w_r_vulcan_02_foward", Kind::Heading}}},
              {"right_leg1", {}}};
    case 3:
      return {
          {"back", {{"WeaponValcanPlayer", Kind::Aimed}}},
          {"front", {{"w_s_shot01_charge", Kind::Charge}}},
          {"left_arm1", {{"left_arm3_ring", Kind::Ring}, {"w_l_vulcan_01_player", Kind::Aimed}}},
          {"right_arm1", {{"right_arm3_ring", Kind::Ring}, {"w_r_vulcan_01_player", Kind::Aimed}}},
          {"left_wing",
           {{"w_l_horming_01", Kind::Missile}, {"w_l_horming_02", Kind::Missile}, {"w_l_horming_03", Kind::Missile}}},
          {"right_wing",
           {{"w_r_horming_01", Kind::Missile}, {"w_r_horming_02", Kind::Missile}, {"w_r_horming_03", Kind::Missile}}}};
    default:
      return {{"back", {}},
              {"front", {{"w_s_shot_01_charge", Kind::Charge}}},
              {"left_wing1",
               {{"w_l_laser_01", Kind::Muzzle},
                {"w_l_laser_02", Kind::Muzzle},
                {"w_l_laser_03", Kind::Muzzle},
                {"left_wing_missile_1", Kind::Missile},
                {"left_wing_missile_2", Kind::Missile},
                {"left_wing_missile_3", Kind::Missile}}},
              {"right_wing1",
               {{"w_r_laser_01", Kind::Muzzle},
                {"w_r_laser_02", Kind::Muzzle},
                {"w_r_laser_03", Kind::Muzzle},
                {"right_wing_missile_1", Kind::Missile},
                {"right_wing_missile_2", Kind::Missile},
                {"right_wing_missile_3", Kind::Missile}}}};
  }
}

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform().SetParent(&parent.transform(), false);
  return child;
}

// A target the player's shots hit, like a boss's own pieces.
void MakeHittable(engine::GameObject& object, float radius) {
  object.tag = "Enemy";
  object.layer = engine::LayerMask::NameToLayer("Enemy");
  auto* collider = object.AddComponent<engine::SphereCollider>();
  collider->radius = radius;
  collider->isTrigger = true;
}

std::shared_ptr<engine::Prefab> Shot(const char* path) { return engine::Resources::Load<engine::Prefab>(path); }

void AddMountKind(engine::GameObject& object, Kind kind) {
  game::BossWeaponBase* mount = nullptr;
  switch (kind) {
    case Kind::Aimed:
      mount = object.AddComponent<game::BossWeaponVulcan00>();
      mount->attackPrefab = Shot(content::EnemyShots::kBullet);
      break;
    case Kind::Heading:
      mount = object.AddComponent<game::BossWeaponVulcan01>();
      mount->attackPrefab = Shot(content::EnemyShots::kBulletOrange);
      break;
    case Kind::Ring:
      mount = object.AddComponent<game::BossWeaponRing>();
      break;
    case Kind::Missile:
      mount = object.AddComponent<game::BossWeaponMissile>();
      mount->attackPrefab = Shot(content::EnemyShots::kGuideShot);
      break;
    case Kind::Charge:
      mount = object.AddComponent<game::BossWeaponCharge>();
      mount->attackPrefab = Shot(content::EnemyShots::kCharge);
      break;
    case Kind::Laser:
      mount = object.AddComponent<game::BossWeaponLaser>();
      mount->attackPrefab = Shot(content::EnemyShots::kLaser);
      break;
    case Kind::Muzzle:
      return;
  }
  mount->autoAttack = true;
}

engine::GameObject* AddMount(engine::GameObject& part, const MountSpec& spec) {
  engine::GameObject* at = &part;
  const std::string path = spec.path;
  size_t from = 0;
  for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', from)) {
    at = Child(*at, path.substr(from, slash - from));
    from = slash + 1;
  }
  engine::GameObject* mount = Child(*at, path.substr(from));
  mount->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing down the screen
  AddMountKind(*mount, spec.kind);
  return mount;
}

template <class Boss>
void BuildStandIn(engine::GameObject& root, int stage) {
  MakeHittable(root, 2.0f);
  auto* animation = root.AddComponent<engine::Animation>();
  auto clip = std::make_shared<engine::AnimationClip>(game::EnemyBoss::kEntryClip, 5.0f, 30.0f);
  clip->SetCurve("core", "localEulerAngles.y", engine::AnimationCurve{{0.0f, 0.0f}, {5.0f, 10.0f}});
  animation->clip = clip;
  animation->AddClip(clip, game::EnemyBoss::kEntryClip);
  Boss* boss = root.AddComponent<Boss>();
  boss->moveVelocity = 6.0f;
  boss->bossType = 1;
  boss->attackNum = 8;
  boss->attackPrefab = {Shot(content::EnemyShots::kBulletOrange)};
  engine::GameObject* core = Child(root, "core");
  float across = -4.5f;
  for (const PartSpec& partSpec : StandInParts(stage)) {
    engine::GameObject* part = Child(*core, partSpec.name);
    part->transform().setLocalPosition({across, 0.0f, 0.0f});
    across += 3.0f;
    MakeHittable(*part, 1.2f);
    auto* life = part->AddComponent<game::EnemyBossChildLifeController>();
    for (const MountSpec& mount : partSpec.mounts) {
      engine::GameObject* object = AddMount(*part, mount);
      life->attackObject.push_back(object);
      boss->refBornTransform.push_back(&object->transform());
    }
    boss->childPrefab.push_back(part);
  }
}

// The boss template of the stage from the content, or the stand-in of this file.
std::shared_ptr<engine::Prefab> BossTemplate(int stage) {
  if (const char* path = content::Enemies::kEnemyPaths[kFirstBossType + stage - 1]; path[0] != '\0')
    if (auto prefab = engine::Resources::Load<engine::Prefab>(path)) return prefab;
  const std::string name = "boss_st" + std::to_string(stage);
  return std::make_shared<engine::Prefab>(name, [stage](engine::GameObject& root) {
    switch (stage) {
      case 1:
        return BuildStandIn<game::EnemyBoss_st1>(root, stage);
      case 2:
        return BuildStandIn<game::EnemyBoss_st2>(root, stage);
      case 3:
        return BuildStandIn<game::EnemyBoss_st3>(root, stage);
      default:
        return BuildStandIn<game::EnemyBoss_st4>(root, stage);
    }
  });
}

// Keeps the stage's boss in battle at its place: brought back when gone, its core and parts given
// their hit points back each frame, and once in battle every mount switched to fire on its own.
class BossKeeper : public engine::Behaviour {
 public:
  explicit BossKeeper(int stage) : stage_(stage), prefab_(BossTemplate(stage)) {}

  void Update() override {
    if (!boss_) Spawn();
    game::EnemyBoss* boss = boss_.Get();
    if (!boss) return;
    // A boss that is not the stage's enters from far above; skip the fly-in.
    if (boss->state == 0) boss->transform().setPosition(place_);
    for (game::EnemyParameter* piece : boss->gameObject().GetComponentsInChildren<game::EnemyParameter>(true))
      if (!dynamic_cast<game::BossWeaponBase*>(piece)) piece->hitPoint = kDurableHitPoint;
    if (boss->state >= 2 && !armed_) ArmEveryMount(*boss);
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
  std::shared_ptr<engine::Prefab> prefab_;
  engine::Ref<game::EnemyBoss> boss_;
  engine::Vector3 place_{0.0f};
  bool armed_ = false;
  int mounts_ = 0;
};

void RegisterBossFight(int stage) {
  engine::SceneManager::RegisterScene("boss-fight-bench", [stage] {
    game::GameManager::SetStageNumber(stage);
    engine::GameObject::Create("Stage")->AddComponent<bench::BenchStage>(true);
    content::PlayCamera::Build();
    content::PlayerObject::Build();
    engine::GameObject::Create("Boss")->AddComponent<BossKeeper>(stage);
    engine::GameObject::Create("PlayerShots")
        ->AddComponent<bench::ShotFeeder>(kPlayerShotsInFlight, bench::PlayerShotsFlyingUp());
  });
}

void BossFightFrame(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  bench::BenchWorld bench;
  RegisterBossFight(stage);
  bench.world.LoadSceneNow("boss-fight-bench");
  bench.Run(state, kSettleFrames);
  engine::GameObject* keeper = engine::GameObject::Find("Boss");
  const BossKeeper* boss = keeper ? keeper->GetComponent<BossKeeper>() : nullptr;
  state.counters["mounts"] = boss ? boss->Mounts() : 0;
  state.counters["enemy_shots"] = bench::CountLive("AttackEnemy");
  state.counters["player_shots"] = bench::CountLive("Attack");
}
BENCHMARK(BossFightFrame)->DenseRange(1, 4)->ArgName("stage")->Unit(benchmark::kMicrosecond);

}  // namespace
