#include "content/ColonyModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "content/ColonyCloudOutline.h"
#include "content/ColonyLayout.h"
#include "content/ColonyMesh.h"
#include "content/Palette.h"
#include "content/PlayNoise.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"

namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using UvRect = ColonyMesh::UvRect;
using Block = ColonyLayout::Block;

constexpr float R = ColonyLayout::kRadius;
using Detail = ColonyModels::Detail;
// Towers lower than this are left out of the far form.
constexpr float kFarLowestTower = 400.0f;
// Far off a block's ground reaches over the road before it (the road's share of the block's)...
constexpr float kRoadWiden = ColonyLayout::kRoadShare / (1.0f - ColonyLayout::kRoadShare);
// ...a little darker, for the roads it covers.
constexpr float kFarGroundTone = 0.92f;

// A small generator for one block's details, seeded from where the block is.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
  int Below(int n) { return std::min(static_cast<int>(Next() * static_cast<float>(n)), n - 1); }

 private:
  uint32_t state_;
};

float ArcToDegrees(float arc) { return glm::degrees(arc / R); }
float DegreesToArc(float degrees) { return glm::radians(degrees) * R; }

UvRect Sub(UvRect r, float a0, float b0, float a1, float b1) {
  return {r.u0 + (r.u1 - r.u0) * a0, r.v0 + (r.v1 - r.v0) * b0, r.u0 + (r.u1 - r.u0) * a1, r.v0 + (r.v1 - r.v0) * b1};
}

// One city block of a district: where it lies and what stands on it.
struct BlockSite {
  int district;
  Block type;
  float angle;  // centre, degrees
  float z;      // centre
  float width;  // across, world units
  float depth;  // along Z
  float angle0, angle1, z0, z1;
  uint32_t seed;
  bool underMega;
  bool underRib;
};

// One ground tile of a land strip: 3 x 3 blocks, roads along the start edge of each.
struct Tile {
  float angle0, angle1, z0, z1;
  uint32_t seed;
  // One tile in six holds a single great building over all its blocks.
  bool mega;
};

// Whether a rib crosses the stretch z0..z1 of a district (nothing is built under the ribs).
bool UnderRib(int district, float z0, float z1) {
  constexpr float kClear = 100.0f;  // half the rib's width and a margin
  for (float rib = ColonyLayout::DistrictStart(district); rib < ColonyLayout::DistrictEnd(district) + 1;
       rib += ColonyLayout::kRibSpacing)
    if (z0 < rib + kClear && z1 > rib - kClear) return true;
  return false;
}

void ForEachTile(int district, const std::function<void(const Tile&, int strip, int across, int along)>& visit) {
  const float z0 = ColonyLayout::DistrictStart(district);
  const float cellAngle = ColonyLayout::kLandWidth / ColonyLayout::kLandCellsAcross;
  const float cellZ = ColonyLayout::kDistrictLength / ColonyLayout::kDistrictCellsAlong;
  for (int k = 0; k < ColonyLayout::kStripCount; ++k)
    for (int a = 0; a < ColonyLayout::kLandCellsAcross; ++a)
      for (int c = 0; c < ColonyLayout::kDistrictCellsAlong; ++c) {
        Tile t;
        t.angle0 = ColonyLayout::LandCentre(k) - ColonyLayout::kLandWidth * 0.5f + cellAngle * static_cast<float>(a);
        t.angle1 = t.angle0 + cellAngle;
        t.z0 = z0 + cellZ * static_cast<float>(c);
        t.z1 = t.z0 + cellZ;
        t.seed = PlayNoise::Hash(a + 31 * k, c, 6007u + static_cast<uint32_t>(district));
        t.mega = t.seed % 6 == 0 && !UnderRib(district, t.z0, t.z1);
        visit(t, k, a, c);
      }
}

// The share of a tile's extent where block i (0..2) starts and ends, after its road.
float BlockStart(int i) { return (static_cast<float>(i) + ColonyLayout::kRoadShare) / ColonyLayout::kBlocksPerTile; }
float BlockEnd(int i) { return static_cast<float>(i + 1) / ColonyLayout::kBlocksPerTile; }

void ForEachBlock(int district, const std::function<void(const BlockSite&)>& visit) {
  constexpr int n = ColonyLayout::kBlocksPerTile;
  ForEachTile(district, [&](const Tile& t, int k, int a, int c) {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        const float a0 = t.angle0 + (t.angle1 - t.angle0) * BlockStart(i);
        const float a1 = t.angle0 + (t.angle1 - t.angle0) * BlockEnd(i);
        const float z0 = t.z0 + (t.z1 - t.z0) * BlockStart(j);
        const float z1 = t.z0 + (t.z1 - t.z0) * BlockEnd(j);
        BlockSite b;
        b.district = district;
        b.seed = PlayNoise::Hash(a * n + i + 97 * k, c * n + j, 15013u + static_cast<uint32_t>(district));
        b.type = ColonyLayout::BlockAt(district, b.seed);
        b.angle = (a0 + a1) * 0.5f;
        b.z = (z0 + z1) * 0.5f;
        b.width = DegreesToArc(a1 - a0);
        b.depth = z1 - z0;
        b.angle0 = a0;
        b.angle1 = a1;
        b.z0 = z0;
        b.z1 = z1;
        b.underMega = t.mega;
        b.underRib = UnderRib(district, z0, z1);
        visit(b);
      }
  });
}

