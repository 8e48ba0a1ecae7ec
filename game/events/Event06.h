#pragma once

#include "game/events/EventBase.h"

namespace game {

// Two hundred kills within 60 seconds among the larger small formations.
class Event06 : public EventBase {
 public:
  void EachInit() override;
  void EachUpdate() override;
};

}  // namespace game
