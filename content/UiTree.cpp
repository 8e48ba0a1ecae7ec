/*
 * Builds a 2D UI tree in steps that feed each other: a root object sized for the layout screen, an
 * orthographic camera under it, then an anchor with its own panel for each place in the table.
 * BuildRoot and BuildCamera return the object that the next step takes as its parent. BuildChild
 * does the parenting and hands the parent's layer down, so the camera's layer reaches the anchors
 * and panels.
 */
#include "content/UiTree.h"

#include <algorithm>

#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/screens/PAMEUtilScalableUIRoot.h"

namespace content {
namespace {

// The layout's own screen: at this size a UI unit is a pixel.
constexpr int kLayoutWidth = 540;
constexpr int kLayoutHeight = 960;
// The phone-shape rule maps 9:16 screens onto heightAspect x 1136; this keeps them at 960. A hair
// above 960 / 1136 so the whole part of the product does not round down to 959.
constexpr float kHeightAspect = 0.8450705f;

struct AnchorPlace {
  const char* suffix;
  engine::UIAnchor::Side side;
  int panelDepth;  // the top band behind the edges, the edges behind the corners, the centre on top
};
constexpr AnchorPlace kAnchors[] = {
    {"", engine::UIAnchor::Side::Center, 1},         {"_TL", engine::UIAnchor::Side::TopLeft, 0},
    {"_TR", engine::UIAnchor::Side::TopRight, 0},    {"_BL", engine::UIAnchor::Side::BottomLeft, 0},
    {"_BR", engine::UIAnchor::Side::BottomRight, 0}, {"_R", engine::UIAnchor::Side::Right, -1},
    {"_L", engine::UIAnchor::Side::Left, -1},        {"_TOP", engine::UIAnchor::Side::Top, -2},
};

}  // namespace

engine::GameObject* UiTree::BuildRoot(const std::string& name, float worldY) {
  engine::GameObject* rootObject = engine::GameObject::Create(name);
  // A negative index from the lookup becomes layer 0, so the object still gets a valid layer.
  rootObject->layer = std::max(engine::LayerMask::NameToLayer(Layers::kGui), 0);
  rootObject->transform().setPosition({0, worldY, 0});
  auto* root = rootObject->AddComponent<engine::UIRoot>();
  // The root and the scaler carry the same layout height, so the two must change together.
  root->automatic = false;
  root->manualHeight = kLayoutHeight;
  auto* scaler = rootObject->AddComponent<game::PAMEUtilScalableUIRoot>();
  scaler->manualWidth = kLayoutWidth;
  scaler->manualHeight = kLayoutHeight;
  scaler->heightAspect = kHeightAspect;
  return rootObject;
}

engine::GameObject* UiTree::BuildChild(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name);
  // Copied once, at creation: changing the parent's layer later does not reach the child. A
  // camera's layer must therefore be set before anything is built under it.
  object->layer = parent->layer;
  object->transform().SetParent(&parent->transform(), false);
  return object;
}

engine::GameObject* UiTree::BuildCamera(const std::string& name, engine::GameObject* parent, const char* layerName,
                                        float depth) {
  engine::GameObject* cameraObject = BuildChild(name, parent);
  cameraObject->layer = std::max(engine::LayerMask::NameToLayer(layerName), 0);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->cullingMask = static_cast<uint32_t>(engine::LayerMask::GetMask(layerName));
  // Clears depth but not colour, so the picture of the cameras drawn earlier stays visible behind
  // the UI.
  camera->clearFlags = engine::CameraClearFlags::Depth;
  camera->depth = depth;
  // The range runs from behind the camera to in front of it, so sprites level with the camera
  // itself are still drawn.
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  cameraObject->AddComponent<engine::UICamera>();
  return cameraObject;
}

void UiTree::BuildAnchoredPanels(engine::GameObject* camera) {
  for (const AnchorPlace& place : kAnchors) {
    engine::GameObject* anchor = BuildChild(std::string("Anchor") + place.suffix, camera);
    anchor->AddComponent<engine::UIAnchor>()->side = place.side;
    BuildChild(std::string("Panel") + place.suffix, anchor)->AddComponent<engine::UIPanel>()->depth = place.panelDepth;
  }
}

}  // namespace content
