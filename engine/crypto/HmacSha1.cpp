/*
 * Computes a keyed SHA-1 digest with OpenSSL in one call and returns an empty string if that call
 * fails.
 */
#include "engine/crypto/HmacSha1.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine {

std::string HmacSha1(std::string_view key, std::string_view message) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // An empty key still needs a valid pointer.
  static const char kNoKey = 0;
  const void* keyBytes = key.empty() ? &kNoKey : key.data();
  if (!HMAC(EVP_sha1(), keyBytes, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
            message.size(), digest, &length))
    return {};
  // The length is passed explicitly because a raw digest may contain zero bytes.
  return std::string(reinterpret_cast<const char*>(digest), length);
}

}  // namespace engine
