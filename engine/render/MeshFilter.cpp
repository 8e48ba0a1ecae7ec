/*
 * Swaps the held mesh and tracks in ownsCopy_ whether it is private, so mesh() clones a shared one
 * once and then returns that same copy.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ownsCopy_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!ownsCopy_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>(name());
    ownsCopy_ = true;
  }
  return mesh_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ownsCopy_ = mesh_ != nullptr;
}

}  // namespace engine
