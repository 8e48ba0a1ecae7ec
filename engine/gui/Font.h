#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FontFace;
class Texture;

// A font at one pixel size: its faces in order of preference and an atlas of the glyphs baked so
// far. Printable ASCII and Latin-1 are baked up front (up to 64 px); anything else (Japanese) the
// first time it is met, from the first face that has it. Atlas pages are never moved or dropped while the font
// lives, so quads that point at them stay valid.
class Font {
 public:
  struct Glyph {
    float advance = 0;
    // Bitmap placement relative to the pen on the baseline, y down.
    int offsetX = 0, offsetY = 0, width = 0, height = 0;
    const Texture* page = nullptr;  // null for blank glyphs
    Rect uv;                        // 0..1, origin bottom-left
    int face = 0;                   // index into the face chain (kerning only within one face)
    int glyphIndex = 0;
  };

  struct Files {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string japanese = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
  };

  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 256;

  // The font for a weight and size (clamped to kMinSize..kMaxSize), made on first use. Null when
  // no face file of it can be read (logged once per file).
  static Font* Get(bool bold, int pixelSize);
  // Sets the files used by fonts made from now on and drops every font (tests).
  static void SetFiles(const Files& files);
  static const Files& files();
  static void ClearCache();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return pixelSize_; }
  float ascent() const { return ascent_; }
  float lineHeight() const { return lineHeight_; }
  const Glyph& GetGlyph(char32_t codePoint);
  float Kerning(const Glyph& left, const Glyph& right) const;
  size_t pageCount() const { return pages_.size(); }
  const Texture& page(size_t index) const { return *pages_[index]; }

 private:
  struct ChainFace {
    std::string path;
    std::shared_ptr<FontFace> face;
    bool tried = false;
  };
  Font(std::vector<ChainFace> chain, int pixelSize);
  FontFace* FaceAt(size_t index);
  Glyph Bake(size_t faceIndex, int glyphIndex);
  bool Place(int width, int height, int& x, int& y);

  std::vector<ChainFace> chain_;
  int pixelSize_;
  float ascent_ = 0, lineHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  int pageSize_ = 512;
  // Shelf packing on the newest page.
  int cursorX_ = 0, cursorY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
