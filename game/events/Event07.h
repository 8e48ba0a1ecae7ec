#pragma once

#include "game/events/EventBase.h"

namespace game {

// Survive 60 seconds without firing, on three life points a ship.
class Event07 : public EventBase {
 public:
  void EachInit() override;
  void EachUpdate() override;
  void EachLimit() override;
};

}  // namespace game
