/*
 * Records backend calls as events and keeps a playing flag for each voice, without making a sound.
 * Clip ids and voice numbers are positions counted from 1 in lists that are only appended to here,
 * so number n sits at n - 1.
 */
#include "engine/audio/AudioBackend.h"

#include <utility>

namespace engine {
namespace {
AudioEvent Event(AudioEvent::Kind kind, std::string clip = {}, int voice = 0, float volume = 0, bool loop = false) {
  return AudioEvent{kind, std::move(clip), voice, volume, loop};
}
}  // namespace

int RecordingAudioBackend::LoadClip(const AudioClipData& clip) {
  clips_.push_back(clip.name);
  events_.push_back(Event(AudioEvent::Kind::Load, clip.name));
  return static_cast<int>(clips_.size());
}

int RecordingAudioBackend::Play(int clipId, float volume, bool loop) {
  // An unknown clip is recorded too, with no voice, so a test sees the attempt.
  const bool known = clipId >= 1 && clipId <= static_cast<int>(clips_.size());
  const std::string clip = known ? clips_[clipId - 1] : std::string();
  int voice = 0;
  if (known) {
    // Flag and clip name are appended together so that one index serves both; the new size is the
    // voice number.
    playing_.push_back(true);
    voiceClips_.push_back(clip);
    voice = static_cast<int>(playing_.size());
  }
  events_.push_back(Event(AudioEvent::Kind::Play, clip, voice, volume, loop));
  return voice;
}

void RecordingAudioBackend::Stop(int voice) {
  const bool known = voice >= 1 && voice <= static_cast<int>(playing_.size());
  if (known) playing_[voice - 1] = false;
  events_.push_back(Event(AudioEvent::Kind::Stop, known ? voiceClips_[voice - 1] : std::string(), voice));
}

void RecordingAudioBackend::SetVolume(int voice, float volume) {
  const bool known = voice >= 1 && voice <= static_cast<int>(playing_.size());
  events_.push_back(Event(AudioEvent::Kind::SetVolume, known ? voiceClips_[voice - 1] : std::string(), voice, volume));
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
  return voice >= 1 && voice <= static_cast<int>(playing_.size()) && playing_[voice - 1];
}

void RecordingAudioBackend::StopAll() {
  // Clears the flags but keeps the entries, so numbers already handed out still match their clips.
  playing_.assign(playing_.size(), false);
  events_.push_back(Event(AudioEvent::Kind::StopAll));
}

// Adds no event, so a sound that ran out cannot be mistaken for a Stop call.
void RecordingAudioBackend::FinishVoice(int voice) {
  if (voice >= 1 && voice <= static_cast<int>(playing_.size())) playing_[voice - 1] = false;
}

}  // namespace engine
