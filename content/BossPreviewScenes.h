#pragma once

namespace content {

// Scenes for a look at a stage boss without playing its stage through (the screenshots and the
// replays use them): "boss_stage_1".."boss_stage_11" are the stage scene of that stage with the
// colony's stopper taken out, so the waves go straight to the boss entry after the intro (stage 8
// sends its boss rush, the extra stages their last boss). "boss_rush" is stage 8 with the
// development invincibility on, so that a scripted run can see the whole rush through;
// "last_boss_form_2" and "last_boss_form_3" bring the last boss of stages 10 and 11 into its
// second and third forms (the parts of the forms before taken apart at once), also invincible.
class BossPreviewScenes {
 public:
  static constexpr const char* kScenePrefix = "boss_stage_";
  static constexpr const char* kBossRushScene = "boss_rush";
  static constexpr int kStageCount = 11;
  static void Register();
};

}  // namespace content
