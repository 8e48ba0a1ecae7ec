/*
 * Registers the result overlay's prefab and passes on the stage's outcome: SetResultFlag keeps it
 * for IsResult and gives the same value to GameManager.
 */
#include "game/core/Result.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/GameManager.h"

namespace game {

void Result::RegisterTemplate() {
  engine::Resources::Register<engine::Prefab>(kTemplatePath, [] {
    return std::make_shared<engine::Prefab>("Result", [](engine::GameObject& root) { root.AddComponent<Result>(); });
  });
}

void Result::SetResultFlag(bool cleared) {
  isResult = cleared;
  GameManager::SetResultFlag(cleared);
}

}  // namespace game
