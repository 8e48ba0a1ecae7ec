#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Builds the colony scenery as scene objects: the stage's colony "Colony " (moved and turned by
// its BackGround, with a Deletter on every district, the stopper near the end cap and a Deletter
// for the whole colony beyond it) and the small colony the intro flight flies into.
class ColonyBuilder {
 public:
  static constexpr const char* kColonyName = "Colony ";  // the name ends with a blank
  static constexpr const char* kBackGroundTag = "BackGround";
  static constexpr const char* kMiniColonyPath = "Prefab/Colony_mini_plane";
  // The intro colony is the stage's colony at this scale, scaled about the camera's play pose, so
  // at the end of the flight the camera sees exactly what the stage will show.
  static constexpr float kMiniScale = 0.01f;

  static engine::GameObject* BuildStageColony();
  // The far view of space under the colony, seen through its windows and after it has gone.
  static engine::GameObject* BuildBackPlane();
  // Fills the root of the template "Prefab/Colony_mini_plane".
  static void BuildMiniColony(engine::GameObject& root);
  static void RegisterMiniColony();
};

}  // namespace content
