#pragma once

namespace game {

// The names the equipment and result screens find their UI tree by. The play scene holds the
// HUD's tree as well, whose anchors and panels carry the same bare names, so these screens look
// their toolkit panels up under kEquipCameraPath only.
struct EquipUiNames {
  static constexpr const char* kRoot = "EquipUI";
  static constexpr const char* kEquipCamera = "EquipCamera";
  static constexpr const char* kScrollCamera = "ScrollCamera";
  static constexpr const char* kEquipPanel = "EquipPanel";
  static constexpr const char* kScrollPanel = "ScrollPanel";
  // Full paths from the root object.
  static constexpr const char* kEquipCameraPath = "EquipUI/EquipCamera";
  static constexpr const char* kEquipPanelPath = "EquipUI/EquipCamera/EquipPanel";
  static constexpr const char* kScrollPanelPath = "EquipUI/ScrollCamera/ScrollPanel";
  // Where the screens' "title_spr" goes.
  static constexpr const char* kTitlePanelPath = "EquipUI/EquipCamera/Anchor_TL/Panel_TL";
};

}  // namespace game
