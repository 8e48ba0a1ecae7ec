#pragma once

namespace engine {

// The shapes an oscillator can make. Noise is white noise held for one period of the frequency,
// so a high frequency hisses and a low one rumbles.
enum class Waveform { Sine, Square, Saw, Triangle, Noise };

}  // namespace engine
