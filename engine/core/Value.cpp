/*
 * Reads the stored variant as the type the caller asks for. Bool, int and float convert among
 * themselves, while strings and vectors are returned only by their own getters; a mismatch gives
 * false, zero or an empty string.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <limits>

namespace engine {

bool Value::AsBool() const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  if (auto* i = std::get_if<int>(&v_)) return *i != 0;
  if (auto* f = std::get_if<float>(&v_)) return *f != 0;
  return false;
}
int Value::AsInt() const {
  if (auto* i = std::get_if<int>(&v_)) return *i;
  if (auto* f = std::get_if<float>(&v_)) {
    // Truncate toward zero; out-of-range or NaN floats read as 0 rather than overflow.
    if (!std::isfinite(*f) || std::fabs(*f) >= 2147483520.0f) return 0;
    return static_cast<int>(*f);
  }
  if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  return 0;
}
float Value::AsFloat() const {
  if (auto* f = std::get_if<float>(&v_)) return *f;
  // Large ints can round, as a float holds 24 significant bits: 16777217 becomes 16777216.
  if (auto* i = std::get_if<int>(&v_)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&v_)) return *b ? 1.0f : 0.0f;
  return 0;
}
std::string Value::AsString() const {
  // Numbers are not formatted: a stored 5 reads as an empty string.
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  return {};
}
Vector3 Value::AsVector() const {
  if (auto* v = std::get_if<Vector3>(&v_)) return *v;
  return {0, 0, 0};
}

}  // namespace engine
