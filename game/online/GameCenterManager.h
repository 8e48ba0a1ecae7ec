#pragma once
#include "engine/core/Component.h"

namespace game {

// An inert leaderboard placeholder: it names its object after itself and survives scene loads;
// every operation does nothing. Nothing in the game makes or calls it.
class GameCenterManager : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "GameCenterManager";

  void Awake() override;
  void OnEnable() override {}
  void ProcessAuthenticationCB(bool /*success*/) {}
  void ShowLeaderBoard() {}
  void SetScore(int /*rank*/, int /*score*/) {}
};

}  // namespace game
