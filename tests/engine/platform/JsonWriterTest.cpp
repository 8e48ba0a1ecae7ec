/*
 * Checks the exact JSON text that a JsonWriter builds. Quoted sends one string through a fresh
 * writer, so a table of inputs can be compared under both ways of treating non-ASCII characters.
 * The other tests chain container, key and value calls on a single writer and compare the whole
 * text, which shows that the writer places commas and colons itself.
 */
#include "engine/platform/JsonWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string Quoted(const std::string& text, JsonWriter::NonAscii non_ascii = JsonWriter::NonAscii::Escape) {
  JsonWriter json(non_ascii);
  json.String(text);
  return json.Text();
}

// Expected texts written by hand from the JSON grammar and the UTF-16 tables.
TEST(JsonWriterTest, EscapesEverythingOutsidePrintableAsciiWithUpperCaseDigits) {
  struct Case {
    const char* name;
    std::string text;
    std::string escape;  // NonAscii::Escape
    std::string keep;    // NonAscii::Keep
  };
  // Keep changes only valid non-ASCII characters: quotes, controls and DEL are escaped in both
  // modes, and broken bytes become U+FFFD in both. The cut-off pair E3 82 gives one replacement,
  // not two. Surrogate example: U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D and lower
  // ten bits 0x200 give D83D and DE00.
  const Case cases[] = {
      {"plain", "abc 123", "\"abc 123\"", "\"abc 123\""},
      {"printable edges", " ~", "\" ~\"", "\" ~\""},
      {"quote and backslash", "a\"b\\c", R"("a\"b\\c")", R"("a\"b\\c")"},
      {"short escapes", "\b\t\n\f\r", R"("\b\t\n\f\r")", R"("\b\t\n\f\r")"},
      {"other controls", std::string("\0\x01\x1F", 3), R"("\u0000\u0001\u001F")", R"("\u0000\u0001\u001F")"},
      {"DEL", "\x7F", R"("\u007F")", R"("\u007F")"},
      {"latin", "caf\xC3\xA9", R"("caf\u00E9")", "\"caf\xC3\xA9\""},
      {"japanese", "\xE5\xB1\xB1\xE7\x94\xB0", R"("\u5C71\u7530")", "\"\xE5\xB1\xB1\xE7\x94\xB0\""},
      {"full-width mark", "\xEF\xBC\x81", R"("\uFF01")", "\"\xEF\xBC\x81\""},
      {"beyond U+FFFF", "\xF0\x9F\x98\x80", R"("\uD83D\uDE00")", "\"\xF0\x9F\x98\x80\""},
      {"broken UTF-8",
       "a\xFF"
       "b\xE3\x82",
       R"("a\uFFFDb\uFFFD")",
       "\"a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\""},
      {"empty", "", "\"\"", "\"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Quoted(c.text), c.escape) << c.name;
    EXPECT_EQ(Quoted(c.text, JsonWriter::NonAscii::Keep), c.keep) << c.name;
  }
}

TEST(JsonWriterTest, LaysOutNestedValuesWithoutWhiteSpace) {
  JsonWriter json;
  json.BeginObject()
      .Key("list")
      .BeginArray()
      .Int(1)
      .Int(-2147483648LL)
      .Null()
      .BeginObject()
      .EndObject()
      .BeginArray()
      .EndArray()
      .EndArray()
      .Key("name")
      .String("x")
      .Key("empty")
      .BeginArray()
      .EndArray()
      .EndObject();
  EXPECT_EQ(json.Text(), R"({"list":[1,-2147483648,null,{},[]],"name":"x","empty":[]})");
}

TEST(JsonWriterTest, EscapesMemberNamesAsStrings) {
  JsonWriter json;
  json.BeginObject().Key("a\"\xC3\xA9").Int(0).EndObject();
  EXPECT_EQ(json.Text(), R"({"a\"\u00E9":0})");
}

}  // namespace
}  // namespace engine
