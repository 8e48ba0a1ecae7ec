#include "game/core/MySound.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {
namespace {
// The lock runs down only for the explosion and hit ids; the others are never locked.
constexpr int kFirstTimedSound = MySound::SE_EXPLOSION_ZAKO;
constexpr int kLastTimedSound = MySound::SE_HIT_LAUNCHAR;
const engine::Vector3 kWorldOrigin{0.0f, 0.0f, 0.0f};
}  // namespace

void MySound::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  if (sounds.size() != static_cast<size_t>(MAX))
    engine::Debug::LogWarning("MySound: the clip table has " + std::to_string(sounds.size()) + " entries, " +
                              std::to_string(MAX) + " expected");
  sSounds = sounds;
  sRefAudio = gameObject().GetComponent<engine::AudioSource>();
  if (!sRefAudio)
    engine::Debug::LogWarning("MySound: the sound object has no audio source; only free-standing sounds play");
  sVolume = 0.5f;
  rockTimes.fill(0.0f);
}

void MySound::Update() {
  const float dt = engine::Time::deltaTime();
  for (int id = kFirstTimedSound; id <= kLastTimedSound; ++id) rockTimes[id] -= dt;
}

bool MySound::IsLockedSound(int list) {
  return list >= kFirstTimedSound && list <= kLastTimedSound && list != SE_EXPLOSION_BOSS;
}

void MySound::Play(SOUND_LIST list, SOUND_MENU menu) {
  const int id = static_cast<int>(list);
  const size_t tableSize = std::min(sSounds.size(), rockTimes.size());
  if (id < 0 || static_cast<size_t>(id) >= tableSize || sSounds[id].empty()) return;
  if (menu != ONCE && menu != LOOP && menu != CREATE_ONCE) return;

  if (menu == LOOP) {
    engine::AudioSource* source = sRefAudio.Get();
    if (!source) return;
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(sSounds[id]);
    if (!clip) return;
    // Replaces the music; whether it repeats is the source's own setting.
    source->setVolume(sVolume);
    source->clip = std::move(clip);
    source->Play();
    engine::Debug::Log("music: " + sSounds[id]);
    return;
  }

  if (rockTimes[id] > 0.0f) return;
  if (IsLockedSound(id)) rockTimes[id] = ROCK_TIME;

  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(sSounds[id]);
  if (!clip) return;
  engine::AudioSource* source = sRefAudio.Get();
  if (source) source->setVolume(sVolume);
  // Jingles mark the stage's flow in the log; effects are too many to log.
  if (list == JINGLE_START || list == JINGLE_CLEAR || list == JINGLE_GAME_OVER)
    engine::Debug::Log("jingle: " + sSounds[id]);
  if (menu == CREATE_ONCE) {
    engine::AudioSource::PlayClipAtPoint(clip, kWorldOrigin, sVolume);
  } else if (source) {
    source->PlayOneShot(clip);
  }
}

void MySound::Stop() {
  if (engine::AudioSource* source = sRefAudio.Get()) source->Stop();
}

void MySound::setVolume(int volume) {
  // A damaged save can hold any level; beyond full the mixer would be asked for more than 1.
  const int level = std::clamp(volume, 0, VOLUME_LEVEL_MAX);
  if (level != volume)
    engine::Debug::LogWarning("MySound: sound level " + std::to_string(volume) + " is outside 0.." +
                              std::to_string(VOLUME_LEVEL_MAX) + "; using " + std::to_string(level));
  sVolume = static_cast<float>(level * 100) / 1000.0f;
  // The music playing now follows the new level at once, not from the next clip on.
  if (engine::AudioSource* source = sRefAudio.Get()) source->setVolume(sVolume);
}

void MySound::Reset() {
  sSounds.clear();
  sRefAudio.Reset();
  sVolume = 0.5f;
  rockTimes.fill(0.0f);
}

}  // namespace game
