#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "game/core/SceneFreeze.h"

namespace game {

// The end of a stage, made by the stage scene: jingle (and the game-over caption), the score to
// the leaderboard, then after 2 s of real time with no caption showing it freezes the stage,
// shows the result screen and saves. A cleared stage goes on to the next one (a closed extra
// stage means the next loop), the equipment screen and the ships' fly-off, then "play" again;
// a lost stage, or the title chosen on the equipment screen, leads to "title".
class Result : public engine::Behaviour {
 public:
  struct SEQUENCE {
    enum : int { WAIT, INIT, UPDATE_NEXT_STAGE, PURCHASE_NEXT_STAGE, EQUIP, EFFECT, CHANGE_SCENE, MAX };
  };
  // The fly-off's steps in the EFFECT state: the ships fly until a frame finds them all outside
  // the field, fly on until a second frame does, then hold for a second before the scene change.
  struct EFFECT_STATE {
    enum : int { FLY_OFF, LEFT_FIELD, HOLD };
  };

  // The resource template the stage makes the overlay from.
  static constexpr const char* kTemplatePath = "Prefab/Result";
  static void RegisterTemplate();

  // Real-time seconds before the result screen.
  static constexpr float WAIT_TIME = 2.0f;
  // The ships' fly-off runs while the clock stands still: one step is one frame.
  static constexpr float EFFECT_STEP = 1.0f / 60.0f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Right after creation: whether the stage was cleared.
  void SetResultFlag(bool cleared);
  bool IsResult() const { return isResult; }

  // Thaw: the time scale and the scripts the freeze switched off come back.
  void PauseOff();
  // Hides the in-play HUD: every child of the HUD's main panel is deactivated.
  static void PamePanelStop();

  int GetState() const { return state; }
  int GetEffectState() const { return effectState; }
  const std::string& GetNextScene() const { return nextScene; }
  bool IsUpdate() const { return updateFlag; }
  const SceneFreeze& GetFreeze() const { return freeze; }

 private:
  void UpdateWait();
  void UpdateInit();
  void UpdateNextStage();
  void UpdatePurchaseNextStage();
  void UpdateEquip();
  void UpdateEffect();
  // The fly-off's steps (FLY_OFF and LEFT_FIELD wait alike).
  void UpdateEffectFlyOff(bool allOut);
  void UpdateEffectHold();
  void UpdateChangeScene();
  // Registers the stage total with the leaderboard client.
  static void RegisterScore(int level, int score);
  // Moves every living ship one frame up the screen; true when all of them are outside the field.
  bool FlyOff();

  SceneFreeze freeze;
  bool updateFlag = false;
  float startTime = 0;
  int state = SEQUENCE::WAIT;
  std::string nextScene;
  bool isResult = false;
  float nowSpeed = 0;
  float addSpeed = 1.0f;
  float time = 1.0f;
  int effectState = 0;
  engine::LogOnce loggedMissingShip;
};

}  // namespace game
