#pragma once

#include "game/events/EventBase.h"

namespace game {

// Three random formations with the thunder laser as the only gun, one ship alone.
class Event08 : public EventBase {
 public:
  void EachInit() override;
  void EachUpdate() override;
  void EachLimit() override;
};

}  // namespace game
