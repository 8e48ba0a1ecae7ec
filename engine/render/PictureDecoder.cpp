/*
 * Turns encoded picture bytes into a Texture through stb_image. The header is checked first, then
 * the pixels are decoded as RGBA and copied one by one; each failure returns null with a reason in
 * the error string.
 */
#include "engine/render/PictureDecoder.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <limits>

namespace engine {

std::shared_ptr<Texture> PictureDecoder::Decode(const std::string& bytes, const std::string& name, std::string& error,
                                                int maxSide) {
  // A caller can lower the limit but not raise it: 10000 becomes 4096.
  maxSide = std::min(maxSide, kMaxSide);
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "no picture bytes";
    return nullptr;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // Reads only the header, so an oversized picture is refused before memory for its pixels is
  // allocated.
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
    error = std::string("not a picture (") + stbi_failure_reason() + ")";
    return nullptr;
  }
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    error = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large";
    return nullptr;
  }
  // The final 4 forces four channels per pixel whatever the file holds, which the indexing below
  // relies on.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!pixels) {
    error = std::string("the picture cannot be read (") + stbi_failure_reason() + ")";
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(w, h, name);
  constexpr float kByte = 255.0f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // With w = 100, pixel (2, 1) starts at byte 4 * (1 * 100 + 2) = 408.
      const stbi_uc* p = pixels + 4 * (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x));
      texture->SetPixel(x, y, Color(p[0] / kByte, p[1] / kByte, p[2] / kByte, p[3] / kByte));
    }
  stbi_image_free(pixels);
  return texture;
}

}  // namespace engine
