#pragma once
// The game's own stage scene "play", played past its intro with the waves switched off, and a small
// stand-in boss: the tests bring the boss, its entrance and the ends of the stage in themselves,
// from templates of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/enemies/bosses/BossAppearSequence.h"
#include "game/enemies/bosses/EffectBossDeath.h"
#include "game/enemies/bosses/EffectBossEscape.h"
#include "game/enemies/bosses/EnemyBoss.h"
#include "game/items/ItemBox.h"
#include "game/items/ItemGenerator.h"
#include "game/player/PlayerController.h"
#include "game/scenes/Play.h"
#include "tests/support/GameFixture.h"

namespace bosstest {

// A boss core that does nothing by itself: the sequences drive it, and it reports being stopped.
class FakeBoss : public game::EnemyBoss {
 public:
  int updates = 0;
  int stopScriptCalls = 0;
  engine::Transform* stoppedTree = nullptr;
  void SetParameter() override {}
  void Update() override { ++updates; }
  void StopScript(engine::Transform* parent) override {
    ++stopScriptCalls;
    stoppedTree = parent;
    game::EnemyBoss::StopScript(parent);
  }
};

class BossSequenceFixture : public testsupport::GameFixture {
 protected:
  using Play = game::Play;
  using Sequence = game::Play::PLAY_SEQUENCE;
  static constexpr const char* kEntrancePath = "Test/BossAppear";
  static constexpr const char* kDefeatPath = "Test/StageEnd";
  static constexpr const char* kEntranceEffectName = "BossAppearEffect";
  static constexpr float kBossEntryClipSeconds = 0.5f;
  // Where the test mothership starts, high above the field.
  static constexpr engine::Vector3 kMotherShipStart{-6, 3, 40};

  void SetUp() override {
    testsupport::GameFixture::SetUp();
    engine::Resources::Register<engine::Prefab>(kEntrancePath, [] {
      auto effect = std::make_shared<engine::Prefab>(kEntranceEffectName, [](engine::GameObject&) {});
      return std::make_shared<engine::Prefab>("BossAppearSequence", [effect](engine::GameObject& root) {
        root.AddComponent<game::BossAppearSequence>()->bossEffectPrefab = effect;
      });
    });
    engine::Resources::Register<engine::Prefab>(kDefeatPath, [] {
      return std::make_shared<engine::Prefab>(
          "EffectBossBakuhatu", [](engine::GameObject& root) { root.AddComponent<game::EffectBossDeath>(); });
    });
    engine::Resources::Register<engine::Prefab>(Play::kBossEscapePrefabPath, [] {
      return std::make_shared<engine::Prefab>(
          "BossEscape", [](engine::GameObject& root) { root.AddComponent<game::EffectBossEscape>(); });
    });
    engine::Resources::Register<engine::Prefab>(game::StageEndSequence::kMotherShipPath, [] {
      return std::make_shared<engine::Prefab>(
          "result_mothership_01", [](engine::GameObject& root) { root.transform().setPosition(kMotherShipStart); });
    });
  }
  void TearDown() override {
    testsupport::GameFixture::TearDown();
    engine::Time::setTimeScale(1);
  }

  // The stage after its intro, its waves stopped so that nothing but the test's boss comes.
  void StartPlaying() {
    game::PlayerData* data = game::PlayerData::GetInstance();
    data->Set(game::PlayerData::DATA_KEY::CONFIG_PARAM, game::PlayerData::CONFIG_DEFAULT_PARAM);
    data->Set(game::PlayerData::DATA_KEY::EXP, 500);
    LoadScene("play");
    int guard = 0;
    do Step();
    while (engine::GameObject::Find("PlayStartSequence(Clone)") && ++guard < 3000);
    if (engine::GameObject* waves = engine::GameObject::Find("EnemyGenerator")) waves->SetActive(false);
    Step();
    play = engine::FindObjectOfType<Play>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->GetPlaySequence(), Sequence::PLAY);
    controller = game::GameManager::GetPlayerController();
    ASSERT_NE(controller, nullptr);
    itemGenerator = engine::GameObject::Find("ItemGenerator");
    ASSERT_NE(itemGenerator, nullptr);
  }

