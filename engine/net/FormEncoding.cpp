#include "engine/net/FormEncoding.h"

namespace engine {
namespace {
bool KeptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '*' || c == '(' || c == ')';
}
}  // namespace

std::string FormEncode(const std::string& text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string encoded;
  encoded.reserve(text.size());
  for (unsigned char c : text) {
    if (KeptAsIs(c)) {
      encoded += static_cast<char>(c);
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kDigits[c >> 4];
      encoded += kDigits[c & 0x0f];
    }
  }
  return encoded;
}

}  // namespace engine
