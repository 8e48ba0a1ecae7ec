/*
 * Parses untrusted JSON once and hands out light views into the result. Each view pairs shared
 * ownership of the whole tree with a pointer to one value in it; Member and Element pass the
 * ownership on with a new pointer. The tree is const after parsing, so those pointers stay valid
 * while any view lives.
 */
#include "engine/platform/JsonReader.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

// The deepest nesting of arrays and objects in text, brackets inside strings not counted.
int NestingDepth(std::string_view text) {
  // The text [{"a":"]"}] gives 2: the bracket inside the string is skipped.
  int depth = 0;
  int deepest = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Skips the escaped character, so that \" does not end the string.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

JsonReader::JsonReader(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value)
    : root_(std::move(root)), value_(value) {}

std::optional<JsonReader> JsonReader::Parse(std::string_view text) {
  // Runs before the parser, so a text that is too deep never becomes a tree.
  if (NestingDepth(text) > kMaxDepth) return std::nullopt;
  try {
    auto parsed = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false));
    if (parsed->is_discarded()) return std::nullopt;
    // Taken before the move below empties parsed; moving the shared pointer does not move the
    // value itself.
    const nlohmann::json* value = parsed.get();
    return JsonReader(std::move(parsed), value);
  } catch (const std::exception&) {
    // Out of memory on a huge text: as unreadable as a broken one.
    return std::nullopt;
  }
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
  if (!value_->is_object()) return std::nullopt;
  auto found = value_->find(name);
  if (found == value_->end()) return std::nullopt;
  return JsonReader(root_, &*found);
}

std::optional<JsonReader> JsonReader::Element(std::size_t index) const {
  // The bounds check must come first, as the const operator[] does not check the index.
  if (!value_->is_array() || index >= value_->size()) return std::nullopt;
  return JsonReader(root_, &(*value_)[index]);
}

std::size_t JsonReader::Size() const { return value_->is_array() ? value_->size() : 0; }

std::optional<std::string> JsonReader::String() const {
  if (!value_->is_string()) return std::nullopt;
  return value_->get_ref<const std::string&>();
}

std::optional<int32_t> JsonReader::Int() const {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // Must be tested before the signed case: is_number_integer is true for unsigned values too, and
  // reading 18446744073709551615 as int64_t would give -1. Here 2147483648 is already refused.
  if (value_->is_number_unsigned()) {
    const uint64_t number = value_->get<uint64_t>();
    if (number > static_cast<uint64_t>(kMax)) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  if (value_->is_number_integer()) {
    const int64_t number = value_->get<int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  // A number written as 1.0 is stored as floating point and ends here too.
  return std::nullopt;
}

bool JsonReader::IsNull() const { return value_->is_null(); }
bool JsonReader::IsArray() const { return value_->is_array(); }
bool JsonReader::IsObject() const { return value_->is_object(); }

std::string JsonReader::Text() const {
  // The indent of -1 keeps everything on one line. The replace handler substitutes invalid UTF-8,
  // where the default one would throw.
  return value_->dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
