#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

const Mesh* MeshRenderer::meshForDrawing() const {
  // Cached; looked up again when the filter went away or was not there yet.
  if (!filter_) filter_ = gameObject().GetComponent<MeshFilter>();
  MeshFilter* filter = filter_.Get();
  return filter ? filter->sharedMesh().get() : nullptr;
}

}  // namespace engine
