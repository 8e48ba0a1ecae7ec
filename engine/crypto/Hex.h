#pragma once
#include <string>
#include <string_view>

namespace engine {

// Two lower-case hexadecimal digits per byte, leading zeros kept.
std::string LowerHex(std::string_view bytes);

}  // namespace engine
