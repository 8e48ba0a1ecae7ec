/*
 * Escapes in a single pass; a blank becomes "%20" here, not "+".
 */
#include "engine/net/PercentEncoding.h"

namespace engine {
namespace {
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  // Unsigned keeps the shift and mask within the digit table: "/" is 0x2F, so its halves 2 and 15
  // give "%2F".
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      encoded += static_cast<char>(c);
      continue;
    }
    encoded += '%';
    encoded += kDigits[c >> 4];
    encoded += kDigits[c & 0x0f];
  }
  return encoded;
}

}  // namespace engine
