#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 09. Its rules are completed later.
class Event09 : public EventBase {
 public:
  Event09();
};

}  // namespace game