// A frame standing on the floor inside a block: offsets across (arc) and along Z from its centre.
glm::mat4 InBlock(const BlockSite& b, float across, float along, float yaw = 0) {
  return ColonyMesh::OnFloor(b.angle + ArcToDegrees(across), R, b.z + along, yaw);
}

Color Shade(Color c) { return {c.r * 0.8f, c.g * 0.8f, c.b * 0.82f, c.a}; }

Color Varied(Dice& dice, float low, float high) {
  const float v = dice.Range(low, high);
  const float warm = dice.Range(-0.04f, 0.04f);
  return {v + warm, v, v - warm, 1};
}

UvRect FacadeFor(float height) {
  // The facade picture covers 300 units of height; lower buildings use its lower part.
  return Sub(ColonyLayout::FacadeUv(), 0, 0, 1, std::clamp(height / 300.0f, 0.06f, 1.0f));
}

// A tower, sometimes with one or two narrower tiers on top.
// Far off it is one block for the walls, and low towers are left out (the dice run as near).
void AddTower(ColonyMesh& m, const glm::mat4& place, float w, float d, float h, Dice& dice, Detail detail) {
  const Color c = Varied(dice, 0.8f, 1.05f);
  const bool far = detail == Detail::Far;
  const bool shown = !far || h >= kFarLowestTower;
  // Tall walls in storeys of the facade picture's height, so the windows keep their size.
  const float storey = far ? h : 300.0f;
  float built = 0;
  while (shown && h - built > storey) {
    m.AddBlock(glm::translate(place, Vector3(0, built, 0)), {w, storey, d}, FacadeFor(storey), {}, c, false);
    built += storey;
  }
  const UvRect roof = ColonyLayout::RoofUv(dice.Next() < 0.7f ? 0 : 1);
  if (shown) m.AddBlock(glm::translate(place, Vector3(0, built, 0)), {w, h - built, d}, FacadeFor(h - built), roof, c);
  float base = h, tw = w, td = d;
  for (int tier = 0; tier < 2 && base > 220 && dice.Next() < 0.6f; ++tier) {
    tw *= dice.Range(0.55f, 0.75f);
    td *= dice.Range(0.55f, 0.75f);
    const float h2 = base * dice.Range(0.15f, 0.3f);
    const UvRect tierRoof = ColonyLayout::RoofUv(dice.Next() < 0.15f ? 3 : 0);
    if (!far) m.AddBlock(glm::translate(place, Vector3(0, base, 0)), {tw, h2, td}, FacadeFor(h2), tierRoof, c);
    base += h2;
  }
}

// Far off only the taller towers stand: houses, pavilions, kiosks, halls and tanks are smaller
// than a pixel there.
void AddGroundBuildings(ColonyMesh& m, const BlockSite& b, Detail detail) {
  if (b.underMega || b.underRib) return;
  if (detail == Detail::Far && b.type != Block::Towers) return;
  Dice dice(b.seed);
  const float hw = b.width * 0.5f, hd = b.depth * 0.5f;
  switch (b.type) {
    case Block::Towers:
      for (int i = 0; i < 4; ++i) {
        if (dice.Next() < 0.22f) continue;
        const float sx = (i % 2 == 0 ? -0.5f : 0.5f) * hw, sz = (i / 2 == 0 ? -0.5f : 0.5f) * hd;
        const float w = dice.Range(0.55f, 0.8f) * hw, d = dice.Range(0.55f, 0.8f) * hd;
        // Most towers are mid-rise; a few reach far up toward the camera and show the depth.
        const float roll = dice.Next();
        const float h =
            roll < 0.12f ? dice.Range(480, 760) : (roll < 0.45f ? dice.Range(240, 420) : dice.Range(90, 220));
        AddTower(m, InBlock(b, sx, sz), w, d, h, dice, detail);
      }
      break;
    case Block::Housing:
      for (int i = 0; i < 9; ++i) {
        if (dice.Next() < 0.3f) continue;
        const float sx = (static_cast<float>(i % 3) - 1.0f) * hw * 0.66f;
        const float sz = (static_cast<float>(i / 3) - 1.0f) * hd * 0.66f;
        const float h = dice.Range(14, 34);
        m.AddBlock(InBlock(b, sx, sz, dice.Below(2) * 90.0f), {hw * 0.5f, h, hd * 0.4f}, FacadeFor(h),
                   ColonyLayout::RoofUv(dice.Below(2) * 2), Varied(dice, 0.85f, 1.05f));
      }
      break;
    case Block::Park:
      // A pavilion or two; the trees are in the picture.
      for (int i = 0; i < 1 + dice.Below(2); ++i)
        m.AddBlock(InBlock(b, dice.Range(-0.5f, 0.5f) * hw, dice.Range(-0.5f, 0.5f) * hd), {hw * 0.22f, 12, hd * 0.22f},
                   FacadeFor(12), ColonyLayout::RoofUv(2), Varied(dice, 0.85f, 1.0f));
      break;
    case Block::Plaza:
      // Kiosks beside the glass arcade.
      for (float side : {-1.0f, 1.0f})
        m.AddBlock(InBlock(b, side * hw * 0.72f, dice.Range(-0.5f, 0.5f) * hd), {hw * 0.3f, 18, hd * 0.3f},
                   FacadeFor(18), ColonyLayout::RoofUv(0), Varied(dice, 0.9f, 1.05f));
      break;
    case Block::Industry: {
      const int tanks = 2 + dice.Below(3);
      for (int i = 0; i < tanks; ++i) {
        const float r = dice.Range(22, 36);
        const float sx = dice.Range(-0.6f, 0.6f) * hw, sz = (static_cast<float>(i) / tanks - 0.4f) * hd * 1.4f;
        m.AddDrum(InBlock(b, sx, sz), r, dice.Range(26, 60), 8, ColonyLayout::RoofUv(0), ColonyLayout::RoofUv(1),
                  Varied(dice, 0.78f, 0.98f));
      }
      m.AddBlock(InBlock(b, dice.Range(-0.3f, 0.3f) * hw, -0.55f * hd), {hw * 1.3f, 34, hd * 0.55f}, FacadeFor(34),
                 ColonyLayout::RoofUv(1), Varied(dice, 0.8f, 0.95f));
      break;
    }
    case Block::Dome:
    case Block::Count:
      break;
  }
}

