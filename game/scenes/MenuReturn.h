#pragma once

namespace game {

// How the settings and records scenes go back to the title once their screen asks: a fade-out
// to black, then, on the first frame it has ended, the decide sound and the title loaded
// directly (not through the scene frame's change, which would fade a second time).
struct MenuReturn {
  enum : int { SHOWING, FADING, LEAVING };
  // One frame of the return; seq is the scene's step, SHOWING at first.
  static void Step(int& seq);
};

}  // namespace game
