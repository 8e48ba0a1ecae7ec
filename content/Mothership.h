#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The mothership that picks the ships up at the end of a stage ("Prefab/result_mothership_01"):
// a long white carrier in the ships' colours that comes down the field from above the screen, its
// hangar mouth facing the ships. The equipment scene launches the ship from the same hull.
class Mothership {
 public:
  static void Register();
  // The carrier's hull (its hangar mouth at local z 0, the rest up +z) on that object.
  static void AddHull(engine::GameObject& object);
};

}  // namespace content
