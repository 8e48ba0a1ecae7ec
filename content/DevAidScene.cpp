#include "content/DevAidScene.h"

#include <cmath>
#include <memory>

#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/ShowFPS.h"
#include "game/core/SpriteAnimManager.h"
#include "game/core/test.h"

namespace content {
namespace {

using engine::Color;

constexpr int kCell = 32;
constexpr int kGrid = game::SpriteAnimManager::GRID;
constexpr float kPi = 3.14159265f;
constexpr const char* kZakoMaterialPath = "True/Test/zako_sprite";
// The flip-book sprite's half size, in world units under the camera 30 above it.
constexpr float kSpriteHalf = 3.0f;

// Each small enemy's body and glow colours, by row: the enemies' greys and oranges.
constexpr Color kBodies[kGrid] = {Palette::kEnemyGrey,  Palette::kEnemyOrange, Palette::kEnemyLight,
                                  Palette::kEnemyAmber, Palette::kEnemyDark,   Palette::kEnemyRust,
                                  Palette::kEnemyGrey,  Palette::kEnemyOrange};
constexpr Color kGlowCore{1.0f, 0.55f, 0.2f};

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// One cell: a round hull with three blades, turned by the frame (columns 0..3) or with its core
// glowing brighter frame by frame (columns 4..7), on a clear background.
void PaintCell(engine::Texture& texture, int row, int column) {
  const int frame = column % 4;
  const bool spin = column < 4;
  const float turn = spin ? static_cast<float>(frame) * kPi / 6 : 0.0f;
  const float glow = spin ? 0.3f : 0.25f + 0.25f * static_cast<float>(frame);
  const Color body = kBodies[row];
  const float centre = kCell / 2.0f - 0.5f;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const float dx = static_cast<float>(x) - centre, dy = static_cast<float>(y) - centre;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float angle = std::atan2(dy, dx) - turn;
      const float blade = std::cos(3 * angle);
      Color c = Color::Clear();
      if (r < 13 && blade > 0.55f && r > 6) c = Mix(body, Color::Black(), 0.35f);
      if (r < 8) c = Mix(body, Color::White(), 0.15f * (8 - r) / 8);
      if (r < 4) c = Mix(kGlowCore, Color::White(), glow);
      texture.SetPixel(column * kCell + x, row * kCell + y, c);
    }
}

std::shared_ptr<engine::Texture> MakeZakoTexture() {
  auto texture = std::make_shared<engine::Texture>(kGrid * kCell, kGrid * kCell, game::SpriteAnimManager::ZAKO_TEXTURE);
  for (int row = 0; row < kGrid; ++row)
    for (int column = 0; column < kGrid; ++column) PaintCell(*texture, row, column);
  return texture;
}

std::shared_ptr<engine::Material> MakeZakoMaterial() {
  auto material = std::make_shared<engine::Material>("zako_sprite", engine::ShaderKind::Transparent);
  material->setMainTexture(engine::Resources::Load<engine::Texture>(game::SpriteAnimManager::ZAKO_TEXTURE));
  return material;
}

// The four corners in the flip-book's order: bottom-left, bottom-right, top-left, top-right (the
// camera looks down, the screen's top is +Z).
std::shared_ptr<engine::Mesh> MakeSpriteQuad() {
  auto mesh = std::make_shared<engine::Mesh>("zako_sprite_quad");
  mesh->setVertices({{-kSpriteHalf, 0, -kSpriteHalf},
                     {kSpriteHalf, 0, -kSpriteHalf},
                     {-kSpriteHalf, 0, kSpriteHalf},
                     {kSpriteHalf, 0, kSpriteHalf}});
  mesh->setUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  return mesh;
}

}  // namespace

void DevAidScene::BuildAids() {
  engine::GameObject* aids = engine::GameObject::Create("DevAids");
  aids->AddComponent<game::ShowFPS>();
  engine::GameObject* zako = engine::GameObject::Create("zako");
  zako->AddComponent<engine::MeshFilter>(MakeSpriteQuad());
  zako->AddComponent<engine::MeshRenderer>(engine::Resources::Load<engine::Material>(kZakoMaterialPath));
  aids->AddComponent<game::test>()->zako = zako;
}

void DevAidScene::Register() {
  engine::Resources::Register<engine::Texture>(game::SpriteAnimManager::ZAKO_TEXTURE, MakeZakoTexture);
  engine::Resources::Register<engine::Material>(kZakoMaterialPath, MakeZakoMaterial);
}

}  // namespace content
