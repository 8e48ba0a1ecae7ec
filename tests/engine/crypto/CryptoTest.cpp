/*
 * Checks HMAC-SHA1, Base64, hex and GUID generation. The first three are compared with fixed
 * strings; raw digests pass through LowerHex first, so a fault in the hex code would fail the HMAC
 * test too. GUIDs differ on each call, so they are checked by layout and by uniqueness within a
 * batch.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/HmacSha1.h"

namespace engine {
namespace {

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// The HMAC-SHA1 test cases of RFC 2202, section 3.
TEST(CryptoTest, HmacSha1MatchesRfc2202) {
  struct Case {
    std::string key;
    std::string data;
    const char* digest;
  };
  // The 80-byte keys exceed SHA-1's 64-byte block, so they take the path where HMAC hashes the key
  // first.
  const Case cases[] = {
      {Repeat('\x0b', 20), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
      {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {Repeat('\xaa', 20), Repeat('\xdd', 50), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
      {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19",
       Repeat('\xcd', 50), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
      {Repeat('\x0c', 20), "Test With Truncation", "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
      {Repeat('\xaa', 80), "Test Using Larger Than Block-Size Key - Hash Key First",
       "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
      {Repeat('\xaa', 80), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
       "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
  };
  for (const Case& c : cases) {
    std::string digest = HmacSha1(c.key, c.data);
    EXPECT_EQ(digest.size(), 20u);
    EXPECT_EQ(LowerHex(digest), c.digest) << c.data;
  }
}

// The Base64 test vectors of RFC 4648, section 10, and bytes that use "+" and "/".
TEST(CryptoTest, Base64MatchesRfc4648) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  // One leftover byte gives two characters and "==", two give three and "=". FB FF BF splits into
  // the six-bit values 62, 63, 62, 63, hence "+/+/". The zero bytes need an explicit length, or
  // the string would end at the first one.
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xfb\xff\xbf", "+/+/"},
      {std::string("\0\0\0", 3), "AAAA"},
  };
  for (const Case& c : cases) EXPECT_EQ(Base64Encode(c.bytes), c.text) << c.text;
}

TEST(CryptoTest, Base64OfFortyHexDigitsIsFiftySixCharacters) {
  // 40 is 13 * 3 + 1, so there are 14 groups of four characters, the last one padded.
  EXPECT_EQ(Base64Encode(std::string(40, 'a')).size(), 56u);
  EXPECT_EQ(Base64Encode("0123456789abcdef0123456789abcdef01234567"),
            "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWYwMTIzNDU2Nw==");
}

TEST(CryptoTest, HexIsLowerCaseWithLeadingZeros) {
  EXPECT_EQ(LowerHex(""), "");
  EXPECT_EQ(LowerHex(std::string("\x00\x01\x0a\x7f\x80\xab\xff", 7)), "00010a7f80abff");
}

TEST(CryptoTest, GuidsAreVersionFourLowerCaseAndFresh) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string guid = NewGuid();
    ASSERT_EQ(guid.size(), 36u) << guid;
    for (std::size_t at = 0; at < guid.size(); ++at) {
      char c = guid[at];
      // The hyphens split 32 digits into groups of 8, 4, 4, 4 and 12.
      if (at == 8 || at == 13 || at == 18 || at == 23)
        EXPECT_EQ(c, '-') << guid;
      else
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << guid;
    }
    // Position 14 opens the third group and holds the version. Position 19 opens the fourth and
    // holds the variant, whose top bits are 10, so its digit is 8, 9, a or b.
    EXPECT_EQ(guid[14], '4') << guid;
    EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
}  // namespace engine
