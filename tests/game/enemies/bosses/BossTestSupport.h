#pragma once
// Small boss hierarchies of our own for the boss core, part and weapon mount tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/enemies/bosses/BossWeaponBase.h"
#include "game/enemies/bosses/BossWeaponVulcan01.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/enemies/bosses/EnemyBossChildAutoDestroy.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBossChildMessenger.h"
#include "game/items/Item.h"
#include "game/items/ItemBox.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace bosstest {

// Runs the hub's frame step before everything else, as the stage scene does; holds enemy attacks
// (as a charge shot does) while `hold` is set.
class HubTicker : public engine::Behaviour {
 public:
  bool hold = false;
  void Update() override {
    game::GameManager::Update();
    if (hold) game::GameManager::StopEnemyAttack();
  }
};

// Marks what a mount or a part creates, and counts the "MyDestroy" orders a beam receives. A beam
// told to end goes `fadeFrames` frames later, as the particle beam does with its last particle.
class ShotProbe : public engine::Behaviour {
 public:
  inline static int myDestroyCount = 0;
  int fadeFrames = -1;
  ShotProbe() { On("MyDestroy", &ShotProbe::MyDestroy); }
  void MyDestroy() {
    ++myDestroyCount;
    fadeFrames = 3;
  }
  void Update() override {
    if (fadeFrames < 0) return;
    if (fadeFrames-- == 0) engine::Destroy(&gameObject());
  }
};

// The test boss "boss_st1": its core (component T) with a default clip "Dummy" (0.1 s) and the
// entry clip "Take 001" (0.25 s); the parts "back" and "front1a" on the enemy layer, each with a
// piece and a heading-fan mount; a relay of "back" hung on the core; a cover that waits for both.
struct TestBoss {
  game::EnemyBoss* core = nullptr;
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::GameObject> front;
  engine::Ref<engine::GameObject> backMount;
  engine::Ref<engine::GameObject> frontMount;
  engine::Ref<engine::GameObject> relay;
  engine::Ref<engine::GameObject> cover;
  game::EnemyBossChildLifeController* BackLife() const {
    return back ? back->GetComponent<game::EnemyBossChildLifeController>() : nullptr;
  }
  game::EnemyBossChildLifeController* FrontLife() const {
    return front ? front->GetComponent<game::EnemyBossChildLifeController>() : nullptr;
  }
  engine::Animation* Animation() const { return object->GetComponent<engine::Animation>(); }
};

class BossFixture : public enemytest::EnemyFixture {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  // Normal difficulty in stage 1 plays at game rank 4: every score counts 3 tenths more.
  static constexpr int kPartScore = 65;
  static constexpr int kCoreScore = 130;

  void SetUp() override {
    EnemyFixture::SetUp();
    ShotProbe::myDestroyCount = 0;
    ticker = engine::GameObject::Create("HubTicker")->AddComponent<HubTicker>();
    engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefab/Other/Sound"));
    // The stage-1 schedule makes the boss type 16; the generator itself stays off.
    engine::GameObject* generatorObject = engine::GameObject::Create("EnemyGenerator");
    generator = generatorObject->AddComponent<game::EnemyGenerator>();
    generator->setEnabled(false);
    bossMaterial = std::make_shared<engine::Material>("boss");
    game::EnemyParameter::sRefMaterial[0] = bossMaterial;
    shot = std::make_shared<engine::Prefab>("TestShot", [](engine::GameObject& root) {
      root.AddComponent<engine::Rigidbody>();
      root.AddComponent<ShotProbe>();
    });
    explosion = std::make_shared<engine::Prefab>("TestExplosion",
                                                 [](engine::GameObject& root) { root.AddComponent<ShotProbe>(); });
    Step();  // the hub's attack hold runs out
  }

