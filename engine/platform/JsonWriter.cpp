/*
 * Builds compact JSON by appending to one string, placing commas itself. A stack holds one flag
 * per open container, telling whether it has an item yet, and a separate flag marks that a key
 * awaits its value. Callers must write a key before each value in an object and close containers
 * in reverse order; the asserts catch only part of this, and only in builds that keep them.
 */
#include "engine/platform/JsonWriter.h"

#include <cassert>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendUnicodeEscape(std::string& out, char32_t unit) {
  out += "\\u";
  // Takes four bits at a time from the top, so 0xE9 gives 00E9 with its leading zeros.
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHexDigits[(unit >> shift) & 0xF]);
}

}  // namespace

JsonWriter::JsonWriter(NonAscii non_ascii) : non_ascii_(non_ascii) {}

JsonWriter& JsonWriter::BeginObject() {
  Open('{');
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  Close('}');
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Open('[');
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  Close(']');
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  assert(!has_items_.empty() && !after_key_);
  // The comma belongs before the key, so this runs before after_key_ is set; the value's own call
  // then clears the flag and adds none.
  BeforeValue();
  Quoted(name);
  text_.push_back(':');
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  Quoted(utf8);
  return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  // A value outside any container has no flag to update.
  if (has_items_.empty()) return;
  if (has_items_.back()) text_.push_back(',');
  has_items_.back() = true;
}

void JsonWriter::Open(char bracket) {
  // Must precede the push, so that the comma and the flag go to the parent and not to the new
  // container.
  BeforeValue();
  text_.push_back(bracket);
  has_items_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  assert(!has_items_.empty() && !after_key_);
  has_items_.pop_back();
  text_.push_back(bracket);
}

void JsonWriter::Quoted(std::string_view utf8) {
  text_.push_back('"');
  for (char32_t code_point : Utf8::Decode(utf8)) Escaped(code_point);
  text_.push_back('"');
}

void JsonWriter::Escaped(char32_t code_point) {
  switch (code_point) {
    case U'"':
      text_ += "\\\"";
      return;
    case U'\\':
      text_ += "\\\\";
      return;
    case U'\b':
      text_ += "\\b";
      return;
    case U'\t':
      text_ += "\\t";
      return;
    case U'\n':
      text_ += "\\n";
      return;
    case U'\f':
      text_ += "\\f";
      return;
    case U'\r':
      text_ += "\\r";
      return;
    default:
      break;
  }
  if (code_point >= 0x20 && code_point <= 0x7E) {
    text_.push_back(static_cast<char>(code_point));
  } else if (code_point > 0x7F && non_ascii_ == NonAscii::Keep) {
    text_ += Utf8::Encode(std::u32string_view(&code_point, 1));
  } else if (code_point <= 0xFFFF) {
    AppendUnicodeEscape(text_, code_point);
  } else {
    // Beyond 0xFFFF a surrogate pair is needed: 0x1F600 has offset 0xF600, giving D83D and DE00.
    const char32_t offset = code_point - 0x10000;
    AppendUnicodeEscape(text_, 0xD800 + (offset >> 10));
    AppendUnicodeEscape(text_, 0xDC00 + (offset & 0x3FF));
  }
}

}  // namespace engine
