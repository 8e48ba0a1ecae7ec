#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 10. Its rules are completed later.
class Event10 : public EventBase {
 public:
  Event10();
};

}  // namespace game
