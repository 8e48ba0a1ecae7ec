#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Mesh;
}

namespace content {

// Collects the triangles of one piece of colony scenery (one material) and turns them into a
// mesh. Normals are given per face; the built mesh winds every triangle to face its normal, so a
// material may cull back faces (MeshBuilder's winding), and one drawn from both sides is unchanged.
class ColonyMesh {
 public:
  // A texture rectangle (u0, v0)-(u1, v1), origin bottom-left.
  struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  };

  // Four corners in order round the quad; uv corners follow (u0,v0), (u1,v0), (u1,v1), (u0,v1).
  void AddQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, engine::Vector3 normal,
               UvRect uv, engine::Color color);
  // A box standing on its base: centre of the base at the origin of 'place', size along the
  // local axes; sides use 'side' (u round the box, v up), the top uses 'top'. No bottom face; no
  // top either when withTop is false (a storey under another).
  void AddBlock(const glm::mat4& place, engine::Vector3 size, UvRect side, UvRect top, engine::Color color,
                bool withTop = true);
  // A gabled glass roof: a prism along local Z over a base of the given size.
  void AddPrism(const glm::mat4& place, engine::Vector3 size, UvRect uv, engine::Color color);
  // A low dome (a cone-capped drum of 'segments' sides) on its base.
  void AddDome(const glm::mat4& place, float radius, float height, int segments, UvRect uv, engine::Color color);
  // A vertical cylinder without bottom (tanks, towers).
  void AddDrum(const glm::mat4& place, float radius, float height, int segments, UvRect side, UvRect top,
               engine::Color color);
  // Part of a cylinder round the Z axis: angles in degrees from straight down (-Y) toward +X,
  // facing the axis. Each cell of the grid gets the whole uv rectangle (flipped where asked).
  void AddCylinderPatch(float radius, float angle0, float angle1, int angleCells, float z0, float z1, int zCells,
                        UvRect uv, engine::Color color, bool faceOutward = false);
  // A flat convex polygon: corners in order round it, each with its uv. It is cut into a zig-zag
  // strip from the first corner, so start at one end of a long polygon: a software rasteriser
  // shades the blocks along each inner edge twice, and the strip's inner edges run across the
  // polygon, short, where a fan's run along it.
  void AddPolygon(const std::vector<engine::Vector3>& corners, const std::vector<engine::Vector2>& uv,
                  engine::Vector3 normal, engine::Color color);
  // A flat ring (annulus) across the axis at z, from the inner to the outer radius.
  void AddAnnulus(float innerRadius, float outerRadius, float z, int segments, UvRect uv, engine::Color color);

  // Puts the triangles nearest the colony's axis first: seen from inside, the roofs before the
  // walls before the floor, so the depth test turns away what they hide before it is shaded. For
  // opaque pieces only (blending needs its own order). The built mesh then comes grouped in the
  // renderer's clusters too (Mesh::GroupInClusters), each cluster keeping this order.
  void OrderNearestTheAxisFirst();

  bool empty() const { return vertices_.empty(); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  // Hands the collected triangles to a new mesh, leaving this empty (a big district is too
  // large to hold twice).
  std::shared_ptr<engine::Mesh> Build(const std::string& name);

  // A point at an angle (degrees from -Y toward +X) and radius round the Z axis.
  static engine::Vector3 OnCircle(float angleDegrees, float radius, float z);
  // Places something standing on the inside of the hull: local +Y toward the axis.
  static glm::mat4 OnFloor(float angleDegrees, float radius, float z, float yawDegrees = 0);

 private:
  void AddVertex(engine::Vector3 p, engine::Vector3 n, engine::Vector2 uv, engine::Color c);
  // Winds each triangle so its front (MeshBuilder's way round) faces its vertices' normals.
  void FaceTheNormals();

  std::vector<engine::Vector3> vertices_, normals_;
  std::vector<engine::Vector2> uv_;
  std::vector<engine::Color> colors_;
  std::vector<int> triangles_;
  bool anyOrder_ = false;  // opaque: the triangles may be grouped by place
};

}  // namespace content
