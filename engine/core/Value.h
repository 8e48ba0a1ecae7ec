#pragma once
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

// The one argument of a message sent by name: none, bool, int, float, string or vector.
// Numbers convert between int and float.
class Value {
 public:
  Value() = default;
  Value(bool b) : v_(b) {}
  Value(int i) : v_(i) {}
  Value(float f) : v_(f) {}
  Value(double d) : v_(static_cast<float>(d)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(Vector3 v) : v_(v) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(v_); }
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsString() const;
  Vector3 AsVector() const;

 private:
  std::variant<std::monostate, bool, int, float, std::string, Vector3> v_;
};

}  // namespace engine
