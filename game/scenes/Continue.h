#pragma once
#include "engine/core/Component.h"
#include "game/core/SceneFreeze.h"

namespace game {

// The continue prompt, made when every ship is lost. The stage runs on for WAIT_TIME; then the
// prompt freezes it and asks through the HUD. Yes (paid with experience) gives the front ship
// back and the stage goes on; no ends the stage lost.
class Continue : public engine::Behaviour {
 public:
  struct BUTTON_TYPE {
    enum : int { YES, NO, MAX };
  };

  // The resource template the stage makes the prompt from.
  static constexpr const char* kTemplatePath = "Continue";
  static void RegisterTemplate();

  void Update() override;
  void OnDestroy() override;

  // Freezes the stage and opens the prompt.
  void Init();
  // Thaw: the time scale and the scripts the freeze switched off come back.
  void PauseOff();

  int GetState() const { return state; }
  bool IsUpdate() const { return updateFlag; }
  const SceneFreeze& GetFreeze() const { return freeze; }

  // Seconds of frame time before the prompt.
  float WAIT_TIME = 2.0f;

 private:
  void Answer();
  // The stage's result is already on its way, or its boss has fallen (in the same moment).
  static bool StageHasEnded();

  SceneFreeze freeze;
  bool updateFlag = false;
  int state = 0;
  float time = 0;
};

}  // namespace game
