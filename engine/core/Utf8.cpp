/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of invalid input instead of
 * failing. Decode reads the sequence length from the lead byte and checks each following byte
 * against an allowed range; Encode picks the length from the size of the code point.
 */
#include "engine/core/Utf8.h"

namespace engine {

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    int needed = 0;
    // The range allowed for the next byte. Some leads narrow it, but only for the first
    // continuation byte; the loop then widens it again.
    unsigned char lower = 0x80, upper = 0xBF;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      needed = 1;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      needed = 2;
      cp = lead & 0x0F;
      if (lead == 0xE0) lower = 0xA0;  // overlong
      if (lead == 0xED) upper = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      needed = 3;
      cp = lead & 0x07;
      if (lead == 0xF0) lower = 0x90;  // overlong
      if (lead == 0xF4) upper = 0x8F;  // above U+10FFFF
    } else {
      // Stray continuation bytes, C0, C1 and F5 upward cannot start a sequence, so each is
      // replaced alone.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t k = 1;
    for (; k <= static_cast<size_t>(needed); ++k) {
      if (i + k >= n) break;
      const unsigned char b = static_cast<unsigned char>(text[i + k]);
      if (b < lower || b > upper) break;
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (b & 0x3F);
      lower = 0x80;
      upper = 0xBF;
    }
    if (k <= static_cast<size_t>(needed)) {
      // The bytes read so far are one bad part; the byte that broke it starts afresh.
      out.push_back(kReplacement);
      // k is at least 1 here, so the loop always advances. E2 82 41 skips two bytes, giving one
      // U+FFFD and then 'A'.
      i += k;
      continue;
    }
    out.push_back(cp);
    i += k;
  }
  return out;
}

std::string Utf8::Encode(std::u32string_view code_points) {
  std::string out;
  out.reserve(code_points.size());
  for (char32_t cp : code_points) {
    // Replaced before the length is chosen, so the substitute takes the three-byte branch.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace engine
