/*
 * Checks FormDecode against a table of encoded strings and then as the inverse of FormEncode.
 */
#include <gtest/gtest.h>

#include "engine/net/FormEncoding.h"

namespace engine {
namespace {

// An invalid escape consumes just its percent sign: in "%%41" the first one stays and decoding
// resumes at the second, giving "%A".
TEST(FormDecodeTest, TurnsPlusIntoBlanksAndEscapesIntoBytesInEitherCase) {
  struct Case {
    std::string encoded;
    std::string text;
  };
  const Case cases[] = {
      {"", ""},
      {"abc-._~*()", "abc-._~*()"},
      {"a+b", "a b"},
      {"%7b%22a%22%3a1%7d", "{\"a\":1}"},
      {"%7B%22A%22%3A1%7D", "{\"A\":1}"},
      {"caf%c3%a9", "caf\xC3\xA9"},
      {"%00x", std::string("\0x", 2)},
      {"%2b", "+"},
      // A percent sign without two hexadecimal digits stays as it is.
      {"100%", "100%"},
      {"%4", "%4"},
      {"%zz%4g", "%zz%4g"},
      {"%%41", "%A"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormDecode(c.encoded), c.text) << c.encoded;
}

// The plus matters most: it must travel as %2b, or it would come back as a blank.
TEST(FormDecodeTest, ReadsBackWhatFormEncodeWrote) {
  const std::string text = "a b+c%d\xE3\x81\x82\t\"{}";
  EXPECT_EQ(FormDecode(FormEncode(text)), text);
}

}  // namespace
}  // namespace engine
