#include "game/core/MySound.h"

#include "engine/core/GameObject.h"

namespace game {

void MySound::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void MySound::Play(SOUND_LIST /*list*/, SOUND_MENU /*menu*/) {}

void MySound::Stop() {}

void MySound::setVolume(int volume) { sVolume = static_cast<float>(volume * 100) / 1000.0f; }

void MySound::Reset() { sVolume = 0.5f; }

}  // namespace game
