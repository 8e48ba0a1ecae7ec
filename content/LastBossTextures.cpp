#include "content/LastBossTextures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/enemies/bosses/EnemyBoss_st8.h"

namespace content {
namespace {
constexpr int kPictureSize = 64;
constexpr float kCellsAcross = 4.0f;

struct Look {
  int stage;
  engine::Color cell;
  engine::Color seam;
};

// Stage 8's violet, then crimson, sea green and gold for the extra stages.
constexpr Look kLooks[] = {{8, {0.72f, 0.62f, 1.0f, 1.0f}, {0.25f, 0.9f, 1.0f, 1.0f}},
                           {9, {1.0f, 0.5f, 0.45f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}},
                           {10, {0.5f, 1.0f, 0.7f, 1.0f}, {0.9f, 1.0f, 0.4f, 1.0f}},
                           {11, {1.0f, 0.86f, 0.45f, 1.0f}, {1.0f, 0.35f, 0.9f, 1.0f}}};

constexpr float kRowHeight = 0.8660254f;  // rows of a hexagon lattice of unit spacing

// How far (x, y) lies from the seam between its hexagon cell and the next one, in cell units:
// the cells are the points nearest each lattice centre, so the seam is where two are as near.
float SeamDistance(float x, float y) {
  float nearest = 1e9f, second = 1e9f;
  const int row = static_cast<int>(std::floor(y / kRowHeight));
  for (int r = row - 1; r <= row + 2; ++r) {
    const float offset = (r % 2 + 2) % 2 == 0 ? 0.0f : 0.5f;
    const int col = static_cast<int>(std::floor(x - offset));
    for (int c = col - 1; c <= col + 2; ++c) {
      const float dx = x - (static_cast<float>(c) + offset), dy = y - static_cast<float>(r) * kRowHeight;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d < nearest) {
        second = nearest;
        nearest = d;
      } else if (d < second) {
        second = d;
      }
    }
  }
  return second - nearest;
}

std::shared_ptr<engine::Texture> MakeHexPlating(const Look& look) {
  auto picture =
      std::make_shared<engine::Texture>(kPictureSize, kPictureSize, "boss_st8_" + std::to_string(look.stage));
  for (int y = 0; y < kPictureSize; ++y)
    for (int x = 0; x < kPictureSize; ++x) {
      const float u = static_cast<float>(x) / kPictureSize * kCellsAcross;
      // Four rows down the picture, so that it tiles both ways.
      const float v = static_cast<float>(y) / kPictureSize * 4.0f * kRowHeight;
      const float d = SeamDistance(u, v);
      engine::Color c = look.cell;
      if (d < 0.08f) {
        c = look.seam;  // a lit seam
      } else {
        const float shade = 0.7f + 0.3f * std::min(1.0f, d * 2.0f);  // cells bulge toward their middles
        c = engine::Color(c.r * shade, c.g * shade, c.b * shade, 1.0f);
      }
      picture->SetPixel(x, y, c);
    }
  return picture;
}
}  // namespace

void LastBossTextures::Register() {
  for (const Look& look : kLooks)
    engine::Resources::Register<engine::Texture>(game::EnemyBoss_st8::TexturePath(look.stage),
                                                 [look] { return MakeHexPlating(look); });
}

}  // namespace content
