#pragma once
#include <string>
#include <vector>

#include "engine/audio/synth/MusicRecipe.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace content {

// The game's sounds, every one synthesised: music loops, jingles and effects, registered as clips
// under "Sound/<sound name>" (as MySound names its ids). A clip is made on its first load, so a
// scene start costs nothing and each sound is synthesised only once it is first played.
void RegisterSounds();

// The sound template's clip table: the resource path of each MySound id in id order, the first
// (no sound) empty.
std::vector<std::string> SoundClipTable();

// The recipes behind the clips (id 1 to 5 are music, the rest effects).
engine::MusicRecipe MusicRecipeOf(int soundId);
engine::SoundRecipe EffectRecipeOf(int soundId);
bool IsMusicSound(int soundId);

}  // namespace content
