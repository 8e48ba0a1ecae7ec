#pragma once
#include <string>

namespace engine {

// Form encoding of a value for a query or a form body, as web pages read it: the UTF-8 bytes of the
// text, where ASCII letters, digits and "-._~*()" stay, a blank becomes "+", and every other byte
// becomes "%" and two lower-case hexadecimal digits.
std::string FormEncode(const std::string& text);

}  // namespace engine

namespace engine {

// Reads a form-encoded value back: "+" is a blank and "%" with two hexadecimal digits (either
// case) the byte they give; a "%" without two digits after it stays as it is.
std::string FormDecode(const std::string& text);

}  // namespace engine
