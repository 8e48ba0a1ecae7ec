#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 07. Its rules are completed later.
class Event07 : public EventBase {
 public:
  Event07();
};

}  // namespace game
