#pragma once
#include <array>

#include "engine/core/Math.h"
#include "game/player/AttackBase.h"

namespace game {

// The wave laser: its head weaves across its launch line (amplitude `radius`, 36 frames a
// period) while it only moves forward, drawing the wave with its trail; it pierces.
class WaveLaser : public AttackBase {
 public:
  static constexpr int TABLE_SIZE = 361;
  static constexpr int STEP = 10;  // degrees of phase a frame
  static constexpr float POWER_BY_TIER[3] = {1.0f, 1.5f, 2.0f};
  static constexpr float RADIUS_BY_TIER[3] = {3.0f, 4.5f, 6.0f};
  static constexpr float REGULATE_BY_TIER[3] = {1.0f, 1.25f, 1.5f};
  static constexpr float HEAD_SCALE = 0.2f;

  // Builds the table of {cos, sin} for the whole degrees 0..360 (once per stage set-up).
  static void Init();
  static void Reset();

  // Start phase in whole degrees; the step is always 10 (called by the gun).
  void SetData(float angle, float changeAngle);
  void InitEachClass() override;
  void UpdateEachClass() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The head's next position from a phase to the next one (whole degrees 0..359).
  engine::Vector3 NextPosition(engine::Vector3 position, int fromAngle, int toAngle) const;

  int angle = 90;
  float deg2Rad = 0.017453292f;
  int changeAngle = STEP;
  float radius = 3;
  float defaltX = 0;
  float time = 0;  // to the next look for the field's edge
  float regulate_speed = 1;

  inline static std::array<engine::Vector2, TABLE_SIZE> fixedPositon{};

 private:
  // The table entry of a phase; the table is built on first use when a stage has not.
  static engine::Vector2 Phase(int degrees);
};

}  // namespace game
