#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The fuzz targets feed their input to loaders that read files, as the game does. One private
// folder per process holds those files (made on first use, removed at exit), so each input costs
// one file write and no folder churn.
class FuzzFiles {
 public:
  // The folder's path, without a trailing slash.
  static const std::string& Folder();
  // Writes the bytes to Folder()/name, replacing what was there, and returns the file's path.
  static std::string Write(const std::string& name, const uint8_t* data, std::size_t size);
  // The same, with Folder() made the game's data folder first, for loaders that find their file there.
  static std::string WriteInDataFolder(const std::string& name, const uint8_t* data, std::size_t size);
};

}  // namespace fuzz
