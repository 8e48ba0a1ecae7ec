/*
 * Compares PercentEncode with a table of exact results: letters, digits and - . _ ~ pass through,
 * and the other bytes listed become % and two upper-case hex digits. The work is done per byte, so
 * a UTF-8 character gives one group for each of its bytes.
 */
#include "engine/net/PercentEncoding.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PercentEncodingTest, KeepsUnreservedAndEncodesEveryOtherByteInUpperCase) {
  struct Case {
    std::string text;
    std::string encoded;
  };
  // The row with the NUL byte gives its length, since a plain literal would end there.
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {":", "%3A"},
      {"/", "%2F"},
      {"=", "%3D"},
      {"&", "%26"},
      {"+", "%2B"},
      {" ", "%20"},
      {"%", "%25"},
      {"\"", "%22"},
      {"http://127.0.0.1:8080/api/TmpUserRegister/", "http%3A%2F%2F127.0.0.1%3A8080%2Fapi%2FTmpUserRegister%2F"},
      {"a=b&c=d", "a%3Db%26c%3Dd"},
      {"ab+/cd==", "ab%2B%2Fcd%3D%3D"},
      {"caf\xC3\xA9", "caf%C3%A9"},   // é, two UTF-8 bytes
      {"\xE3\x81\x82", "%E3%81%82"},  // あ, three
      {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
      {"!*'();@$,?#[]", "%21%2A%27%28%29%3B%40%24%2C%3F%23%5B%5D"},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

TEST(PercentEncodingTest, EncodingTwiceEncodesThePercentSigns) {
  EXPECT_EQ(PercentEncode(PercentEncode("a=b")), "a%253Db");
}

}  // namespace
}  // namespace engine
