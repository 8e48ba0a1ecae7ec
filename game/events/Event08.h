#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 08. Its rules are completed later.
class Event08 : public EventBase {
 public:
  Event08();
};

}  // namespace game
