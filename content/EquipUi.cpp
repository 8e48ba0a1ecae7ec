#include "content/EquipUi.h"

#include "content/Layers.h"
#include "content/UiTree.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "game/screens/EquipUiNames.h"

namespace content {
namespace {

// Below the HUD's tree (at -100): tap boxes are found by sphere queries that ignore layers, so
// the two trees must never overlap, nor touch the play field.
constexpr float kRootDepth = -200.0f;
// Over the stage camera (0) and the HUD's camera (1). The list first, so the fixed parts and the
// dialog (on "EquipPanel") draw over it.
constexpr float kScrollCameraDepth = 2.0f;
constexpr float kEquipCameraDepth = 3.0f;
// The list's window; the screen moves it with the scroll.
constexpr float kScrollWindowHeight = 540.0f;
// Over the toolkit's panels, so the screen's fixed parts draw above anything left on them.
constexpr int kEquipPanelDepth = 2;

}  // namespace

void BuildEquipUi() {
  using game::EquipUiNames;
  engine::GameObject* rootObject = UiTree::BuildRoot(EquipUiNames::kRoot, kRootDepth);

  engine::GameObject* equipCamera =
      UiTree::BuildCamera(EquipUiNames::kEquipCamera, rootObject, Layers::kGui, kEquipCameraDepth);
  UiTree::BuildAnchoredPanels(equipCamera);
  UiTree::BuildChild(EquipUiNames::kEquipPanel, equipCamera)->AddComponent<engine::UIPanel>()->depth = kEquipPanelDepth;

  // Both cameras sit at the same place under the root, so a screen point maps onto the same
  // world point through either.
  engine::GameObject* scrollCamera =
      UiTree::BuildCamera(EquipUiNames::kScrollCamera, rootObject, Layers::kScrollGui, kScrollCameraDepth);
  auto* scrollPanel = UiTree::BuildChild(EquipUiNames::kScrollPanel, scrollCamera)->AddComponent<engine::UIPanel>();
  scrollPanel->clipping = true;
  scrollPanel->clipRange = {0, 0, 0, kScrollWindowHeight};

  rootObject->SetActive(false);
}

}  // namespace content
