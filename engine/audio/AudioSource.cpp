/*
 * Turns a source's calls into voices on the current backend and remembers them as pairs of id and
 * generation. A stored voice must pass Current before its id is used, so a number from a replaced
 * backend never reaches the new one. Play and PlayOneShot add voices, setVolume adjusts them, and
 * Stop, which OnDisable also runs, ends and forgets them. PlayClipAtPoint stands apart and stores
 * nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSource::~AudioSource() {
  // Normally OnDisable has stopped everything; this covers a source torn down without it.
  const bool any = Current(clipVoice_) || std::any_of(oneShots_.begin(), oneShots_.end(), Current);
  if (any) Stop();
}

bool AudioSource::Current(const Voice& voice) { return voice.id != 0 && voice.generation == Audio::Generation(); }

float AudioSource::Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

void AudioSource::setVolume(float volume) {
  // std::clamp would let NaN through, since comparisons with it are false.
  if (std::isnan(volume)) {
    Debug::LogWarning("audio: volume NaN on \"" + name() + "\" ignored");
    return;
  }
  volume_ = Clamp01(volume);
  AudioBackend& backend = Audio::Backend();
  if (Current(clipVoice_)) backend.SetVolume(clipVoice_.id, volume_);
  ForgetFinishedOneShots();
  // The stored scale is applied to the new volume: a shot at scale 0.5 goes to 0.4 when the volume
  // becomes 0.8. A scale above 1 is kept as given and only the product is clamped.
  for (const Voice& shot : oneShots_) backend.SetVolume(shot.id, Clamp01(volume_ * shot.scale));
}

bool AudioSource::CanPlay(const char* what) const {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning(std::string("audio: ") + what + " on \"" + name() +
                      "\" ignored: the source is disabled or inactive");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip) {
    Debug::LogWarning("audio: Play on \"" + name() + "\" with no clip");
    return;
  }
  AudioBackend& backend = Audio::Backend();
  if (Current(clipVoice_)) backend.Stop(clipVoice_.id);
  // Cleared before the load, so a refused clip leaves the source with no voice instead of the
  // stopped one.
  clipVoice_ = Voice{};
  const int id = clip->BackendId();
  if (id == 0) return;
  clipVoice_ = Voice{backend.Play(id, volume_, loop), Audio::Generation(), 1.0f};
}

void AudioSource::Stop() {
  AudioBackend* backend = nullptr;
  auto stop = [&backend](const Voice& voice) {
    if (!Current(voice)) return;
    // Fetched only for a voice that is still current, because Audio::Backend() creates a recorder
    // when none is installed.
    if (!backend) backend = &Audio::Backend();
    backend->Stop(voice.id);
  };
  stop(clipVoice_);
  for (const Voice& shot : oneShots_) stop(shot);
  clipVoice_ = Voice{};
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!oneShot) {
    Debug::LogWarning("audio: PlayOneShot on \"" + name() + "\" with no clip");
    return;
  }
  if (std::isnan(volumeScale)) {
    Debug::LogWarning("audio: PlayOneShot volume scale NaN on \"" + name() + "\"; playing at full scale");
    volumeScale = 1.0f;
  }
  volumeScale = std::max(volumeScale, 0.0f);
  const int id = oneShot->BackendId();
  if (id == 0) return;
  const int voice = Audio::Backend().Play(id, Clamp01(volume_ * volumeScale), false);
  if (voice == 0) return;
  // Ended shots go first, so the oldest live one is given up only when the list is full of playing
  // voices. It is not stopped, but Stop and setVolume no longer reach it.
  ForgetFinishedOneShots();
  if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
  oneShots_.push_back(Voice{voice, Audio::Generation(), volumeScale});
}

bool AudioSource::isPlaying() const { return Current(clipVoice_) && Audio::Backend().IsPlaying(clipVoice_.id); }

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& oneShot, Vector3 position, float volume) {
  if (!oneShot) {
    Debug::LogWarning("audio: PlayClipAtPoint with no clip");
    return;
  }
  if (std::isnan(volume)) {
    Debug::LogWarning("audio: PlayClipAtPoint volume NaN for \"" + oneShot->name() + "\"; playing at full volume");
    volume = 1.0f;
  }
  // Nobody owns the voice: it plays out on its own, whatever happens to the caller.
  const int id = oneShot->BackendId();
  if (id != 0) Audio::Backend().PlayAt(id, Clamp01(volume), position);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::ForgetFinishedOneShots() {
  const AudioBackend& backend = Audio::Backend();
  // The generation is checked before the backend is asked, as the same number may mean another
  // voice there.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [&backend](const Voice& v) { return !Current(v) || !backend.IsPlaying(v.id); }),
                  oneShots_.end());
}

}  // namespace engine