// --- district pieces ---

// The two transit tubes of land strip k run over the roads at these angles.
std::array<float, 2> TubeAngles(int k) {
  const float start = ColonyLayout::LandCentre(k) - ColonyLayout::kLandWidth * 0.5f;
  const float cell = ColonyLayout::kLandWidth / ColonyLayout::kLandCellsAcross;
  const float road = cell * ColonyLayout::kRoadShare / ColonyLayout::kBlocksPerTile * 0.5f;
  return {start + cell * 3 + road, start + cell * 4 + road};
}

void AddFloorQuad(ColonyMesh& m, float a0, float a1, float z0, float z1, UvRect uv, Color tone, bool alongAngle) {
  const Vector3 normal = -ColonyMesh::OnCircle((a0 + a1) * 0.5f, 1, 0);
  const Vector3 p00 = ColonyMesh::OnCircle(a0, R, z0), p10 = ColonyMesh::OnCircle(a1, R, z0);
  const Vector3 p11 = ColonyMesh::OnCircle(a1, R, z1), p01 = ColonyMesh::OnCircle(a0, R, z1);
  // The road picture runs along its v; a road across the axis takes it turned a quarter.
  if (alongAngle)
    m.AddQuad(p01, p00, p10, p11, normal, uv, tone);
  else
    m.AddQuad(p00, p10, p11, p01, normal, uv, tone);
}

// A great building over a whole tile: a podium, a main tower with tiers and two slimmer towers.
void AddMega(ColonyMesh& m, const Tile& t, Detail detail) {
  Dice dice(t.seed ^ 0x9e3779b9u);
  const float angle = (t.angle0 + t.angle1) * 0.5f, z = (t.z0 + t.z1) * 0.5f;
  const float width = DegreesToArc(t.angle1 - t.angle0) * 0.86f, depth = (t.z1 - t.z0) * 0.86f;
  // Sunk a little, so the flat podium meets the curved floor at its edges.
  const float sink = width * width / (8 * R) + 2;
  const glm::mat4 base = glm::translate(ColonyMesh::OnFloor(angle, R, z), Vector3(0, -sink, 0));
  const Color c = Varied(dice, 0.75f, 0.95f);
  m.AddBlock(base, {width, 60 + sink, depth}, FacadeFor(60), ColonyLayout::RoofUv(0), c);
  const glm::mat4 podiumTop = glm::translate(base, Vector3(0, 60 + sink, 0));
  AddTower(m, glm::translate(podiumTop, Vector3(dice.Range(-0.1f, 0.1f) * width, 0, 0)), width * 0.55f, depth * 0.5f,
           dice.Range(320, 560), dice, detail);
  for (float side : {-1.0f, 1.0f})
    AddTower(m, glm::translate(podiumTop, Vector3(side * width * 0.36f, 0, -side * depth * 0.3f)), width * 0.2f,
             depth * 0.22f, dice.Range(180, 420), dice, detail);
}

std::shared_ptr<engine::Mesh> Ground(int district, Detail detail) {
  ColonyMesh m;
  constexpr int n = ColonyLayout::kBlocksPerTile;
  const UvRect road = ColonyLayout::RoadUv();
  ForEachTile(district, [&](const Tile& t, int, int, int) {
    if (t.mega) AddMega(m, t, detail);
    auto angleAt = [&](float share) { return t.angle0 + (t.angle1 - t.angle0) * share; };
    auto zAt = [&](float share) { return t.z0 + (t.z1 - t.z0) * share; };
    // Far off the roads are thinner than a pixel: the blocks' ground covers them, and a great
    // building's tile is one piece of road under it.
    if (detail == Detail::Far) {
      if (t.mega) AddFloorQuad(m, t.angle0, t.angle1, t.z0, t.z1, road, Palette::kWhite, false);
      return;
    }
    for (int j = 0; j < n; ++j) {
      // The road across the axis at the start of each row of blocks, one piece per column.
      for (int i = 0; i < n; ++i)
        AddFloorQuad(m, angleAt(static_cast<float>(i) / n), angleAt(BlockEnd(i)), zAt(static_cast<float>(j) / n),
                     zAt(BlockStart(j)), road, Palette::kWhite, true);
      // The roads along the axis between the blocks of the row.
      for (int i = 0; i < n; ++i)
        AddFloorQuad(m, angleAt(static_cast<float>(i) / n), angleAt(BlockStart(i)), zAt(BlockStart(j)),
                     zAt(BlockEnd(j)), road, Palette::kWhite, false);
    }
  });
  ForEachBlock(district, [&](const BlockSite& b) {
    // Each block's ground is its kind's patch, mirrored at random and a little lighter or darker.
    UvRect uv = ColonyLayout::PatchUv(b.type);
    if (b.seed & 1u) std::swap(uv.u0, uv.u1);
    if (b.seed & 2u) std::swap(uv.v0, uv.v1);
    const float tone = 0.88f + 0.16f * static_cast<float>((b.seed >> 8) & 255u) / 255.0f;
    if (detail == Detail::Far) {
      const float shade = tone * kFarGroundTone;
      if (b.underMega) return;  // its tile is one piece, and nothing else stands under a great building
      AddFloorQuad(m, b.angle0 - (b.angle1 - b.angle0) * kRoadWiden, b.angle1, b.z0 - (b.z1 - b.z0) * kRoadWiden, b.z1,
                   uv, Color(shade, shade, shade, 1), false);
    } else {
      AddFloorQuad(m, b.angle0, b.angle1, b.z0, b.z1, uv, Color(tone, tone, tone, 1), false);
    }
    AddGroundBuildings(m, b, detail);
  });
  m.OrderNearestTheAxisFirst();
  return m.Build("Colony_kyoju_0" + std::to_string(district));
}

