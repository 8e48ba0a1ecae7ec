/*
 * Writes bytes as hex text through a digit table.
 */
#include "engine/crypto/Hex.h"

namespace engine {

std::string LowerHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (unsigned char byte : bytes) {
    // High half first: 0x3A gives "3", then "a".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0f];
  }
  return text;
}

}  // namespace engine
