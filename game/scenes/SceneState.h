#pragma once

namespace game {

// The three phases every scene driver goes through.
enum class SceneState { START = 0, PLAY = 1, END = 2 };

}  // namespace game
