/*
 * Turns 16 random bytes into GUID text by fixing the version and variant bits, then cutting the
 * hex string into groups.
 */
#include "engine/crypto/Guid.h"

#include <openssl/rand.h>

#include "engine/crypto/Hex.h"

namespace engine {

std::string NewGuid() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
  // The low four bits stay random: 0xAB becomes 0x4B.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the standard variant
  std::string hex = LowerHex(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

}  // namespace engine