std::shared_ptr<engine::Mesh> Glass(int district, Detail detail) {
  ColonyMesh m;
  ForEachBlock(district, [&](const BlockSite& b) {
    if (b.type != Block::Dome || b.underMega || b.underRib) return;
    Dice dice(b.seed ^ 0x5bd1e995u);
    const float r = std::min(b.width, b.depth) * dice.Range(0.38f, 0.46f);
    m.AddDome(InBlock(b, 0, 0), r, r * dice.Range(0.5f, 0.7f), detail == Detail::Far ? 3 : 12, {0, 0, 2, 2},
              Palette::kWhite);
  });
  return m.Build("garasu_0" + std::to_string(district));
}

// Far off an arcade is its two roof slopes: its low walls and gables are under a pixel.
void AddFarArcade(ColonyMesh& m, const glm::mat4& place, Vector3 size, ColonyMesh::UvRect uv) {
  const float x = size.x * 0.5f, z = size.z * 0.5f, wall = size.y * 0.45f, ridge = size.y;
  auto p = [&](float px, float py, float pz) { return Vector3(place * glm::vec4(px, py, pz, 1)); };
  const Vector3 up = Vector3(place * glm::vec4(0, 1, 0, 0));
  for (float side : {-x, x})
    m.AddQuad(p(side, wall, -z), p(side, wall, z), p(0, ridge, z), p(0, ridge, -z), up, uv, Palette::kWhite);
}

std::shared_ptr<engine::Mesh> Arcade(int district, Detail detail) {
  ColonyMesh m;
  ForEachBlock(district, [&](const BlockSite& b) {
    if (b.type != Block::Plaza || b.underMega || b.underRib) return;
    Dice dice(b.seed ^ 0x27d4eb2fu);
    const bool alongZ = dice.Next() < 0.6f;
    const float length = (alongZ ? b.depth : b.width) * 0.9f, span = (alongZ ? b.width : b.depth) * 0.32f;
    const glm::mat4 place = InBlock(b, 0, 0, alongZ ? 0.0f : 90.0f);
    const Vector3 size(span, dice.Range(26, 40), length);
    const UvRect uv{0, 0, 1, length / 40.0f};
    if (detail == Detail::Far)
      AddFarArcade(m, place, size, uv);
    else
      m.AddPrism(place, size, uv, Palette::kWhite);
  });
  return m.Build("garasu_02_0" + std::to_string(district));
}

// Far off a rib has fewer segments and no spine.
void AddRib(ColonyMesh& m, float z, float height, float width, Detail detail) {
  const bool far = detail == Detail::Far;
  const int segments = far ? 20 : 72;
  for (int s = 0; s < segments; ++s) {
    const float angle = 360.0f * (static_cast<float>(s) + 0.5f) / segments;
    const float arc = DegreesToArc(360.0f / segments) * 1.02f;
    m.AddBlock(ColonyMesh::OnFloor(angle, R + 4, z), {arc, height, width}, {0, 0, arc / 120.0f, 1},
               {0, 0, arc / 120.0f, width / 120.0f}, Palette::kColonyRib);
    // A raised spine along the top of the rib.
    if (!far)
      m.AddBlock(ColonyMesh::OnFloor(angle, R + 4 - height, z), {arc, 18, width * 0.3f}, {0, 0, arc / 120.0f, 0.2f},
                 {0, 0, arc / 120.0f, 0.3f}, Palette::kColonySteel);
  }
}

// The hull's outside under the land strips, with ribs standing out from it.
std::shared_ptr<engine::Mesh> Skin(int district, Detail detail) {
  ColonyMesh m;
  const float z0 = ColonyLayout::DistrictStart(district), z1 = ColonyLayout::DistrictEnd(district);
  const Color hull = Palette::kColonySteel;
  for (int k = 0; k < ColonyLayout::kStripCount; ++k) {
    const float lc = ColonyLayout::LandCentre(k), half = ColonyLayout::kLandWidth * 0.5f;
    m.AddCylinderPatch(R + 40, lc - half, lc + half, 12, z0, z1, 4, {0, 0, 1, 2}, hull, true);
    // Far off half as many, twice as wide.
    const int fins = detail == Detail::Far ? 8 : 16;
    for (float z = z0; z < z1 - 1; z += ColonyLayout::kRibSpacing)
      for (int s = 0; s < fins; ++s) {
        const float angle = lc - half + ColonyLayout::kLandWidth * (static_cast<float>(s) + 0.5f) / fins;
        // Standing outward from the skin.
        const glm::mat4 out = glm::rotate(ColonyMesh::OnFloor(angle, R + 40, z), engine::kPi, Vector3(0, 0, 1));
        const float arc = DegreesToArc(ColonyLayout::kLandWidth / fins) * 1.02f;
        m.AddBlock(out, {arc, 70, 120}, {0, 0, 1, 0.2f}, {0, 0, 1, 0.2f}, Shade(hull));
      }
  }
  return m.Build("colony_skin_0" + std::to_string(district));
}

