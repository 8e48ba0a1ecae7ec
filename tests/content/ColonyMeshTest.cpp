// The colony's pieces wind every triangle toward its normal (so a material may cull back faces),
// the ground puts what stands nearest the axis first, and a cloud's outline keeps every texel of
// its picture that is not clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "content/ColonyCloudOutline.h"
#include "content/ColonyMesh.h"
#include "content/ColonyTextures.h"
#include "engine/render/Mesh.h"

namespace {

using content::ColonyCloudOutline;
using content::ColonyMesh;
using content::ColonyTextures;
using engine::Vector2;
using engine::Vector3;

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kFloor = 3000.0f;

// Triangles whose front (MeshBuilder's winding) turns away from their vertices' normals.
int TrianglesFacingAway(const engine::Mesh& mesh) {
  const std::vector<int>& t = mesh.triangles();
  int away = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const auto a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]), c = static_cast<size_t>(t[i + 2]);
    const Vector3 front = glm::cross(mesh.vertices()[b] - mesh.vertices()[a], mesh.vertices()[c] - mesh.vertices()[a]);
    // The three normals are summed rather than averaged, since only the sign matters and the
    // corners of a curved shape may differ. Zero counts as away too, so a triangle with no area,
    // or with normals that cancel, fails the check instead of slipping through.
    if (glm::dot(front, mesh.normals()[a] + mesh.normals()[b] + mesh.normals()[c]) <= 0) ++away;
  }
  return away;
}

TEST(ColonyMeshTest, EveryShapeFacesItsNormalsWhicheverWayItsCornersWereGiven) {
  // One placement shared by the shapes that take a matrix; the quads, patches, annulus and polygon
  // ignore it and give their own coordinates.
  const glm::mat4 onFloor = ColonyMesh::OnFloor(30, kFloor, 100, 20);
  const struct {
    const char* shape;
    void (*add)(ColonyMesh&, const glm::mat4&);
  } cases[] = {
      {"quad, corners one way",
       [](ColonyMesh& m, const glm::mat4&) {
         // In this order the cross product (1, 0, 0) x (1, 0, 1) is (0, -1, 0), against the normal
         // (0, 1, 0), so AddQuad has to turn the winding round. The next case gives (0, 1, 0) and
         // needs no turn; both must come out facing up.
         m.AddQuad({0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {}, kGrey);
       }},
      {"quad, corners the other way",
       [](ColonyMesh& m, const glm::mat4&) {
         m.AddQuad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 1, 0}, {}, kGrey);
       }},
      {"block",
       [](ColonyMesh& m, const glm::mat4& p) {
         m.AddBlock(p, {40, 90, 30}, {}, {}, kGrey);
       }},
      {"prism",
       [](ColonyMesh& m, const glm::mat4& p) {
         m.AddPrism(p, {40, 30, 120}, {}, kGrey);
       }},
      {"dome", [](ColonyMesh& m, const glm::mat4& p) { m.AddDome(p, 50, 30, 12, {}, kGrey); }},
      {"drum", [](ColonyMesh& m, const glm::mat4& p) { m.AddDrum(p, 30, 50, 8, {}, {}, kGrey); }},
      {"floor facing the axis",
       [](ColonyMesh& m, const glm::mat4&) { m.AddCylinderPatch(kFloor, 0, 90, 6, 0, 500, 2, {}, kGrey); }},
      {"hull facing out",
       [](ColonyMesh& m, const glm::mat4&) { m.AddCylinderPatch(kFloor, 0, 90, 6, 0, 500, 2, {}, kGrey, true); }},
      {"annulus", [](ColonyMesh& m, const glm::mat4&) { m.AddAnnulus(400, 3000, -1800, 24, {}, kGrey); }},
      {"polygon, corners clockwise",
       [](ColonyMesh& m, const glm::mat4&) {
         // The first three corners give (0, 0, 2) x (1, 0, 3) = (0, 2, 0) while the normal points
         // down, so this order must be reversed as well.
         m.AddPolygon({{0, 0, 0}, {0, 0, 2}, {1, 0, 3}, {2, 0, 2}, {2, 0, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}},
                      {0, -1, 0}, kGrey);
       }},
  };
  for (const auto& c : cases) {
    ColonyMesh m;
    c.add(m, onFloor);
    const std::shared_ptr<engine::Mesh> mesh = m.Build("piece");
    // A mesh with no triangles has none facing away, so without this line an empty shape would
    // pass.
    EXPECT_GT(mesh->triangles().size(), 0u) << c.shape;
    EXPECT_EQ(TrianglesFacingAway(*mesh), 0) << c.shape;
  }
}

