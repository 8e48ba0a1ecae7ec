#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HierarchySwitch.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The 10-frame animation of a formation change, on the template "Prefab/PlayerChangeFormation".
// Copies of the living ships fly from their old places to their new ones while the real ships
// are hidden and the player's scripts are switched off; then everything comes back with a white
// flash and the animation removes itself.
class PlayerChangeFormation : public engine::Behaviour {
 public:
  static constexpr int CHANGE_FRAME = 10;
  static constexpr const char* kTemplatePath = "Prefab/PlayerChangeFormation";
  // The ship copies: "Prefab/" followed by the ship number.
  static constexpr const char* kShipTemplateFolder = "Prefab/";

  // Starts the animation: the player object, the ship order and the three ship positions from
  // before the change.
  void Set(engine::GameObject* player, const std::array<int, 3>& order, const std::array<engine::Vector3, 3>& position);
  void Update() override;
  void OnDestroy() override;
  // White flash: a white screen that clears in 0.1 s.
  void RequestChangeEffect();

  int GetFrame() const { return frame; }
  int GetShipNum() const { return shipNum; }
  engine::GameObject* GetShipCopy(int slot) const;
  engine::Vector3 GetTargetPosition(int slot) const;
  // How many behaviours, renderers and colliders the animation switched off.
  size_t GetSwitchedCount() const { return switched.size(); }

 private:
  // Switches everything back on and removes the copies and this object.
  void Finish();

  // The player's objects it hid; the renderers, colliders and behaviours it switched off.
  std::vector<engine::Ref<engine::GameObject>> playerObject;
  engine::HierarchySwitch switched;
  std::array<engine::Ref<engine::GameObject>, 3> ship;
  std::array<engine::Vector3, 3> shipPosition{};
  std::array<engine::Vector3, 3> targetPosition{};
  std::array<engine::Vector3, 3> diffVector{};
  std::array<int, 3> shipOrder{0, 1, 2};
  int shipNum = 0;
  int frame = 0;
  bool isSet = false;
  bool finished = false;
};

}  // namespace game
