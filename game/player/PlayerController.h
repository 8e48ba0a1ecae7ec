#pragma once
#include <array>

#include "engine/core/Component.h"

namespace game {

// The stage's player controller: the three ships, formation, union and weapons.
// So far only what the game-state hub calls; the controller itself is completed later.
class PlayerController : public engine::Behaviour {
 public:
  // The object in front: the lead ship 0..2 or the robot 3..5.
  int GetMainType() const { return mainObject; }
  // Ship numbers in slot order, lead first.
  std::array<int, 3> GetShipOrder() const;
  // The front gun's charge progress 0..100, -1 when not in charge mode.
  static int GetChargePercent();

  virtual void ChangeUnion();
  virtual void Continue();
  virtual void DrawGUI();
  void ChangeWeapon();

 protected:
  int mainObject = 0;
};

}  // namespace game
