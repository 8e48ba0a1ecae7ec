#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 01. Its rules are completed later.
class Event01 : public EventBase {
 public:
  Event01();
};

}  // namespace game
