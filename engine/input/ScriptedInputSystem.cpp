/*
 * Uses the world's frame index as the script's clock; only exact matches are queued.
 */
#include "engine/input/ScriptedInputSystem.h"

#include "engine/core/World.h"

namespace engine {

void ScriptedInputSystem::PlatformEvents() { script_.FeedFrame(World::Get().frameIndex()); }

}  // namespace engine
