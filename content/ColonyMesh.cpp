/*
 * Builds scenery out of flat faces, gathered in parallel vertex arrays and one index list. The
 * shape methods work in a local frame, move their points through a placement matrix or OnCircle,
 * and end in AddQuad, AddPolygon or a small fan of their own. They may list corners either way
 * round, because Build turns each triangle to its normals before it moves the arrays into the
 * mesh. A piece that is to be sorted by distance from the axis needs OrderNearestTheAxisFirst
 * after its last shape and before Build.
 */
#include "content/ColonyMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/MeshClusters.h"

namespace content {
namespace {
using engine::Vector3;

Vector3 Point(const glm::mat4& m, Vector3 p) { return Vector3(m * glm::vec4(p, 1)); }
// With w = 0 the matrix's translation drops out and only its turning acts on the direction. A zero
// vector comes back as +Y instead of being divided by zero.
Vector3 Direction(const glm::mat4& m, Vector3 d) {
  const Vector3 v = Vector3(m * glm::vec4(d, 0));
  const float len = glm::length(v);
  return len > 0 ? v / len : Vector3(0, 1, 0);
}
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// Angle 0 gives (0, -radius) and 90 gives (radius, 0). With radius 1 and z 0 the result is a unit
// vector, which AddCylinderPatch uses as a normal.
Vector3 ColonyMesh::OnCircle(float angleDegrees, float radius, float z) {
  const float a = glm::radians(angleDegrees);
  return {radius * std::sin(a), -radius * std::cos(a), z};
}

// The matrices act on a local point from last to first: yaw about its own Y, then down to the
// radius, then round the axis. At radius 3000 the local point (0, 10, 0) therefore ends 2990 from
// the axis, on the same angle that OnCircle uses.
glm::mat4 ColonyMesh::OnFloor(float angleDegrees, float radius, float z, float yawDegrees) {
  glm::mat4 m = glm::rotate(glm::mat4(1), glm::radians(angleDegrees), Vector3(0, 0, 1));
  m = glm::translate(m, Vector3(0, -radius, z));
  return glm::rotate(m, glm::radians(yawDegrees), Vector3(0, 1, 0));
}

// The four arrays must grow together, since one index in triangles_ addresses all of them.
void ColonyMesh::AddVertex(Vector3 p, Vector3 n, engine::Vector2 uv, engine::Color c) {
  vertices_.push_back(p);
  normals_.push_back(n);
  uv_.push_back(uv);
  colors_.push_back(c);
}

// The quad is split along a-c. Its four vertices are its own, never shared with a neighbour, so
// adjoining faces keep separate normals and uv.
void ColonyMesh::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, UvRect uv, engine::Color color) {
  const int base = vertexCount();
  AddVertex(a, normal, {uv.u0, uv.v0}, color);
  AddVertex(b, normal, {uv.u1, uv.v0}, color);
  AddVertex(c, normal, {uv.u1, uv.v1}, color);
  AddVertex(d, normal, {uv.u0, uv.v1}, color);
  triangles_.insert(triangles_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void ColonyMesh::AddPolygon(const std::vector<Vector3>& corners, const std::vector<engine::Vector2>& uv, Vector3 normal,
                            engine::Color color) {
  const int base = vertexCount();
  // If the lists differ in length, the extra entries of the longer one are ignored.
  for (size_t i = 0; i < corners.size() && i < uv.size(); ++i) AddVertex(corners[i], normal, uv[i], color);
  // Each triangle lists its corners in the polygon's order, so all keep its winding.
  int low = base + 1, high = vertexCount() - 1;
  // Fewer than three corners make no triangle, though their vertices stay in the arrays.
  if (high - low < 1) return;
  triangles_.insert(triangles_.end(), {base, low, high});
  // The strip closes in from both ends by turns. Six corners, counted from base, give (0,1,5),
  // (1,2,5), (2,4,5) and (2,3,4): always two triangles fewer than corners.
  for (bool fromLow = true; high - low > 1; fromLow = !fromLow) {
    if (fromLow) {
      triangles_.insert(triangles_.end(), {low, low + 1, high});
      ++low;
    } else {
      triangles_.insert(triangles_.end(), {low, high - 1, high});
      --high;
    }
  }
}

// All three sizes must be above zero: a wall without width or height has a zero cross product,
// which cannot be normalised.
void ColonyMesh::AddBlock(const glm::mat4& place, Vector3 size, UvRect side, UvRect top, engine::Color color,
                          bool withTop) {
  const float x = size.x * 0.5f, z = size.z * 0.5f, h = size.y;
  const Vector3 corners[4] = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
  const Vector3 up(0, h, 0);
  for (int i = 0; i < 4; ++i) {
    const Vector3 p0 = corners[i], p1 = corners[(i + 1) % 4];
    // For this corner order the product points into the box. The base is centred on the local
    // origin, so a negative dot product with p0 shows that, and the normal is flipped outward.
    const Vector3 normal = glm::normalize(glm::cross(p1 - p0, up));
    // Alternate faces a little darker, so the block reads as a solid even without light.
    const engine::Color shade = i % 2 == 0 ? color : engine::Color(color.r * 0.9f, color.g * 0.9f, color.b * 0.9f, 1);
    AddQuad(Point(place, p0), Point(place, p1), Point(place, p1 + up), Point(place, p0 + up),
            Direction(place, glm::dot(normal, p0) < 0 ? -normal : normal), side, shade);
  }
  if (!withTop) return;
  AddQuad(Point(place, corners[0] + up), Point(place, corners[1] + up), Point(place, corners[2] + up),
          Point(place, corners[3] + up), Direction(place, {0, 1, 0}), top, color);
}

void ColonyMesh::AddPrism(const glm::mat4& place, Vector3 size, UvRect uv, engine::Color color) {
  const float x = size.x * 0.5f, z = size.z * 0.5f, wall = size.y * 0.45f, ridge = size.y;
  // The right slope runs from (x, wall) to (0, ridge), so (ridge - wall, x) is perpendicular to
  // it. With x 20 and ridge 20 the wall is 9, and (11, 20) against (-20, 11) gives 0.
  const Vector3 nl = glm::normalize(Vector3(-(ridge - wall), x, 0)), nr = glm::normalize(Vector3(ridge - wall, x, 0));
  // Low walls, then the two slopes meeting at the ridge.
  AddQuad(Point(place, {-x, 0, -z}), Point(place, {-x, 0, z}), Point(place, {-x, wall, z}),
          Point(place, {-x, wall, -z}), Direction(place, {-1, 0, 0}), uv, color);
  AddQuad(Point(place, {x, 0, -z}), Point(place, {x, 0, z}), Point(place, {x, wall, z}), Point(place, {x, wall, -z}),
          Direction(place, {1, 0, 0}), uv, color);
  AddQuad(Point(place, {-x, wall, -z}), Point(place, {-x, wall, z}), Point(place, {0, ridge, z}),
          Point(place, {0, ridge, -z}), Direction(place, nl), uv, color);
  AddQuad(Point(place, {x, wall, -z}), Point(place, {x, wall, z}), Point(place, {0, ridge, z}),
          Point(place, {0, ridge, -z}), Direction(place, nr), uv, color);
  for (float end : {-z, z}) {
    const Vector3 n = Direction(place, {0, 0, end < 0 ? -1.0f : 1.0f});
    // The end wall reaches 0.45 of the height, so it takes the same share of the picture's v.
    AddQuad(Point(place, {-x, 0, end}), Point(place, {x, 0, end}), Point(place, {x, wall, end}),
            Point(place, {-x, wall, end}), n, {uv.u0, uv.v0, uv.u1, Lerp(uv.v0, uv.v1, 0.45f)}, color);
    // The gable triangle needs new vertices, because its uv differ from those of the wall corners
    // below it.
    const int base = vertexCount();
    AddVertex(Point(place, {-x, wall, end}), n, {uv.u0, uv.v0}, color);
    AddVertex(Point(place, {x, wall, end}), n, {uv.u1, uv.v0}, color);
    AddVertex(Point(place, {0, ridge, end}), n, {(uv.u0 + uv.u1) * 0.5f, uv.v1}, color);
    triangles_.insert(triangles_.end(), {base, base + 1, base + 2});
  }
}

// The cost is five triangles a segment, four in the two bands and one in the crown: 60 for a near
// dome of 12 segments, 15 for a far one of 3.
void ColonyMesh::AddDome(const glm::mat4& place, float radius, float height, int segments, UvRect uv,
                         engine::Color color) {
  segments = std::max(segments, 3);
  // Three rings: the rim, a shoulder and the crown, for a rounded silhouette from few faces.
  const float ringRadius[3] = {radius, radius * 0.78f, radius * 0.38f};
  // Radius 100 and height 60 put the rings at radii 100, 78 and 38 and heights 0, 37.2 and 57,
  // under a crown point at 60.
  const float ringHeight[3] = {0, height * 0.62f, height * 0.95f};
  for (int ring = 0; ring < 2; ++ring)
    for (int s = 0; s < segments; ++s) {
      const float a0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
      auto p = [&](int r, float a) {
        return Vector3(ringRadius[r] * std::cos(a), ringHeight[r], ringRadius[r] * std::sin(a));
      };
      const Vector3 mid = (p(ring, a0) + p(ring + 1, a1)) * 0.5f;
      // An approximate normal: outward through the middle of the face, with a fixed upward part,
      // so the dome's height does not change its shading. It also settles which way the face is
      // wound.
      const Vector3 n = glm::normalize(Vector3(mid.x, radius * 0.8f, mid.z));
      const float v0 = Lerp(uv.v0, uv.v1, static_cast<float>(ring) / 3.0f);
      const float v1 = Lerp(uv.v0, uv.v1, static_cast<float>(ring + 1) / 3.0f);
      // Each segment takes a quarter of the picture's width, starting over every four segments.
      const float u0 = Lerp(uv.u0, uv.u1, static_cast<float>(s % 4) / 4.0f);
      AddQuad(Point(place, p(ring, a0)), Point(place, p(ring, a1)), Point(place, p(ring + 1, a1)),
              Point(place, p(ring + 1, a0)), Direction(place, n), {u0, v0, u0 + (uv.u1 - uv.u0) / 4.0f, v1}, color);
    }
  // The crown as a fan round its centre.
  const int centre = vertexCount();
  AddVertex(Point(place, {0, height, 0}), Direction(place, {0, 1, 0}), {(uv.u0 + uv.u1) * 0.5f, uv.v1}, color);
  // The loop runs one step past the last segment to repeat the first rim point, which closes the
  // fan. Vertex s sits at centre + 1 + s, so the triangle joins the previous rim point to this
  // one.
  for (int s = 0; s <= segments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    const Vector3 p(ringRadius[2] * std::cos(a), ringHeight[2], ringRadius[2] * std::sin(a));
    AddVertex(Point(place, p), Direction(place, glm::normalize(Vector3(p.x, radius, p.z))),
              {Lerp(uv.u0, uv.u1, static_cast<float>(s % 2)), Lerp(uv.v0, uv.v1, 0.75f)}, color);
    if (s > 0) triangles_.insert(triangles_.end(), {centre, centre + s, centre + s + 1});
  }
}

void ColonyMesh::AddDrum(const glm::mat4& place, float radius, float height, int segments, UvRect side, UvRect top,
                         engine::Color color) {
  segments = std::max(segments, 3);
  const int centre = vertexCount();
  AddVertex(Point(place, {0, height, 0}), Direction(place, {0, 1, 0}),
            {(top.u0 + top.u1) * 0.5f, (top.v0 + top.v1) * 0.5f}, color);
  // The lid cuts a round piece out of the top rectangle: angle 0 reads u1 at half of v, and a
  // quarter turn on reads v1 at half of u.
  for (int s = 0; s <= segments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    const float c = std::cos(a), n = std::sin(a);
    AddVertex(Point(place, {radius * c, height, radius * n}), Direction(place, {0, 1, 0}),
              {Lerp(top.u0, top.u1, 0.5f + 0.5f * c), Lerp(top.v0, top.v1, 0.5f + 0.5f * n)}, color);
    if (s > 0) triangles_.insert(triangles_.end(), {centre, centre + s, centre + s + 1});
  }
  // The walls get vertices of their own, as the lid's rim points carry upward normals.
  for (int s = 0; s < segments; ++s) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
    const Vector3 p0(radius * std::cos(a0), 0, radius * std::sin(a0)),
        p1(radius * std::cos(a1), 0, radius * std::sin(a1));
    const Vector3 up(0, height, 0);
    const float am = (a0 + a1) * 0.5f;
    AddQuad(Point(place, p0), Point(place, p1), Point(place, p1 + up), Point(place, p0 + up),
            Direction(place, {std::cos(am), 0, std::sin(am)}), side,
            s % 2 == 0 ? color : engine::Color(color.r * 0.9f, color.g * 0.9f, color.b * 0.9f, 1));
  }
}

// The cells are flat, so their middles lie nearer the axis than radius. The hull's skin, 96
// degrees in 12 cells at radius 3040, has facets of 8 degrees that come about 7 units inside the
// circle.
void ColonyMesh::AddCylinderPatch(float radius, float angle0, float angle1, int angleCells, float z0, float z1,
                                  int zCells, UvRect uv, engine::Color color, bool faceOutward) {
  angleCells = std::max(angleCells, 1);
  zCells = std::max(zCells, 1);
  for (int a = 0; a < angleCells; ++a) {
    const float t0 = Lerp(angle0, angle1, static_cast<float>(a) / static_cast<float>(angleCells));
    const float t1 = Lerp(angle0, angle1, static_cast<float>(a + 1) / static_cast<float>(angleCells));
    const Vector3 mid = OnCircle((t0 + t1) * 0.5f, 1.0f, 0);
    const Vector3 normal = faceOutward ? mid : -mid;
    for (int k = 0; k < zCells; ++k) {
      const float za = Lerp(z0, z1, static_cast<float>(k) / static_cast<float>(zCells));
      const float zb = Lerp(z0, z1, static_cast<float>(k + 1) / static_cast<float>(zCells));
      AddQuad(OnCircle(t0, radius, za), OnCircle(t1, radius, za), OnCircle(t1, radius, zb), OnCircle(t0, radius, zb),
              normal, uv, color);
    }
  }
}

// The ring's normal is -Z, so under a material that culls back faces it shows only from the side
// of lower z.
void ColonyMesh::AddAnnulus(float innerRadius, float outerRadius, float z, int segments, UvRect uv,
                            engine::Color color) {
  segments = std::max(segments, 3);
  for (int s = 0; s < segments; ++s) {
    const float a0 = 360.0f * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = 360.0f * static_cast<float>(s + 1) / static_cast<float>(segments);
    AddQuad(OnCircle(a0, outerRadius, z), OnCircle(a1, outerRadius, z), OnCircle(a1, innerRadius, z),
            OnCircle(a0, innerRadius, z), {0, 0, -1}, uv, color);
  }
}

void ColonyMesh::OrderNearestTheAxisFirst() {
  struct Triangle {
    float axisDistance;
    int a, b, c;
  };
  std::vector<Triangle> sorted;
  sorted.reserve(triangles_.size() / 3);
  // Index triples move whole and the vertices stay where they are, so winding and attributes are
  // unaffected.
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    const Vector3 centre =
        (vertices_[static_cast<size_t>(a)] + vertices_[static_cast<size_t>(b)] + vertices_[static_cast<size_t>(c)]) /
        3.0f;
    sorted.push_back({std::hypot(centre.x, centre.y), a, b, c});
  }
  // Triangles at equal distances keep the order they were added in, so the same shapes give the
  // same mesh each time.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Triangle& l, const Triangle& r) { return l.axisDistance < r.axisDistance; });
  triangles_.clear();
  for (const Triangle& t : sorted) triangles_.insert(triangles_.end(), {t.a, t.b, t.c});
  // Build reads this flag to group the triangles. Shapes added after this call would follow the
  // sorted ones unsorted.
  anyOrder_ = true;
}

// The cross product of two edges gives the side a triangle faces; if it opposes the summed vertex
// normals, two corners are swapped. For (0,0,0), (1,0,0), (1,0,1) it is (0,-1,0), so with +Y
// normals the dot product is -3 and the triangle is turned. The sum also serves fans whose vertex
// normals differ.
void ColonyMesh::FaceTheNormals() {
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const size_t a = static_cast<size_t>(triangles_[t]), b = static_cast<size_t>(triangles_[t + 1]),
                 c = static_cast<size_t>(triangles_[t + 2]);
    const Vector3 facing = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    if (glm::dot(facing, normals_[a] + normals_[b] + normals_[c]) < 0) std::swap(triangles_[t + 1], triangles_[t + 2]);
  }
}

std::shared_ptr<engine::Mesh> ColonyMesh::Build(const std::string& name) {
  // This has to come first: it reads the positions, normals and indices that are moved out below.
  FaceTheNormals();
  // Arrays grown by appending can hold much spare room; this asks for it to be released before the
  // storage is handed on.
  vertices_.shrink_to_fit();
  normals_.shrink_to_fit();
  uv_.shrink_to_fit();
  colors_.shrink_to_fit();
  triangles_.shrink_to_fit();
  auto mesh = std::make_shared<engine::Mesh>(name);
  // Each exchange leaves an empty array behind, so the next piece collected here starts again at
  // vertex 0.
  mesh->setVertices(std::exchange(vertices_, {}));
  mesh->setNormals(std::exchange(normals_, {}));
  mesh->setUv(std::exchange(uv_, {}));
  mesh->setColors(std::exchange(colors_, {}));
  mesh->setTriangles(std::exchange(triangles_, {}));
  // Grouping follows once the mesh has its vertices and triangles. The flag is cleared as it is
  // read, so a later piece is grouped only if it is ordered itself.
  if (std::exchange(anyOrder_, false)) mesh->GroupInClusters(engine::MeshClusters::kRendererTriangles);
  return mesh;
}

}  // namespace content