std::shared_ptr<engine::Mesh> Frame(int district, Detail detail) {
  ColonyMesh m;
  const float z0 = ColonyLayout::DistrictStart(district), z1 = ColonyLayout::DistrictEnd(district);
  const float length = z1 - z0;
  const Color steel = Palette::kColonyPale, dark = Palette::kColonyMid;
  for (float z = z0; z < z1 - 1; z += ColonyLayout::kRibSpacing) AddRib(m, z, 80, 150, detail);
  for (int k = 0; k < ColonyLayout::kStripCount; ++k) {
    const float wc = ColonyLayout::WindowCentre(k), half = ColonyLayout::kWindowWidth * 0.5f;
    // The heavy beams along the window edges.
    for (float edge : {wc - half, wc + half})
      m.AddBlock(ColonyMesh::OnFloor(edge, R + 4, z0 + length * 0.5f), {90, 130, length}, {0, 0, 1, length / 200.0f},
                 {0, 0, 1, length / 200.0f}, steel);
    // Window mullions along the axis, cross members every 400 units.
    for (int i = 1; i < 6; ++i)
      m.AddBlock(ColonyMesh::OnFloor(wc - half + ColonyLayout::kWindowWidth * static_cast<float>(i) / 6, R + 2,
                                     z0 + length * 0.5f),
                 {26, 34, length}, {0, 0, 0.25f, length / 200.0f}, {0, 0, 0.25f, length / 200.0f}, dark);
    for (float z = z0 + 200; detail == Detail::Near && z < z1; z += 400)
      for (int i = 0; i < 6; ++i) {
        const float a = wc - half + ColonyLayout::kWindowWidth * (static_cast<float>(i) + 0.5f) / 6;
        const float arc = DegreesToArc(ColonyLayout::kWindowWidth / 6);
        m.AddBlock(ColonyMesh::OnFloor(a, R + 2, z), {arc, 22, 18}, {0, 0, arc / 120.0f, 0.25f},
                   {0, 0, arc / 120.0f, 0.25f}, dark);
      }
    // Transit tubes along the land strip, over two of its roads.
    for (float angle : TubeAngles(k))
      m.AddBlock(ColonyMesh::OnFloor(angle, R + 2, z0 + length * 0.5f), {46, 34, length}, {0, 0, 0.4f, length / 200.0f},
                 {0, 0, 0.4f, length / 200.0f}, dark);
  }
  return m.Build("colony_frame_0" + std::to_string(district));
}

void AddLight(ColonyMesh& m, float angle, float z, float size, Color c, float lift = 3) {
  const glm::mat4 at = ColonyMesh::OnFloor(angle, R - lift, z);
  const float s = size * 0.5f;
  auto p = [&](float x, float zz) { return Vector3(at * glm::vec4(x, 0, zz, 1)); };
  const Vector3 n = Vector3(at * glm::vec4(0, 1, 0, 0));
  m.AddQuad(p(-s, -s), p(s, -s), p(s, s), p(-s, s), n, {0, 0, 1, 1}, c);
}

// Far off the street lights are left out and a rib carries a third of its lights.
std::shared_ptr<engine::Mesh> Lights(int district, Detail detail) {
  ColonyMesh m;
  const bool far = detail == Detail::Far;
  if (!far)
    ForEachTile(district, [&](const Tile& t, int k, int a, int c) {
      constexpr int n = ColonyLayout::kBlocksPerTile;
      const float half = ColonyLayout::kRoadShare * 0.5f / n;
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          const uint32_t h = PlayNoise::Hash(a * n + i + 53 * k, c * n + j, 90001u + static_cast<uint32_t>(district));
          if (h % 5 == 0) continue;  // a few crossings stay dark
          const float angle = t.angle0 + (t.angle1 - t.angle0) * (static_cast<float>(i) / n + half);
          const float z = t.z0 + (t.z1 - t.z0) * (static_cast<float>(j) / n + half);
          const bool cool = (h >> 8) % 7 == 0;
          const Color colour = cool ? Palette::kLampCool : Palette::kLampWarm;
          AddLight(m, angle, z, 22, colour);
        }
    });
  // The front cap's rings of lights, on both faces, guide the way in to its port.
  if (district == 1)
    for (float side : {-8.0f, 8.0f})
      for (float radius = ColonyLayout::kPortRadius + 90; radius < R; radius += 520)
        for (int i = 0; i < 120; ++i) {
          const Vector3 p = ColonyMesh::OnCircle(3.0f * static_cast<float>(i), radius, ColonyLayout::kFrontZ + side);
          const float s = radius < 600 ? 16 : 30;
          m.AddQuad(p + Vector3(-s, -s, 0), p + Vector3(s, -s, 0), p + Vector3(s, s, 0), p + Vector3(-s, s, 0),
                    {0, 0, side < 0 ? -1.0f : 1.0f}, {0, 0, 1, 1},
                    radius < 600 ? Palette::kLampPort : Palette::kLampPale);
        }
  // Lights along the top of each rib, red and white in turn.
  for (float z = ColonyLayout::DistrictStart(district); z < ColonyLayout::DistrictEnd(district) - 1;
       z += ColonyLayout::kRibSpacing)
    for (int i = 0; i < 180; i += far ? 3 : 1)
      AddLight(m, 2.0f * static_cast<float>(i) + 1, z, far ? 45.0f : 30.0f,
               i % 4 == 0 ? Palette::kLampRed : Palette::kLampWhite, 100);
  // Beacons on the window beams, every 200 units.
  const float z0 = ColonyLayout::DistrictStart(district), z1 = ColonyLayout::DistrictEnd(district);
  for (int k = 0; k < ColonyLayout::kStripCount; ++k)
    for (float edge : {-1.0f, 1.0f}) {
      const float angle = ColonyLayout::WindowCentre(k) + edge * (ColonyLayout::kWindowWidth * 0.5f + 1.6f);
      for (float z = z0 + 100; !far && z < z1; z += 200) AddLight(m, angle, z, 26, Palette::kBeacon, 10);
    }
  return m.Build("colony_light_0" + std::to_string(district));
}

