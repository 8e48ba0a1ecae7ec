/*
 * Gives the placeholder's object its fixed name and keeps it across scene loads.
 */
#include "game/online/GameCenterManager.h"

#include "engine/core/GameObject.h"

namespace game {

void GameCenterManager::Awake() {
  gameObject().name = kObjectName;
  engine::DontDestroyOnLoad(&gameObject());
}

}  // namespace game
