/*
 * Encodes RGBA pixels as a PNG in memory and then writes the bytes to disk, reporting each failure
 * through the log and a false result. Capture reads the pixels back from a renderer and passes
 * them to WritePng, which does the checking, encoding and writing.
 */
#include "engine/render/Screenshot.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// The encoder hands back the context pointer given to it, here the output vector. Appending keeps
// the result right however many pieces the data arrives in.
void AppendBytes(void* context, void* data, int size) {
  auto& out = *static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

// Empty when every byte reached the file; the reason otherwise. A full disk often shows only
// when the buffer is flushed, so the close is checked too.
std::string WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Saved before fclose, which may overwrite errno. The file is closed even after a failed write,
  // so the handle does not leak.
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written) return std::strerror(writeError);
  if (!closed) return std::strerror(errno);
  return {};
}
}  // namespace

bool Screenshot::WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
  // The sides are widened before multiplying, so a large picture cannot overflow int here. A 2x2
  // picture needs exactly 16 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Debug::LogError("WritePng '" + path + "': " + std::to_string(rgba.size()) + " bytes do not make a " +
                    std::to_string(width) + "x" + std::to_string(height) + " RGBA picture");
    return false;
  }
  if (path.empty()) {
    Debug::LogError("WritePng: empty path");
    return false;
  }
  std::vector<uint8_t> png;
  // Encoding finishes before the file is opened, so a failure here leaves an existing file
  // untouched. The stride of width * 4 means rows follow each other without padding.
  if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba.data(), width * 4)) {
    Debug::LogError("WritePng '" + path + "': could not encode the picture");
    return false;
  }
  const std::string reason = WriteWholeFile(path, png);
  if (!reason.empty()) {
    Debug::LogError("WritePng '" + path + "': could not write the file: " + reason);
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
