#pragma once
// Small stage-boss hierarchies for the tests of the bosses of stages 1 to 4: the model's top
// ("boss_stN(Clone)") carries the boss script and a clip player with "Take 001", "core" below it
// holds the destructible parts, and each mount is a recording mount on an object of the name the
// boss looks for. A decoy of the same names outside the boss checks that no lookup leaves it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Enemies.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/enemies/bosses/BossWeaponBase.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace bosstest {

// A mount that records what its boss asks of it, and fires nothing itself.
class ProbeMount : public game::BossWeaponBase {
 public:
  int orders = 0;
  std::vector<int> shotNums;
  std::vector<float> spanRatios;
  std::vector<float> velocityRatios;
  float laserTime = 0.0f;
  bool beam = false;  // what IsAttack answers

  void OrderAttack() override { ++orders; }
  void SetShotNum(int num) override {
    BossWeaponBase::SetShotNum(num);
    shotNums.push_back(num);
  }
  void SetAttackTimeRatio(float ratio) override {
    BossWeaponBase::SetAttackTimeRatio(ratio);
    spanRatios.push_back(ratio);
  }
  void SetShotVelocityRatio(float ratio) override {
    BossWeaponBase::SetShotVelocityRatio(ratio);
    velocityRatios.push_back(ratio);
  }
  void SetLaserTime(float time) override { laserTime = time; }
  bool IsAttack() override { return beam; }
};

// A part under "core" and the mounts it carries. A mount name with '/' hangs the mount below
// plain objects of the leading names ("w_s_vulcan_01/WeaponValcanPlayer").
struct PartSpec {
  std::string name;
  std::vector<std::string> mounts;
};

struct BossSpec {
  std::string model;  // "boss_st1": the clone is "boss_st1(Clone)"
  std::vector<PartSpec> parts;
};

class StageBossFixture : public enemytest::EnemyFixture {
 protected:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kEntryClipSeconds = 5.0f;  // "Take 001", at 30 frames a second

  void SetUp() override {
    EnemyFixture::SetUp();
    engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefab/Other/Sound"));
  }

  // Builds the boss at the top of the field, after a decoy that carries every mount name of the
  // layout outside the boss (a find that is not scoped to the boss would take the decoy first).
  template <class T>
  T* SpawnBoss(const BossSpec& layout, std::function<void(T&)> setup = {}) {
    BuildDecoy(layout);
    auto prefab = std::make_shared<engine::Prefab>(layout.model, [layout, setup](engine::GameObject& root) {
      auto* animation = root.AddComponent<engine::Animation>();
      animation->playAutomatically = false;
      auto clip = std::make_shared<engine::AnimationClip>(game::EnemyBoss::kEntryClip, kEntryClipSeconds, 30.0f);
      animation->clip = clip;
      animation->AddClip(clip, game::EnemyBoss::kEntryClip);
      T* boss = root.AddComponent<T>();
      boss->moveVelocity = 6.0f;
      engine::GameObject* core = Child(root, "core");
      for (const PartSpec& partSpec : layout.parts) {
        engine::GameObject* part = Child(*core, partSpec.name);
        auto* life = part->AddComponent<game::EnemyBossChildLifeController>();
        for (const std::string& mount : partSpec.mounts) life->attackObject.push_back(AddMount(*part, mount));
        boss->childPrefab.push_back(part);
      }
      if (setup) setup(*boss);
    });
    prefabs.push_back(prefab);
    engine::GameObject* object = engine::Instantiate(*prefab, {0.0f, 0.0f, 10.0f}, engine::kIdentityRotation);
    return object->GetComponent<T>();
  }

  // The game's own boss of a stage (1 to 4), from the template its entry formation spawns.
  template <class T>
  T* SpawnGameBoss(int stage) {
    auto prefab = engine::Resources::Load<engine::Prefab>(content::Enemies::kEnemyPaths[15 + stage]);
    if (!prefab) return nullptr;
    engine::GameObject* object = engine::Instantiate(*prefab, {0.0f, 0.0f, 10.0f}, engine::kIdentityRotation);
    return object->GetComponent<T>();
  }

  // Frames until the boss is in battle (state 2 or later); fails after the limit.
  int RunUntilBattle(game::EnemyBoss* boss, int limit = 20 * kFramesPerSecond) {
    int frames = 0;
    while (boss->state < 2 && frames < limit) {
      Step();
      ++frames;
    }
    EXPECT_GE(boss->state, 2) << "the boss never reached its battle";
    return frames;
  }

  // Runs frames until the predicate holds; the number of frames it took, or -1 after the limit.
  int FramesUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
      Step();
      if (done()) return frames;
    }
    return -1;
  }

  // The recording mount at a name inside the boss.
  static ProbeMount* Mount(game::EnemyBoss* boss, const std::string& name) {
    engine::Transform* found = boss->transform().FindInSubtree(name, true);
    return found ? found->gameObject().GetComponent<ProbeMount>() : nullptr;
  }
  // The part of that name, found inside the boss.
  static engine::GameObject* Part(game::EnemyBoss* boss, const std::string& name) {
    engine::Transform* part = boss->transform().Find("core/" + name);
    return part ? &part->gameObject() : nullptr;
  }
  // Destroys a part with its mounts, as its death does, and lets the frame carry it out.
  void LosePart(game::EnemyBoss* boss, const std::string& name) {
    engine::GameObject* part = Part(boss, name);
    ASSERT_NE(part, nullptr) << name;
    engine::Destroy(part);
    Step();
  }

  int Plays(game::MySound::SOUND_LIST id) const { return audio->PlayCount(game::MySound::sSounds[id]); }

  // Every recording mount outside the bosses, none of which may ever be touched.
  std::vector<ProbeMount*> decoys;

 private:
  static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    return child;
  }
  static engine::GameObject* AddMount(engine::GameObject& parent, const std::string& path) {
    engine::GameObject* at = &parent;
    size_t from = 0;
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', from)) {
      at = Child(*at, path.substr(from, slash - from));
      from = slash + 1;
    }
    engine::GameObject* mount = Child(*at, path.substr(from));
    mount->AddComponent<ProbeMount>();
    return mount;
  }
  void BuildDecoy(const BossSpec& layout) {
    engine::GameObject* decoy = engine::GameObject::Create("Decoy");
    for (const PartSpec& part : layout.parts) {
      engine::GameObject* sameName = Child(*decoy, part.name);
      for (const std::string& mount : part.mounts)
        decoys.push_back(AddMount(*sameName, mount)->GetComponent<ProbeMount>());
    }
  }

 protected:
  // Nothing the boss does may reach a decoy.
  void ExpectDecoysUntouched() const {
    for (const ProbeMount* decoy : decoys) {
      EXPECT_EQ(decoy->orders, 0) << decoy->gameObject().name;
      EXPECT_TRUE(decoy->shotNums.empty()) << decoy->gameObject().name;
      EXPECT_TRUE(decoy->spanRatios.empty()) << decoy->gameObject().name;
      EXPECT_FALSE(decoy->autoAttack) << decoy->gameObject().name;
    }
  }
};

}  // namespace bosstest
