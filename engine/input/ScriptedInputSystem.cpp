#include "engine/input/ScriptedInputSystem.h"

namespace engine {

void ScriptedInputSystem::PlatformEvents() { script_.FeedFrame(World::Get().frameIndex()); }

}  // namespace engine
