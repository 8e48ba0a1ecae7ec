#pragma once
#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

// What the two ends of a stage share (EffectBossDeath after a defeat, EffectBossEscape after a
// time-out): the field cleared, the ships taken over, and from the colony's scroll-out on the same
// steps: the ships fly to the pick-up point, the mothership comes down for them, the stage passes.
class StageEndSequence : public engine::Behaviour {
 public:
  // The shared steps, 1 to 6 in both sequences; tests read them as numbers.
  struct STATE {
    enum : int { SCROLL_OUT = 1, APPROACH, MOTHERSHIP_DOWN, BOARD, RESULT, ENDED };
  };

  static constexpr const char* kMotherShipPath = "Prefab/result_mothership_01";
  static constexpr const char* kColonyName = "Colony ";  // the name ends with a blank
  static constexpr const char* kColonyStopperPath = "Colony /Stopper";
  // The pick-up point, and the frames each approach step divides the way by.
  static constexpr engine::Vector3 PICKUP_POINT{-6, 0, 8};
  static constexpr float PICKUP_FRAME = 10.0f;
  // The ships go into the mothership here.
  static constexpr engine::Vector3 BOARD_POINT{-6, -1, 8};
  static constexpr float BOARD_FRAME = 20.0f;
  // Frames of approach before the mothership may come, even when the ships are there already.
  static constexpr int APPROACH_FRAME_MIN = 60;
  static constexpr float MOTHERSHIP_SPEED = 10.0f;
  static constexpr float MOTHERSHIP_STOP_Z = 10.0f;

  int GetState() const { return state; }
  int GetCount() const { return count; }

  float time = 0.0f;
  int state = 0;
  engine::Ref<engine::GameObject> colonyObject;
  float scrollSpeed = 7.0f;
  int count = 0;
  engine::Ref<engine::GameObject> motherShip;
  engine::Ref<PlayerController> refPlayerController;
  engine::Transform* refTransform = nullptr;

 protected:
  // Finds the colony, switches the item generator off and destroys every object of the tags.
  void ClearField(std::initializer_list<const char*> tags);
  // The opening waits (every OPENING_WAIT_STEP) while the ships change formation.
  static constexpr float OPENING_WAIT_STEP = 1.0f / 60.0f;
  bool IsFormationChanging() const;
  // Freezes the ships for the script: no fire, no control.
  void TakeOverShips();
  // Sends the colony away; a colony that is missing, or cannot scroll, counts as gone at once.
  void StartScrollOut();
  // States 1 to 5, the same in both sequences.
  void UpdateSharedStep();

 private:
  void UpdateScrollOut();
  void UpdateApproach();
  void UpdateMotherShipDown();
  void UpdateBoard();
  void UpdateResult();
  void MoveDown();
  PlayerController* Controller() const;
};

}  // namespace game
