#pragma once
#include <string>

#include "game/scenes/BaseScene.h"

namespace game {

// Base of the game's own scenes: makes sure the persistent sound object and the leaderboard
// client exist at every scene start.
class OrvaneBaseScene : public BaseScene {
 public:
  void defaultInit() override;
  void Update() override;
  void StartChangeScene(const std::string& scene) override;
};

}  // namespace game
