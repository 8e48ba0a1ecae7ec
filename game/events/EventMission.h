#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/scenes/Play.h"

namespace engine {
class GameObject;
}

namespace game {

class EventBase;

// Driver of the event scene "event": the stage set-up of Play without its intro, continue,
// boss escape or result. READY caption, then the event waves and the mission's rules each frame;
// a clear or a failure stops the player, shows SUCCEEDED or FAILED and goes back to
// "eventselect". A clear is saved, and the ships are out of harm, from the frame it is won.
class EventMission : public Play {
 public:
  struct SEQUENCE {
    enum : int { READY, PLAY, CLEAR, FAILED };
  };
  static constexpr const char* kSceneName = "event";
  static constexpr const char* kEventSelectScene = "eventselect";

  void Init() override;
  void EachStart() override;
  void UpdatePlay() override;
  void DrawGUI() override;
  // Waits for the fade, then clears the score and stops the music before loading.
  void ChangeScene(const std::string& sceneName) override;
  void OnApplicationPause(bool paused) override;

  int GetState() const { return state; }
  int GetResultState() const { return resultState; }

 private:
  void UpdateReady();
  void UpdateMission();
  void UpdateResult();
  // The mission has ended: waves off, player stopped; a clear is kept safe and saved at once.
  void EndMission(int endState);
  // The clear bit of the mission's event at the event difficulty, in its save slot, saved.
  void SaveClear();
  void TogglePause();

  // Owned by the game-state hub, which keeps it until the next mission is chosen.
  EventBase* eventClass = nullptr;
  int state = SEQUENCE::READY;
  int resultState = 0;
  engine::Ref<engine::GameObject> enemyGenerator;
};

}  // namespace game
