#pragma once

#include "game/events/EventBase.h"

namespace game {

// Event mission 03. Its rules are completed later.
class Event03 : public EventBase {
 public:
  Event03();
};

}  // namespace game
