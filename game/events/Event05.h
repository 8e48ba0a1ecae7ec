#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 05. Its rules are completed later.
class Event05 : public EventBase {
 public:
  Event05();
};

}  // namespace game
