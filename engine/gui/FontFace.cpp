#include "engine/gui/FontFace.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <map>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// A failed path maps to null, so it is reported once.
std::map<std::string, std::shared_ptr<FontFace>>& Cache() {
  static std::map<std::string, std::shared_ptr<FontFace>> cache;
  return cache;
}
// Beyond any glyph a GUI draws; keeps a huge size from asking stb for a huge bitmap.
constexpr int kMaxBitmapSide = 1024;
}  // namespace

std::shared_ptr<FontFace> FontFace::Load(const std::string& path) {
  auto& cache = Cache();
  auto found = cache.find(path);
  if (found != cache.end()) return found->second;

  std::shared_ptr<FontFace> face(new FontFace());
  face->path_ = path;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
  if (size > 0) {
    face->data_.resize(static_cast<size_t>(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(face->data_.data()), size);
  }
  if (!file || face->data_.size() < 12) {
    Debug::LogError("Font file missing or unreadable: " + path + " (its text is not drawn)");
    cache[path] = nullptr;
    return nullptr;
  }
  face->info_ = std::make_unique<stbtt_fontinfo>();
  int offset = stbtt_GetFontOffsetForIndex(face->data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(face->info_.get(), face->data_.data(), offset)) {
    Debug::LogError("Not a font file: " + path + " (its text is not drawn)");
    cache[path] = nullptr;
    return nullptr;
  }
  stbtt_GetFontVMetrics(face->info_.get(), &face->ascent_, &face->descent_, &face->lineGap_);
  cache[path] = face;
  return face;
}

void FontFace::ClearCache() { Cache().clear(); }

FontFace::~FontFace() = default;

int FontFace::GlyphIndex(char32_t codePoint) const {
  return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint));
}

float FontFace::ScaleForSize(float pixelsPerEm) const {
  return stbtt_ScaleForMappingEmToPixels(info_.get(), pixelsPerEm);
}

float FontFace::AdvanceWidth(int glyph, float scale) const {
  int advance = 0, leftBearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &leftBearing);
  return static_cast<float>(advance) * scale;
}

float FontFace::KernAdvance(int glyph1, int glyph2, float scale) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), glyph1, glyph2)) * scale;
}

FontFace::Bitmap FontFace::Rasterize(int glyph, float scale) const {
  Bitmap bitmap;
  if (stbtt_IsGlyphEmpty(info_.get(), glyph)) return bitmap;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0 || w > kMaxBitmapSide || h > kMaxBitmapSide) return bitmap;
  bitmap.width = w;
  bitmap.height = h;
  bitmap.offsetX = x0;
  bitmap.offsetY = y0;
  bitmap.coverage.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  stbtt_MakeGlyphBitmap(info_.get(), bitmap.coverage.data(), w, h, w, scale, scale, glyph);
  return bitmap;
}

}  // namespace engine
