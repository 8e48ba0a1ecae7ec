#pragma once

#include "engine/core/Component.h"

namespace game {

// The game's sound entry point, a component on the one persistent sound object.
// Only the object's survival across scenes and the volume setting exist so far; playback is
// completed later (until then every Play is silent).
class MySound : public engine::Behaviour {
 public:
  enum SOUND_LIST {
    NO_SOUND, BGM_01, BGM_02, JINGLE_START, JINGLE_CLEAR, JINGLE_GAME_OVER, SE_EXPLOSION_ZAKO,
    SE_EXPLOSION_BOSS, SE_EXPLOSION_BOSS_CHILD, SE_EXPLOSION_BOSS_JIKI, SE_HIT_VALCAN, SE_HIT_LASER,
    SE_HIT_LAUNCHAR, SE_SHOT_VULCAN_MIN, SE_SHOT_VULCAN_MAX, SE_SHOT_LASER_MIN, SE_SHOT_LASER_MAX,
    SE_SHOT_LAUNCHAR_MIN, SE_SHOT_LAUNCHAR_MAX, SE_POWER_UP, SE_CHANGE, SE_UNION, SE_DECIDE, SE_CANCEL,
    SE_SELECT, SE_BOOST, MAX
  };
  enum SOUND_MENU { ONCE, LOOP, CREATE_ONCE, MENU_MAX };

  // The sound object survives scene loads.
  void Awake() override;

  static void Play(SOUND_LIST list, SOUND_MENU menu);
  static void Stop();
  // Setting levels 0..10 give volumes 0.0..1.0.
  static void setVolume(int volume);
  static void Reset();

  inline static float sVolume = 0.5f;
};

}  // namespace game
