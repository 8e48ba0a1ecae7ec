#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The leaderboard client: one component on a persistent object, made on first use.
// Registration and score requests are completed later; SetUser registers nothing yet.
class GameCenterManagerAndroid : public engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "Prefab/Other/GameManagerCenterAndroid";

  // The one client, created from its template (or in code when the template is missing) and
  // kept across scenes. Null only when no world exists to hold it.
  static GameCenterManagerAndroid* GetInstance();

  void Awake() override;

  // Registers the temporary user; returns at once for now.
  void SetUser();
  // Posts a score to the leaderboard of a difficulty once a user is registered; none can be yet.
  void SetScore(int difficulty, int score);
  // Opens the ranking page of a difficulty (0..4) in the browser.
  void ShowLeaderBoard(int rank);

  static void Reset();

 private:
  inline static engine::Ref<GameCenterManagerAndroid> instance;
};

}  // namespace game
