#pragma once
#include <cstdint>

namespace engine {

// Compiling and linking GLSL ES 3.00 programs. Needs a current GL context.
class Gles3Shader {
 public:
  // The linked program, or 0 with the compiler's log in the error log (prefixed by `who`).
  static uint32_t Link(const char* vertexSource, const char* fragmentSource, const char* who);
};

}  // namespace engine
