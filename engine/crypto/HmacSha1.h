#pragma once
#include <string>
#include <string_view>

namespace engine {

// The 20-byte HMAC-SHA1 of message keyed with key, as raw bytes.
std::string HmacSha1(std::string_view key, std::string_view message);

}  // namespace engine
