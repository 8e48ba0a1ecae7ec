/*
 * Paints two white glow textures pixel by pixel, wraps them in additive materials, and assembles
 * flat shot meshes from layered quads. The texture gives the soft shape and the vertex colours
 * give the tint, so shots of different colours can share one material. Register has to run before
 * GlowMaterial or BeamMaterial, which look their materials up by path. The mesh functions store
 * nothing themselves, so callers that build often should hold on to the result.
 */
#include "content/PlayerShotsLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/Palette.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

namespace content {
namespace {
using engine::Color;
using engine::MeshBuilder;

constexpr int kGlowSize = 32;

// Bright in the middle, nothing at the rim, with a full body so small shots still read.
float Falloff(float distance) {
  // The clamp makes all beyond the rim zero, including the corners of the square picture, where
  // the distance nears 1.4. The smooth curve then gives 0.84 at a distance of 0.25 and 0.5 at 0.5.
  const float t = std::clamp(1.0f - distance, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

std::shared_ptr<engine::Texture> MakeGlowTexture() {
  auto texture = std::make_shared<engine::Texture>(kGlowSize, kGlowSize, PlayerShotsLook::kGlowTexture);
  const float half = kGlowSize / 2.0f;
  for (int y = 0; y < kGlowSize; ++y) {
    for (int x = 0; x < kGlowSize; ++x) {
      // The half pixel samples pixel centres, which keeps the glow symmetric: the first column
      // lies at -0.97 and the last at 0.97.
      const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      const float v = Falloff(std::sqrt(dx * dx + dy * dy));
      texture->SetPixel(x, y, Color(v, v, v, v));
    }
  }
  return texture;
}

// Falls off across (u) only, so a beam stays bright along its whole length.
std::shared_ptr<engine::Texture> MakeBeamTexture() {
  auto texture = std::make_shared<engine::Texture>(kGlowSize, 4, PlayerShotsLook::kBeamTexture);
  const float half = kGlowSize / 2.0f;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < kGlowSize; ++x) {
      const float v = Falloff(std::fabs((x + 0.5f - half) / half));
      texture->SetPixel(x, y, Color(v, v, v, v));
    }
  }
  return texture;
}

// The factory keeps the bare pointers, not copies, so name and texturePath must outlive it;
// literals and the class's constants do.
void RegisterAdditive(const char* path, const char* name, const char* texturePath) {
  engine::Resources::Register<engine::Material>(path, [name, texturePath] {
    auto material = std::make_shared<engine::Material>(name, engine::ShaderKind::Additive);
    material->setMainTexture(engine::Resources::Load<engine::Texture>(texturePath));
    return material;
  });
}

// A flat glow of the size, lying on the play plane, lifted a little so the layers stay in order.
MeshBuilder::Part Glow(float width, float length, Color color, float lift = 0.0f, float angleY = 0.0f,
                       float offsetZ = 0.0f) {
  MeshBuilder::Part part;
  part.mesh = MeshBuilder::Plane({width, length});
  glm::mat4 m = glm::translate(glm::mat4(1.0f), engine::Vector3(0, lift, offsetZ));
  // Turning after the translate call means the quad spins about its own centre, and offsetZ is not
  // swung round with it.
  m = glm::rotate(m, glm::radians(angleY), engine::Vector3(0, 1, 0));
  part.transform = m;
  part.color = color;
  return part;
}

// Darkens through the colour and sets alpha to 1, so any alpha in the given colour is dropped.
Color Dim(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, 1.0f); }
}  // namespace

void PlayerShotsLook::Register() {
  engine::Resources::Register<engine::Texture>(kGlowTexture, MakeGlowTexture);
  engine::Resources::Register<engine::Texture>(kBeamTexture, MakeBeamTexture);
  RegisterAdditive(kGlowMaterial, "PlayerShotGlow", kGlowTexture);
  RegisterAdditive(kBeamMaterial, "PlayerShotBeam", kBeamTexture);
}

std::shared_ptr<engine::Material> PlayerShotsLook::GlowMaterial() {
  return engine::Resources::Load<engine::Material>(kGlowMaterial);
}

std::shared_ptr<engine::Material> PlayerShotsLook::BeamMaterial() {
  return engine::Resources::Load<engine::Material>(kBeamMaterial);
}

// The halo quad is larger than the asked size because its texture fades toward the rim: 0.35 by
// 1.3 gets a halo of 0.84 by 1.82.
std::shared_ptr<engine::Mesh> PlayerShotsLook::Streak(float width, float length, Color color) {
  return MeshBuilder::Combine(
      {Glow(width * 2.4f, length * 1.4f, Dim(color, 0.9f)), Glow(width, length, Palette::kWhite, 0.01f)},
      "PlayerShotStreak");
}

// A radius of 0.6 gives a halo quad 1.68 across and a white core of 0.72.
std::shared_ptr<engine::Mesh> PlayerShotsLook::GlowDisc(float radius, Color color) {
  const float d = radius * 2.0f;
  return MeshBuilder::Combine(
      {Glow(d * 1.4f, d * 1.4f, Dim(color, 0.8f)), Glow(d * 0.6f, d * 0.6f, Palette::kWhite, 0.01f)},
      "PlayerShotGlowDisc");
}

std::shared_ptr<engine::Mesh> PlayerShotsLook::ChargeOrb(float radius) {
  const float d = radius * 2.0f;
  return MeshBuilder::Combine(
      {Glow(d * 1.5f, d * 1.5f, Dim(Palette::kShotCyan, 0.85f)), Glow(d * 0.7f, d * 0.7f, Palette::kWhite, 0.01f),
       Glow(d * 2.2f, d * 0.22f, Dim(Palette::kShotIce, 0.9f), 0.02f, 45.0f),
       Glow(d * 2.2f, d * 0.22f, Dim(Palette::kShotIce, 0.9f), 0.02f, -45.0f)},
      "PlayerChargeOrb");
}

// Both layers are moved forward by half the length, so the beam grows from the origin and not to
// both sides of it.
std::shared_ptr<engine::Mesh> PlayerShotsLook::Beam(float width, float length) {
  return MeshBuilder::Combine({Glow(width, length, Dim(Palette::kShotCyan, 0.9f), 0.0f, 0.0f, length / 2),
                               Glow(width * 0.35f, length, Palette::kWhite, 0.01f, 0.0f, length / 2)},
                              "PlayerBeam");
}

// The last glow sits at z 0.5, the front end of the white core, and makes a bright nose.
std::shared_ptr<engine::Mesh> PlayerShotsLook::Missile() {
  return MeshBuilder::Combine(
      {Glow(0.9f, 1.6f, Dim(Palette::kShotYellow, 0.8f)), Glow(0.35f, 1.0f, Palette::kWhite, 0.01f),
       Glow(0.6f, 0.6f, Palette::kWhite, 0.02f, 0.0f, 0.5f)},
      "PlayerMissile");
}

}  // namespace content
