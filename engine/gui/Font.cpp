/*
 * Provides fonts by weight and size and paints their glyphs into atlas pages. Get builds a chain
 * of faces and caches the font; GetGlyph looks a character up in that chain, and Bake rasterizes
 * it into the spot Place finds on the newest page. Each glyph is baked once and kept, including
 * characters that no face has. The caches here have no lock of their own, so calls must not
 * overlap between threads.
 */
#include "engine/gui/Font.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/gui/FontFace.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps neighbours out of a glyph's edge texels
constexpr int kMaxPrebakedSize = 64;

struct FontCache {
  Font::Files files;
  std::map<std::pair<bool, int>, std::unique_ptr<Font>> fonts;
  // Combinations for which no face loaded, so later calls return null without trying again until
  // the cache is cleared.
  std::map<std::pair<bool, int>, bool> failed;
};
FontCache& Cache() {
  static FontCache cache;
  return cache;
}
}  // namespace

Font* Font::Get(bool bold, int pixelSize) {
  // Clamped before the key is made, so sizes 256 and 300 share one font.
  const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
  FontCache& cache = Cache();
  const auto key = std::make_pair(bold, size);
  auto found = cache.fonts.find(key);
  if (found != cache.fonts.end()) return found->second.get();
  if (cache.failed.count(key)) return nullptr;

  // Regular stands in for a missing bold and the other way round; the Japanese face fills in
  // what DejaVu lacks.
  const std::string& primary = bold ? cache.files.bold : cache.files.regular;
  const std::string& other = bold ? cache.files.regular : cache.files.bold;
  std::vector<ChainFace> chain;
  if (FontFace::Load(primary))
    chain.push_back({primary, nullptr, false});
  else if (FontFace::Load(other))
    chain.push_back({other, nullptr, false});
  // Added without loading it; FaceAt opens the file when a character first needs it.
  chain.push_back({cache.files.japanese, nullptr, false});
  // A chain of one means neither DejaVu file loaded, so the Japanese face must work by itself.
  if (chain.size() == 1 && !FontFace::Load(cache.files.japanese)) {
    cache.failed[key] = true;
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font(std::move(chain), size));
  Font* raw = font.get();
  cache.fonts[key] = std::move(font);
  return raw;
}

// Every pointer obtained from Get is invalid after this, as it is after ClearCache.
void Font::SetFiles(const Files& files) {
  ClearCache();
  Cache().files = files;
}

const Font::Files& Font::files() { return Cache().files; }

void Font::ClearCache() {
  Cache().fonts.clear();
  Cache().failed.clear();
  FontFace::ClearCache();
}

Font::Font(std::vector<ChainFace> chain, int pixelSize) : chain_(std::move(chain)), pixelSize_(pixelSize) {
  // Big enough for all of Latin-1 on one page at any size.
  pageSize_ = std::clamp(pixelSize * 24, 256, 2048);
  // Not null here: Get has already loaded the face that comes first. It alone sets the line
  // metrics, even for text drawn from a later face.
  FontFace* first = FaceAt(0);
  const float scale = first->ScaleForSize(static_cast<float>(pixelSize));
  ascent_ = static_cast<float>(first->ascent()) * scale;
  // The descent is negative below the baseline, so subtracting it adds height: 1900 and -500 with
  // no gap make 2400 font units.
  lineHeight_ = static_cast<float>(first->ascent() - first->descent() + first->lineGap()) * scale;
  // Big title sizes bake on demand: a whole Latin-1 set at them would fill pages for nothing.
  if (pixelSize > kMaxPrebakedSize) return;
  for (char32_t c = 0x20; c < 0x7F; ++c) GetGlyph(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) GetGlyph(c);
}

Font::~Font() = default;

FontFace* Font::FaceAt(size_t index) {
  ChainFace& entry = chain_[index];
  if (!entry.tried) {
    entry.tried = true;
    entry.face = FontFace::Load(entry.path);
  }
  return entry.face.get();
}

