#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Renderer;

// PNG screenshots.
class Screenshot {
 public:
  // Writes RGBA8 pixels, rows top to bottom. False, with a logged reason, on bad input or a
  // failed write.
  static bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);
  // Reads the renderer's last finished frame and writes it.
  static bool Capture(Renderer& renderer, const std::string& path);
};

// The same as Screenshot::WritePng.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine
