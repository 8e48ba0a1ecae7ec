#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// The longest length prefix a string can carry: five 7-bit groups hold any 32-bit length.
constexpr size_t kMaxStringPrefixBytes = 5;

// Raised by BinaryReader when the data ends early or is malformed.
class StreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Little-endian writer into memory; strings carry their UTF-8 byte length as an unsigned number
// in 7-bit groups, least significant first, high bit set on every byte but the last.
class BinaryWriter {
 public:
  void WriteInt32(int32_t v);
  void WriteString(const std::string& utf8);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Reader over bytes in memory. Throws StreamError("Unable to read beyond the end of the stream.")
// at the end, and on a string length above maxStringBytes.
class BinaryReader {
 public:
  explicit BinaryReader(std::string bytes, size_t maxStringBytes = 1 << 20);
  int32_t ReadInt32();
  std::string ReadString();
  size_t remaining() const { return bytes_.size() - pos_; }

 private:
  std::string bytes_;
  size_t pos_ = 0;
  size_t maxString_;
};

enum class FileReadResult { Read, CannotOpen, TooLarge };

// Reads a regular file of at most maxBytes; a larger one is refused without being read whole.
// out is left as it was unless the file is read.
FileReadResult ReadFileUpTo(const std::string& path, size_t maxBytes, std::string& out);

// Whole-file reads; false when the file cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace engine
