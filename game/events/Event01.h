#pragma once

#include "game/events/EventBase.h"

namespace game {

// The boss rush: the eight boss formations; eight destroyed enemies clear it.
class Event01 : public EventBase {
 public:
  void EachInit() override;
  void EachUpdate() override;
  void DrawGUI(float originX, float originY) override;
};

}  // namespace game
