#pragma once

namespace content {

// The stage bosses' templates "Prefab/Enemy/boss_01".. of the first kModelCount stages (their
// objects "boss_st1".., so the clones are "boss_st1(Clone)"..), the eight boss materials, and the
// bosses' effects and sequences.
class Bosses {
 public:
  static constexpr int kModelCount = 7;
  static void Register();
};

}  // namespace content
