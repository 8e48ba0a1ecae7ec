#pragma once

namespace content {

// The stage bosses' templates "Prefab/Enemy/boss_01".."boss_08" (their objects "boss_st1"..
// "boss_st8", so the clones are "boss_st1(Clone)".."boss_st8(Clone)"), the eight boss materials,
// the last boss's pictures, and the bosses' effects and sequences.
class Bosses {
 public:
  static constexpr int kModelCount = 8;
  static void Register();
};

}  // namespace content
