#pragma once

namespace game {

// The event select screen. So far only the event words the result save reads; the screen is
// completed later.
class pame_events {
 public:
  // The bit word of event 0..9 (clear bits by difficulty, the open bit).
  static int get_data(int event);
  // Opens the events whose rules now hold and sets their news bits.
  static void check_event_open();
  static void Reset();
};

}  // namespace game
