#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 06. Its rules are completed later.
class Event06 : public EventBase {
 public:
  Event06();
};

}  // namespace game
