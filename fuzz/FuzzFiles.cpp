/*
 * Writes fuzz inputs to files in one lazily made temporary folder, and aborts if the folder or a
 * file cannot be made, so that no run goes on with stale or absent input.
 */
#include "fuzz/FuzzFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/platform/Platform.h"

namespace fuzz {
namespace {

// Removes the folder when the fuzzer ends normally; a crash leaves it in TMPDIR, which
// tools/fuzz.sh points at a folder of its own.
struct TempFolder {
  std::string path;
  TempFolder() {
    // mkdtemp replaces the six X characters in place, so it needs this writable string, which
    // afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("fuzz: cannot make a temporary folder");
      std::abort();
    }
    path = pattern;
  }
  ~TempFolder() {
    // The error_code overload reports failure without throwing a filesystem error, which would end
    // the process if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& FuzzFiles::Folder() {
  static TempFolder folder;
  return folder.path;
}

std::string FuzzFiles::Write(const std::string& name, const uint8_t* data, std::size_t size) {
  const std::string path = Folder() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closed before the check, because buffered bytes may fail to reach the disk only at this flush.
  out.close();
  if (!out) {
    std::perror(("fuzz: cannot write " + path).c_str());
    std::abort();
  }
  return path;
}

std::string FuzzFiles::WriteInDataFolder(const std::string& name, const uint8_t* data, std::size_t size) {
  // The static's initialiser runs once per process, before the first write, so later inputs skip
  // the call.
  static const bool dataFolderSet = [] {
    engine::Platform::SetDataFolder(Folder());
    return true;
  }();
  (void)dataFolderSet;
  return Write(name, data, size);
}

}  // namespace fuzz
