#pragma once
#include <memory>

namespace engine {
class GUISkin;
}

namespace content {
// The GUI skin the scene drivers hand to the immediate-mode drawing: "skin/Orvane", with the
// style "Japan".
void RegisterSkins();
inline constexpr const char* kSkinPath = "skin/Orvane";
std::shared_ptr<const engine::GUISkin> LoadSkin();
}  // namespace content
