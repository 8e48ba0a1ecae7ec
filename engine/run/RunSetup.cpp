/*
 * Turns RunOptions into a ready world: seeds the random generator, installs audio, then adds the
 * systems in a fixed order. A missing renderer or audio backend is replaced by a null one first,
 * so what is handed on is not an empty pointer. The options are taken by value because their owned
 * parts are moved out.
 */
#include "engine/run/RunSetup.h"

#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/gui/RenderSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/social/PluginDeliveries.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void SetUpRun(World& world, RunOptions options) {
  if (options.seed) {
    Random::InitState(*options.seed);
    Random::SetSeedFixed(true);
  } else {
    Random::InitStateFromClock();
  }
  if (!options.audio) options.audio = std::make_unique<NullAudioBackend>();
  Audio::SetBackend(std::move(options.audio));
  if (!options.renderer) options.renderer = std::make_unique<NullRenderer>();

  // Without a script this system is left out altogether.
  if (options.script) world.AddSystem(std::make_unique<ScriptedInputSystem>(std::move(*options.script)));
  world.AddSystem(std::make_unique<InputSystem>());
  world.AddSystem(std::make_unique<PluginDeliverySystem>());
  world.AddSystem(std::make_unique<PhysicsSystem>());
  world.AddSystem(std::make_unique<ParticleSystem>(&Physics::OverlapSphereComponents));
  world.AddSystem(std::make_unique<AnimationSystem>());
  auto* ui = world.AddSystem(std::make_unique<UiSystem>());
  auto* render = world.AddSystem(std::make_unique<RenderSystem>(std::move(options.renderer)));
  // Done last because it needs both systems; the raw pointers are borrowed, ownership having moved
  // into AddSystem.
  ui->AttachTo(*render);
}

}  // namespace engine
