/*
 * Rasterises shapes into a float picture and writes the result into a texture as bytes. The shape
 * calls give Shape a bounding box and a coverage function; Shape visits the pixel centres in that
 * box and hands the covered ones to Blend, which mixes the paint's colour into the canvas. Mask
 * feeds Blend directly from a table of coverage. Drawing order matters, since later shapes lie
 * over earlier ones. CopyInto works on a bled copy of the pixels, so the canvas itself stays as
 * drawn.
 */
#include "content/AtlasCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace content {
namespace {

constexpr int kSupersample = 4;  // per axis, for polygons
// A pass spreads colour by one pixel, so colour reaches at most four pixels beyond the painted
// area.
constexpr int kBleedPasses = 4;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance from a point to a rounded box: negative inside.
float RoundBoxDistance(float px, float py, const engine::Rect& box, float radius) {
  // Taking distances from the centre lets one corner stand for all four. The radius is capped at
  // half the shorter side; the box's sides must not be negative, or std::clamp gets an upper bound
  // below its lower one. For a 10 by 10 box at the origin with radius 2, the point (9.5, 5) gives
  // qx 1.5 and qy -3, so the distance is 1.5 + 0 - 2 = -0.5, half a pixel inside.
  const float hx = box.width / 2, hy = box.height / 2;
  const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
  const float qx = std::fabs(px - (box.x + hx)) - hx + r;
  const float qy = std::fabs(py - (box.y + hy)) - hy + r;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  // hypot of a zero side is the other side exactly; only the corners need the library call.
  const float outside = ox == 0.0f ? oy : (oy == 0.0f ? ox : std::hypot(ox, oy));
  const float inside = std::min(std::max(qx, qy), 0.0f);
  return outside + inside - r;
}

// Coverage of the band between distance -lineWidth and 0 of a shape.
float BandCoverage(float distance, float lineWidth) {
  // The coverage of the whole shape less that of the shape shrunk by lineWidth. With lineWidth 3,
  // distance -1 gives 1 - 0 = 1, and distance -3 gives 1 - 0.5 = 0.5 on the soft inner edge.
  return Clamp01(0.5f - distance) - Clamp01(0.5f - (distance + lineWidth));
}

bool InsidePolygon(const std::vector<engine::Vector2>& points, float x, float y) {
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is tested too.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const engine::Vector2 a = points[i], b = points[j];
    // The first test passes only for an edge that crosses the height y, so b.y - a.y is never zero
    // in the division. Each crossing to the right of the point flips the answer (the even-odd
    // rule), so an area the outline winds round twice counts as outside.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

AtlasCanvas::AtlasCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), engine::Color::Clear()) {}

engine::Color AtlasCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return engine::Color::Clear();
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void AtlasCanvas::Blend(int x, int y, engine::Color color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = color.a * Clamp01(coverage);
  // Past this point sa is above zero, and so is outA, which the divisions below need.
  if (sa <= 0) return;
  engine::Color& dst = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  // Half-transparent white over opaque black gives sa 0.5, keep 0.5, outA 1 and a grey of 0.5.
  // Over a clear pixel keep is 0, so the colour arrives undarkened and only its alpha is low.
  const float keep = dst.a * (1 - sa);
  const float outA = sa + keep;
  dst.r = (color.r * sa + dst.r * keep) / outA;
  dst.g = (color.g * sa + dst.g * keep) / outA;
  dst.b = (color.b * sa + dst.b * keep) / outA;
  dst.a = outA;
}

template <class Coverage>
void AtlasCanvas::Shape(float left, float top, float right, float bottom, const Paint& paint, Coverage coverage) {
  // Clipped to the canvas here, so a shape that lies partly or wholly outside costs no more than
  // the pixels it shares with it.
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(right)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(bottom)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      const float c = coverage(cx, cy, x, y);
      if (c > 0) Blend(x, y, paint(cx, cy), c);
    }
}

void AtlasCanvas::FillRoundRect(const engine::Rect& box, float radius, const Paint& paint) {
  // Coverage falls from 1 to 0 over the one pixel around the edge. A box ending at x = 10.3 is 0.2
  // short of the centre of column 10, which gets 0.5 - 0.2 = 0.3, the part of that pixel the box
  // covers.
  Shape(box.x - 1, box.y - 1, box.xMax() + 1, box.yMax() + 1, paint,
        [&](float cx, float cy, int, int) { return Clamp01(0.5f - RoundBoxDistance(cx, cy, box, radius)); });
}

void AtlasCanvas::FrameRoundRect(const engine::Rect& box, float radius, float lineWidth, const Paint& paint) {
  Shape(box.x - 1, box.y - 1, box.xMax() + 1, box.yMax() + 1, paint,
        [&](float cx, float cy, int, int) { return BandCoverage(RoundBoxDistance(cx, cy, box, radius), lineWidth); });
}

void AtlasCanvas::Circle(engine::Vector2 centre, float radius, float lineWidth, const Paint& paint) {
  Shape(centre.x - radius - 1, centre.y - radius - 1, centre.x + radius + 1, centre.y + radius + 1, paint,
        [&](float cx, float cy, int, int) {
          // The ring grows inward from the radius: radius 10 with lineWidth 2 covers distances 8
          // to 10 from the centre.
          const float d = std::hypot(cx - centre.x, cy - centre.y) - radius;
          return lineWidth > 0 ? BandCoverage(d, lineWidth) : Clamp01(0.5f - d);
        });
}

