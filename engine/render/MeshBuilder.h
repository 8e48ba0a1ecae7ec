#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// Procedural low-poly shapes for content. All are centred on the origin unless said otherwise, with
// outward normals, clockwise front faces seen from outside, and uv from 0 to 1 across each face.
// Bad sizes (negative, NaN) are logged and give an empty mesh, never a crash.
class MeshBuilder {
 public:
  // A box of the given size: 24 vertices (flat faces), 12 triangles.
  static std::shared_ptr<Mesh> Box(Vector3 size = {1, 1, 1});
  // Upright quad in the X-Y plane facing -Z (toward a camera at -Z). Vertices: bottom-left,
  // bottom-right, top-left, top-right.
  static std::shared_ptr<Mesh> Quad(Vector2 size = {1, 1});
  // Flat quad in the X-Z plane facing +Y (toward a camera looking down); u along +X, v along +Z.
  // Vertices: (-x,-z), (+x,-z), (-x,+z), (+x,+z).
  static std::shared_ptr<Mesh> Plane(Vector2 size = {1, 1});
  // Flat disc in the X-Z plane facing +Y.
  static std::shared_ptr<Mesh> Disc(float radius, int segments = 16);
  // Along Y from -height/2 to +height/2; smooth sides, flat caps.
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 12, bool caps = true);
  // A thick ring along Y: outer and inner walls and the two flat rims.
  static std::shared_ptr<Mesh> Tube(float outerRadius, float innerRadius, float height, int segments = 12);
  // A cone or truncated cone along Y (topRadius 0 = a point); flat-shaded sides, capped.
  static std::shared_ptr<Mesh> Cone(float bottomRadius, float topRadius, float height, int segments = 12);
  // A wedge (a box cut along a diagonal): full height at -Z, sloping down to nothing at +Z.
  static std::shared_ptr<Mesh> Wedge(Vector3 size = {1, 1, 1});
  // A low-poly sphere (latitude rings x longitude segments).
  static std::shared_ptr<Mesh> Sphere(float radius, int segments = 12, int rings = 6);
  // A 2D outline in the X-Z plane (points (x, z), either winding, may be concave but not
  // self-crossing) extruded along Y from -height/2 to +height/2, with flat caps and walls.
  static std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& outline, float height);

  // Several meshes placed by matrices merged into one (sub-mesh 0 of each), for static parts
  // that share one material.
  struct Part {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 transform{1.0f};
    Color color = Color::White();  // baked into vertex colours
  };
  static std::shared_ptr<Mesh> Combine(const std::vector<Part>& parts, const std::string& name = "Combined");
};

}  // namespace engine
