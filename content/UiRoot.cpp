#include "content/UiRoot.h"

#include "content/Layers.h"
#include "content/UiTree.h"
#include "engine/core/GameObject.h"

namespace content {
namespace {

// Far below the play field: the tap boxes are found by sphere queries that ignore layers, so the
// tree must stay clear of the ships, shots and enemies.
constexpr float kRootDepth = -100.0f;
// Drawn after the play camera (depth 0) and over it.
constexpr float kCameraDepth = 1.0f;

}  // namespace

void BuildUiRoot() {
  engine::GameObject* rootObject = UiTree::BuildRoot("UI Root (2D)", kRootDepth);
  UiTree::BuildAnchoredPanels(UiTree::BuildCamera("Camera", rootObject, Layers::kGui, kCameraDepth));
}

}  // namespace content
