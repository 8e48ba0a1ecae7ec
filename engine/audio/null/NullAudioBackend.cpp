#include "engine/audio/null/NullAudioBackend.h"

namespace engine {

int NullAudioBackend::LoadClip(const AudioClipData& /*clip*/) { return ++clips_; }

int NullAudioBackend::Play(int /*clipId*/, float /*volume*/, bool /*loop*/) { return 0; }

void NullAudioBackend::Stop(int /*voice*/) {}

void NullAudioBackend::SetVolume(int /*voice*/, float /*volume*/) {}

bool NullAudioBackend::IsPlaying(int /*voice*/) const { return false; }

void NullAudioBackend::StopAll() {}

}  // namespace engine
