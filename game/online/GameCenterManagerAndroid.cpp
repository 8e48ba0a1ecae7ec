#include "game/online/GameCenterManagerAndroid.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include <string>

namespace game {

GameCenterManagerAndroid* GameCenterManagerAndroid::GetInstance() {
  if (instance) return instance.Get();
  if (!engine::World::Exists()) {
    engine::Debug::LogError("GameCenterManagerAndroid: no world to hold the leaderboard client");
    return nullptr;
  }
  if (auto* existing = engine::FindObjectOfType<GameCenterManagerAndroid>()) {
    instance = existing;
    return existing;
  }
  engine::GameObject* holder = nullptr;
  if (engine::Resources::Has<engine::Prefab>(kPrefabPath))
    holder = engine::Instantiate(engine::Resources::Load<engine::Prefab>(kPrefabPath));
  GameCenterManagerAndroid* client = holder ? holder->GetComponent<GameCenterManagerAndroid>() : nullptr;
  if (!client) {
    // No usable template: the client is made in code so the game still runs.
    if (holder) {
      engine::Debug::LogError(std::string("GameCenterManagerAndroid: the template \"") + kPrefabPath +
                              "\" carries no client");
      engine::Destroy(holder);
    }
    holder = engine::GameObject::Create("GameManagerCenterAndroid");
    client = holder ? holder->AddComponent<GameCenterManagerAndroid>() : nullptr;
  }
  if (!client) {
    engine::Debug::LogError("GameCenterManagerAndroid: the leaderboard client could not be created");
    return nullptr;
  }
  instance = client;
  engine::DontDestroyOnLoad(&client->gameObject());
  return client;
}

void GameCenterManagerAndroid::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  if (!instance) instance = this;
}

void GameCenterManagerAndroid::SetUser() {}

void GameCenterManagerAndroid::SetScore(int, int) {}

void GameCenterManagerAndroid::ShowLeaderBoard(int) {}

void GameCenterManagerAndroid::Reset() { instance.Reset(); }

}  // namespace game
