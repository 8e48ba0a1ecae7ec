/*
 * Selects the mission before loading the event scene, because EventMission::Init reads the chosen
 * mission from GameManager as soon as it runs.
 */
#include "game/events/EventLauncher.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/events/EventMission.h"

namespace game {

void EventLauncher::Start() {
  GameManager::SetEvent(menuIndex);
  engine::Debug::Log("EventLauncher: event " + std::to_string(menuIndex) + " is chosen");
  engine::SceneManager::LoadScene(EventMission::kSceneName);
}

}  // namespace game
