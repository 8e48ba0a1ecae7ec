#pragma once
#include "game/scenes/OrvaneBaseScene.h"

namespace game {

// Driver of the event select scene "eventselect": runs the event select screen, hands a chosen
// event and its difficulty to the game state and moves to the event scene "event", or goes back
// to the title.
class EventSelect : public OrvaneBaseScene {
 public:
  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;
};

}  // namespace game