// The reference stays valid as more glyphs are added, because an unordered_map does not move its
// elements.
const Font::Glyph& Font::GetGlyph(char32_t codePoint) {
  auto found = glyphs_.find(codePoint);
  if (found != glyphs_.end()) return found->second;
  size_t faceIndex = 0;
  int glyphIndex = 0;
  // Index 0 means the face lacks the character, so the search goes on to the next face.
  for (size_t i = 0; i < chain_.size() && glyphIndex == 0; ++i) {
    FontFace* face = FaceAt(i);
    if (!face) continue;
    int index = face->GlyphIndex(codePoint);
    if (index != 0) {
      faceIndex = i;
      glyphIndex = index;
    }
  }
  // No face has it: the first face's "missing" box.
  return glyphs_.emplace(codePoint, Bake(faceIndex, glyphIndex)).first->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  // Glyph indices have meaning only within their own face, so pairs from different faces get no
  // kerning.
  if (left.face != right.face) return 0;
  const FontFace* face = chain_[static_cast<size_t>(left.face)].face.get();
  if (!face) return 0;
  return face->KernAdvance(left.glyphIndex, right.glyphIndex, face->ScaleForSize(static_cast<float>(pixelSize_)));
}

// Every early return after the advance is set leaves page null: the glyph draws nothing but still
// moves the pen.
Font::Glyph Font::Bake(size_t faceIndex, int glyphIndex) {
  Glyph glyph;
  glyph.face = static_cast<int>(faceIndex);
  glyph.glyphIndex = glyphIndex;
  FontFace* face = FaceAt(faceIndex);
  if (!face) return glyph;
  const float scale = face->ScaleForSize(static_cast<float>(pixelSize_));
  glyph.advance = face->AdvanceWidth(glyphIndex, scale);
  FontFace::Bitmap bitmap = face->Rasterize(glyphIndex, scale);
  if (bitmap.width == 0) return glyph;
  int x = 0, y = 0;
  if (!Place(bitmap.width, bitmap.height, x, y)) return glyph;
  // Place puts glyphs on the newest page only, so the last page is the right one.
  Texture& page = *pages_.back();
  std::vector<uint8_t>& pixels = page.mutablePixels();
  for (int row = 0; row < bitmap.height; ++row)
    for (int col = 0; col < bitmap.width; ++col) {
      // Four bytes per texel, with coverage going into the fourth. On a 256-wide page, texel (1,
      // 1) starts at byte 1028 and its alpha is byte 1031.
      size_t i = (static_cast<size_t>(y + row) * static_cast<size_t>(pageSize_) + static_cast<size_t>(x + col)) * 4;
      pixels[i + 3] =
          bitmap.coverage[static_cast<size_t>(row) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(col)];
    }
  glyph.offsetX = bitmap.offsetX;
  glyph.offsetY = bitmap.offsetY;
  glyph.width = bitmap.width;
  glyph.height = bitmap.height;
  glyph.page = &page;
  const float side = static_cast<float>(pageSize_);
  // Atlas rows run from the top; uv runs from the bottom.
  glyph.uv = Rect(static_cast<float>(x) / side, 1.0f - static_cast<float>(y + bitmap.height) / side,
                  static_cast<float>(bitmap.width) / side, static_cast<float>(bitmap.height) / side);
  return glyph;
}

// Fills rows from left to right and starts a new row below the tallest glyph of the last. Earlier
// pages are not revisited.
bool Font::Place(int width, int height, int& x, int& y) {
  // The gap is added to the right and below; the cursor's start at kPadding covers the left and
  // top. A 10-wide glyph at x 1 puts the next at 12, leaving column 11 blank.
  const int w = width + kPadding, h = height + kPadding;
  // Would not fit even on an empty page, so no page is opened for it.
  if (w + kPadding > pageSize_ || h + kPadding > pageSize_) return false;
  auto newPage = [&] {
    auto page = std::make_unique<Texture>(
        pageSize_, pageSize_, "font " + std::to_string(pixelSize_) + "px page " + std::to_string(pages_.size()));
    // White everywhere; the glyphs live in the alpha.
    std::vector<uint8_t>& pixels = page->mutablePixels();
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    page->filterNearest = true;
    pages_.push_back(std::move(page));
    cursorX_ = cursorY_ = kPadding;
    shelfHeight_ = 0;
  };
  if (pages_.empty()) newPage();
  if (cursorX_ + w > pageSize_) {
    cursorX_ = kPadding;
    cursorY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  // This may reset the cursor, so x and y are read only afterwards.
  if (cursorY_ + h > pageSize_) newPage();
  x = cursorX_;
  y = cursorY_;
  cursorX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

}  // namespace engine
