/*
 * Paints in float colours and turns them into byte textures only at the end, so many faint layers
 * can pile up without rounding at each one. The drawing methods reach their pixels through Index,
 * which does the wrapping, and the shapes are built from Blend.
 */
#include "content/PlayCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace content {

// A size below 1 is raised to 1, so Index never takes a remainder by zero. The pixel count uses
// the raised sizes, which relies on width_ and height_ being declared before pixels_.
PlayCanvas::PlayCanvas(int width, int height, engine::Color fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

size_t PlayCanvas::Index(int x, int y) const {
  // The remainder keeps the sign of x: at width 64, 64 gives 0 but -1 stays -1 and needs the width
  // added to become 63.
  x %= width_;
  y %= height_;
  if (x < 0) x += width_;
  if (y < 0) y += height_;
  return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

engine::Color PlayCanvas::Get(int x, int y) const { return pixels_[Index(x, y)]; }

void PlayCanvas::Set(int x, int y, engine::Color c) { pixels_[Index(x, y)] = c; }

void PlayCanvas::Blend(int x, int y, engine::Color c, float alpha) {
  engine::Color& p = pixels_[Index(x, y)];
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  // Taken before the mix, which overwrites p.a with an interpolated value. The alpha of c counts
  // only here; how far the colour moves depends on the alpha argument alone.
  const float a = std::max(p.a, c.a * alpha);
  p = Mix(p, c, alpha);
  p.a = a;
}

void PlayCanvas::Scale(int x, int y, float factor) {
  engine::Color& p = pixels_[Index(x, y)];
  p = Shade(p, factor);
}

// An empty or reversed range paints nothing. One wider than the picture wraps and blends some
// pixels more than once.
void PlayCanvas::FillRect(int x0, int y0, int x1, int y1, engine::Color c, float alpha) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) Blend(x, y, c, alpha);
}

void PlayCanvas::Spot(float cx, float cy, float radius, engine::Color c, float alpha, float hardness) {
  if (!(radius > 0)) return;
  const int x0 = static_cast<int>(std::floor(cx - radius)), x1 = static_cast<int>(std::ceil(cx + radius));
  const int y0 = static_cast<int>(std::floor(cy - radius)), y1 = static_cast<int>(std::ceil(cy + radius));
  // Held below the full radius so the fade's divisor stays above zero.
  const float inner = radius * std::clamp(hardness, 0.0f, 0.99f);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      if (d >= radius) continue;
      // Squared below for a softer edge: with radius 10 and hardness 0.5, a pixel at distance 7.5
      // has t 0.5 and gets a quarter of alpha.
      const float t = d <= inner ? 1.0f : 1.0f - (d - inner) / (radius - inner);
      Blend(x, y, c, alpha * t * t);
    }
}

std::shared_ptr<engine::Texture> PlayCanvas::ToTexture(const std::string& name) const {
  auto texture = std::make_shared<engine::Texture>(width_, height_, name);
  std::vector<uint8_t>& out = texture->mutablePixels();
  for (size_t i = 0; i < pixels_.size(); ++i) {
    out[i * 4 + 0] = engine::Texture::ChannelByte(pixels_[i].r);
    out[i * 4 + 1] = engine::Texture::ChannelByte(pixels_[i].g);
    out[i * 4 + 2] = engine::Texture::ChannelByte(pixels_[i].b);
    out[i * 4 + 3] = engine::Texture::ChannelByte(pixels_[i].a);
  }
  return texture;
}

// An odd last row or column is left out: width 5 gives 2 texels, from columns 0 to 3. At width 1
// the second sample wraps onto the first.
std::shared_ptr<engine::Texture> PlayCanvas::ToHalfSizeTexture(const std::string& name) const {
  const int w = std::max(width_ / 2, 1), h = std::max(height_ / 2, 1);
  auto texture = std::make_shared<engine::Texture>(w, h, name);
  std::vector<uint8_t>& out = texture->mutablePixels();
  size_t i = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const engine::Color a = Get(2 * x, 2 * y), b = Get(2 * x + 1, 2 * y);
      const engine::Color c = Get(2 * x, 2 * y + 1), d = Get(2 * x + 1, 2 * y + 1);
      out[i++] = engine::Texture::ChannelByte((a.r + b.r + c.r + d.r) * 0.25f);
      out[i++] = engine::Texture::ChannelByte((a.g + b.g + c.g + d.g) * 0.25f);
      out[i++] = engine::Texture::ChannelByte((a.b + b.b + c.b + d.b) * 0.25f);
      out[i++] = engine::Texture::ChannelByte((a.a + b.a + c.a + d.a) * 0.25f);
    }
  return texture;
}

}  // namespace content