// Green and dim: the player's shots are cyan, yellow and white, the enemies' magenta and orange.
void AddGuideStrip(ColonyMesh& m, float angle, float radius, float halfWidth, float z0, float z1) {
  const float half = ArcToDegrees(halfWidth);
  const Vector3 n = -ColonyMesh::OnCircle(angle, 1, 0);
  m.AddQuad(ColonyMesh::OnCircle(angle - half, radius, z0), ColonyMesh::OnCircle(angle + half, radius, z0),
            ColonyMesh::OnCircle(angle + half, radius, z1), ColonyMesh::OnCircle(angle - half, radius, z1), n,
            {0, 0, 1, (z1 - z0) / 160.0f}, Palette::kGuide);
}

std::shared_ptr<engine::Mesh> Guide(int district) {
  ColonyMesh m;
  const float z0 = ColonyLayout::DistrictStart(district), z1 = ColonyLayout::DistrictEnd(district);
  for (int k = 0; k < ColonyLayout::kStripCount; ++k)
    for (float angle : TubeAngles(k)) AddGuideStrip(m, angle, R - 35, 9, z0, z1);
  for (int k = 0; k < ColonyLayout::kStripCount; ++k)
    for (float edge : {-1.0f, 1.0f}) {
      AddGuideStrip(m, ColonyLayout::WindowCentre(k) + edge * ColonyLayout::kWindowWidth * 0.5f, R - 128, 14, z0, z1);
    }
  return m.Build("colony_guide_0" + std::to_string(district));
}

}  // namespace

std::string ColonyModels::DistrictPath(Piece piece, int district, Detail detail) {
  static const char* const kNames[] = {"Colony_kyoju_0", "garasu_0",       "garasu_02_0",  "colony_frame_0",
                                       "colony_light_0", "colony_guide_0", "colony_skin_0"};
  const std::string path =
      std::string("True/Colony3/Models/") + kNames[static_cast<int>(piece)] + std::to_string(district);
  return detail == Detail::Far ? FarPath(path) : path;
}

std::string ColonyModels::FarPath(const std::string& path) { return path + kFarSuffix; }

std::shared_ptr<engine::Mesh> ColonyModels::MakeDistrict(Piece piece, int district, Detail detail) {
  district = std::clamp(district, 1, ColonyLayout::kDistrictCount);
  switch (piece) {
    case Piece::Ground:
      return Ground(district, detail);
    case Piece::Glass:
      return Glass(district, detail);
    case Piece::Arcade:
      return Arcade(district, detail);
    case Piece::Frame:
      return Frame(district, detail);
    case Piece::Lights:
      return Lights(district, detail);
    case Piece::Guide:
      return Guide(district);
    case Piece::Skin:
      return Skin(district, detail);
  }
  return Ground(district, detail);
}

