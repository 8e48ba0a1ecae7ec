#pragma once
#include <string>

#include "game/scenes/OrvaneBaseScene.h"

namespace game {

// Driver of the start scene: sets up and loads the save, then goes on to the title.
class Logo : public OrvaneBaseScene {
 public:
  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;

  // The scene the start scene goes on to: "title", or another one for development runs.
  static void SetFirstScene(const std::string& scene);
  static const std::string& GetFirstScene();
  static void Reset();

 private:
  static std::string firstScene;
};

}  // namespace game
