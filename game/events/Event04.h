#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 04. Its rules are completed later.
class Event04 : public EventBase {
 public:
  Event04();
};

}  // namespace game
