#include "content/PlayerPadTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace content {
namespace {
using engine::Color;

// Coverage of a pixel by a disc edge, with one pixel of soft edge.
float Edge(float distance, float radius) { return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f); }

template <class Shade>
std::shared_ptr<engine::Texture> Paint(int size, const char* name, Shade shade) {
  auto texture = std::make_shared<engine::Texture>(size, size, name);
  const float centre = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - centre, dy = static_cast<float>(y) + 0.5f - centre;
      texture->SetPixel(x, y, shade(std::sqrt(dx * dx + dy * dy), centre));
    }
  return texture;
}
}  // namespace

std::shared_ptr<engine::Texture> PlayerPadTextures::MakeBase() {
  return Paint(kBaseSize, kBasePath, [](float d, float r) {
    // A dark navy disc, a thin light rim and a faint inner ring where the knob rests.
    const float disc = Edge(d, r - 2);
    const float rim = Edge(d, r - 2) - Edge(d, r - 6);
    const float inner = Edge(d, r * 0.42f + 1.5f) - Edge(d, r * 0.42f - 1.5f);
    const float light = std::max(rim, inner * 0.6f);
    const Color navy(0.05f, 0.09f, 0.2f), frame(0.6f, 0.9f, 1.0f);
    const float alpha = std::max(disc * 0.35f, light * 0.9f);
    return Color(navy.r + (frame.r - navy.r) * light, navy.g + (frame.g - navy.g) * light,
                 navy.b + (frame.b - navy.b) * light, alpha);
  });
}

std::shared_ptr<engine::Texture> PlayerPadTextures::MakeKnob() {
  return Paint(kKnobSize, kKnobPath, [](float d, float r) {
    // White at the top left fading to cyan, with a darker rim for contrast on bright scenery.
    const float disc = Edge(d, r - 2);
    const float body = Edge(d, r - 5);
    const float t = std::clamp(d / r, 0.0f, 1.0f);
    const Color core(0.95f, 1.0f, 1.0f), outer(0.3f, 0.8f, 1.0f), rim(0.05f, 0.2f, 0.35f);
    const Color fill(core.r + (outer.r - core.r) * t, core.g + (outer.g - core.g) * t, core.b + (outer.b - core.b) * t);
    return Color(rim.r + (fill.r - rim.r) * body, rim.g + (fill.g - rim.g) * body, rim.b + (fill.b - rim.b) * body,
                 disc * 0.85f);
  });
}

void PlayerPadTextures::Register() {
  engine::Resources::Register<engine::Texture>(kBasePath, MakeBase);
  engine::Resources::Register<engine::Texture>(kKnobPath, MakeKnob);
}

}  // namespace content
