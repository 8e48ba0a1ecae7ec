#pragma once

namespace engine {
class GameObject;
}
namespace game {
class PlayerController;
}

namespace content {

// The scene object "Player": the player controller with its six children "0".."5" (three ships,
// three robots), each with its gun, life controller and hit sphere; and the templates the
// controller loads: the ship copies "Prefab/0".."2" and "Prefab/PlayerChangeFormation".
class PlayerObject {
 public:
  static constexpr const char* kName = "Player";
  // Pad speed per child for the speed-by-ship pad: the red ship is the quickest, robots heavier.
  static constexpr float kMoveVelocity[6] = {0.0030f, 0.0034f, 0.0027f, 0.0022f, 0.0020f, 0.0019f};

  // Builds the "Player" in the current scene. The controller wakes when the scene's creation
  // hooks run, so the hub must be set up first (the stage driver is created before it).
  static engine::GameObject* Build();
  // The same "Player" with the event missions' controller, which applies the mission's limits.
  static engine::GameObject* BuildForEvent();
  static void Register();

 private:
  // The player object around an added controller: its speeds, flash template and six children.
  static void Assemble(engine::GameObject& player, game::PlayerController& controller);
  static void BuildShip(engine::GameObject& player, int ship);
  static void BuildRobo(engine::GameObject& player, int robot);
};

}  // namespace content
