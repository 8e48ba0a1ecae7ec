#pragma once

namespace game {

// Puts every static of the game back to its start-of-process value, so a test or a benchmark
// begins as a fresh process would. A class that gains static state is added to the list in
// GameStatics.cpp in the same change.
void ResetStatics();

}  // namespace game
