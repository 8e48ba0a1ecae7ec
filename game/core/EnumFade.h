#pragma once

namespace game {

// Direction of a fade ramp: in clears the overlay, out covers the screen.
enum class EnumFade : int { FADE_IN = -1, FADE_STOP = 0, FADE_OUT = 1 };

}  // namespace game
