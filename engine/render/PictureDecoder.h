#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Pictures that arrive as file bytes (a download): PNG, JPEG and the other common formats.
class PictureDecoder {
 public:
  // Larger pictures are refused rather than decoded.
  static constexpr int kMaxSide = 4096;

  // The picture as a texture; null, with the reason in `error`, for bytes that are no picture
  // or one with a side above maxSide (at most kMaxSide).
  static std::shared_ptr<Texture> Decode(const std::string& bytes, const std::string& name, std::string& error,
                                         int maxSide = kMaxSide);
};

}  // namespace engine
