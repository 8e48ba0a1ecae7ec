#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace content {

// A sprite's picture while it is painted: straight-alpha colour in floats, shapes drawn with
// anti-aliased edges. Coordinates are pixels from the top-left; a pixel's centre is at +0.5.
class AtlasCanvas {
 public:
  // The colour of a shape at a point (for gradients); a plain colour ignores the point.
  using Paint = std::function<engine::Color(float x, float y)>;

  AtlasCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  engine::Color At(int x, int y) const;

  // Lays colour over a pixel with the given coverage (0..1); outside the canvas nothing happens.
  void Blend(int x, int y, engine::Color color, float coverage);

  void FillRoundRect(const engine::Rect& box, float radius, const Paint& paint);
  void FrameRoundRect(const engine::Rect& box, float radius, float lineWidth, const Paint& paint);
  // lineWidth 0 fills the disc.
  void Circle(engine::Vector2 centre, float radius, float lineWidth, const Paint& paint);
  void Polygon(const std::vector<engine::Vector2>& points, const Paint& paint);
  // Coverage of `mask` (maskWidth wide, row 0 at the top) laid at (left, top).
  void Mask(const std::vector<float>& mask, int maskWidth, int left, int top, const Paint& paint);

  // Copies the picture into the texture at (left, top), and repeats its edge pixels into a
  // border of `extrude` pixels so filtering at the sprite's edge does not pick up a neighbour.
  void CopyInto(engine::Texture& texture, int left, int top, int extrude) const;

  static Paint Plain(engine::Color color);
  static Paint Gradient(engine::Color from, engine::Color to, const engine::Rect& box, bool horizontal);

 private:
  // Gives fully transparent pixels the colour of their visible neighbours, so that linear
  // filtering at soft edges does not darken them.
  std::vector<engine::Color> Bled() const;
  template <class Coverage>
  void Shape(float left, float top, float right, float bottom, const Paint& paint, Coverage coverage);

  int width_, height_;
  std::vector<engine::Color> pixels_;
};

}  // namespace content
