#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 02. Its rules are completed later.
class Event02 : public EventBase {
 public:
  Event02();
};

}  // namespace game
