#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace content {

// A float RGBA picture to paint the play scene's procedural textures on; y runs from the top row,
// as in engine::Texture. Coordinates outside the picture wrap around, so tiles stay seamless.
class PlayCanvas {
 public:
  PlayCanvas(int width, int height, engine::Color fill = engine::Color::Black());

  int width() const { return width_; }
  int height() const { return height_; }

  engine::Color Get(int x, int y) const;
  void Set(int x, int y, engine::Color c);
  // Mixes c over the pixel by alpha (0..1); the pixel's own alpha becomes the larger of the two.
  void Blend(int x, int y, engine::Color c, float alpha);
  // Multiplies the colour channels by factor (alpha kept).
  void Scale(int x, int y, float factor);
  // Pixels x0..x1-1, y0..y1-1.
  void FillRect(int x0, int y0, int x1, int y1, engine::Color c, float alpha = 1.0f);
  // A soft round spot: full strength inside radius * hardness, fading to nothing at radius.
  void Spot(float cx, float cy, float radius, engine::Color c, float alpha, float hardness = 0.0f);

  std::shared_ptr<engine::Texture> ToTexture(const std::string& name) const;
  // Half the size each way, each texel the mean of four: for a picture painted in finer pixels
  // than it is ever seen at (what its first mip level would be, without the full-size one).
  std::shared_ptr<engine::Texture> ToHalfSizeTexture(const std::string& name) const;

 private:
  size_t Index(int x, int y) const;

  int width_, height_;
  std::vector<engine::Color> pixels_;
};

// Mixes two colours: t 0 gives a, 1 gives b.
// Inline: the pictures call these for every pixel.
inline engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The colour times a brightness (alpha kept).
inline engine::Color Shade(engine::Color c, float brightness) {
  return {c.r * brightness, c.g * brightness, c.b * brightness, c.a};
}

}  // namespace content
