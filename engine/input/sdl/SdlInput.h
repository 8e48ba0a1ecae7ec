#pragma once
union SDL_Event;

namespace engine {

// Turns SDL window events into Input's queued events. Window pixels are screen pixels.
class SdlInput {
 public:
  static void HandleEvent(const SDL_Event& e);
  // Forgets the fingers SDL reported down (new window, tests).
  static void Reset();
};

}  // namespace engine
