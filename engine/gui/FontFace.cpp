#include "engine/gui/FontFace.h"

#include <stb/stb_truetype.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// A failed path maps to null, so it is reported once.
std::map<std::string, std::shared_ptr<FontFace>>& Cache() {
  static std::map<std::string, std::shared_ptr<FontFace>> cache;
  return cache;
}
// Atlases are painted on a thread of their own while the GUI may load its faces.
std::mutex& CacheLock() {
  static std::mutex lock;
  return lock;
}
// Beyond any glyph a GUI draws; keeps a huge size from asking stb for a huge bitmap.
constexpr int kMaxBitmapSide = 1024;

// The file mapped read-only: a Japanese face is megabytes, of which text touches a few pages,
// and only those are in memory. Null when the file cannot be opened or is empty.
std::shared_ptr<const unsigned char> MapFile(const std::string& path, size_t& size) {
  size = 0;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  void* mapped = MAP_FAILED;
  if (fstat(fd, &info) == 0 && info.st_size > 0)
    mapped = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);  // the mapping stays valid without the descriptor
  if (mapped == MAP_FAILED) return nullptr;
  size = static_cast<size_t>(info.st_size);
  return {static_cast<const unsigned char*>(mapped),
          [length = size](const unsigned char* p) { munmap(const_cast<unsigned char*>(p), length); }};
}
}  // namespace

std::shared_ptr<FontFace> FontFace::Load(const std::string& path) {
  const std::lock_guard<std::mutex> hold(CacheLock());
  auto& cache = Cache();
  auto found = cache.find(path);
  if (found != cache.end()) return found->second;

  std::shared_ptr<FontFace> face(new FontFace());
  face->path_ = path;
  size_t size = 0;
  face->data_ = MapFile(path, size);
  if (!face->data_ || size < 12) {
    Debug::LogError("Font file missing or unreadable: " + path + " (its text is not drawn)");
    cache[path] = nullptr;
    return nullptr;
  }
  face->info_ = std::make_unique<stbtt_fontinfo>();
  int offset = stbtt_GetFontOffsetForIndex(face->data_.get(), 0);
  if (offset < 0 || !stbtt_InitFont(face->info_.get(), face->data_.get(), offset)) {
    Debug::LogError("Not a font file: " + path + " (its text is not drawn)");
    cache[path] = nullptr;
    return nullptr;
  }
  stbtt_GetFontVMetrics(face->info_.get(), &face->ascent_, &face->descent_, &face->lineGap_);
  cache[path] = face;
  return face;
}

void FontFace::ClearCache() {
  const std::lock_guard<std::mutex> hold(CacheLock());
  Cache().clear();
}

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
