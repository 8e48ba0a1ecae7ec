#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"

namespace engine {

// An RGBA8 picture made by code, with the renderer's upload state. Copies share their pixels
// until one of them is changed, so a copy per load costs nothing until it is painted on.
class Texture {
 public:
  Texture(int width, int height, std::string name = {});
  // An uploaded texture hands its GL name back to the renderer when it dies. A copy (or a
  // moved-to texture) is a new picture: it starts not uploaded.
  ~Texture();
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;

  // A texture that 'make' paints, and paints again whenever its pixels are read after they were
  // let go (ReleasePixels: the renderer does so once it holds its own copy). Scenery is made this
  // way, so a window keeps its pictures only on the GPU. The maker must paint the same picture
  // every time (no shared random state); the version stays, so nothing is uploaded again. A
  // texture changed by hand can no longer be made again.
  using Maker = std::function<std::shared_ptr<Texture>()>;
  static std::shared_ptr<Texture> MadeAgainWhenRead(const Maker& make);
  // The same for a picture of a known size, not painted until its pixels are first read: a
  // picture loaded but never drawn (a headless run, a stage's pictures under another stage's)
  // costs no painting and no memory. A copy of it stays unpainted until it is read in turn.
  static std::shared_ptr<Texture> MadeWhenRead(int width, int height, std::string name, Maker make);
  // Lets the pixels of a texture made again when read go; false, and nothing let go, otherwise.
  bool ReleasePixels() const;
  bool HoldsPixels() const { return held_; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetPixel(int x, int y, Color c);  // y from the top row
  Color GetPixel(int x, int y) const;
  // A channel of 0..1 as a byte, rounded to nearest (what SetPixel stores). Rounds half away
  // from zero, as lround does, without its library call: the fraction of a positive float below
  // 256 is exact. Inline: every picture made by code goes through it, channel by channel.
  static uint8_t ChannelByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    const float scaled = v * 255.0f;
    const int whole = static_cast<int>(scaled);
    return static_cast<uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
  }
  const std::vector<uint8_t>& pixels() const {
    Made();
    return *pixels_;
  }
  std::vector<uint8_t>& mutablePixels() {
    MarkDirty();
    return Own();
  }
  void MarkDirty() { ++version_; }
  uint64_t version() const { return version_; }
  // Filtering: nearest for pixel art and bitmap fonts, linear otherwise.
  bool filterNearest = false;

  // Renderer-owned handle (0 = not uploaded) and the version uploaded.
  mutable uint32_t gpuHandle = 0;
  mutable uint64_t gpuVersion = 0;

 private:
  int width_, height_;
  std::string name_;
  // The pixels of their own, copied from those shared with other copies first.
  std::vector<uint8_t>& Own();
  void Made() const {
    if (!held_) Remake();
  }
  void Remake() const;

  std::shared_ptr<std::vector<uint8_t>> pixels_;
  Maker maker_;
  bool held_ = true;
  uint64_t version_ = 1;
  LogOnce warnedOutOfRange_;
};

}  // namespace engine
