#pragma once
#include <memory>

namespace engine {
class World;
class Renderer;
}  // namespace engine

namespace app {

// Plugs the game's engine systems into a world, in frame order: input, physics, particles, clips,
// the UI toolkit and rendering (3D, UI sprites, then the immediate-mode GUI).
void AddEngineSystems(engine::World& world, std::unique_ptr<engine::Renderer> renderer);

}  // namespace app
