/*
 * Implements a picture whose pixel buffer is shared between copies and can be dropped and painted
 * again by a maker. Reads go through Made, which calls Remake when the pixels are not held; writes
 * go through Own, which also drops the maker and separates a shared buffer. Sizes are kept while
 * the pixels are away, and the version counter tells the renderer when its upload is out of date.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/GpuReleaseQueue.h"

namespace engine {
namespace {
// Larger than any screen or atlas the game makes; keeps a bad size from asking for gigabytes.
constexpr int kMaxSide = 8192;

int CheckSide(int side, const std::string& name) {
  if (side >= 0 && side <= kMaxSide) return side;
  Debug::LogError("Texture '" + name + "': bad size " + std::to_string(side) + ", made empty");
  return 0;
}

std::shared_ptr<std::vector<uint8_t>> NoPixels() { return std::make_shared<std::vector<uint8_t>>(); }
}  // namespace

// The sides are checked before the name is moved from: members are initialised in declaration
// order, and name_ comes after both sizes.
Texture::Texture(int width, int height, std::string name)
    : width_(CheckSide(width, name)), height_(CheckSide(height, name)), name_(std::move(name)) {
  // One empty side empties both, so the size and the pixel count agree.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_ = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

Texture::~Texture() { GpuReleaseQueue::Push(gpuHandle, this); }

// The GPU handle and uploaded version are left at 0, because two textures must not release the
// same GL name. Copying held_ lets a copy of an unpainted texture stay unpainted.
Texture::Texture(const Texture& other)
    : filterNearest(other.filterNearest),
      width_(other.width_),
      height_(other.height_),
      name_(other.name_),
      pixels_(other.pixels_),
      maker_(other.maker_),
      held_(other.held_),
      version_(other.version_) {}

Texture& Texture::operator=(const Texture& other) {
  if (this == &other) return *this;
  Texture copy(other);
  // The move assignment releases this texture's old GL name; the temporary has none of its own to
  // lose.
  return *this = std::move(copy);
}

Texture::Texture(Texture&& other) noexcept
    : filterNearest(other.filterNearest),
      width_(other.width_),
      height_(other.height_),
      name_(std::move(other.name_)),
      pixels_(std::move(other.pixels_)),
      maker_(std::move(other.maker_)),
      held_(other.held_),
      version_(other.version_) {
  // The source keeps its GL name (released when it dies) but no longer its pixels.
  other.width_ = other.height_ = 0;
  // The source stays usable: pixels() dereferences this pointer, and held_ set to true keeps a
  // read from calling the maker that was moved away.
  other.pixels_ = NoPixels();
  other.maker_ = nullptr;
  other.held_ = true;
  other.MarkDirty();
}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this == &other) return *this;
  // The old GL name belongs to the picture being replaced. It is zeroed once queued, or the
  // destructor would queue it again.
  GpuReleaseQueue::Push(gpuHandle, this);
  gpuHandle = 0;
  gpuVersion = 0;
  filterNearest = other.filterNearest;
  width_ = other.width_;
  height_ = other.height_;
  name_ = std::move(other.name_);
  pixels_ = std::move(other.pixels_);
  maker_ = std::move(other.maker_);
  held_ = other.held_;
  version_ = other.version_ + 1;
  warnedOutOfRange_.Reset();
  other.width_ = other.height_ = 0;
  other.pixels_ = NoPixels();
  other.maker_ = nullptr;
  other.held_ = true;
  other.MarkDirty();
  return *this;
}

// The order matters: the pixels must be painted before the maker is dropped, and present before
// they are cloned. A copy of the texture made later shares this buffer again, so do not keep the
// reference across one.
std::vector<uint8_t>& Texture::Own() {
  Made();
  maker_ = nullptr;  // changed by hand: the maker would no longer paint this picture
  if (pixels_.use_count() > 1) pixels_ = std::make_shared<std::vector<uint8_t>>(*pixels_);
  return *pixels_;
}

// Runs the maker at once and returns the very texture it made, or null if there is no maker or it
// returns null.
std::shared_ptr<Texture> Texture::MadeAgainWhenRead(const Maker& make) {
  std::shared_ptr<Texture> texture = make ? make() : nullptr;
  if (texture) texture->maker_ = make;
  return texture;
}

std::shared_ptr<Texture> Texture::MadeWhenRead(int width, int height, std::string name, Maker make) {
  // Built as 0x0 so that the constructor allocates no pixels; the real size is set afterwards.
  auto texture = std::make_shared<Texture>(0, 0, std::move(name));
  texture->width_ = CheckSide(width, texture->name_);
  texture->height_ = CheckSide(height, texture->name_);
  if (texture->width_ == 0 || texture->height_ == 0 || !make) {
    texture->width_ = texture->height_ = 0;
    return texture;
  }
  texture->maker_ = std::move(make);
  texture->held_ = false;
  return texture;
}

// True also when the pixels were already let go. Only this texture's reference is dropped, so
// copies that still hold the buffer keep it alive.
bool Texture::ReleasePixels() const {
  if (!maker_ || !held_) return static_cast<bool>(maker_);
  // Made again when read is logically const: the same pixels every time. Such textures are only
  // made by MadeAgainWhenRead, never as const objects, so writing through this is sound.
  Texture& self = const_cast<Texture&>(*this);
  self.pixels_ = NoPixels();
  self.held_ = false;
  return true;
}

void Texture::Remake() const {
  Texture& self = const_cast<Texture&>(*this);
  // Set before the maker runs and kept on failure, so a maker that fails is not run and logged
  // again on each read.
  self.held_ = true;
  std::shared_ptr<Texture> made = maker_();
  if (made && made->width_ == width_ && made->height_ == height_) {
    self.pixels_ = made->pixels_;
    return;
  }
  Debug::LogError("Texture '" + name_ + "': its maker painted another picture; it stays black");
  self.pixels_ =
      std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    warnedOutOfRange_.Warning("Texture '" + name_ + "': SetPixel(" + std::to_string(x) + ", " + std::to_string(y) +
                              ") outside " + std::to_string(width_) + "x" + std::to_string(height_) + ", ignored");
    return;
  }
  std::vector<uint8_t>& pixels = Own();
  // Rows are stored from the top, four bytes a pixel: in a texture 4 wide, pixel (1, 2) starts at
  // (2 * 4 + 1) * 4 = 36.
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  pixels[i] = ChannelByte(c.r);
  pixels[i + 1] = ChannelByte(c.g);
  pixels[i + 2] = ChannelByte(c.b);
  pixels[i + 3] = ChannelByte(c.a);
  MarkDirty();
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  // Fetched after the range test, so a read outside the picture does not set off a repaint.
  const std::vector<uint8_t>& p = pixels();
  return {p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f};
}

}  // namespace engine
