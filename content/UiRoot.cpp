#include "content/UiRoot.h"

#include <algorithm>
#include <string>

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
// Far below the play field: the tap boxes are found by sphere queries that ignore layers, so the
// tree must stay clear of the ships, shots and enemies.
constexpr float kRootDepth = -100.0f;
// Drawn after the play camera (depth 0) and over it.
constexpr float kCameraDepth = 1.0f;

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

void BuildUiRoot() {
  const int guiLayer = std::max(engine::LayerMask::NameToLayer(Layers::kGui), 0);

  engine::GameObject* rootObject = engine::GameObject::Create("UI Root (2D)");
  rootObject->layer = guiLayer;
  rootObject->transform().setPosition({0, kRootDepth, 0});
  auto* root = rootObject->AddComponent<engine::UIRoot>();
  root->automatic = false;
  root->manualHeight = kLayoutHeight;
  auto* scaler = rootObject->AddComponent<game::PAMEUtilScalableUIRoot>();
  scaler->manualWidth = kLayoutWidth;
  scaler->manualHeight = kLayoutHeight;
  scaler->heightAspect = kHeightAspect;

  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->layer = guiLayer;
  cameraObject->transform().SetParent(&rootObject->transform(), false);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->cullingMask = static_cast<uint32_t>(engine::LayerMask::GetMask(Layers::kGui));
  camera->clearFlags = engine::CameraClearFlags::Depth;
  camera->depth = kCameraDepth;
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  cameraObject->AddComponent<engine::UICamera>();

  for (const AnchorPlace& place : kAnchors) {
    engine::GameObject* anchor = engine::GameObject::Create(std::string("Anchor") + place.suffix);
    anchor->layer = guiLayer;
    anchor->transform().SetParent(&cameraObject->transform(), false);
    anchor->AddComponent<engine::UIAnchor>()->side = place.side;
    engine::GameObject* panel = engine::GameObject::Create(std::string("Panel") + place.suffix);
    panel->layer = guiLayer;
    panel->transform().SetParent(&anchor->transform(), false);
    panel->AddComponent<engine::UIPanel>()->depth = place.panelDepth;
  }
}

}  // namespace content
