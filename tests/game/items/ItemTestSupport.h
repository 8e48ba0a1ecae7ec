#pragma once
#include <array>
#include <vector>

#include "content/Items.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"
#include "game/items/Item.h"
#include "game/items/ItemBox.h"
#include "game/items/ItemGenerator.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace itemtest {

using game::GameManager;
using game::Item;
using game::ItemBox;
using game::ItemGenerator;
using ITEM_TYPE = game::Item::ITEM_TYPE;

// Long enough that nothing drops on its own unless a test asks for it.
constexpr float kNever = 100000.0f;

// What a test stage starts with.
struct ItemStage {
  std::array<int, 3> lives{5, 0, 0};
  int level = GameManager::GAME_LEVEL::VERY_EASY;
  int stage = GameManager::STAGE_NUMBER::STAGE_1;
  float createWait = kNever;
  bool colony = true;
};

// A small stage: the player's stage driver and camera, the real "Player", the colony (an empty
// object that tests move) and the real item generator with its templates.
class ItemFixture : public playertest::PlayerFixture {
 protected:
  static constexpr const char* kItemScene = "item-test";
  using Stage = ItemStage;

  void SetUp() override {
    PlayerFixture::SetUp();
    engine::SceneManager::RegisterScene(kItemScene, [] {
      engine::GameObject::Create("Stage")->AddComponent<playertest::StageDriver>();
      content::PlayCamera::Build();
      content::PlayerObject::Build();
      if (sStage.colony) engine::GameObject::Create(ItemGenerator::kColonyName);
      content::Items::BuildGenerator(sStage.createWait);
    });
  }

  // Loads the item stage and runs its first frame.
  void StartItems(const Stage& stage) {
    sStage = stage;
    playertest::StageDriver::lives = stage.lives;
    GameManager::SetGameLevel(stage.level);
    GameManager::DebugSetStageNumber(stage.stage);
    engine::Input::Reset();
    world->LoadSceneNow(kItemScene);
    controller = engine::GameObject::Find(content::PlayerObject::kName)->GetComponent<Controller>();
    ASSERT_NE(controller, nullptr);
    engine::GameObject* object = engine::GameObject::Find(content::Items::kGeneratorName);
    ASSERT_NE(object, nullptr);
    generator = object->GetComponent<ItemGenerator>();
    ASSERT_NE(generator, nullptr);
    colony = engine::GameObject::Find(ItemGenerator::kColonyName);
    Step();
  }

  // Every carrier alive now.
  static std::vector<ItemBox*> Boxes() { return engine::FindObjectsOfType<ItemBox>(); }
  // Every item alive now, carried or not.
  static std::vector<Item*> Items() { return engine::FindObjectsOfType<Item>(); }

  // Runs frames and notes each carrier the first time it is seen: the frame (counted from the
  // call) at which it appeared.
  std::vector<int> RunAndRecordDrops(int frames) {
    std::vector<int> drops;
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      for (ItemBox* box : Boxes()) {
        bool known = false;
        for (const auto& seen : seenBoxes) known = known || seen == box;
        if (known) continue;
        seenBoxes.emplace_back(box);
        drops.push_back(frame);
      }
    }
    return drops;
  }
  // Marks every carrier alive now as seen.
  void NoteBoxes() {
    for (ItemBox* box : Boxes()) seenBoxes.emplace_back(box);
  }
  static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

  // An item from its template at a point, let go at once (as its carrier does at the top).
  static Item* ReleasedItem(int type, engine::Vector3 at) {
    auto prefab = engine::Resources::Load<engine::Prefab>(content::Items::kItemPaths[type]);
    engine::GameObject* object = engine::Instantiate(prefab, at, engine::kIdentityRotation);
    Item* item = object->GetComponent<Item>();
    item->setEnabled(true);
    return item;
  }

  inline static Stage sStage;
  ItemGenerator* generator = nullptr;
  engine::GameObject* colony = nullptr;
  std::vector<engine::Ref<ItemBox>> seenBoxes;
};

}  // namespace itemtest
