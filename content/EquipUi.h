#pragma once

namespace content {

// The equipment and result screens' UI tree: "EquipUI" (with its scalable root) -> "EquipCamera"
// (layer "GUI") with its anchors and panels, "EquipPanel", and "ScrollCamera" (layer "SCROLL_GUI")
// over the clipping "ScrollPanel". Built inactive; the screens activate it.
void BuildEquipUi();

}  // namespace content
