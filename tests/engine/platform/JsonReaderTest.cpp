/*
 * Checks that the JSON reader accepts exactly one well-formed value and answers with an empty
 * optional, not an error, when something is missing or of another type. Parse gives a view of the
 * root; Member and Element lead to further views, and Int, String and Text take values out. The
 * tests also fix the nesting limit, the integer range and how long a view stays usable.
 */
#include "engine/platform/JsonReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

TEST(JsonReaderTest, TextsThatAreNotOneJsonValueReadAsNothing) {
  // Covers empty and cut-off texts, a trailing comma, a second token after a complete value, a
  // byte that is not valid UTF-8, and single quotes.
  const std::string broken[] = {"", "   ", "{", "{\"a\":1", "[1,]", "nul", "{\"a\":1} x", "\"a\xFF\"", "{'a':1}"};
  for (const std::string& text : broken) EXPECT_FALSE(JsonReader::Parse(text).has_value()) << text;
}

TEST(JsonReaderTest, ReadsNestingUpToTheLimitAndNoDeeper) {
  // Gives the chosen number of arrays inside one another, the innermost empty.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(JsonReader::Parse(nested(JsonReader::kMaxDepth)).has_value());
  EXPECT_FALSE(JsonReader::Parse(nested(JsonReader::kMaxDepth + 1)).has_value());
  // Input this deep must come back as a refusal instead of using up the call stack.
  EXPECT_FALSE(JsonReader::Parse(nested(200000)).has_value());
  // Brackets inside strings are text, escaped quotes included.
  const std::string in_string = "[\"\\\"" + std::string(1000, '[') + "\"]";
  // If the escaped quote were taken for the end of the string, the 1000 brackets after it would
  // count as nesting.
  EXPECT_TRUE(JsonReader::Parse(in_string).has_value());
}

TEST(JsonReaderTest, MembersAndElementsThatAreNotThereReadAsNothing) {
  const std::optional<JsonReader> root = JsonReader::Parse(R"({"list":[10,"x",null],"object":{"inner":"v"}})");
  ASSERT_TRUE(root.has_value());
  EXPECT_FALSE(root->Member("missing").has_value());
  EXPECT_FALSE(root->Element(0).has_value());  // an object has no elements
  // Size counts array elements only, so an object with two members still gives 0.
  EXPECT_EQ(root->Size(), 0u);

  const std::optional<JsonReader> list = root->Member("list");
  ASSERT_TRUE(list.has_value());
  // The assertion on the size lets the lines below dereference elements 0 to 2 directly.
  ASSERT_EQ(list->Size(), 3u);
  EXPECT_EQ(list->Element(0)->Int(), 10);
  EXPECT_EQ(list->Element(1)->String(), "x");
  // A null in the text is a value that is there, unlike a missing element, which gives no view at
  // all.
  EXPECT_TRUE(list->Element(2)->IsNull());
  EXPECT_FALSE(list->Element(3).has_value());
  EXPECT_FALSE(list->Member("inner").has_value());  // an array has no members
  // Values are not converted: text does not read as a number, nor a number as text.
  EXPECT_FALSE(list->Element(1)->Int().has_value());
  EXPECT_FALSE(list->Element(0)->String().has_value());

  EXPECT_EQ(root->Member("object")->Member("inner")->String(), "v");
  EXPECT_TRUE(root->Member("object")->IsObject());
  EXPECT_TRUE(list->IsArray());
}

TEST(JsonReaderTest, ReadsOnlyWholeNumbersInTheThirtyTwoBitRangeAsIntegers) {
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  };
  // Cut down to 32 bits, 4294967296 would turn into 0 and 18446744073709551615 into -1, so the
  // range must be checked first. 1e3 is whole in value but is refused for its exponent form. The
  // lowest value is written as a subtraction because 2147483648 does not fit an int.
  const Case cases[] = {
      {"0", 0},
      {"-1", -1},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"4294967296", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"\"1\"", std::nullopt},
      {"true", std::nullopt},
      {"null", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<JsonReader> value = JsonReader::Parse(c.text);
    // Every text is valid JSON, so an empty result below comes from Int and not from a failed
    // parse.
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(value->Int(), c.expected) << c.text;
  }
}

TEST(JsonReaderTest, AMemberOutlivesTheViewItCameFrom) {
  std::optional<JsonReader> inner;
  {
    std::optional<JsonReader> root = JsonReader::Parse(R"({"a":{"b":"kept"}})");
    // The root view ends with this block, so the member must keep the parsed data alive by itself.
    inner = root->Member("a");
  }
  EXPECT_EQ(inner->Member("b")->String(), "kept");
  EXPECT_EQ(inner->Text(), R"({"b":"kept"})");
}

TEST(JsonReaderTest, WritesAValueBackAsCompactJson) {
  // Spaces go, while the two-byte UTF-8 character comes back as it was, not as an escape sequence.
  EXPECT_EQ(JsonReader::Parse(" { \"a\" : [ 1 , \"\xC3\xA9\" ] } ")->Text(), "{\"a\":[1,\"\xC3\xA9\"]}");
}

}  // namespace
}  // namespace engine
