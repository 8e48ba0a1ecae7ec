#include "content/PlayerSubShotsLook.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace content {
namespace {
using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;
using Look = PlayerSubShotsLook;

constexpr float kDegrees = 0.017453292f;

// Soft across the ribbon (v), even along it: the trail's vertex colours do the fading.
std::shared_ptr<engine::Texture> MakeTrailTexture() {
  constexpr int kWidth = 4, kHeight = 16;
  auto texture = std::make_shared<engine::Texture>(kWidth, kHeight, Look::kTrailTexture);
  for (int y = 0; y < kHeight; ++y) {
    const float t = std::clamp(1.0f - std::fabs((y + 0.5f) / (kHeight / 2.0f) - 1.0f), 0.0f, 1.0f);
    const float v = t * t * (3.0f - 2.0f * t);
    for (int x = 0; x < kWidth; ++x) texture->SetPixel(x, y, Color(v, v, v, v));
  }
  return texture;
}

// A flat glow quad on the play plane: its size, centre, turn about the up axis, a small lift so
// layered glows keep their order, and its colour.
MeshBuilder::Part Glow(float width, float length, Color color, Vector3 centre = Vector3(0), float turnDegrees = 0) {
  MeshBuilder::Part part;
  part.mesh = MeshBuilder::Plane({width, length});
  glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
  part.transform = glm::rotate(m, turnDegrees * kDegrees, Vector3(0, 1, 0));
  part.color = color;
  return part;
}

Color Dim(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, 1.0f); }

// Quads laid along an arc of the radius (degrees from +X towards +Z), each turned along it.
void AddArc(std::vector<MeshBuilder::Part>& parts, float radius, float fromDegrees, float toDegrees, int count,
            float width, float length, Color color, float lift) {
  for (int i = 0; i < count; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * (i + 0.5f) / count) * kDegrees;
    const Vector3 centre(std::cos(a) * radius, lift, std::sin(a) * radius);
    // A plane's length runs along Z; turned so it lies along the arc.
    parts.push_back(Glow(width, length, color, centre, -a / kDegrees));
  }
}

std::shared_ptr<engine::Mesh> Combine(const std::vector<MeshBuilder::Part>& parts, const char* name) {
  return MeshBuilder::Combine(parts, name);
}

std::shared_ptr<engine::Mesh> MakeSpread() {
  return Combine({Glow(1.3f, 1.3f, Dim(Look::kSpreadColor, 0.9f)),
                  Glow(1.9f, 0.22f, Dim(Look::kSpreadColor, 0.7f), {0, 0.01f, 0}, 45),
                  Glow(1.9f, 0.22f, Dim(Look::kSpreadColor, 0.7f), {0, 0.01f, 0}, -45),
                  Glow(0.5f, 0.5f, Palette::kWhite, {0, 0.02f, 0})},
                 "SubSpread");
}

// A puff of glows round a pale heart, about one unit across at scale 1.
std::shared_ptr<engine::Mesh> MakeBurst() {
  std::vector<MeshBuilder::Part> parts{Glow(2.4f, 2.4f, Dim(Look::kSpreadColor, 0.55f))};
  for (int i = 0; i < 6; ++i) {
    const float a = (i * 60.0f + 15.0f) * kDegrees;
    parts.push_back(Glow(1.2f, 1.2f, Dim(Look::kSpreadColor, 0.6f), {std::cos(a) * 0.6f, 0.01f, std::sin(a) * 0.6f}));
  }
  parts.push_back(Glow(0.9f, 0.9f, Dim(Palette::kWhite, 0.8f), {0, 0.02f, 0}));
  return Combine(parts, "SubSpreadBurst");
}

// A ring of soft quads round a thin white line: the shot's scale stretches it wide as it flies.
std::shared_ptr<engine::Mesh> MakeRing() {
  std::vector<MeshBuilder::Part> parts;
  AddArc(parts, 1.0f, 0, 360, 16, 0.5f, 0.75f, Dim(Look::kRingColor, 0.8f), 0);
  AddArc(parts, 1.0f, 0, 360, 16, 0.16f, 0.7f, Palette::kWhite, 0.01f);
  return Combine(parts, "SubRingLaser");
}

// A four-bladed star that spins as it flies.
std::shared_ptr<engine::Mesh> MakeBoomerang() {
  std::vector<MeshBuilder::Part> parts{Glow(1.6f, 1.6f, Dim(Look::kBoomerangColor, 0.6f))};
  for (float turn : {0.0f, 90.0f}) {
    parts.push_back(Glow(0.45f, 2.0f, Dim(Look::kBoomerangColor, 0.95f), {0, 0.01f, 0}, turn));
    parts.push_back(Glow(0.16f, 1.5f, Palette::kWhite, {0, 0.02f, 0}, turn));
  }
  return Combine(parts, "SubBoomerang");
}

