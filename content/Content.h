#pragma once

namespace content {

// Registers everything the game loads by name: scenes (the start scene first), templates,
// textures and skins. Safe to call more than once.
void RegisterAll();

// The first scene of the app.
inline constexpr const char* kStartScene = "logo";

}  // namespace content