void AtlasCanvas::Polygon(const std::vector<engine::Vector2>& points, const Paint& paint) {
  if (points.size() < 3) return;
  float left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
  for (const engine::Vector2& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  Shape(left, top, right, bottom, paint, [&](float, float, int x, int y) {
    // Samples sit at 0.125, 0.375, 0.625 and 0.875 along each axis, so coverage moves in steps of
    // 1/16; four samples inside give 0.25.
    int inside = 0;
    for (int sy = 0; sy < kSupersample; ++sy)
      for (int sx = 0; sx < kSupersample; ++sx)
        if (InsidePolygon(points, static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSupersample,
                          static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSupersample))
          ++inside;
    return static_cast<float>(inside) / (kSupersample * kSupersample);
  });
}

void AtlasCanvas::Mask(const std::vector<float>& mask, int maskWidth, int left, int top, const Paint& paint) {
  if (maskWidth <= 0) return;
  // The division rounds down, so an incomplete last row is ignored.
  const int maskHeight = static_cast<int>(mask.size()) / maskWidth;
  for (int y = 0; y < maskHeight; ++y)
    for (int x = 0; x < maskWidth; ++x) {
      const float c = mask[static_cast<size_t>(y) * static_cast<size_t>(maskWidth) + static_cast<size_t>(x)];
      if (c <= 0) continue;
      const int px = left + x, py = top + y;
      // The paint is asked at the canvas position, not the mask's own, so a gradient keeps to its
      // box wherever the mask is laid.
      Blend(px, py, paint(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f), c);
    }
}

std::vector<engine::Color> AtlasCanvas::Bled() const {
  std::vector<engine::Color> out = pixels_;
  std::vector<char> known(out.size());
  for (size_t i = 0; i < out.size(); ++i) known[i] = out[i].a > 0;
  for (int pass = 0; pass < kBleedPasses; ++pass) {
    // Growth is noted in a copy, so a pixel coloured in this pass is not a source until the next
    // one and the scan order cannot affect the result.
    std::vector<char> next = known;
    bool grew = false;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
        if (known[i]) continue;
        float r = 0, g = 0, b = 0;
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const size_t j = static_cast<size_t>(ny) * static_cast<size_t>(width_) + static_cast<size_t>(nx);
            if (!known[j]) continue;
            r += out[j].r;
            g += out[j].g;
            b += out[j].b;
            ++n;
          }
        if (n == 0) continue;
        // Alpha stays 0: the pixel remains invisible and only lends its colour to filtering.
        out[i] = {r / static_cast<float>(n), g / static_cast<float>(n), b / static_cast<float>(n), 0};
        next[i] = 1;
        grew = true;
      }
    known.swap(next);
    if (!grew) break;  // nothing left that a later pass could reach
  }
  return out;
}

void AtlasCanvas::CopyInto(engine::Texture& texture, int left, int top, int extrude) const {
  // An empty canvas has no edge pixel to repeat, and the clamps below would get an upper bound of
  // -1.
  if (width_ == 0 || height_ == 0) return;
  const std::vector<engine::Color> bled = Bled();
  std::vector<uint8_t>& out = texture.mutablePixels();
  for (int y = -extrude; y < height_ + extrude; ++y)
    for (int x = -extrude; x < width_ + extrude; ++x) {
      // Clamping makes the border: on a canvas 10 wide with extrude 2, x = -2 reads column 0 and x
      // = 11 reads column 9.
      const int sx = std::clamp(x, 0, width_ - 1), sy = std::clamp(y, 0, height_ - 1);
      const int tx = left + x, ty = top + y;
      if (tx < 0 || ty < 0 || tx >= texture.width() || ty >= texture.height()) continue;
      const engine::Color& c = bled[static_cast<size_t>(sy) * static_cast<size_t>(width_) + static_cast<size_t>(sx)];
      const size_t i = (static_cast<size_t>(ty) * static_cast<size_t>(texture.width()) + static_cast<size_t>(tx)) * 4;
      out[i] = engine::Texture::ChannelByte(c.r);
      out[i + 1] = engine::Texture::ChannelByte(c.g);
      out[i + 2] = engine::Texture::ChannelByte(c.b);
      out[i + 3] = engine::Texture::ChannelByte(c.a);
    }
}

AtlasCanvas::Paint AtlasCanvas::Plain(engine::Color color) {
  return [color](float, float) { return color; };
}

AtlasCanvas::Paint AtlasCanvas::Gradient(engine::Color from, engine::Color to, const engine::Rect& box,
                                         bool horizontal) {
  // Captured by copy, so the paint may outlive the box passed in.
  return [=](float x, float y) {
    const float span = horizontal ? box.width : box.height;
    // Points before or past the box take the end colours, and a box without extent gives the first
    // colour. For a box at x = 10 of width 20, x = 15 gives t = 0.25.
    const float t = span > 0 ? Clamp01(((horizontal ? x - box.x : y - box.y)) / span) : 0.0f;
    return Lerp(from, to, t);
  };
}

}  // namespace content
