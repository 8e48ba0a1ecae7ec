#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A PackedVertex for a mesh whose texture coordinates all lie in the unit square (most scenery:
// atlas cells), with those as 16-bit fractions: 24 bytes instead of 28, and a step of 1/65535 of
// the picture, far below a texel.
struct CompactVertex {
  float x, y, z;
  uint32_t normal;  // as PackedVertex
  uint16_t u, v;    // GL_UNSIGNED_SHORT, normalised
  uint8_t r, g, b, a;

  static CompactVertex Pack(Vector3 position, Vector3 normal, Vector2 uv, Color color);
  static uint16_t UvFraction(float t);
  // Texture coordinates this vertex can carry.
  static bool Fits(Vector2 uv) { return uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f; }
};
static_assert(sizeof(CompactVertex) == 24, "the vertex layout is tightly packed");

}  // namespace engine
