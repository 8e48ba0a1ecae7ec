#include "engine/audio/recording/RecordingAudioBackend.h"

#include <utility>

namespace engine {
namespace {
AudioEvent Event(AudioEvent::Kind kind, std::string clip = {}, int voice = 0, float volume = 0, bool loop = false) {
  AudioEvent event{kind, std::move(clip), voice, volume, loop, false, Vector3(0.0f)};
  return event;
}
}  // namespace

int RecordingAudioBackend::LoadClip(const AudioClipData& clip) {
  clips_.push_back(clip.name);
  events_.push_back(Event(AudioEvent::Kind::Load, clip.name));
  return static_cast<int>(clips_.size());
}

int RecordingAudioBackend::StartVoice(int clipId, float volume, bool loop, bool atPoint, const Vector3& position) {
  // An unknown clip is recorded too, with no voice, so a test sees the attempt.
  const bool known = clipId >= 1 && clipId <= static_cast<int>(clips_.size());
  const std::string clip = known ? clips_[clipId - 1] : std::string();
  int voice = 0;
  if (known) {
    voices_.push_back(Voice{clip, volume, loop, true, atPoint, position});
    voice = static_cast<int>(voices_.size());
  }
  AudioEvent event = Event(AudioEvent::Kind::Play, clip, voice, volume, loop);
  event.atPoint = atPoint;
  event.position = position;
  events_.push_back(std::move(event));
  return voice;
}

int RecordingAudioBackend::Play(int clipId, float volume, bool loop) {
  return StartVoice(clipId, volume, loop, false, Vector3(0.0f));
}

int RecordingAudioBackend::PlayAt(int clipId, float volume, const Vector3& position) {
  return StartVoice(clipId, volume, false, true, position);
}

RecordingAudioBackend::Voice* RecordingAudioBackend::MutableVoice(int voice) {
  return voice >= 1 && voice <= static_cast<int>(voices_.size()) ? &voices_[voice - 1] : nullptr;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::FindVoice(int voice) const {
  return voice >= 1 && voice <= static_cast<int>(voices_.size()) ? &voices_[voice - 1] : nullptr;
}

void RecordingAudioBackend::Stop(int voice) {
  Voice* found = MutableVoice(voice);
  if (found) found->playing = false;
  events_.push_back(Event(AudioEvent::Kind::Stop, found ? found->clip : std::string(), voice));
}

void RecordingAudioBackend::SetVolume(int voice, float volume) {
  Voice* found = MutableVoice(voice);
  if (found) found->volume = volume;
  events_.push_back(Event(AudioEvent::Kind::SetVolume, found ? found->clip : std::string(), voice, volume));
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
  const Voice* found = FindVoice(voice);
  return found && found->playing;
}

void RecordingAudioBackend::StopAll() {
  for (Voice& voice : voices_) voice.playing = false;
  events_.push_back(Event(AudioEvent::Kind::StopAll));
}

void RecordingAudioBackend::FinishVoice(int voice) {
  if (Voice* found = MutableVoice(voice)) found->playing = false;
}

void RecordingAudioBackend::FinishOneShots() {
  for (Voice& voice : voices_)
    if (!voice.loop) voice.playing = false;
}

std::vector<std::string> RecordingAudioBackend::OneShots() const {
  std::vector<std::string> out;
  for (const AudioEvent& e : events_)
    if (e.kind == AudioEvent::Kind::Play && e.voice != 0 && !e.loop) out.push_back(e.clip);
  return out;
}

std::vector<std::string> RecordingAudioBackend::PointOneShots() const {
  std::vector<std::string> out;
  for (const AudioEvent& e : events_)
    if (e.kind == AudioEvent::Kind::Play && e.voice != 0 && e.atPoint) out.push_back(e.clip);
  return out;
}

int RecordingAudioBackend::PlayCount(const std::string& clip) const {
  int count = 0;
  for (const AudioEvent& e : events_)
    if (e.kind == AudioEvent::Kind::Play && e.voice != 0 && e.clip == clip) ++count;
  return count;
}

std::string RecordingAudioBackend::CurrentLoop() const {
  for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
    if (it->loop && it->playing) return it->clip;
  return {};
}

std::vector<std::string> RecordingAudioBackend::PlayingClips() const {
  std::vector<std::string> out;
  for (const Voice& voice : voices_)
    if (voice.playing) out.push_back(voice.clip);
  return out;
}

bool RecordingAudioBackend::IsClipPlaying(const std::string& clip) const {
  for (const Voice& voice : voices_)
    if (voice.playing && voice.clip == clip) return true;
  return false;
}

float RecordingAudioBackend::VolumeOf(int voice) const {
  const Voice* found = FindVoice(voice);
  return found ? found->volume : 0.0f;
}

}  // namespace engine
