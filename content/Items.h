#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The item generator's scene object, the carrier and the item templates: a white supply pod
// with teal bands, option items in their ship's colour, a white and gold cross for a life point,
// and a pick-up flash.
class Items {
 public:
  static constexpr const char* kItemBoxPath = "Prefab/Item/ItemBox";
  // By game::Item::ITEM_TYPE.
  static constexpr const char* kItemPaths[4] = {"Prefab/Item/Item00", "Prefab/Item/Item01", "Prefab/Item/Item02",
                                                "Prefab/Item/Item03"};
  static constexpr const char* kItemGetPath = "Prefab/Item/ItemGet";
  static constexpr const char* kTag = "Item";
  static constexpr const char* kGeneratorName = "ItemGenerator";
  static constexpr float kCreateWait = 20.0f;
  // The carrier takes about four seconds from the bottom of the field to the release line.
  static constexpr float kBoxVelocity = 3.0f;
  static constexpr float kBoxAccel = 0.03f;
  static constexpr float kItemHitRadius = 0.9f;

  static void Register();
  // The scene object "ItemGenerator" of the stage, with its templates.
  static engine::GameObject* BuildGenerator(float createWait = kCreateWait);
};

}  // namespace content
