#include "engine/render/gles3/PackedVertex.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kNormalScale = 511.0f;

uint32_t SignedTenBits(float v) {
  // Rounded half away from zero by hand: the library call is a tenth of a large mesh's upload.
  const float scaled = std::clamp(v, -1.0f, 1.0f) * kNormalScale;
  const int q = static_cast<int>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
  return static_cast<uint32_t>(q) & 0x3ffu;
}

float FromSignedTenBits(uint32_t bits) {
  const int q = (bits & 0x200u) ? static_cast<int>(bits) - 0x400 : static_cast<int>(bits);
  return std::max(static_cast<float>(q) / kNormalScale, -1.0f);
}
}  // namespace

uint32_t PackedVertex::PackNormal(Vector3 n) {
  // Only the direction counts: the shader normalises after the normal matrix.
  const float len = glm::length(n);
  if (len > 0) n /= len;
  return SignedTenBits(n.x) | (SignedTenBits(n.y) << 10) | (SignedTenBits(n.z) << 20);
}

Vector3 PackedVertex::UnpackNormal(uint32_t packed) {
  return {FromSignedTenBits(packed & 0x3ffu), FromSignedTenBits((packed >> 10) & 0x3ffu),
          FromSignedTenBits((packed >> 20) & 0x3ffu)};
}

uint8_t PackedVertex::ColorByte(float channel) {
  if (!(channel > 0.0f)) return 0;  // also NaN
  return static_cast<uint8_t>(std::lround(std::min(channel, kColorMax) * kColorScale));
}

PackedVertex PackedVertex::Pack(Vector3 p, Vector3 n, Vector2 uv, Color c) {
  return {p.x, p.y, p.z, PackNormal(n), uv.x, uv.y, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

}  // namespace engine
