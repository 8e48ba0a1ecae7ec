#pragma once

namespace content {

// The last boss's pictures, one a stage it fights on: "True/Other/boss_st8_png" on stage 8 and
// "True/Other/boss_st8_ex09".."_ex11" on the extra stages. Hexagonal cells in a colour of their
// own each, so that the boss of each extra stage reads as another one at a glance.
class LastBossTextures {
 public:
  static void Register();
};

}  // namespace content
