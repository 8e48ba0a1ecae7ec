#pragma once

namespace content {
// The game's tags need no registration; its layers do.
void RegisterLayers();
}  // namespace content
