#pragma once
#include <string>

namespace content {

// The eight boss materials "True/Other/boss_st1".."boss_st8" that the stage set-up loads: one lit
// material a boss, over a small panel picture of its own. The models carry their colours in their
// vertices; the core's hit flash writes the material's "_Color".
class BossMaterials {
 public:
  static constexpr int kCount = 8;
  static std::string Path(int stage);
  static void Register();
};

}  // namespace content
