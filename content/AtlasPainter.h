#pragma once
#include "content/AtlasCanvas.h"
#include "content/AtlasData.h"

namespace content {

// Paints one sprite of an atlas data file, layer by layer, in one language.
class AtlasPainter {
 public:
  static AtlasCanvas Paint(const AtlasData::Sprite& sprite, AtlasData::Language language);

 private:
  static void PaintText(AtlasCanvas& canvas, const AtlasData::Layer& layer, AtlasData::Language language);
  static void PaintColony(AtlasCanvas& canvas, const AtlasData::Layer& layer);
};

}  // namespace content
