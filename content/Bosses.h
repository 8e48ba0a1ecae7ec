#pragma once

namespace content {

// The stage bosses' templates "Prefab/Enemy/boss_01".."boss_04" (their objects "boss_st1"..
// "boss_st4", so the clones are "boss_st1(Clone)".."boss_st4(Clone)"), the eight boss materials,
// and the bosses' effects and sequences.
class Bosses {
 public:
  static constexpr int kModelCount = 4;
  static void Register();
};

}  // namespace content
