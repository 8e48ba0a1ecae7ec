#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

class Item;

// The carrier of one item: it rises from below the play field with the item in tow, lets it go
// near the top of the screen and flies on until it is out of sight. Every item handed to a
// carrier is recorded, so bosses and the boss entrance can wait while any item is on the field.
class ItemBox : public engine::Behaviour {
 public:
  struct STATE {
    enum : int { CARRY, RELEASE };
  };
  // Part of the screen's top edge (world z) at which the item is let go.
  static constexpr float LIMIT_Z_RATIO = 0.9f;

  void Awake() override;
  void Update() override;
  // A carrier that goes with its item still on board takes it along: a carried item is never
  // released, and left behind it would hold the boss for good.
  void OnDestroy() override;

  // Creates the item from the template at the carrier and carries it.
  void SetItem(const std::shared_ptr<engine::Prefab>& prefab);

  // True while any recorded item still exists (carried or released).
  static bool IsExistItem();
  // Items recorded so far that still exist.
  static int CountExistItem();
  static void Reset();

  int GetState() const { return state; }
  float GetLimitZ() const { return limitZ; }
  engine::GameObject* GetItemObject() const { return itemObject.Get(); }

  // --- template data ---
  // Rising speed and its increase per frame.
  float velocity = 0;
  float accle = 0;
  std::shared_ptr<engine::Prefab> itemPrefab;

 private:
  static bool IsExisting(const engine::Ref<engine::GameObject>& item);
  static void Record(engine::GameObject* item);

  engine::Ref<engine::GameObject> itemObject;
  engine::Ref<Item> itemScript;
  engine::Vector3 itemOffset{0, 0, 0};
  engine::Transform* refTransform = nullptr;  // own transform, lives as long as this component
  float limitZ = 0;
  int state = STATE::CARRY;

  // Shared by every carrier; grows as needed, empty and gone slots are reused.
  inline static std::vector<engine::Ref<engine::GameObject>> createItemObject;
};

}  // namespace game
