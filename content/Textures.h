#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace content {
// "True/Effect/Fade" (plain white, tinted by the GUI colour) and "True/Other/font" (the 14 x 4
// diagnostic bitmap font).
void RegisterTextures();
std::shared_ptr<engine::Texture> MakeFadeTexture();
std::shared_ptr<engine::Texture> MakeBitmapFontTexture();
}  // namespace content
