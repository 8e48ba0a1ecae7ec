#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace engine {

std::string Base64Encode(std::string_view bytes) {
  // Four characters for every three bytes begun, and the terminator EVP_EncodeBlock writes.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return text;
}

}  // namespace engine
