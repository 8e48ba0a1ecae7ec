/*
 * Hands the resource registry a factory for the pause overlay's prefab, whose builder puts the
 * component on the root.
 */
#include "game/core/Pause.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace game {

void Pause::RegisterTemplate() {
  engine::Resources::Register<engine::Prefab>(kTemplatePath, [] {
    return std::make_shared<engine::Prefab>("Pause", [](engine::GameObject& root) { root.AddComponent<Pause>(); });
  });
}

}  // namespace game
