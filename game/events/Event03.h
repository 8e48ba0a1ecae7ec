#pragma once

#include "game/events/EventBase.h"

namespace game {

// Survive 60 seconds on one life point, without options or main shot.
class Event03 : public EventBase {
 public:
  void EachInit() override;
  void EachUpdate() override;
  void EachLimit() override;
};

}  // namespace game