// Drawn at the head's scale of 0.2: 5 local units make one on the field.
std::shared_ptr<engine::Mesh> MakeWaveHead() {
  return Combine({Glow(7.0f, 7.0f, Dim(Look::kWaveColor, 0.9f)), Glow(2.8f, 2.8f, Palette::kWhite, {0, 0.05f, 0})},
                 "SubWaveHead");
}

// An electric spark: a glow with three crossed rays.
std::shared_ptr<engine::Mesh> MakeStun() {
  std::vector<MeshBuilder::Part> parts{Glow(1.8f, 1.8f, Dim(Look::kStunColor, 0.8f))};
  for (float turn : {0.0f, 60.0f, 120.0f})
    parts.push_back(Glow(0.18f, 2.3f, Dim(Palette::kShotIce, 0.9f), {0, 0.01f, 0}, turn));
  parts.push_back(Glow(0.5f, 0.5f, Palette::kWhite, {0, 0.02f, 0}));
  return Combine(parts, "SubStun");
}

std::shared_ptr<engine::Mesh> MakeMine() {
  std::vector<MeshBuilder::Part> parts{Glow(1.8f, 1.8f, Dim(Look::kMineColor, 0.7f))};
  AddArc(parts, 0.8f, 0, 360, 8, 0.3f, 0.3f, Palette::kWhite, 0.01f);
  parts.push_back(Glow(0.6f, 0.6f, Palette::kWhite, {0, 0.02f, 0}));
  return Combine(parts, "SubBeamMine");
}

// The blast's shock ring: a unit circle of soft quads, scaled up by the effect.
std::shared_ptr<engine::Mesh> MakeBlastRing() {
  std::vector<MeshBuilder::Part> parts;
  AddArc(parts, 1.0f, 0, 360, 28, 0.35f, 0.5f, Look::kBlastColor, 0);
  return Combine(parts, "SubBlastRing");
}

std::shared_ptr<engine::Mesh> MakeBlastCore() {
  return Combine({Glow(2.0f, 2.0f, Look::kBlastColor), Glow(0.9f, 0.9f, Palette::kWhite, {0, 0.01f, 0})},
                 "SubBlastCore");
}
}  // namespace

void PlayerSubShotsLook::Register() {
  engine::Resources::Register<engine::Texture>(kTrailTexture, MakeTrailTexture);
  engine::Resources::Register<engine::Material>(kTrailMaterial, [] {
    auto material = std::make_shared<engine::Material>("PlayerSubShotTrail", engine::ShaderKind::Additive);
    material->setMainTexture(engine::Resources::Load<engine::Texture>(kTrailTexture));
    return material;
  });
  struct MeshEntry {
    const char* path;
    std::shared_ptr<engine::Mesh> (*make)();
  };
  static const MeshEntry kMeshes[] = {
      {kSpreadMesh, MakeSpread},       {kBurstMesh, MakeBurst},         {kRingMesh, MakeRing},
      {kBoomerangMesh, MakeBoomerang}, {kWaveMesh, MakeWaveHead},       {kStunMesh, MakeStun},
      {kMineMesh, MakeMine},           {kBlastRingMesh, MakeBlastRing}, {kBlastCoreMesh, MakeBlastCore}};
  for (const MeshEntry& entry : kMeshes) engine::Resources::Register<engine::Mesh>(entry.path, entry.make);
}

std::shared_ptr<engine::Mesh> PlayerSubShotsLook::LoadMesh(const char* path) {
  return engine::Resources::Load<engine::Mesh>(path);
}

std::shared_ptr<engine::Material> PlayerSubShotsLook::TrailMaterial() {
  return engine::Resources::Load<engine::Material>(kTrailMaterial);
}

engine::TrailRenderer& PlayerSubShotsLook::AddTrail(engine::GameObject& object, Color color, float time, float width) {
  auto* trail = object.AddComponent<engine::TrailRenderer>();
  trail->setSharedMaterial(TrailMaterial());
  trail->time = time;
  trail->startWidth = width;
  trail->endWidth = width * 0.2f;
  trail->startColor = Color(color.r, color.g, color.b, 0.9f);
  trail->endColor = Color(color.r, color.g, color.b, 0.0f);
  trail->minVertexDistance = 0.25f;
  return *trail;
}

}  // namespace content
