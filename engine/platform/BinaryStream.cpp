/*
 * Writes and reads integers and length-prefixed strings in one byte layout, and loads regular
 * files into memory under a size limit. The reader checks what remains before it takes bytes, so
 * short data ends in a StreamError and not in a read past the buffer. The file functions report
 * failure through their result instead.
 */
#include "engine/platform/BinaryStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace engine {
namespace {
constexpr const char* kEndOfStream = "Unable to read beyond the end of the stream.";
}  // namespace

void BinaryWriter::WriteInt32(int32_t v) {
  // Shifting the unsigned form gives the two's complement bytes of a negative number: -2 is
  // written as FE FF FF FF.
  const uint32_t u = static_cast<uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((u >> shift) & 0xFF));
}

void BinaryWriter::WriteString(const std::string& utf8) {
  uint64_t length = utf8.size();
  // A length of 300 becomes AC 02: the low seven bits (2C) with the high bit set, then 300 >> 7 =
  // 2. Length 0 still writes one byte.
  while (length >= 0x80) {
    bytes_.push_back(static_cast<char>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<char>(length));
  bytes_ += utf8;
}

BinaryReader::BinaryReader(std::string bytes, size_t maxStringBytes)
    : bytes_(std::move(bytes)), maxString_(maxStringBytes) {}

int32_t BinaryReader::ReadInt32() {
  if (remaining() < 4) throw StreamError(kEndOfStream);
  uint32_t u = 0;
  // Without the unsigned char step, a byte of 0x80 or more could sign-extend and overwrite the
  // higher bytes.
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
  pos_ += 4;
  return static_cast<int32_t>(u);
}

std::string BinaryReader::ReadString() {
  uint64_t length = 0;
  for (int i = 0;; ++i) {
    // Stopping at the sixth byte also keeps the shift below at 28 or less.
    if (i == static_cast<int>(kMaxStringPrefixBytes)) throw StreamError("String length prefix is longer than 5 bytes.");
    if (remaining() < 1) throw StreamError(kEndOfStream);
    const auto byte = static_cast<unsigned char>(bytes_[pos_++]);
    length |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) break;
  }
  // Five groups carry 35 bits, so a prefix can still exceed 32.
  if (length > UINT32_MAX) throw StreamError("String length prefix does not fit in 32 bits.");
  if (length > maxString_) {
    throw StreamError("String length " + std::to_string(length) + " is above the limit of " +
                      std::to_string(maxString_) + " bytes.");
  }
  // Needed because substr would quietly return a shorter string. The prefix is already consumed
  // when this throws.
  if (length > remaining()) throw StreamError(kEndOfStream);
  std::string text = bytes_.substr(pos_, static_cast<size_t>(length));
  pos_ += static_cast<size_t>(length);
  return text;
}

FileReadResult ReadFileUpTo(const std::string& path, size_t maxBytes, std::string& out) {
  // Non-blocking so a pipe in the way is refused below instead of hanging the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return FileReadResult::CannotOpen;
  struct stat info {};
  // A folder opens fine but is not a file to read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return FileReadResult::CannotOpen;
  }
  if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return FileReadResult::TooLarge;
  }
  std::string data;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data arrived, so it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return FileReadResult::CannotOpen;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
    // The file may grow while it is read.
    if (data.size() > maxBytes) {
      ::close(fd);
      return FileReadResult::TooLarge;
    }
  }
  ::close(fd);
  // Reached only after a complete read, which is what leaves out untouched on every failure.
  out = std::move(data);
  return FileReadResult::Read;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  // With SIZE_MAX as the limit, a false result covers a failed read as well as a failed open.
  return ReadFileUpTo(path, SIZE_MAX, out) == FileReadResult::Read;
}

}  // namespace engine
