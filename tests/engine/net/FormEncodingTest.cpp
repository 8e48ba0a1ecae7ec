/*
 * Checks FormEncode against a table of texts, with non-ASCII characters escaped byte by byte, and
 * then on its own output.
 */
#include "engine/net/FormEncoding.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FormEncodingTest, KeepsLettersDigitsAndMarksTurnsBlanksIntoPlusAndEscapesTheRestInLowerCase) {
  struct Case {
    std::string text;
    std::string encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~*()", "AZaz09-._~*()"},
      {" ", "+"},
      {"a b  c", "a+b++c"},
      {"+", "%2b"},
      {"%", "%25"},
      {"#", "%23"},
      {"&=?/:", "%26%3d%3f%2f%3a"},
      {"!'\"", "%21%27%22"},
      {"\t\n", "%09%0a"},
      {"caf\xC3\xA9", "caf%c3%a9"},   // é, two UTF-8 bytes
      {"\xE3\x81\x82", "%e3%81%82"},  // あ, three
      {"\xE2\x80\xA6", "%e2%80%a6"},  // the ellipsis
      {std::string("\0\x7F\xFF", 3), "%00%7f%ff"},
      {"Hard 52000 #tag", "Hard+52000+%23tag"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormEncode(c.text), c.encoded) << c.text;
}

// The first pass gives "a+b%23". The second turns the plus into %2b and the percent sign into %25,
// so callers must encode a value once.
TEST(FormEncodingTest, EncodingTwiceEncodesThePercentSignsOnly) {
  EXPECT_EQ(FormEncode(FormEncode("a b#")), "a%2bb%2523");
}

}  // namespace
}  // namespace engine
