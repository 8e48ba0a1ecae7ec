/*
 * Records backend calls in a bounded queue of events and models the voices beside it, playing
 * nothing. Play and PlayAt both go through StartVoice, which adds a voice, trims the list and then
 * records the event. Voice numbers only rise and trimming keeps their order, which the binary
 * search in FindVoice depends on. OneShots, PointOneShots and PlayCount read the events, while the
 * state queries read the voices; the two are trimmed separately.
 */
#include "engine/audio/recording/RecordingAudioBackend.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
AudioEvent Event(AudioEvent::Kind kind, std::string clip = {}, int voice = 0, float volume = 0, bool loop = false) {
  AudioEvent event{kind, std::move(clip), voice, volume, loop, false, Vector3(0.0f)};
  return event;
}
bool Ended(const RecordingAudioBackend::Voice& voice) { return !voice.playing; }
}  // namespace

void RecordingAudioBackend::Record(AudioEvent event) {
  events_.push_back(std::move(event));
  // Each call adds one event, so dropping one is enough to stay within the bound.
  if (events_.size() > kMaxEvents) events_.pop_front();
}

void RecordingAudioBackend::DropOldVoices() {
  if (voices_.size() <= kMaxVoices) return;
  std::erase_if(voices_, Ended);
  // Still over half the bound: every voice plays, so the oldest one-shots go, as a mixer would
  // long have finished them.
  const size_t kept = kMaxVoices / 2;
  // With 1025 voices of which 300 have ended, 725 are left here; the excess is 213, and that many
  // of the oldest one-shots go. Cutting to half keeps the next trim far off. Where loops alone
  // fill half the bound or more, all one-shots go, even one just started, and the list stays
  // longer.
  size_t excess = voices_.size() > kept ? voices_.size() - kept : 0;
  for (Voice& voice : voices_) {
    if (excess == 0) break;
    if (voice.loop) continue;
    voice.playing = false;
    --excess;
  }
  std::erase_if(voices_, Ended);
}

int RecordingAudioBackend::LoadClip(const AudioClipData& clip) {
  clips_.push_back(clip.name);
  Record(Event(AudioEvent::Kind::Load, clip.name));
  return static_cast<int>(clips_.size());
}

int RecordingAudioBackend::StartVoice(int clipId, float volume, bool loop, bool atPoint, const Vector3& position) {
  // An unknown clip is recorded too, with no voice, so a test sees the attempt.
  const bool known = clipId >= 1 && clipId <= static_cast<int>(clips_.size());
  const std::string clip = known ? clips_[clipId - 1] : std::string();
  int voice = 0;
  if (known) {
    // Counted apart from the list's size, which shrinks on a trim and would give the same number
    // twice.
    voice = ++lastVoice_;
    voices_.push_back(Voice{voice, clip, volume, loop, true, atPoint, position});
    DropOldVoices();
  }
  AudioEvent event = Event(AudioEvent::Kind::Play, clip, voice, volume, loop);
  event.atPoint = atPoint;
  event.position = position;
  Record(std::move(event));
  return voice;
}

int RecordingAudioBackend::Play(int clipId, float volume, bool loop) {
  return StartVoice(clipId, volume, loop, false, Vector3(0.0f));
}

int RecordingAudioBackend::PlayAt(int clipId, float volume, const Vector3& position) {
  return StartVoice(clipId, volume, false, true, position);
}

RecordingAudioBackend::Voice* RecordingAudioBackend::MutableVoice(int voice) {
  // Casting const away is sound because this method is not const, so the voice found belongs to a
  // mutable object.
  return const_cast<Voice*>(std::as_const(*this).FindVoice(voice));
}

// The pointer is good only until the next voice starts, since adding or trimming can move the
// elements.
const RecordingAudioBackend::Voice* RecordingAudioBackend::FindVoice(int voice) const {
  const auto found =
      std::lower_bound(voices_.begin(), voices_.end(), voice, [](const Voice& v, int id) { return v.id < id; });
  // lower_bound stops at the first id not below the one asked for, so the ids must be compared:
  // with 1, 2 and 5 kept, asking for 3 lands on 5 and gives null.
  return found != voices_.end() && found->id == voice ? &*found : nullptr;
}

void RecordingAudioBackend::Stop(int voice) {
  Voice* found = MutableVoice(voice);
  if (found) found->playing = false;
  // A voice that is unknown or already trimmed is still recorded, with an empty clip name.
  Record(Event(AudioEvent::Kind::Stop, found ? found->clip : std::string(), voice));
}

void RecordingAudioBackend::SetVolume(int voice, float volume) {
  Voice* found = MutableVoice(voice);
  if (found) found->volume = volume;
  Record(Event(AudioEvent::Kind::SetVolume, found ? found->clip : std::string(), voice, volume));
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
  const Voice* found = FindVoice(voice);
  return found && found->playing;
}

void RecordingAudioBackend::StopAll() {
  for (Voice& voice : voices_) voice.playing = false;
  Record(Event(AudioEvent::Kind::StopAll));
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
  // Voice 0 marks an attempt at an unknown clip, which started nothing and so is left out.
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
  // Searched from the back because the voices stand in start order, so the first match is the
  // latest loop.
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
  // An ended voice still reports its last volume until a trim removes it.
  return found ? found->volume : 0.0f;
}

}  // namespace engine
