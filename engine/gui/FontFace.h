#pragma once
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

// One font file, parsed. Shared by every size that uses it.
class FontFace {
 public:
  // The face of a file, loaded once per path. Null, logged once per path, when the file is
  // missing or not a font.
  static std::shared_ptr<FontFace> Load(const std::string& path);
  // Drops the loaded faces and the memory of failed paths (tests).
  static void ClearCache();

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const { return path_; }
  // 0 when the face has no glyph for the code point (glyph 0 is the "missing" box).
  int GlyphIndex(char32_t codePoint) const;
  // Pixels per font unit for a size in pixels per em.
  float ScaleForSize(float pixelsPerEm) const;
  // In font units: ascent above the baseline (positive), descent below (negative), line gap.
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  int lineGap() const { return lineGap_; }
  float AdvanceWidth(int glyph, float scale) const;
  float KernAdvance(int glyph1, int glyph2, float scale) const;
  // The glyph's coverage bitmap at the scale: size and offset of its top-left from the pen on
  // the baseline (y down). Empty for blank glyphs such as the space.
  struct Bitmap {
    int width = 0, height = 0, offsetX = 0, offsetY = 0;
    std::vector<unsigned char> coverage;  // width * height, row 0 at the top
  };
  Bitmap Rasterize(int glyph, float scale) const;

 private:
  FontFace() = default;
  std::string path_;
  std::shared_ptr<const unsigned char> data_;  // the file's bytes, mapped
  std::unique_ptr<stbtt_fontinfo> info_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine
