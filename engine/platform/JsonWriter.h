#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes compact JSON byte for byte as the caller lays it out: no white space, members in the
// order written, commas and colons put in by the writer. Strings escape the double quote, the
// backslash, backspace, tab, line feed, form feed and carriage return with a backslash, and every
// other character below 0x20, DEL (0x7F) and, in Escape mode, every character above it as \u and
// four upper-case hexadecimal digits per UTF-16 unit (a surrogate pair beyond U+FFFF). Keep mode
// writes characters above DEL as UTF-8. Broken UTF-8 is written as U+FFFD.
class JsonWriter {
 public:
  enum class NonAscii { Escape, Keep };

  explicit JsonWriter(NonAscii non_ascii = NonAscii::Escape);

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the object member whose value comes next.
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view utf8);
  JsonWriter& Int(int64_t value);
  JsonWriter& Null();

  const std::string& Text() const { return text_; }

 private:
  // The comma before every value but the first of its container, and none after a key.
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void Quoted(std::string_view utf8);
  void Escaped(char32_t code_point);

  NonAscii non_ascii_;
  std::string text_;
  // Per open container: whether something was written in it yet.
  std::vector<bool> has_items_;
  bool after_key_ = false;
};

}  // namespace engine
