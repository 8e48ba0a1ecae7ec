#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Plays clips for its object: one voice for `clip` (music, or any sound set on the source) and
// any number of one-shots over it. Its voices stop when it is disabled, deactivated or destroyed.
class AudioSource : public Behaviour {
 public:
  bool IsScript() const override { return false; }
  // Tracked one-shots per source; the oldest is forgotten beyond this (more than a mixer has
  // channels, so on a real device nothing audible escapes Stop).
  static constexpr size_t kMaxOneShots = 256;

  AudioSource() = default;
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;         // read by Play
  bool playOnAwake = false;  // plays `clip` whenever the source becomes enabled on an active object

  float volume() const { return volume_; }
  // 0..1, clamped; the voices playing now follow at once.
  void setVolume(float volume);

  // Plays `clip` on the source's own voice, replacing what that voice played; loops when `loop`.
  void Play();
  // Stops the clip voice and the one-shots started from this source.
  void Stop();
  // An extra voice over whatever plays, at volume x volumeScale, never looping.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  // The clip voice only.
  bool isPlaying() const;

  // A free-standing one-shot that lives on after the caller is gone. The point is kept for the
  // record; there is no 3D panning.
  static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& oneShot, Vector3 position, float volume = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // A voice in the backend of one generation; stale once the backend is replaced.
  struct Voice {
    int id = 0;
    uint64_t generation = 0;
    float scale = 1.0f;  // of the source's volume
  };
  static bool Current(const Voice& voice);
  static float Clamp01(float value);
  bool CanPlay(const char* what) const;
  void ForgetFinishedOneShots();

  float volume_ = 1.0f;
  Voice clipVoice_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