  template <class T = game::EnemyBoss>
  TestBoss SpawnBoss(std::function<void(std::type_identity_t<T>&)> setup = {}) {
    auto prefab = std::make_shared<engine::Prefab>("boss_st1", [this, setup](engine::GameObject& root) {
      const int enemyLayer = engine::LayerMask::NameToLayer("Enemy");
      root.layer = enemyLayer;
      T* core = root.AddComponent<T>();
      core->attackPrefab = {bullet};
      core->moveVelocity = 6.0f;
      core->attackNum = 5;
      core->deathEffectPrefab = explosion;
      auto* animation = root.AddComponent<engine::Animation>();
      auto dummy = std::make_shared<engine::AnimationClip>("Dummy", 0.1f);
      dummy->wrapMode = engine::WrapMode::Once;
      animation->clip = dummy;
      auto entry = std::make_shared<engine::AnimationClip>(game::EnemyBoss::kEntryClip, 0.25f);
      entry->wrapMode = engine::WrapMode::Once;
      animation->AddClip(entry, game::EnemyBoss::kEntryClip);

      auto child = [](engine::GameObject& parent, const std::string& name, int layer) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->layer = layer;
        g->transform().SetParent(&parent.transform(), false);
        return g;
      };
      std::vector<engine::GameObject*> parts;
      for (const char* name : {"back", "front1a"}) {
        engine::GameObject* part = child(root, name, enemyLayer);
        auto* life = part->AddComponent<game::EnemyBossChildLifeController>();
        life->deathExplosionPrefab = explosion;
        child(*part, std::string(name) + "_piece", enemyLayer);
        engine::GameObject* mount = child(*part, std::string("w_") + name, 0);
        auto* weapon = mount->AddComponent<game::BossWeaponVulcan01>();
        weapon->attackPrefab = shot;
        life->attackObject = {mount};
        core->childPrefab.emplace_back(part);
        parts.push_back(part);
      }
      engine::GameObject* relay = child(root, "back_relay", enemyLayer);
      relay->AddComponent<game::EnemyBossChildMessenger>()->partParentObject = parts[0];
      engine::GameObject* cover = child(root, "cover", enemyLayer);
      auto* autoDestroy = cover->AddComponent<game::EnemyBossChildAutoDestroy>();
      autoDestroy->partObject = {parts[0], parts[1]};
      autoDestroy->explosionPrefab = explosion;
      if (setup) setup(*core);
    });
    prefabs.push_back(prefab);
    TestBoss boss;
    boss.object = engine::Instantiate(*prefab, {0, 0, 25}, engine::kIdentityRotation);
    boss.core = boss.object->template GetComponent<T>();
    boss.back = boss.object->transform().Find("back") ? &boss.object->transform().Find("back")->gameObject() : nullptr;
    boss.front =
        boss.object->transform().Find("front1a") ? &boss.object->transform().Find("front1a")->gameObject() : nullptr;
    boss.backMount = &boss.object->transform().Find("back/w_back")->gameObject();
    boss.frontMount = &boss.object->transform().Find("front1a/w_front1a")->gameObject();
    boss.relay = &boss.object->transform().Find("back_relay")->gameObject();
    boss.cover = &boss.object->transform().Find("cover")->gameObject();
    boss.core->route = {{0, 0, 25}, {0, 0, 25}};
    return boss;
  }

  // The entrance's hand-over and the frames until the parts have opened.
  void OpenInBattle(const TestBoss& boss, int limit = 120) {
    boss.core->EndBossDirection();
    for (int i = 0; i < limit && boss.core->state < 2; ++i) Step();
    ASSERT_GE(boss.core->state, 2) << "the parts never opened";
  }

  // Destroys both parts by damage, and runs the frame in which the core notices.
  void DestroyParts(const TestBoss& boss) {
    if (auto* life = boss.BackLife()) life->AddDamage(1e6f);
    if (auto* life = boss.FrontLife()) life->AddDamage(1e6f);
    Step(2);
  }

  // An item on the field, as an item box carries it; empty once destroyed.
  engine::GameObject* PutItemOnField() {
    auto itemPrefab =
        std::make_shared<engine::Prefab>("TestItem", [](engine::GameObject& root) { root.AddComponent<game::Item>(); });
    prefabs.push_back(itemPrefab);
    auto* box = engine::GameObject::Create("ItemBox")->AddComponent<game::ItemBox>();
    box->setEnabled(false);
    box->SetItem(itemPrefab);
    return box->GetItemObject();
  }

  int Plays(game::MySound::SOUND_LIST id) const { return audio->PlayCount(game::MySound::sSounds[id]); }
  static int Count(const std::string& name) {
    int n = 0;
    for (ShotProbe* probe : engine::FindObjectsOfType<ShotProbe>()) n += probe->gameObject().name == name + "(Clone)";
    return n;
  }
  float Red() const { return bossMaterial->GetColor("_Color").r; }

  HubTicker* ticker = nullptr;
  game::EnemyGenerator* generator = nullptr;
  std::shared_ptr<engine::Material> bossMaterial;
  std::shared_ptr<engine::Prefab> shot;
  std::shared_ptr<engine::Prefab> explosion;
};

}  // namespace bosstest
