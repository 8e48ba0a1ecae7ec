#pragma once

#include "game/events/EventBase.h"

namespace game {

// Three mid-boss formations with charge shots only and no bombs.
class Event04 : public EventBase {
 public:
  void EachInit() override;
  void EachUpdate() override;
};

}  // namespace game
