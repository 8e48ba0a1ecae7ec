#pragma once

namespace content {

// Scenes for a look at a stage boss without playing its stage through (the screenshots and the
// replays use them): "boss_stage_1".."boss_stage_4" are the stage scene of that stage with the
// colony's stopper taken out, so the waves go straight to the boss entry after the intro.
class BossPreviewScenes {
 public:
  static constexpr const char* kScenePrefix = "boss_stage_";
  static void Register();
};

}  // namespace content
