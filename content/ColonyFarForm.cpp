/*
 * Walks next_ once through pieces_ in the order Add received them; switching_ latches, so the
 * camera's position is tested only until it first comes close enough.
 */
#include "content/ColonyFarForm.h"

#include "content/ColonyLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace content {

void ColonyFarForm::Add(engine::MeshFilter& filter, std::string nearPath) {
  pieces_.emplace_back(&filter, std::move(nearPath));
}

void ColonyFarForm::LateUpdate() {
  if (showsNear()) return;
  if (!switching_) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 eye = transform().InverseTransformPoint(camera->transform().position());
    // In the colony's own space the threshold is -1800 - 800 = -2600, wherever the colony has
    // scrolled to.
    switching_ = eye.z > ColonyLayout::kFrontZ - kNearDistance;
    if (!switching_) return;
  }
  for (int i = 0; i < kPiecesAFrame && !showsNear(); ++i) {
    auto& [filter, path] = pieces_[next_++];
    // A filter that is gone is passed over but still counted, so showsNear() can become true.
    if (engine::MeshFilter* live = filter.Get()) live->setSharedMesh(engine::Resources::Load<engine::Mesh>(path));
  }
}

}  // namespace content
