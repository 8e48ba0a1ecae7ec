#pragma once

#include "game/events/EventBase.h"

namespace game {

// Two hundred kills within 60 seconds, the first five small formations over and over.
class Event02 : public EventBase {
 public:
  void EachInit() override;
  void EachUpdate() override;
};

}  // namespace game
