#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/scenes/OrvaneBaseScene.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

class PlayerController;

// Driver of the stage scene "play" (and the base of the event play scene): sets the stage up
// through the hub, starts the intro, runs the stage each frame, opens the pause overlay, hands
// over to the continue prompt and the boss escape, and opens the result overlay on "Result".
class Play : public OrvaneBaseScene {
 public:
  struct PLAY_SEQUENCE {
    enum : int { START, PLAY, RESULT, CONTINUE, ESCAPE };
  };

  // The boss-escape sequence, made when the boss time runs out.
  static constexpr const char* kBossEscapePrefabPath = "Prefab/BossEscape";

  Play();

  void EachStart() override;
  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;
  // The app-pause hook: pausing the app in play opens the pause menu.
  void OnApplicationPause(bool paused) override;
  // The app-focus hook: nothing to do.
  void OnApplicationFocus(bool focused) override;

  void UpdatePlayStart();
  void UpdatePlayPlay();
  void UpdatePlayContinue();
  void UpdatePlayResult();
  void UpdatePlayEscape();

  // The "Result" message handler: opens the result overlay.
  void Result(bool cleared);

  int GetPlaySequence() const { return playSequence; }

  // Set in the scene: the stage intro (carries PlayStartSequence) and the pause overlay.
  std::shared_ptr<engine::Prefab> playStartPrefab;
  std::shared_ptr<engine::Prefab> pausePrefab;

  engine::Ref<engine::GameObject> playStartObject;
  engine::Ref<engine::GameObject> playerObject;
  engine::Ref<engine::GameObject> pauseObject;
  engine::Ref<engine::GameObject> continueObject;
  engine::Ref<PlayerController> refPlayerController;
  int playSequence = PLAY_SEQUENCE::START;

 protected:
  // Opens the pause overlay from pausePrefab; logs when the scene has none.
  void OpenPause();
};

}  // namespace game
