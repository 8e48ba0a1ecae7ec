#include "content/BossMaterials.h"

#include <cmath>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/enemies/EnemyParameter.h"

namespace content {
namespace {
constexpr int kPictureSize = 64;

// Hull plating: light panels with thin seams, a soft bevel on the lit edges and a rivet at each
// corner. The panel count differs by boss so that each hull reads as its own.
std::shared_ptr<engine::Texture> MakePlating(int stage) {
  const int cells = 3 + stage % 2;  // 3 or 4 panels across the picture
  const int cell = kPictureSize / cells;
  auto picture = std::make_shared<engine::Texture>(kPictureSize, kPictureSize, "boss_st" + std::to_string(stage));
  for (int y = 0; y < kPictureSize; ++y)
    for (int x = 0; x < kPictureSize; ++x) {
      const int u = x % cell, v = y % cell;
      float shade = 0.92f + 0.04f * std::sin(static_cast<float>(x * 7 + y * 3 + stage));
      if (u == 0 || v == 0)
        shade = 0.45f;  // seam
      else if (u == 1 || v == 1)
        shade = 1.0f;  // lit bevel
      else if (u == cell - 1 || v == cell - 1)
        shade = 0.7f;                                                             // shadowed bevel
      if ((u == 3 || u == cell - 4) && (v == 3 || v == cell - 4)) shade = 0.55f;  // rivet
      picture->SetPixel(x, y, engine::Color(shade, shade, shade, 1.0f));
    }
  return picture;
}
}  // namespace

std::string BossMaterials::Path(int stage) { return game::EnemyParameter::kBossMaterialPath + std::to_string(stage); }

void BossMaterials::Register() {
  for (int stage = 1; stage <= kCount; ++stage)
    engine::Resources::Register<engine::Material>(Path(stage), [stage] {
      auto material = std::make_shared<engine::Material>("boss_st" + std::to_string(stage), engine::ShaderKind::Lit);
      material->setMainTexture(MakePlating(stage));
      return material;
    });
}

}  // namespace content
