/*
 * Registers a builder under the template path that makes a prefab whose root gets a Continue
 * component; register before requesting the template.
 */
#include "game/core/Continue.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace game {

void Continue::RegisterTemplate() {
  engine::Resources::Register<engine::Prefab>(kTemplatePath, [] {
    return std::make_shared<engine::Prefab>(kTemplatePath,
                                            [](engine::GameObject& root) { root.AddComponent<Continue>(); });
  });
}

}  // namespace game
