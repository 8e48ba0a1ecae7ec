#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A read-only view of one value of a parsed JSON text, for data from outside (replies, saves).
// Nothing here throws: a text that is not JSON, a member or element that is not there, or a
// value of another kind than asked for reads as nothing. Views share the parsed text, so a
// member outlives the view it came from.
class JsonReader {
 public:
  // Deeper texts are not read: writing one back would run out of stack.
  static constexpr int kMaxDepth = 512;

  // Nothing when text is not one whole JSON value (broken UTF-8 included) or is nested deeper
  // than kMaxDepth.
  static std::optional<JsonReader> Parse(std::string_view text);

  // Nothing unless this is an object with that member.
  std::optional<JsonReader> Member(std::string_view name) const;
  // Nothing unless this is an array that long.
  std::optional<JsonReader> Element(std::size_t index) const;
  // The elements of an array; 0 for any other value.
  std::size_t Size() const;

  // Nothing unless this is a string.
  std::optional<std::string> String() const;
  // A whole number in the 32-bit signed range; a fraction, a larger number or a number written
  // as a string is nothing.
  std::optional<int32_t> Int() const;

  bool IsNull() const;
  bool IsArray() const;
  bool IsObject() const;

  // The value written back as compact JSON (UTF-8 kept).
  std::string Text() const;

 private:
  JsonReader(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value);

  std::shared_ptr<const nlohmann::json> root_;
  const nlohmann::json* value_;
};

}  // namespace engine
