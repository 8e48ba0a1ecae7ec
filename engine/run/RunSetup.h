#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/AudioBackend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"

namespace engine {

class World;

// What the app, the tests and the benchmarks choose when they build a run; the systems and their
// order are the same for all of them.
struct RunOptions {
  std::unique_ptr<Renderer> renderer;   // null: the null renderer
  std::unique_ptr<AudioBackend> audio;  // null: silence with no record (tests pass a recorder)
  std::optional<uint64_t> seed;         // a fixed seed; none: seeded from the clock
  std::optional<ScriptedInput> script;  // touches played in ahead of the live input; none: live input only
};

// Seeds the generator, installs the audio backend and plugs the engine's systems into the world in
// frame order: the scripted input (when given), input, the social plug-ins' answers, physics,
// particles, clips, the UI toolkit and rendering (3D, UI sprites, then the immediate-mode GUI).
// Callers that look at the renderer, the audio backend or the script keep a pointer before handing
// them over, or ask the world for the ScriptedInputSystem.
void SetUpRun(World& world, RunOptions options);

}  // namespace engine