  // The stage boss arrives as its entry formation brings it: flag up, timer running.
  FakeBoss* SpawnBoss(engine::Vector3 at = {0, 0, 40}, engine::Vector3 scale = {2, 2, 2}) {
    // The flag comes first, as the wave scheduler raises it: the core marks itself the stage boss.
    game::GameManager::SetBossAppearFlag();
    engine::GameObject* object = engine::GameObject::Create("boss_test(Clone)");
    object->tag = "Enemy";
    object->transform().setPosition(at);
    object->transform().setLocalScale(scale);
    auto* animation = object->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>(game::EnemyBoss::kEntryClip, kBossEntryClipSeconds);
    clip->wrapMode = engine::WrapMode::Once;
    animation->AddClip(clip, game::EnemyBoss::kEntryClip);
    animation->clip = clip;
    animation->playAutomatically = true;
    boss = object->AddComponent<FakeBoss>();
    game::GameManager::SetBossObject(object);
    return boss;
  }
  engine::GameObject* BossObject() const { return boss ? &boss->gameObject() : nullptr; }

  game::BossAppearSequence* StartEntrance() {
    engine::GameObject* made = engine::Instantiate(engine::Resources::Load<engine::Prefab>(kEntrancePath));
    return made ? made->GetComponent<game::BossAppearSequence>() : nullptr;
  }
  game::BossAppearSequence* Entrance() const {
    engine::GameObject* object = engine::GameObject::Find(game::BossAppearSequence::kObjectName);
    return object ? object->GetComponent<game::BossAppearSequence>() : nullptr;
  }

  // The boss dies as the real core does: its place stored, then its object removed.
  void KillBoss() {
    const engine::Vector3 at = BossObject()->transform().position();
    game::GameManager::SetBossPosition(at.x, at.y, at.z);
    engine::Destroy(BossObject());
  }
  // What the wave scheduler does once the boss has left the enemy table.
  game::EffectBossDeath* StartDefeat() {
    engine::GameObject* made = engine::Instantiate(engine::Resources::Load<engine::Prefab>(kDefeatPath));
    return made ? made->GetComponent<game::EffectBossDeath>() : nullptr;
  }

  // A formation change keeps a sequence in its opening wait for a good many frames.
  void StartFormationChange() {
    game::GameManager::SetPlayerLife(1, 5);
    controller->EarnItem(1);
    Step();
    controller->ChangeFormation();
    ASSERT_TRUE(controller->isChangeEffect());
  }

  // An item carrier from the stage's own generator, on the field now.
  void DropItem() {
    itemGenerator->GetComponent<game::ItemGenerator>()->CreateItem();
    ASSERT_TRUE(game::ItemBox::IsExistItem());
  }
  // Every item and carrier leaves (picked up or flown off).
  void ClearItems() {
    for (engine::GameObject* item : engine::GameObject::FindGameObjectsWithTag("Item")) engine::Destroy(item);
    for (game::ItemBox* box : engine::FindObjectsOfType<game::ItemBox>()) engine::Destroy(&box->gameObject());
    Step();
    ASSERT_FALSE(game::ItemBox::IsExistItem());
  }

  static int CountNamed(const std::string& name) {
    int n = 0;
    for (engine::GameObject* g : engine::World::Get().Objects())
      if (g->name == name && !g->IsDestroyRequested()) ++n;
    return n;
  }
  // Times the sound of this MySound name was started.
  int Plays(const std::string& sound) const { return audio->PlayCount("Sound/" + sound); }
  int Results() const { return CountNamed("Result(Clone)"); }

  // Runs frames until the condition holds; the frames it took, or -1 past the limit.
  template <class F>
  int StepUntil(F&& done, int limit = 3000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (done()) return frame;
    }
    return -1;
  }

  Play* play = nullptr;
  game::PlayerController* controller = nullptr;
  engine::GameObject* itemGenerator = nullptr;
  FakeBoss* boss = nullptr;
};

}  // namespace bosstest
