#pragma once
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text to code points and back.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;
  // Every ill-formed sequence (stray continuation bytes, truncated, overlong, surrogate or
  // out-of-range forms) becomes one U+FFFD per maximal bad part, as browsers do; good text
  // around it is kept.
  static std::u32string Decode(std::string_view text);
  // Code points to UTF-8; a surrogate or a value above U+10FFFF is written as U+FFFD.
  static std::string Encode(std::u32string_view code_points);
};

}  // namespace engine
