/*
 * Turns a sprite's layer list into pixels, painting in list order so that a later layer lies over
 * earlier ones. Simple shapes go straight to the canvas with a plain or gradient paint. Text is
 * shrunk to its box, rendered once as a coverage mask and stamped up to three times; a colony is
 * composed from fractions of its box. Nothing is kept here between calls.
 */
#include "content/AtlasPainter.h"

#include <algorithm>
#include <cmath>

#include "content/AtlasText.h"
#include "engine/core/Utf8.h"

namespace content {
namespace {

constexpr float kTextPadding = 1.0f;  // kept free at a text box's sides
// One scaling may not be enough: faux bold adds whole pixels per glyph, which do not shrink in
// proportion to the size.
constexpr int kFitTries = 3;

// Each colour channel is capped at 1: 0.8 * 1.5 gives 1, not 1.2.
engine::Color Scaled(engine::Color c, float k, float alpha = 1.0f) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a * alpha};
}

AtlasCanvas::Paint PaintOf(const AtlasData::Layer& layer) {
  return layer.hasGradient ? AtlasCanvas::Gradient(layer.color, layer.to, layer.box, layer.horizontal)
                           : AtlasCanvas::Plain(layer.color);
}

// The text's size after shrinking it to fit the box's width.
float FittedSize(const std::u32string& text, const AtlasData::Layer& layer, float available) {
  float size = layer.size;
  for (int i = 0; i < kFitTries; ++i) {
    // With 100 pixels available, size 20 and an advance of 150 give 13.3. Shrinking stops at 1,
    // even when the margins leave no room.
    const float advance = AtlasText::Advance(text, size, layer.weight);
    if (advance <= available || advance <= 0) break;
    size = std::max(1.0f, size * available / advance);
  }
  return size;
}

}  // namespace

AtlasCanvas AtlasPainter::Paint(const AtlasData::Sprite& sprite, AtlasData::Language language) {
  AtlasCanvas canvas(sprite.width, sprite.height);
  for (const AtlasData::Layer& layer : sprite.layers) {
    switch (layer.kind) {
      case AtlasData::Layer::Kind::Fill:
        canvas.FillRoundRect(layer.box, layer.radius, PaintOf(layer));
        break;
      case AtlasData::Layer::Kind::Frame:
        canvas.FrameRoundRect(layer.box, layer.radius, layer.width, PaintOf(layer));
        break;
      case AtlasData::Layer::Kind::Circle: {
        AtlasData::Layer shaped = layer;
        // The gradient covers the circle's bounding square: centre (10, 10) with r 4 gives x 6, y
        // 6 and sides of 8.
        shaped.box = engine::Rect(layer.center.x - layer.r, layer.center.y - layer.r, 2 * layer.r, 2 * layer.r);
        canvas.Circle(layer.center, layer.r, layer.width, PaintOf(shaped));
        break;
      }
      case AtlasData::Layer::Kind::Poly: {
        AtlasData::Layer shaped = layer;
        float top = layer.points[0].y, bottom = top;
        for (const engine::Vector2& p : layer.points) {
          top = std::min(top, p.y);
          bottom = std::max(bottom, p.y);
        }
        // A top-to-bottom gradient runs from the highest to the lowest point; the minimum of 1
        // keeps its length above 0 for a flat polygon.
        shaped.box = engine::Rect(0, top, 1, std::max(bottom - top, 1.0f));
        canvas.Polygon(layer.points, PaintOf(shaped));
        break;
      }
      case AtlasData::Layer::Kind::Text:
        PaintText(canvas, layer, language);
        break;
      case AtlasData::Layer::Kind::Colony:
        PaintColony(canvas, layer);
        break;
    }
  }
  return canvas;
}

void AtlasPainter::PaintText(AtlasCanvas& canvas, const AtlasData::Layer& layer, AtlasData::Language language) {
  const std::u32string text = engine::Utf8::Decode(layer.TextFor(language));
  if (text.empty()) return;
  // A glow may run into the border; an outline has to fit.
  const float margin = layer.outlineWidth + kTextPadding;
  const float size = FittedSize(text, layer, layer.box.width - 2 * margin);
  const AtlasText::Mask mask = AtlasText::Render(text, size, layer.weight);
  if (mask.empty()) return;

  const float advance = AtlasText::Advance(text, size, layer.weight);
  // Placed by advance, not by inked width. In a box 100 wide at x 0, an advance of 60 starts at 20
  // when centred; with an outline of 2 the margin is 3, so left starts at 3 and right at 37.
  float pen = layer.box.x + (layer.box.width - advance) / 2;
  if (layer.align == AtlasData::Align::Left) pen = layer.box.x + margin;
  if (layer.align == AtlasData::Align::Right) pen = layer.box.xMax() - margin - advance;
  // Centred on the capitals, so digits and words of one size share a baseline.
  const float capHeight = AtlasText::CapHeight(size, layer.weight);
  // y grows downwards: capitals 14 high in a box 40 high at y 0 get their baseline at 27, with 13
  // pixels free above and below.
  const float baseline = layer.box.y + (layer.box.height + capHeight) / 2 + layer.dy;
  // Rounded once and shared by glow, outline and face, so the three stay aligned.
  const int originX = static_cast<int>(std::lround(pen));
  const int originY = static_cast<int>(std::lround(baseline));

  auto lay = [&](const AtlasText::Mask& m, const AtlasCanvas::Paint& paint) {
    canvas.Mask(m.coverage, m.width, originX + m.left, originY + m.top, paint);
  };
  // Glow, outline and face go down in this order because each covers part of the one before. Half
  // the glow width is growth and half is blur radius: 6 gives 3 and 3.
  if (layer.glowWidth > 0 && layer.glow.a > 0) {
    const AtlasText::Mask glow = AtlasText::Blur(AtlasText::Dilate(mask, layer.glowWidth / 2),
                                                 std::max(1, static_cast<int>(layer.glowWidth / 2)));
    lay(glow, AtlasCanvas::Plain(layer.glow));
  }
  if (layer.outlineWidth > 0 && layer.outline.a > 0)
    lay(AtlasText::Dilate(mask, layer.outlineWidth), AtlasCanvas::Plain(layer.outline));
  // The gradient is fitted to the height of the capitals, not the box, and runs top to bottom
  // whatever layer.horizontal says.
  const engine::Rect capBand(layer.box.x, baseline - capHeight, layer.box.width, capHeight);
  lay(mask, layer.hasGradient ? AtlasCanvas::Gradient(layer.color, layer.to, capBand, false)
                              : AtlasCanvas::Plain(layer.color));
}