TEST(ColonyMeshTest, TheGroundPutsRoofsBeforeWallsBeforeTheFloor) {
  ColonyMesh m;
  m.AddCylinderPatch(kFloor, -5, 5, 1, 0, 200, 1, {}, kGrey);  // the floor, added first
  m.AddBlock(ColonyMesh::OnFloor(0, kFloor, 100), {60, 80, 60}, {}, {}, kGrey);
  m.OrderNearestTheAxisFirst();
  const std::shared_ptr<engine::Mesh> mesh = m.Build("ground");
  const std::vector<int>& t = mesh->triangles();
  // Two triangles for the floor's single segment and two for each of five block faces, 36 indices
  // in all.
  ASSERT_EQ(t.size(), 3u * (2 + 5 * 2));
  std::vector<float> fromAxis;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    Vector3 centre(0);
    for (size_t k = 0; k < 3; ++k) centre += mesh->vertices()[static_cast<size_t>(t[i + k])] / 3.0f;
    fromAxis.push_back(std::hypot(centre.x, centre.y));
  }
  EXPECT_TRUE(std::is_sorted(fromAxis.begin(), fromAxis.end()));
  EXPECT_NEAR(fromAxis.front(), kFloor - 80, 1.0f);  // the roof
  // The floor's two triangles last, the walls before them.
  EXPECT_GT(fromAxis[fromAxis.size() - 2], kFloor - 20);
  // A wall 80 high has its triangles' centres a third and two thirds of the way up, about 2973 and
  // 2947 from the axis. The floor is one flat segment across ten degrees, so its centres lie near
  // 2990 rather than 3000; the limit of 2980 falls between the two.
  EXPECT_LT(fromAxis[fromAxis.size() - 3], kFloor - 20);
  EXPECT_EQ(TrianglesFacingAway(*mesh), 0);
}

bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
  // Convex, corners in order either way round: p is on the same side of every edge.
  float sign = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    // A point on an edge's line, within rounding, counts as inside and must not set the sign, or
    // noise there could reject it at the next edge.
    if (std::fabs(side) < 1e-6f) continue;
    if (sign == 0) sign = side;
    if (side * sign < 0) return false;
  }
  return true;
}

// The strip a polygon is cut into covers it once: its triangles, all facing one way, add up to its
// area. The cloud outline is the polygon in play, and it starts at its left end.
TEST(ColonyMeshTest, APolygonsTrianglesCoverItExactlyOnce) {
  const std::vector<Vector2>& outline = ColonyCloudOutline::Corners();
  for (const Vector2& p : outline) EXPECT_GE(p.x, outline.front().x);
  // Regular polygons of three, four and five sides on the unit circle, then the outline itself,
  // chosen by its corner count.
  for (size_t sides : {size_t{3}, size_t{4}, size_t{5}, outline.size()}) {
    std::vector<Vector3> corners;
    std::vector<Vector2> uv;
    for (size_t i = 0; i < sides; ++i) {
      const Vector2 p = sides == outline.size()
                            ? outline[i]
                            : Vector2(std::cos(6.2832f * static_cast<float>(i) / static_cast<float>(sides)),
                                      std::sin(6.2832f * static_cast<float>(i) / static_cast<float>(sides)));
      corners.push_back({p.x, 0, p.y});
      uv.push_back(p);
    }
    float polygonArea = 0;
    for (size_t i = 0; i < sides; ++i) {
      const Vector3 a = corners[i], b = corners[(i + 1) % sides];
      polygonArea += 0.5f * (a.x * b.z - b.x * a.z);  // signed: its sign gives the winding
    }
    ColonyMesh m;
    // In the xz plane x cross z is -y, so a positive area means the given order already faces
    // down. The normal follows it: the regular triangle has area +1.3 and gets (0, -1, 0).
    m.AddPolygon(corners, uv, {0, polygonArea < 0 ? 1.0f : -1.0f, 0}, kGrey);
    const std::shared_ptr<engine::Mesh> mesh = m.Build("polygon");
    ASSERT_EQ(mesh->triangles().size(), 3 * (sides - 2)) << sides;
    EXPECT_EQ(TrianglesFacingAway(*mesh), 0) << sides;
    float trianglesArea = 0;
    const std::vector<int>& t = mesh->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
      const Vector3 a = mesh->vertices()[static_cast<size_t>(t[i])], b = mesh->vertices()[static_cast<size_t>(t[i + 1])],
                    c = mesh->vertices()[static_cast<size_t>(t[i + 2])];
      // Lengths are unsigned, so overlapping triangles add to the sum and cannot cancel out.
      trianglesArea += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    EXPECT_NEAR(trianglesArea, std::fabs(polygonArea), 1e-4f) << sides;
  }
}

TEST(ColonyMeshTest, TheCloudOutlineHoldsEveryTexelThatIsNotClearAndLeavesMuchOfTheSquare) {
  const std::vector<Vector2>& outline = ColonyCloudOutline::Corners();
  // Inside finds no edge to fail on in an empty polygon and would return true for every texel.
  ASSERT_GE(outline.size(), 3u);
  constexpr int n = ColonyTextures::kCloudSize;
  // outside counts corners, up to four for one texel. Inside takes the outline as convex, so a
  // texel whose four corners lie inside is covered whole.
  int outside = 0, shown = 0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      if (ColonyTextures::CloudAlpha(x, y) <= 0.0f) continue;
      ++shown;
      // The texel's corners in uv (rows run down the picture, v up).
      for (int cx = 0; cx <= 1; ++cx)
        for (int cy = 0; cy <= 1; ++cy)
          if (!Inside(outline, {static_cast<float>(x + cx) / n, 1.0f - static_cast<float>(y + cy) / n})) ++outside;
    }
  EXPECT_GT(shown, n * n / 4);
  EXPECT_EQ(outside, 0);
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // The loop sums twice the signed area; half of its size must stay under three quarters of the
  // unit square.
  EXPECT_LT(std::fabs(area) * 0.5f, 0.75f);
  for (const Vector2& p : outline) {
    EXPECT_GE(p.x, 0.0f);
    EXPECT_LE(p.x, 1.0f);
    EXPECT_GE(p.y, 0.0f);
    EXPECT_LE(p.y, 1.0f);
  }
}

}  // namespace
