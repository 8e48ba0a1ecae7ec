#pragma once
#include <array>

#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The wave laser sub-weapon shot, weaving across its launch line. So far its shared angle table
// and the call the gun makes; the shot itself is completed later and fires nothing for now.
class WaveLaser : public AttackBase {
 public:
  static constexpr int TABLE_SIZE = 361;

  // Builds the table of {cos, sin} for the whole degrees 0..360 (once per stage set-up).
  static void Init();
  static void Reset();

  // Start phase in degrees and step (called by the gun).
  void SetData(float angle, float changeAngle);
  void InitEachClass() override;

  inline static std::array<engine::Vector2, TABLE_SIZE> fixedPositon{};
};

}  // namespace game
