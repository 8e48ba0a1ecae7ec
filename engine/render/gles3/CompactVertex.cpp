/*
 * Packs a vertex into the compact layout, sharing the normal and colour encoding with
 * PackedVertex.
 */
#include "engine/render/gles3/CompactVertex.h"

#include <algorithm>

#include "engine/render/gles3/PackedVertex.h"

namespace engine {

uint16_t CompactVertex::UvFraction(float t) {
  if (!(t > 0.0f)) return 0;  // also NaN
  // Capping at 1 keeps larger values from overflowing 16 bits. Adding 0.5 rounds to nearest: 0.5
  // becomes 32768.
  return static_cast<uint16_t>(std::min(t, 1.0f) * 65535.0f + 0.5f);
}

CompactVertex CompactVertex::Pack(Vector3 p, Vector3 n, Vector2 uv, Color c) {
  return {p.x,
          p.y,
          p.z,
          PackedVertex::PackNormal(n),
          UvFraction(uv.x),
          UvFraction(uv.y),
          PackedVertex::ColorByte(c.r),
          PackedVertex::ColorByte(c.g),
          PackedVertex::ColorByte(c.b),
          PackedVertex::ColorByte(c.a)};
}

}  // namespace engine
