#pragma once
#include <string>
#include <string_view>

namespace engine {

// Percent-encoding for signed requests and addresses: ASCII letters, digits and "-._~" stay;
// every other byte of the UTF-8 text becomes "%" and two upper-case hexadecimal digits.
std::string PercentEncode(std::string_view text);

}  // namespace engine