std::shared_ptr<engine::Mesh> ColonyModels::MakeEndSection(Detail detail) {
  ColonyMesh m;
  const float z0 = ColonyLayout::DistrictEnd(ColonyLayout::kDistrictCount), z1 = ColonyLayout::kEndCapZ;
  Dice dice(424242u);
  const Color light = Palette::kColonyLight, mid = Palette::kColonyMid, dark = Palette::kColonyDark;
  // A closed deck all round: the docks at the colony's end.
  m.AddCylinderPatch(R, 0, 360, 120, z0, z1, 4, {0, 0, 4, 1}, Palette::kWhite);
  // Far off the docks are only their deck, the clamps and the cap.
  for (int i = 0; detail == Detail::Near && i < 72; ++i) {
    const float angle = 5.0f * static_cast<float>(i);
    // Rails along the axis between the bays.
    m.AddBlock(ColonyMesh::OnFloor(angle, R + 2, (z0 + z1) * 0.5f), {14, 10, z1 - z0}, {0, 0, 0.2f, 4}, {0, 0, 0.2f, 4},
               dark);
    const float mid0 = angle + 2.5f;
    switch (dice.Below(5)) {
      case 0:  // a gantry crane over the bay
        for (float leg : {-1.0f, 1.0f})
          m.AddBlock(ColonyMesh::OnFloor(mid0 + leg * 1.8f, R, z0 + 300), {16, 120, 16}, {0, 0, 0.2f, 1},
                     {0, 0, 0.2f, 0.2f}, mid);
        m.AddBlock(ColonyMesh::OnFloor(mid0, R - 120, z0 + 300), {DegreesToArc(4.2f), 22, 26}, {0, 0, 2, 0.3f},
                   {0, 0, 2, 0.3f}, light);
        break;
      case 1:  // stacked cargo
        for (int c = 0; c < 4; ++c)
          m.AddBlock(ColonyMesh::OnFloor(mid0 + dice.Range(-1.4f, 1.4f), R, dice.Range(z0 + 120, z1 - 260)),
                     {dice.Range(60, 110), dice.Range(30, 70), dice.Range(90, 160)}, {0, 0, 1, 0.5f}, {0, 0, 1, 1},
                     Varied(dice, 0.7f, 0.95f));
        break;
      case 2:  // tanks
        for (int c = 0; c < 2; ++c)
          m.AddDrum(ColonyMesh::OnFloor(mid0 + dice.Range(-1, 1), R, dice.Range(z0 + 150, z1 - 300)),
                    dice.Range(45, 80), dice.Range(60, 130), 12, {0, 0, 1, 0.5f}, {0, 0, 0.5f, 0.5f}, mid);
        break;
      case 3:  // a docked hull in its cradle
        m.AddBlock(ColonyMesh::OnFloor(mid0, R, (z0 + z1) * 0.5f - 60), {DegreesToArc(3.4f), 26, 700}, {0, 0, 2, 0.2f},
                   {0, 0, 2, 3}, dark);
        m.AddPrism(ColonyMesh::OnFloor(mid0, R - 26, (z0 + z1) * 0.5f - 60), {DegreesToArc(2.6f), 70, 560},
                   {0, 0, 2, 3}, light);
        break;
      default:  // hatches
        m.AddBlock(ColonyMesh::OnFloor(mid0, R + 1, dice.Range(z0 + 200, z1 - 300)), {150, 4, 150}, {0, 0, 1, 0.05f},
                   {0, 0, 1, 1}, dark);
        break;
    }
  }
  // Docking clamps round the foot of the end cap.
  for (int i = 0; i < 24; ++i)
    m.AddBlock(ColonyMesh::OnFloor(15.0f * static_cast<float>(i), R, z1 - 120), {DegreesToArc(6), 150, 200},
               {0, 0, 2, 1}, {0, 0, 2, 1}, mid);
  // The end cap with the docking port round the axis, and its spokes.
  m.AddAnnulus(ColonyLayout::kPortRadius, R + 40, z1, 72, {0, 0, 2, 1}, Palette::kColonySteel);
  for (int i = 0; i < 12; ++i) {
    const float angle = 30.0f * static_cast<float>(i) + 15.0f;
    const float length = R - ColonyLayout::kPortRadius;
    glm::mat4 place = glm::rotate(glm::mat4(1), glm::radians(angle), Vector3(0, 0, 1));
    // Lying on the inside of the cap: length outward from the port, height back into the colony.
    place = glm::translate(place, Vector3(0, -(ColonyLayout::kPortRadius + length * 0.5f), z1 - 2));
    place = glm::rotate(place, glm::radians(-90.0f), Vector3(1, 0, 0));
    m.AddBlock(place, {90, 80, length}, {0, 0, 1, 6}, {0, 0, 1, 6}, dark);
  }
  m.AddCylinderPatch(ColonyLayout::kPortRadius, 0, 360, 24, z1 - 160, z1 + 160, 1, {0, 0, 4, 1}, mid);
  return m.Build("colony_mae_end");
}

std::shared_ptr<engine::Mesh> ColonyModels::MakeEndFrame(Detail detail) {
  ColonyMesh m;
  const float z0 = ColonyLayout::DistrictEnd(ColonyLayout::kDistrictCount), z1 = ColonyLayout::kEndCapZ;
  AddRib(m, z0, 120, 90, detail);
  AddRib(m, z1 - 45, 180, 90, detail);
  for (int k = 0; k < 6; ++k)
    m.AddCylinderPatch(R + 40, 60.0f * static_cast<float>(k), 60.0f * static_cast<float>(k + 1), 6, z0, z1, 1,
                       {0, 0, 2, 1}, Palette::kColonyMid, true);
  return m.Build("colony_frame_end");
}

std::shared_ptr<engine::Mesh> ColonyModels::MakeEndLights() {
  ColonyMesh m;
  const float z0 = ColonyLayout::DistrictEnd(ColonyLayout::kDistrictCount), z1 = ColonyLayout::kEndCapZ;
  for (int i = 0; i < 120; ++i) {
    const float angle = 3.0f * static_cast<float>(i);
    AddLight(m, angle, z1 - 110, 34, i % 4 == 0 ? Palette::kLampRed : Palette::kLampWarm, 20);
    if (i % 2 == 0) AddLight(m, angle + 1.5f, z0 + 60, 24, Palette::kLampCool, 8);
  }
  // Rows of lights up the inside of the end cap.
  for (float radius = R - 250; radius > ColonyLayout::kPortRadius + 200; radius -= 320)
    for (int i = 0; i < 180; ++i) {
      const Vector3 p = ColonyMesh::OnCircle(2.0f * static_cast<float>(i), radius, z1 - 6);
      const float s = 22;
      m.AddQuad(p + Vector3(-s, -s, 0), p + Vector3(s, -s, 0), p + Vector3(s, s, 0), p + Vector3(-s, s, 0), {0, 0, -1},
                {0, 0, 1, 1}, i % 6 == 0 ? Palette::kLampRed : Palette::kLampPale);
    }
  return m.Build("colony_light_end");
}

std::shared_ptr<engine::Mesh> ColonyModels::MakeFrontCap() {
  ColonyMesh m;
  m.AddAnnulus(ColonyLayout::kPortRadius, R + 40, ColonyLayout::kFrontZ, 72, {0, 0, 6, 1}, Palette::kWhite);
  m.AddCylinderPatch(ColonyLayout::kPortRadius, 0, 360, 24, ColonyLayout::kFrontZ - 160, ColonyLayout::kFrontZ + 160, 1,
                     {0, 0, 4, 1}, Palette::kColonyMid);
  return m.Build("colony_mae_front");
}

