/*
 * Builds meshes for basic shapes centred on the origin, extrudes a flat outline, and merges placed
 * meshes into one. A shape function checks its sizes, fills a local Builder with vertices and
 * triangles, and ends in Finish, which moves the lists into a Mesh. Bad sizes give an empty mesh
 * and a log line, not null. Shapes pass corners in either turning order with a face normal, and
 * Builder::Triangle settles the winding. Combine does without Builder, so it has to look after the
 * winding itself.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr float kTau = 6.28318530718f;
constexpr int kMaxSegments = 256;

// Collects one mesh. Triangles are given with the normal of the face they belong to and are
// wound clockwise seen from that side (left-handed space: cross(b - a, c - a) along the normal).
struct Builder {
  // The three vertex lists grow together in Add, so one index fits them all and the finished mesh
  // has a normal and a uv for each vertex.
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  std::vector<int> indices;

  int Add(Vector3 p, Vector3 n, Vector2 uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<int>(positions.size()) - 1;
  }
  void Triangle(int a, int b, int c, Vector3 faceNormal) {
    const Vector3 pa = positions[static_cast<size_t>(a)];
    const Vector3 n = glm::cross(positions[static_cast<size_t>(b)] - pa, positions[static_cast<size_t>(c)] - pa);
    // Swapping two corners reverses the winding. With a = (0,0,0), b = (1,0,0), c = (0,0,1) the
    // cross product is (0,-1,0); for a face normal of +Y the dot product is -1, so the triangle is
    // stored as a, c, b. The corners must have been added already, since their positions are read
    // here.
    if (glm::dot(n, faceNormal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  // Corners in order around the face (either way round).
  void QuadFace(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 n, Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 0},
                Vector2 uv2 = {1, 1}, Vector2 uv3 = {0, 1}) {
    // Each face gets four vertices of its own, so neighbouring faces do not share normals and the
    // edge between them stays sharp. The cut runs from p0 to p2, which suits a flat convex face.
    const int a = Add(p0, n, uv0), b = Add(p1, n, uv1), c = Add(p2, n, uv2), d = Add(p3, n, uv3);
    Triangle(a, b, c, n);
    Triangle(a, c, d, n);
  }
  std::shared_ptr<Mesh> Finish(const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name);
    // The lists are moved out, so a Builder is used up after one Finish.
    mesh->setVertices(std::move(positions));
    mesh->setNormals(std::move(normals));
    mesh->setUv(std::move(uvs));
    mesh->setTriangles(std::move(indices));
    return mesh;
  }
};

bool Finite(float v) { return std::isfinite(v); }

// Sizes must be finite and not negative; a bad one gives an empty mesh.
bool CheckSizes(const char* shape, std::initializer_list<float> sizes) {
  // Zero passes, and the shapes below have to cope with it. The finite test is needed for NaN, for
  // which s < 0 is false.
  for (float s : sizes)
    if (!Finite(s) || s < 0) {
      Debug::LogError(std::string("MeshBuilder::") + shape + ": bad size " + std::to_string(s) + ", mesh left empty");
      return false;
    }
  return true;
}

// Fewer than 3 segments enclose nothing, and the upper limit bounds the vertex count: 1 becomes 3
// and 1000 becomes 256.
int Segments(int n) { return std::clamp(n, 3, kMaxSegments); }

Vector3 Ring(float radius, float angle, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

// A flat ring or disc (inner 0) at height y facing +Y or -Y.
void Annulus(Builder& b, float outer, float inner, float y, int segments, Vector3 n) {
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
    auto uv = [outer](Vector3 p) {
      // Maps the outer circle onto the circle that fits the unit square: the centre gets (0.5,
      // 0.5) and the point at x = outer gets (1, 0.5). An outer radius of 0 would divide by zero,
      // so it gets the centre.
      return outer > 0 ? Vector2(0.5f + 0.5f * p.x / outer, 0.5f + 0.5f * p.z / outer) : Vector2(0.5f, 0.5f);
    };
    const Vector3 o0 = Ring(outer, a0, y), o1 = Ring(outer, a1, y);
    if (inner <= 0) {
      const Vector3 c(0, y, 0);
      // C++ leaves open which Add runs first, but each returns the index of its own vertex, so the
      // triangle joins the same three points either way.
      b.Triangle(b.Add(c, n, uv(c)), b.Add(o0, n, uv(o0)), b.Add(o1, n, uv(o1)), n);
    } else {
      const Vector3 i0 = Ring(inner, a0, y), i1 = Ring(inner, a1, y);
      b.QuadFace(o0, o1, i1, i0, n, uv(o0), uv(o1), uv(i1), uv(i0));
    }
  }
}

// Smooth wall between two radii (inward = normals toward the axis).
void Wall(Builder& b, float radius, float height, int segments, bool inward) {
  const float sign = inward ? -1.0f : 1.0f;
  // The builder may already hold vertices, as when Tube adds its second wall, so the indices below
  // count from here.
  const int first = static_cast<int>(b.positions.size());
  // There is one more column than segments: the last sits where the first does but has u = 1, so
  // the texture does not run backwards across the last segment. Three segments give 4 columns and
  // 8 vertices.
  for (int i = 0; i <= segments; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    const Vector3 n = sign * Vector3(std::cos(a), 0, std::sin(a));
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    b.Add(Ring(radius, a, -height * 0.5f), n, {u, 0});
    b.Add(Ring(radius, a, height * 0.5f), n, {u, 1});
  }
  for (int i = 0; i < segments; ++i) {
    // Vertices lie in low, high pairs. With first = 0, segment 1 uses 2 and 3 on one side and 4
    // and 5 on the other.
    const int lo0 = first + 2 * i, hi0 = lo0 + 1, lo1 = lo0 + 2, hi1 = lo0 + 3;
    // The angle halfway along the segment gives a normal for the flat piece itself, used only to
    // choose the winding; shading uses the column normals.
    const float a = kTau * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    const Vector3 n = sign * Vector3(std::cos(a), 0, std::sin(a));
    b.Triangle(lo0, hi0, hi1, n);
    b.Triangle(lo0, hi1, lo1, n);
  }
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The square
// (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 and gives an area of 1.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Positive when the path from o to a to b turns left, zero when the three lie on one line.
float Cross2(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  const float d1 = Cross2(a, b, p), d2 = Cross2(b, c, p), d3 = Cross2(c, a, p);
  // Holds only for a counter-clockwise a, b, c. Points on an edge count as inside, so a corner
  // that merely touches a candidate ear blocks it.
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Ear clipping of a counter-clockwise polygon; indices into p. Falls back to a fan when the
// outline crosses itself.
std::vector<int> Triangulate(const std::vector<Vector2>& p, bool& clean) {
  std::vector<int> remaining(p.size()), out;
  for (size_t i = 0; i < p.size(); ++i) remaining[i] = static_cast<int>(i);
  clean = true;
  // A round removes one corner or returns, so the loop ends well before this limit; it is a
  // backstop.
  size_t guard = p.size() * p.size() + 8;
  while (remaining.size() > 3 && guard-- > 0) {
    bool found = false;
    const size_t n = remaining.size();
    for (size_t i = 0; i < n; ++i) {
      const int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
      const Vector2 a = p[static_cast<size_t>(ia)], b = p[static_cast<size_t>(ib)], c = p[static_cast<size_t>(ic)];
      const float turn = Cross2(a, b, c);
      if (turn < 0) continue;  // reflex corner
      if (turn == 0) {         // collinear: drop the middle point
        // The point lies on the line between its neighbours, so no triangle is lost. It stays in
        // p, and Extrude still starts a side wall there. The scan begins again because the indices
        // have shifted.
        remaining.erase(remaining.begin() + static_cast<long>(i));
        found = true;
        break;
      }
      bool empty = true;
      for (int j : remaining)
        if (j != ia && j != ib && j != ic && InTriangle(p[static_cast<size_t>(j)], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      // Cutting off the ear keeps the order of the other corners, so what remains is still
      // counter-clockwise.
      out.insert(out.end(), {ia, ib, ic});
      remaining.erase(remaining.begin() + static_cast<long>(i));
      found = true;
      break;
    }
    // No corner could be cut. Ears found so far stay in out, and the remaining corners are fanned
    // from the first: 5 of them give 3 triangles.
    if (!found) {
      clean = false;
      for (size_t i = 1; i + 1 < remaining.size(); ++i)
        out.insert(out.end(), {remaining[0], remaining[i], remaining[i + 1]});
      return out;
    }
  }
  if (remaining.size() == 3) out.insert(out.end(), {remaining[0], remaining[1], remaining[2]});
  return out;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(Vector3 size) {
  if (!CheckSizes("Box", {size.x, size.y, size.z})) return std::make_shared<Mesh>("Box");
  const Vector3 h = size * 0.5f;
  Builder b;
  // Each face: its normal and two in-face axes (u to the right, v up as seen from outside).
  const struct {
    Vector3 n, u, v;
  } faces[6] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& f : faces) {
    // Multiplying an axis by h picks the half size along it. For size (2,4,6) the +X face has c =
    // (1,0,0), u = (0,0,3), v = (0,2,0), and its first corner is (1,-2,-3).
    const Vector3 c = f.n * h, u = f.u * h, v = f.v * h;
    b.QuadFace(c - u - v, c + u - v, c + u + v, c - u + v, f.n);
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(Vector2 size) {
  if (!CheckSizes("Quad", {size.x, size.y})) return std::make_shared<Mesh>("Quad");
  const float x = size.x * 0.5f, y = size.y * 0.5f;
  // Faces -Z, so in left-handed space a viewer looking along +Z sees the picture upright, with u
  // running to the right.
  const Vector3 n(0, 0, -1);
  Builder b;
  const int bl = b.Add({-x, -y, 0}, n, {0, 0}), br = b.Add({x, -y, 0}, n, {1, 0});
  const int tl = b.Add({-x, y, 0}, n, {0, 1}), tr = b.Add({x, y, 0}, n, {1, 1});
  b.Triangle(bl, tl, br, n);
  b.Triangle(tl, tr, br, n);
  return b.Finish("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(Vector2 size) {
  if (!CheckSizes("Plane", {size.x, size.y})) return std::make_shared<Mesh>("Plane");
  // The second component of size runs along Z, because the plane lies flat and faces up.
  const float x = size.x * 0.5f, z = size.y * 0.5f;
  const Vector3 n(0, 1, 0);
  Builder b;
  const int a = b.Add({-x, 0, -z}, n, {0, 0}), c = b.Add({x, 0, -z}, n, {1, 0});
  const int d = b.Add({-x, 0, z}, n, {0, 1}), e = b.Add({x, 0, z}, n, {1, 1});
  b.Triangle(a, d, c, n);
  b.Triangle(d, e, c, n);
  return b.Finish("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Disc(float radius, int segments) {
  if (!CheckSizes("Disc", {radius})) return std::make_shared<Mesh>("Disc");
  Builder b;
  Annulus(b, radius, 0, 0, Segments(segments), {0, 1, 0});
  return b.Finish("Disc");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments, bool caps) {
  if (!CheckSizes("Cylinder", {radius, height})) return std::make_shared<Mesh>("Cylinder");
  const int s = Segments(segments);
  Builder b;
  Wall(b, radius, height, s, false);
  // The caps add rim vertices of their own, with straight up or down normals, so the edge to the
  // smooth wall stays sharp.
  if (caps) {
    Annulus(b, radius, 0, height * 0.5f, s, {0, 1, 0});
    Annulus(b, radius, 0, -height * 0.5f, s, {0, -1, 0});
  }
  return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Tube(float outerRadius, float innerRadius, float height, int segments) {
  if (!CheckSizes("Tube", {outerRadius, innerRadius, height})) return std::make_shared<Mesh>("Tube");
  // Keeps the wall that faces outward on the larger radius, whichever order the caller gave.
  if (innerRadius > outerRadius) std::swap(innerRadius, outerRadius);
  const int s = Segments(segments);
  Builder b;
  Wall(b, outerRadius, height, s, false);
  Wall(b, innerRadius, height, s, true);
  Annulus(b, outerRadius, innerRadius, height * 0.5f, s, {0, 1, 0});
  Annulus(b, outerRadius, innerRadius, -height * 0.5f, s, {0, -1, 0});
  return b.Finish("Tube");
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float bottomRadius, float topRadius, float height, int segments) {
  if (!CheckSizes("Cone", {bottomRadius, topRadius, height})) return std::make_shared<Mesh>("Cone");
  const int s = Segments(segments);
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  Builder b;
  for (int i = 0; i < s; ++i) {
    const float a0 = kTau * static_cast<float>(i) / static_cast<float>(s);
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(s);
    const float am = (a0 + a1) * 0.5f;
    // Flat facet: horizontal outward, tilted up by the slope.
    const Vector3 out(std::cos(am), 0, std::sin(am));
    // The slope's normal leans up by the difference of the radii. With bottom 1, top 0 and height
    // 1 it is out + up, normalised to about 0.71 each; a wider top makes it lean down.
    const Vector3 n = glm::normalize(out * height + Vector3(0, bottomRadius - topRadius, 0));
    const float u0 = static_cast<float>(i) / static_cast<float>(s),
                u1 = static_cast<float>(i + 1) / static_cast<float>(s);
    const Vector3 b0 = Ring(bottomRadius, a0, y0), b1 = Ring(bottomRadius, a1, y0);
    if (topRadius <= 0) {
      // Each facet has its own tip vertex, because a shared one could carry just one facet's
      // normal. Its u is the middle of the facet.
      b.Triangle(b.Add(b0, n, {u0, 0}), b.Add(b1, n, {u1, 0}), b.Add({0, y1, 0}, n, {(u0 + u1) * 0.5f, 1}), n);
    } else {
      b.QuadFace(b0, b1, Ring(topRadius, a1, y1), Ring(topRadius, a0, y1), n, {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1});
    }
  }
  // An end with radius 0 is a point and needs no cap.
  if (bottomRadius > 0) Annulus(b, bottomRadius, 0, y0, s, {0, -1, 0});
  if (topRadius > 0) Annulus(b, topRadius, 0, y1, s, {0, 1, 0});
  return b.Finish("Cone");
}

std::shared_ptr<Mesh> MeshBuilder::Wedge(Vector3 size) {
  if (!CheckSizes("Wedge", {size.x, size.y, size.z})) return std::make_shared<Mesh>("Wedge");
  const Vector3 h = size * 0.5f;
  Builder b;
  // Bottom, back wall and slope.
  b.QuadFace({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
  b.QuadFace({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 0, -1});
  // At right angles to the slope, which falls from the top at -Z to the bottom at +Z. For size.y =
  // 3 and size.z = 4 it is (0, 0.8, 0.6). When both are 0 there is no direction to normalise, so
  // up is used.
  const Vector3 slope =
      glm::length(Vector2(size.y, size.z)) > 0 ? glm::normalize(Vector3(0, size.z, size.y)) : Vector3(0, 1, 0);
  b.QuadFace({-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, slope, {0, 1}, {1, 1}, {1, 0},
             {0, 0});
  // The two triangular sides.
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 n(side, 0, 0);
    const float x = side * h.x;
    b.Triangle(b.Add({x, -h.y, -h.z}, n, {0, 0}), b.Add({x, h.y, -h.z}, n, {0, 1}), b.Add({x, -h.y, h.z}, n, {1, 0}),
               n);
  }
  return b.Finish("Wedge");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
  if (!CheckSizes("Sphere", {radius})) return std::make_shared<Mesh>("Sphere");
  const int s = Segments(segments), r = std::clamp(rings, 2, kMaxSegments);
  Builder b;
  for (int j = 0; j <= r; ++j) {
    // Runs from a quarter turn below the equator to a quarter turn above it. With 2 rings the rows
    // lie at the south pole, the equator and the north pole.
    const float lat = -kTau * 0.25f + kTau * 0.5f * static_cast<float>(j) / static_cast<float>(r);
    // The last column repeats the first with u = 1, to close the texture seam as in Wall.
    for (int i = 0; i <= s; ++i) {
      const float lon = kTau * static_cast<float>(i) / static_cast<float>(s);
      const Vector3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
      b.Add(n * radius, n,
            {static_cast<float>(i) / static_cast<float>(s), static_cast<float>(j) / static_cast<float>(r)});
    }
  }
  const int row = s + 1;
  for (int j = 0; j < r; ++j)
    for (int i = 0; i < s; ++i) {
      // a and c lie on the lower row, d and e above them. With 8 segments a row has 9 vertices, so
      // j = 1, i = 2 gives a = 11, c = 12, d = 20, e = 21.
      const int a = j * row + i, c = a + 1, d = a + row, e = d + 1;
      const Vector3 mid = glm::normalize(b.normals[static_cast<size_t>(a)] + b.normals[static_cast<size_t>(e)] +
                                         b.normals[static_cast<size_t>(c)] + b.normals[static_cast<size_t>(d)]);
      // The rows at the poles collapse to a point: one triangle each.
      if (j > 0) b.Triangle(a, c, e, mid);
      // Each column loses one triangle at either pole, leaving 2 x segments x (rings - 1) in all:
      // 48 for 8 segments and 4 rings.
      if (j < r - 1) b.Triangle(a, e, d, mid);
    }
  return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Extrude(const std::vector<Vector2>& outline, float height) {
  if (!CheckSizes("Extrude", {height})) return std::make_shared<Mesh>("Extrude");
  std::vector<Vector2> p;
  for (const Vector2& v : outline) {
    if (!Finite(v.x) || !Finite(v.y)) {
      Debug::LogError("MeshBuilder::Extrude: outline point not finite, mesh left empty");
      return std::make_shared<Mesh>("Extrude");
    }
    // Points closer than 1e-6 to the last kept one are dropped, since an edge without length has
    // no direction for a wall normal.
    if (p.empty() || glm::length(v - p.back()) > 1e-6f) p.push_back(v);
  }
  // An outline may repeat its first point at the end to close itself; the edges here wrap round on
  // their own.
  if (p.size() > 1 && glm::length(p.front() - p.back()) <= 1e-6f) p.pop_back();
  const float area = p.size() >= 3 ? SignedArea(p) : 0.0f;
  if (std::fabs(area) < 1e-9f) {
    Debug::LogError("MeshBuilder::Extrude: outline of " + std::to_string(outline.size()) +
                    " points encloses no area, mesh left empty");
    return std::make_shared<Mesh>("Extrude");
  }
  // Both the ear clipping and the outward wall normals below rely on this direction.
  if (area < 0) std::reverse(p.begin(), p.end());  // counter-clockwise from here on
  bool clean = true;
  const std::vector<int> caps = Triangulate(p, clean);
  if (!clean) Debug::LogWarning("MeshBuilder::Extrude: outline crosses itself, caps may overlap");

  Vector2 lo = p[0], hi = p[0];
  for (const Vector2& v : p) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // The floor keeps the uv division below from dividing by zero.
  const Vector2 span = glm::max(hi - lo, Vector2(1e-6f));
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  Builder b;
  // Both caps use the same triangles; Builder::Triangle turns them round for the lower one. The
  // outline's y becomes the mesh's z.
  for (float y : {y1, y0}) {
    const Vector3 n(0, y == y1 ? 1.0f : -1.0f, 0);
    const int first = static_cast<int>(b.positions.size());
    for (const Vector2& v : p) b.Add({v.x, y, v.y}, n, (v - lo) / span);
    for (size_t i = 0; i + 2 < caps.size(); i += 3)
      b.Triangle(first + caps[i], first + caps[i + 1], first + caps[i + 2], n);
    // At height 0 both levels are the same, so the pass for y1 has already added the upward face.
    if (height == 0) break;  // a flat outline: one face
  }
  if (height > 0) {
    float perimeter = 0, run = 0;
    for (size_t i = 0; i < p.size(); ++i) perimeter += glm::length(p[(i + 1) % p.size()] - p[i]);
    for (size_t i = 0; i < p.size(); ++i) {
      const Vector2 a = p[i], c = p[(i + 1) % p.size()];
      const Vector2 d = c - a;
      const float len = glm::length(d);
      // For the bottom edge of a counter-clockwise square, d = (1,0), this gives (0,0,-1), which
      // points away from the square.
      const Vector3 n = glm::normalize(Vector3(d.y, 0, -d.x));  // right of the edge = outside
      // u advances with the length walked, so the texture is not stretched on long sides. On a 2
      // by 1 rectangle the perimeter is 6, and a side of length 2 covers a third of the range.
      const float u0 = run / perimeter, u1 = (run + len) / perimeter;
      run += len;
      b.QuadFace({a.x, y0, a.y}, {c.x, y0, c.y}, {c.x, y1, c.y}, {a.x, y1, a.y}, n, {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1});
    }
  }
  return b.Finish("Extrude");
}

std::shared_ptr<Mesh> MeshBuilder::Combine(const std::vector<Part>& parts, const std::string& name) {
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<int> indices;
  for (const Part& part : parts) {
    if (!part.mesh) continue;
    const Mesh& m = *part.mesh;
    // Indices of a part count from its own first vertex, so they are shifted by the vertices
    // already collected.
    const int base = static_cast<int>(positions.size());
    const int count = m.vertexCount();
    // The inverse transpose keeps normals at right angles to the surface under uneven scale:
    // stretching x by 2 multiplies a normal's x by 0.5. The matrix must be invertible. Lengths
    // change too, hence the division by len below.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
    // A list that does not match the vertex count is replaced by defaults, which also keeps the
    // loop from reading past its end.
    const bool hasNormals = static_cast<int>(m.normals().size()) == count;
    const bool hasUv = static_cast<int>(m.uv().size()) == count;
    const bool hasColors = static_cast<int>(m.colors().size()) == count;
    for (int i = 0; i < count; ++i) {
      const size_t k = static_cast<size_t>(i);
      positions.push_back(Vector3(part.transform * Vector4(m.vertices()[k], 1)));
      const Vector3 n = hasNormals ? normalMatrix * m.normals()[k] : Vector3(0, 1, 0);
      const float len = glm::length(n);
      normals.push_back(len > 0 ? n / len : Vector3(0, 1, 0));
      uvs.push_back(hasUv ? m.uv()[k] : Vector2(0));
      const Color c = hasColors ? m.colors()[k] : Color::White();
      // The part's colour multiplies the vertex colour, so white leaves it unchanged.
      colors.push_back({c.r * part.color.r, c.g * part.color.g, c.b * part.color.b, c.a * part.color.a});
    }
    // A mirroring matrix turns the winding round; put it back.
    const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
    // The sub-meshes of all parts end up in sub-mesh 0 of the result, so their separate materials
    // are not kept apart.
    for (int s = 0; s < m.subMeshCount(); ++s) {
      const std::vector<int>& tris = m.triangles(s);
      for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        int corner[3] = {tris[t], tris[t + 1], tris[t + 2]};
        if (mirrored) std::swap(corner[1], corner[2]);
        for (int index : corner)
          indices.push_back(index >= 0 && index < count ? base + index : base);  // a bad corner collapses
      }
    }
  }
  auto mesh = std::make_shared<Mesh>(name);
  mesh->setVertices(std::move(positions));
  mesh->setNormals(std::move(normals));
  mesh->setUv(std::move(uvs));
  mesh->setColors(std::move(colors));
  mesh->setTriangles(std::move(indices));
  return mesh;
}

}  // namespace engine
