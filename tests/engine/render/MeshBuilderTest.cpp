/*
 * Checks generated meshes by their geometry: volume summed from the triangles, winding against
 * normals, uv range, bounds and triangle counts. The three helpers take a finished mesh, and the
 * table tests run them over shape after shape, with SCOPED_TRACE naming the row in a failure. An
 * ASSERT inside a helper ends that helper alone, so the calling test goes on to its next check.
 * The last two tests turn to Mesh itself: version counting, copying, and triangle lists that are
 * too long, missing or out of range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Debug.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// Signed volume by the divergence theorem: positive only when every face is wound outward.
float SignedVolume(const Mesh& m) {
  // Each triangle adds the signed volume of the tetrahedron it forms with the origin, a . (b x c)
  // / 6. On a closed mesh the parts outside the solid cancel, so the result does not depend on
  // where the mesh stands; on an open sheet it would.
  double v = 0;
  const auto& p = m.vertices();
  const auto& t = m.triangles();
  // Written as i + 2 < size, because size() - 2 would wrap round on an empty list.
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    v += glm::dot(p[static_cast<size_t>(t[i])],
                  glm::cross(p[static_cast<size_t>(t[i + 1])], p[static_cast<size_t>(t[i + 2])])) /
         6.0;
  return static_cast<float>(v);
}

// Every triangle's winding (clockwise from the front in left-handed space, so the plain cross
// product points out of the front) agrees with its vertices' normals, and normals are unit length.
void ExpectWindingMatchesNormals(const Mesh& m) {
  // Must stop here on a mismatch: the loop below indexes the normals with vertex indices.
  ASSERT_EQ(m.normals().size(), m.vertices().size());
  for (const Vector3& n : m.normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4);
  const auto& p = m.vertices();
  const auto& t = m.triangles();
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const size_t a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]), c = static_cast<size_t>(t[i + 2]);
    const Vector3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    if (glm::length(face) < 1e-7f) continue;  // collapsed at a pole
    // The three normals are summed because on a smooth shape each leans away from the flat face;
    // only the sign of the dot product matters, so the sum is not normalised.
    const Vector3 normals = m.normals()[a] + m.normals()[b] + m.normals()[c];
    ASSERT_GT(glm::dot(face, normals), 0) << "triangle " << i / 3;
  }
}

void ExpectUvInUnitSquare(const Mesh& m) {
  ASSERT_EQ(m.uv().size(), m.vertices().size());
  for (const Vector2& uv : m.uv()) {
    // The small margin allows for rounding; a uv that is not a number fails, since its comparisons
    // are false.
    ASSERT_GE(uv.x, -1e-5f);
    ASSERT_LE(uv.x, 1 + 1e-5f);
    ASSERT_GE(uv.y, -1e-5f);
    ASSERT_LE(uv.y, 1 + 1e-5f);
  }
}

struct SolidCase {
  const char* name;
  std::shared_ptr<Mesh> mesh;
  int triangles;
  float volume;  // worked by hand; a regular n-gon of radius r has area n/2 r^2 sin(2 pi / n)
  Vector3 size;
};

TEST(MeshBuilderTest, ClosedShapesHaveTheirTriangleCountsVolumesAndOutwardFaces) {
  // A 2 x 2 square less a 1 x 1 corner. Six corners give 4 triangles per cap and 2 per side: 2 x 4
  // + 6 x 2 = 20.
  const std::vector<Vector2> lShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  std::vector<Vector2> lReversed(lShape.rbegin(), lShape.rend());
  // With 12 sides a cylinder has 12 x (2 side + 2 cap) = 48 triangles and a tube 12 x 8 = 96. The
  // round shapes measure a full diameter along both x and z because a 12-gon can have corners on
  // both axes.
  const SolidCase cases[] = {
      {"box", MeshBuilder::Box({2, 3, 4}), 12, 24, {2, 3, 4}},
      // 12 sides: area 3 r^2
      {"cylinder", MeshBuilder::Cylinder(1, 2, 12), 48, 6, {2, 2, 2}},
      {"tube", MeshBuilder::Tube(2, 1, 1, 12), 96, 9, {4, 1, 4}},
      {"cone", MeshBuilder::Cone(1, 0, 3, 12), 24, 3, {2, 3, 2}},
      // frustum: h/3 (A1 + A2 + sqrt(A1 A2)) = 1/3 (12 + 3 + 6)
      {"truncated cone", MeshBuilder::Cone(2, 1, 1, 12), 48, 7, {4, 1, 4}},
      {"wedge", MeshBuilder::Wedge({2, 3, 4}), 8, 12, {2, 3, 4}},
      // an L of area 3, either winding, half a unit thick
      {"extruded L", MeshBuilder::Extrude(lShape, 0.5f), 20, 1.5f, {2, 0.5f, 2}},
      {"extruded L reversed", MeshBuilder::Extrude(lReversed, 0.5f), 20, 1.5f, {2, 0.5f, 2}},
  };
  for (const SolidCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.mesh->triangles().size()) / 3, c.triangles);
    EXPECT_NEAR(SignedVolume(*c.mesh), c.volume, 1e-3);
    // This shows only that winding and normals agree; a mesh with both turned inward would pass,
    // and the positive volume above is what rules that out.
    ExpectWindingMatchesNormals(*c.mesh);
    ExpectUvInUnitSquare(*c.mesh);
    const Vector3 size = c.mesh->bounds().size();
    EXPECT_NEAR(size.x, c.size.x, 1e-4);
    EXPECT_NEAR(size.y, c.size.y, 1e-4);
    EXPECT_NEAR(size.z, c.size.z, 1e-4);
  }
}

TEST(MeshBuilderTest, TheSphereIsClosedAndSmoothWithItsNormalsPointingOut) {
  auto sphere = MeshBuilder::Sphere(1, 12, 6);
  EXPECT_EQ(sphere->triangles().size() / 3, 120u);  // 12 x 6 quads less the 24 halves at the poles
  const float volume = SignedVolume(*sphere);
  EXPECT_GT(volume, 3.0f);
  EXPECT_LT(volume, 4.0f / 3.0f * engine::kPi);  // inscribed in the round sphere
  ExpectWindingMatchesNormals(*sphere);
  // On a unit sphere about the origin the outward normal equals the position, so their dot product
  // is 1.
  for (size_t i = 0; i < sphere->vertices().size(); ++i)
    EXPECT_NEAR(glm::dot(sphere->normals()[i], sphere->vertices()[i]), 1.0f, 1e-4);
}

TEST(MeshBuilderTest, FlatShapesFaceTheWayTheyAreMadeFor) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    Vector3 facing;
    int triangles;
  };
  const Case cases[] = {
      {"quad", MeshBuilder::Quad({2, 1}), {0, 0, -1}, 2},
      {"plane", MeshBuilder::Plane({2, 1}), {0, 1, 0}, 2},
      {"disc", MeshBuilder::Disc(1, 8), {0, 1, 0}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.mesh->triangles().size()) / 3, c.triangles);
    // Compared exactly, without a tolerance. An empty list would slip through this loop, but the
    // next check wants as many normals as vertices.
    for (const Vector3& n : c.mesh->normals()) EXPECT_EQ(n, c.facing);
    ExpectWindingMatchesNormals(*c.mesh);
    ExpectUvInUnitSquare(*c.mesh);
  }
  // The quad's corners in the order sprite code expects: bottom-left, bottom-right, top-left, top-right.
  auto quad = MeshBuilder::Quad({2, 1});
  EXPECT_EQ(quad->vertices(), (std::vector<Vector3>{{-1, -0.5f, 0}, {1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}}));
  EXPECT_EQ(quad->uv(), (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST(MeshBuilderTest, BadSizesAndOutlinesGiveAnEmptyMeshAndALogLine) {
  LogRecorder log;
  const std::shared_ptr<Mesh> meshes[] = {
      MeshBuilder::Box({-1, 1, 1}),
      MeshBuilder::Cylinder(std::nanf(""), 1),
      MeshBuilder::Extrude({{0, 0}, {1, 0}}, 1),
      MeshBuilder::Extrude({{0, 0}, {1, 0}, {2, 0}}, 1),  // collinear: no area
      MeshBuilder::Extrude({{0, 0}, {1, 0}, {0, std::nanf("")}}, 1),
  };
  for (const auto& m : meshes) {
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->vertexCount(), 0);
    EXPECT_TRUE(m->triangles().empty());
  }
  // One line per refused call, five in all, counted before the cylinder below so that nothing it
  // logs can matter.
  EXPECT_EQ(log.Lines().size(), std::size(meshes));
  // Too few segments are raised to a triangle rather than refused.
  EXPECT_EQ(MeshBuilder::Cylinder(1, 1, 1)->triangles().size() / 3, 12u);
}

TEST(MeshBuilderTest, CombinedPartsKeepTheirPlacesColoursAndOutwardFacesEvenMirrored) {
  auto box = MeshBuilder::Box({1, 1, 1});
  const glm::mat4 left = glm::translate(glm::mat4(1), Vector3(-2, 0, 0));
  // The scale acts first, then the move. Its negative x turns the winding inside out, so Combine
  // has to reverse these triangles; otherwise the volume below would be 1 - 2 = -1.
  const glm::mat4 mirroredRight = glm::scale(glm::translate(glm::mat4(1), Vector3(2, 0, 0)), Vector3(-1, 2, 1));
  auto combined = MeshBuilder::Combine({{box, left, Color(1, 0, 0)}, {box, mirroredRight, Color(0, 0, 1)}}, "pair");
  EXPECT_EQ(combined->name, "pair");
  EXPECT_EQ(combined->vertexCount(), 48);
  EXPECT_EQ(combined->triangles().size(), 72u);
  EXPECT_NEAR(SignedVolume(*combined), 1 + 2, 1e-4);
  ExpectWindingMatchesNormals(*combined);
  // The boxes reach from -2.5 to -1.5 and from 1.5 to 2.5.
  EXPECT_NEAR(combined->bounds().size().x, 5, 1e-5);
  EXPECT_NEAR(combined->bounds().size().y, 2, 1e-5);
  EXPECT_EQ(combined->colors()[0], Color(1, 0, 0));
  // Parts are laid down in the order given, 24 vertices each, so the last vertex belongs to the
  // second box.
  EXPECT_EQ(combined->colors()[47], Color(0, 0, 1));
}

TEST(MeshTest, EveryChangeBumpsTheVersionAndACopyIsANewMesh) {
  Mesh m("strip");
  uint64_t v = m.version();
  // Moves its mark on each call, so every check judges only the change made since the check
  // before.
  auto changed = [&] {
    const bool grew = m.version() > v;
    v = m.version();
    return grew;
  };
  m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  EXPECT_TRUE(changed());
  m.setUv({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_TRUE(changed());
  m.setNormals({});
  EXPECT_TRUE(changed());
  m.setColors({});
  EXPECT_TRUE(changed());
  m.setTriangles({0, 2, 1});
  EXPECT_TRUE(changed());
  m.RecalculateNormals();
  EXPECT_TRUE(changed());
  // The order 0, 2, 1 gives (0,0,1) x (1,0,0) = (0,1,0), a face turned up.
  EXPECT_EQ(m.normals()[0], Vector3(0, 1, 0));
  EXPECT_NEAR(m.bounds().size().x, 1, 1e-6);
  m.setVertices({{0, 0, 0}, {3, 0, 0}, {0, 0, 1}});
  EXPECT_NEAR(m.bounds().size().x, 3, 1e-6);  // bounds follow without being asked

  Mesh copy(m);
  EXPECT_NE(copy.id(), m.id());
  EXPECT_EQ(copy.vertices(), m.vertices());
  EXPECT_EQ(copy.triangles(), m.triangles());
}

TEST(MeshTest, SubMeshesAndBrokenTriangleListsAreHandledWithoutCrashing) {
  LogRecorder log;
  Mesh m("parts");
  m.setTriangles({0, 1, 2, 3}, 0);  // one index too many
  EXPECT_EQ(m.triangles(0).size(), 3u);
  m.setTriangles({2, 1, 0}, 2);
  EXPECT_EQ(m.subMeshCount(), 3);
  // Filling sub-mesh 2 brings an empty sub-mesh 1 into being.
  EXPECT_TRUE(m.triangles(1).empty());
  EXPECT_TRUE(m.triangles(7).empty());
  EXPECT_TRUE(m.triangles(-1).empty());
  m.setTriangles({0, 1, 2}, -4);
  // The negative sub-mesh is refused: 3 + 3 indices remain from the two earlier calls.
  EXPECT_EQ(m.indexCount(), 6);
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace engine