std::shared_ptr<engine::Mesh> ColonyModels::MakeMirror() {
  // A flat panel hinged at its near edge (local Z 0), reaching toward +Z.
  ColonyMesh m;
  const float half = DegreesToArc(ColonyLayout::kWindowWidth) * 0.55f;
  const float length = ColonyLayout::kEndCapZ - ColonyLayout::kFrontZ;
  m.AddQuad({-half, 0, 0}, {half, 0, 0}, {half, 0, length}, {-half, 0, length}, {0, 1, 0}, {0, 0, 1, 4},
            Palette::kColonyBlueSteel);
  return m.Build("colony_mirror");
}

std::shared_ptr<engine::Mesh> ColonyModels::MakeBackPlane() {
  // The view of space under the colony: repeats of the sky picture, seen through the windows.
  ColonyMesh m;
  // Wide enough for the tilted boss camera looking out through a window at the side.
  m.AddQuad({-12000, 0, -12000}, {12000, 0, -12000}, {12000, 0, 28000}, {-12000, 0, 28000}, {0, 1, 0}, {0, 0, 6, 10},
            Palette::kWhite);
  return m.Build("back_plane");
}

std::shared_ptr<engine::Mesh> ColonyModels::MakeClouds() {
  // Each puff is its picture's outline, not the whole square (see ColonyCloudOutline). The puffs go
  // in order along the axis, so each run the renderer keeps together covers a short stretch and
  // the runs out of view are skipped; all clouds have one colour, so the order they blend in does
  // not change the picture.
  struct Puff {
    float z;
    std::vector<Vector3> corners;
    Vector3 normal;
    Color color;
  };
  std::vector<Puff> puffs;
  const std::vector<engine::Vector2>& outline = ColonyCloudOutline::Corners();
  Dice dice(8675309u);
  for (int i = 0; i < 700; ++i) {
    // Mostly over the land; clusters of two or three puffs.
    const int strip = dice.Below(ColonyLayout::kStripCount);
    const float angle = ColonyLayout::LandCentre(strip) + dice.Range(-55, 55);
    const float radius = dice.Range(1700, 2300);
    const float z = dice.Range(ColonyLayout::kFrontZ + 400, ColonyLayout::kEndCapZ - 400);
    const int count = 1 + dice.Below(3);
    for (int p = 0; p < count; ++p) {
      const float size = dice.Range(380, 900);
      const float a = angle + ArcToDegrees(dice.Range(-300, 300)) * R / radius;
      const float zz = z + dice.Range(-350, 350);
      const glm::mat4 at = glm::rotate(ColonyMesh::OnFloor(a, radius, zz), dice.Range(0, 6.28f), Vector3(0, 1, 0));
      const float sx = size * 0.5f, sz = size * dice.Range(0.3f, 0.5f);
      auto pt = [&](float x, float zl) { return Vector3(at * glm::vec4(x, 0, zl, 1)); };
      const float alpha = dice.Range(0.5f, 1.0f);
      // The picture's square runs from (-sx, -sz) at uv (0, 0) to (sx, sz) at uv (1, 1).
      Puff puff{zz, {}, Vector3(at * glm::vec4(0, 1, 0, 0)), Palette::WithAlpha(Palette::kWhite, alpha)};
      for (const engine::Vector2& uv : outline) puff.corners.push_back(pt(sx * (2 * uv.x - 1), sz * (2 * uv.y - 1)));
      puffs.push_back(std::move(puff));
    }
  }
  std::stable_sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.z < b.z; });
  ColonyMesh m;
  for (const Puff& puff : puffs) m.AddPolygon(puff.corners, outline, puff.normal, puff.color);
  return m.Build("colony_cloud");
}

namespace {
// Scenery meshes are made when first read (never, in a headless run) and named after their path.
void RegisterMadeWhenRead(const std::string& path, engine::Mesh::Maker make) {
  engine::Resources::Register<engine::Mesh>(path, [path, make = std::move(make)] {
    return engine::Mesh::MadeWhenRead(path.substr(path.rfind('/') + 1), make);
  });
}
}  // namespace

void ColonyModels::Register() {
  for (Detail detail : {Detail::Near, Detail::Far}) {
    for (int d = 1; d <= ColonyLayout::kDistrictCount; ++d)
      for (Piece p :
           {Piece::Ground, Piece::Glass, Piece::Arcade, Piece::Frame, Piece::Lights, Piece::Guide, Piece::Skin})
        RegisterMadeWhenRead(DistrictPath(p, d, detail), [p, d, detail] { return MakeDistrict(p, d, detail); });
    const std::string suffix = detail == Detail::Far ? kFarSuffix : "";
    RegisterMadeWhenRead(kEndSection + suffix, [detail] { return MakeEndSection(detail); });
    RegisterMadeWhenRead(kEndFrame + suffix, [detail] { return MakeEndFrame(detail); });
  }
  RegisterMadeWhenRead(kEndLights, MakeEndLights);
  RegisterMadeWhenRead(kFrontCap, MakeFrontCap);
  RegisterMadeWhenRead(kMirror, MakeMirror);
  RegisterMadeWhenRead(kBackPlane, MakeBackPlane);
  RegisterMadeWhenRead(kClouds, MakeClouds);
}

}  // namespace content
