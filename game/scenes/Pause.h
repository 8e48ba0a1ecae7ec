#pragma once
#include "engine/core/Component.h"
#include "game/core/SceneFreeze.h"

namespace game {

// The pause overlay: freezes the stage at creation, runs the input and the HUD's pause menu
// while the stage stands still, and on the player's choice resumes, leaves for the title (the
// event menu during an event mission) or restarts the stage.
class Pause : public engine::Behaviour {
 public:
  struct BUTTON_TYPE {
    enum : int { PAUSE_OFF, TITLE, RESTART, MAX };
  };

  // The template the stage scene sets as its pause overlay.
  static constexpr const char* kTemplatePath = "Prefab/Pause";
  // Registers the template: one object named "Pause" carrying this component.
  static void RegisterTemplate();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Thaw: the time scale and the scripts the freeze switched off come back.
  void PauseOff();

  bool IsUpdate() const { return updateFlag; }
  const SceneFreeze& GetFreeze() const { return freeze; }

 private:
  // The choice the menu reported this frame, or MAX for none.
  static int ReadMenu();
  void Close(int choice);

  SceneFreeze freeze;
  bool updateFlag = false;
};

}  // namespace game