// A cylinder colony seen from the side: a shaded hull with its ring segments and window rows,
// mirror strips above and below, a docking ring at one end and the spaceport cone at the other.
void AtlasPainter::PaintColony(AtlasCanvas& canvas, const AtlasData::Layer& layer) {
  // A 200 by 100 box at the origin gives a hull at (20, 26) of 160 by 46, with radius 23.
  const engine::Rect& b = layer.box;
  const engine::Color tint = layer.color;
  const engine::Color lights = layer.to;
  const engine::Rect hull(b.x + 0.10f * b.width, b.y + 0.26f * b.height, 0.80f * b.width, 0.46f * b.height);
  const float radius = hull.height / 2;
  const float midY = hull.y + radius;

  // Mirrors, edge-on.
  for (float y : {b.y + 0.04f * b.height, b.y + 0.86f * b.height}) {
    const engine::Rect strip(hull.x + radius, y, hull.width - 2 * radius, 0.09f * b.height);
    canvas.FillRoundRect(strip, 2,
                         AtlasCanvas::Gradient(Scaled(tint, 1.5f, 0.75f), Scaled(tint, 0.8f, 0.55f), strip, true));
  }
  // The hull, lit from above.
  canvas.FillRoundRect(hull, radius, [&](float, float y) {
    const float t = (y - hull.y) / hull.height;
    // t runs from 0 at the top to 1 at the bottom. The shade peaks at 1.27 where t is 0.32 and
    // falls to about 0.62 at the top edge and 0.33 at the bottom.
    const float shade = 0.32f + 0.95f * std::exp(-std::pow((t - 0.32f) / 0.30f, 2.0f));
    return Scaled(tint, shade);
  });
  canvas.FrameRoundRect(hull, radius, 1, AtlasCanvas::Plain(Scaled(tint, 1.6f, 0.8f)));
  // Ring segments and windows between them.
  constexpr int kSegments = 8;
  const float step = hull.width / kSegments;
  for (int i = 1; i < kSegments; ++i) {
    const float x = hull.x + step * static_cast<float>(i);
    canvas.FillRoundRect(engine::Rect(x - 1, hull.y + 1, 2, hull.height - 2), 0,
                         AtlasCanvas::Plain(Scaled(tint, 0.35f, 0.85f)));
  }
  for (float row : {0.58f, 0.80f}) {
    const float y = hull.y + row * hull.height;
    const float alpha = row < 0.7f ? 1.0f : 0.55f;
    for (float x = hull.x + radius; x + 3 < hull.xMax() - radius; x += 6) {
      const float inSegment = std::fmod(x - hull.x, step);
      // Keeps windows off the rings, which reach 1 pixel to each side of a segment border: with
      // step 20 a window may start from 3 to 16, so it ends by 19, where the next ring begins.
      if (inSegment < 3 || inSegment > step - 4) continue;
      canvas.FillRoundRect(engine::Rect(x, y, 3, 2), 0, AtlasCanvas::Plain(Scaled(lights, 1.0f, alpha)));
    }
  }
  // Docking ring and spaceport.
  canvas.Circle({hull.x + 0.2f * radius, midY}, hull.height * 0.58f, 2, AtlasCanvas::Plain(Scaled(lights, 1.0f, 0.8f)));
  // Drawn after the hull, so the cone's base covers the hull's end; its tip lies at 97% of the
  // box's width.
  canvas.Polygon({{hull.xMax() - 0.3f * radius, hull.y + 0.18f * hull.height},
                  {hull.xMax() + 0.07f * b.width, midY},
                  {hull.xMax() - 0.3f * radius, hull.yMax() - 0.18f * hull.height}},
                 AtlasCanvas::Plain(Scaled(tint, 0.75f)));
  canvas.Circle({hull.xMax() + 0.07f * b.width, midY}, 2.5f, 0, AtlasCanvas::Plain(lights));
}

}  // namespace content
