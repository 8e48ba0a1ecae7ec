/*
 * Builds the engine's systems and hands each to the world, which is also what fixes their order.
 * The renderer's ownership passes on to the render system.
 */
#include "app/EngineSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/gui/RenderSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiSystem.h"

namespace app {

void AddEngineSystems(engine::World& world, std::unique_ptr<engine::Renderer> renderer) {
  world.AddSystem(std::make_unique<engine::InputSystem>());
  world.AddSystem(std::make_unique<engine::PhysicsSystem>());
  world.AddSystem(std::make_unique<engine::ParticleSystem>(&engine::Physics::OverlapSphereComponents));
  world.AddSystem(std::make_unique<engine::AnimationSystem>());
  auto* ui = world.AddSystem(std::make_unique<engine::UiSystem>());
  auto* render = world.AddSystem(std::make_unique<engine::RenderSystem>(std::move(renderer)));
  // Needs both systems, so it waits until the render system, added after the UI, exists.
  ui->AttachTo(*render);
}

}  // namespace app
