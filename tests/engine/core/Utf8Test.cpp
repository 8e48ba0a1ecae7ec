/*
 * Checks UTF-8 decoding and encoding against known bytes. Decoding runs from a table, one named
 * test per row, and malformed input must give replacement characters instead of an error. Encoding
 * is checked around its length steps and on values that are not valid code points, and the last
 * test chains both to mend a broken string.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr char32_t R = Utf8::kReplacement;

struct Utf8Case {
  // Becomes the test's name suffix, so it must be unique and alphanumeric.
  const char* name;
  std::string bytes;
  std::u32string expected;
};

class Utf8Decode : public ::testing::TestWithParam<Utf8Case> {};

// The number of replacements matters: the valid prefix E3 82 collapses into one, while E0 80 AF
// gives three, because 80 cannot follow E0.
TEST_P(Utf8Decode, Decodes) { EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().expected); }

// Expected values worked by hand from the encoding tables (and the W3C "maximal subpart" rule).
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(
        Utf8Case{"Ascii", "Hi!", U"Hi!"}, Utf8Case{"Latin1", "caf\xC3\xA9 \xC2\xA9", U"caf\u00E9 \u00A9"},
        Utf8Case{"Japanese", "\xE3\x82\xB9\xE3\x82\xB3\xE3\x82\xA2\xE6\x97\xA5", U"\u30B9\u30B3\u30A2\u65E5"},
        Utf8Case{"FourByte", "\xF0\x9F\x98\x80", U"\U0001F600"},
        Utf8Case{"StrayContinuation",
                 "a\x80"
                 "b",
                 {U'a', R, U'b'}},
        Utf8Case{"TwoStrayContinuations", "\x80\xBF", {R, R}}, Utf8Case{"TruncatedAtEnd", "a\xE3\x82", {U'a', R}},
        Utf8Case{"TruncatedThenAscii", "\xE3\x82z", {R, U'z'}},
        Utf8Case{"TruncatedThenNewLead", "\xE3\xE3\x82\xB9", {R, U'\u30B9'}},
        Utf8Case{"OverlongTwoByte", "\xC0\xAF", {R, R}}, Utf8Case{"OverlongThreeByte", "\xE0\x80\xAF", {R, R, R}},
        Utf8Case{"Surrogate", "\xED\xA0\x80", {R, R, R}}, Utf8Case{"AboveMaximum", "\xF4\x90\x80\x80", {R, R, R, R}},
        Utf8Case{"InvalidLeads", "\xF5\xFE\xFF", {R, R, R}},
        Utf8Case{"EmbeddedNul", std::string("a\0b", 3), {U'a', 0, U'b'}}, Utf8Case{"Empty", "", U""}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Utf8Encode, WritesEachCodePointInItsShortestFormAndSurrogatesAsReplacement) {
  EXPECT_EQ(Utf8::Encode(U"a\u00E9\u30B9\U0001F600"), "a\xC3\xA9\xE3\x82\xB9\xF0\x9F\x98\x80");
  // 7F takes one byte and 80 two; 7FF takes two and 800 three; FFFF takes three and 10FFFF four.
  EXPECT_EQ(Utf8::Encode(std::u32string{0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10FFFF}),
            "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF");
  EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8Encode, MendsBrokenTextThroughDecode) {
  // The literal is split because a hex escape would swallow the "b" as another digit.
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("a\xFF"
                                      "b")),
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
}  // namespace engine
