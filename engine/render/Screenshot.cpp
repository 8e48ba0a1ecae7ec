#include "engine/render/Screenshot.h"

#include <stb/stb_image_write.h>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"

namespace engine {

bool Screenshot::WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Debug::LogError("WritePng '" + path + "': " + std::to_string(rgba.size()) + " bytes do not make a " +
                    std::to_string(width) + "x" + std::to_string(height) + " RGBA picture");
    return false;
  }
  if (path.empty()) {
    Debug::LogError("WritePng: empty path");
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Debug::LogError("WritePng '" + path + "': could not write the file");
    return false;
  }
  return true;
}

bool Screenshot::Capture(Renderer& renderer, const std::string& path) {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  if (!renderer.ReadPixels(rgba, width, height)) {
    Debug::LogError("Screenshot '" + path + "': this renderer cannot read back a frame");
    return false;
  }
  return WritePng(path, rgba, width, height);
}

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
  return Screenshot::WritePng(path, rgba, width, height);
}

}  // namespace engine
