#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

  // The mesh as assigned (possibly shared with other objects).
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh);
  // This object's own copy, made on first access, so changes reach no other object. With no mesh
  // yet, an empty one.
  std::shared_ptr<Mesh> mesh();
  void setMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> mesh_;
  bool ownsCopy_ = false;
};

}  // namespace engine
