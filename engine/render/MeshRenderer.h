#pragma once
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object with its materials (material i draws
// sub-mesh i; extra materials draw the last sub-mesh again).
class MeshRenderer : public RendererComponent {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }

  const Mesh* meshForDrawing() const override;

 private:
  mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
