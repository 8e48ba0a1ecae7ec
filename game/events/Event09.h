#pragma once

#include "game/events/EventBase.h"

namespace game {

// Three random formations with the boomerang shot as the only gun, one ship alone.
class Event09 : public EventBase {
 public:
  void EachInit() override;
  void EachUpdate() override;
  void EachLimit() override;
};

}  // namespace game
