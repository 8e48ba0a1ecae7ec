#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The game's single entry point for sound, a component on the one persistent sound object.
// Every other part plays through the static Play by sound id; the music and the one-shots share
// the object's audio source. Explosion and hit sounds cannot repeat within ROCK_TIME of themselves.
class MySound : public engine::Behaviour {
 public:
  // Fixed underlying types, so an id computed as a number stays a value Play can reject.
  enum SOUND_LIST : int {
    NO_SOUND,
    BGM_01,
    BGM_02,
    JINGLE_START,
    JINGLE_CLEAR,
    JINGLE_GAME_OVER,
    SE_EXPLOSION_ZAKO,
    SE_EXPLOSION_BOSS,
    SE_EXPLOSION_BOSS_CHILD,
    SE_EXPLOSION_BOSS_JIKI,
    SE_HIT_VALCAN,
    SE_HIT_LASER,
    SE_HIT_LAUNCHAR,
    SE_SHOT_VULCAN_MIN,
    SE_SHOT_VULCAN_MAX,
    SE_SHOT_LASER_MIN,
    SE_SHOT_LASER_MAX,
    SE_SHOT_LAUNCHAR_MIN,
    SE_SHOT_LAUNCHAR_MAX,
    SE_POWER_UP,
    SE_CHANGE,
    SE_UNION,
    SE_DECIDE,
    SE_CANCEL,
    SE_SELECT,
    SE_BOOST,
    MAX
  };
  // ONCE: a one-shot on the shared source. LOOP: the source's own clip (the music).
  // CREATE_ONCE: a free-standing one-shot at the world origin.
  enum SOUND_MENU : int { ONCE, LOOP, CREATE_ONCE, MENU_MAX };

  // Seconds a locked sound stays silent after it played.
  static constexpr float ROCK_TIME = 0.5f;
  // The setting's sound levels.
  static constexpr int VOLUME_LEVEL_MAX = 10;

  // Publishes the clip table and the audio source; the object survives scene loads.
  void Awake() override;
  // Runs the repeat locks down by frame time.
  void Update() override;

  static void Play(SOUND_LIST list, SOUND_MENU menu);
  // Stops the shared source (the music and its one-shots).
  static void Stop();
  // Setting levels 0..10 give volumes 0.0..1.0 (other levels are clamped), on the shared source
  // at once.
  static void setVolume(int volume);
  static void Reset();

  // True for the sounds Play locks for ROCK_TIME: every explosion and hit but the boss explosion.
  static bool IsLockedSound(int list);

  // Resource path of each SOUND_LIST clip in id order (entry 0 empty), filled by the sound
  // template. Paths rather than clips: each clip is synthesised when it is first played.
  std::vector<std::string> sounds;

  inline static std::vector<std::string> sSounds;
  inline static engine::Ref<engine::AudioSource> sRefAudio;
  inline static float sVolume = 0.5f;
  inline static std::array<float, MAX> rockTimes{};
};

}  // namespace game
