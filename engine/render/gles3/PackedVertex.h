#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// One vertex as the GPU keeps it: 28 bytes instead of twelve floats. The normal is a signed
// 10-bit direction per axis; colours are bytes over 0..2 (vertex colours brighten up to twice,
// as the glowing rims of bullets do), so 0, 1 and 2 stay exact.
struct PackedVertex {
  static constexpr float kColorScale = 127.0f;  // a byte of 127 is 1.0
  static constexpr float kColorMax = 255.0f / kColorScale;

  float x, y, z;
  uint32_t normal;  // GL_INT_2_10_10_10_REV
  float u, v;
  uint8_t r, g, b, a;

  static PackedVertex Pack(Vector3 position, Vector3 normal, Vector2 uv, Color color);
  static uint32_t PackNormal(Vector3 n);
  static uint8_t ColorByte(float channel);
  // What the vertex shader reads back.
  static Vector3 UnpackNormal(uint32_t packed);
  static float UnpackColor(uint8_t byte) { return static_cast<float>(byte) / kColorScale; }
};
static_assert(sizeof(PackedVertex) == 28, "the vertex layout is tightly packed");

}  // namespace engine
