/*
 * Checks, in the loaded play scene, that the equipment screen's object tree is built inactive and
 * works beside the HUD without disturbing it. Setup loads the scene and finds the root, and each
 * test first asserts that it exists. The tests then cover the tree's parts, layers and draw order,
 * the world points its two cameras give for one screen point, and two Pame_Lib toolkits, one on
 * each tree, that place sprites and slide anchors. Anchors are looked up by full path, because a
 * bare name could match either tree.
 */
#include "content/EquipUi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "game/screens/EquipUiNames.h"
#include "game/screens/PAMEUtilScalableUIRoot.h"
#include "game/screens/Pame_Lib.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::GameObject;
using game::EquipUiNames;
using game::Pame_Lib;

constexpr const char* kHudAtlas = "material/gameinfo_atlas";

// The stage holds the HUD's tree and the equipment tree at once; their anchors and panels share
// their bare names.
class EquipUiInPlayTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadScene("play");
    // The root starts inactive, so the lookup has to include inactive objects.
    equipUi = GameObject::FindIncludingInactive(EquipUiNames::kRoot);
  }
  static engine::UIAnchor* AnchorAt(const std::string& path) {
    GameObject* obj = GameObject::Find(path);
    // Null when the path leads nowhere or the object has no anchor.
    return obj ? obj->GetComponent<engine::UIAnchor>() : nullptr;
  }
  GameObject* equipUi = nullptr;
};

TEST_F(EquipUiInPlayTest, TheTreeIsBuiltInactiveWithItsNamedParts) {
  ASSERT_NE(equipUi, nullptr);
  EXPECT_FALSE(equipUi->activeSelf());
  EXPECT_NE(equipUi->GetComponent<game::PAMEUtilScalableUIRoot>(), nullptr);
  for (const char* path :
       {EquipUiNames::kEquipCameraPath, EquipUiNames::kEquipPanelPath, EquipUiNames::kScrollPanelPath,
        EquipUiNames::kTitlePanelPath, "EquipUI/EquipCamera/Anchor_TR/Panel_TR", "EquipUI/EquipCamera/Anchor_R/Panel_R",
        "EquipUI/EquipCamera/Anchor/Panel", "EquipUI/EquipCamera/Anchor_BL/Panel_BL",
        "EquipUI/EquipCamera/Anchor_TOP/Panel_TOP"})
    EXPECT_NE(GameObject::Find(path), nullptr) << path;

  GameObject* equipCamera = GameObject::Find(EquipUiNames::kEquipCameraPath);
  GameObject* scrollCamera = GameObject::Find("EquipUI/ScrollCamera");
  ASSERT_NE(equipCamera, nullptr);
  ASSERT_NE(scrollCamera, nullptr);
  EXPECT_EQ(equipCamera->layer, engine::LayerMask::NameToLayer("GUI"));
  EXPECT_EQ(scrollCamera->layer, engine::LayerMask::NameToLayer("SCROLL_GUI"));
  // NameToLayer gives a layer's index and GetMask a bit per layer. Equality, not a bit test, makes
  // sure the list camera draws this one layer and nothing else.
  EXPECT_EQ(scrollCamera->GetComponent<engine::Camera>()->cullingMask,
            static_cast<uint32_t>(engine::LayerMask::GetMask("SCROLL_GUI")));
  // The list draws first, so the dialog on the fixed panel covers it.
  EXPECT_LT(scrollCamera->GetComponent<engine::Camera>()->depth, equipCamera->GetComponent<engine::Camera>()->depth);
  auto* scrollPanel = GameObject::Find(EquipUiNames::kScrollPanelPath)->GetComponent<engine::UIPanel>();
  ASSERT_NE(scrollPanel, nullptr);
  EXPECT_TRUE(scrollPanel->clipping);
}

TEST_F(EquipUiInPlayTest, BothCamerasMapAScreenPointOntoOneWorldPointAwayFromTheHud) {
  ASSERT_NE(equipUi, nullptr);
  equipUi->SetActive(true);
  // The tree was inactive until now; one frame runs with it active before its cameras are used.
  Step(1);
  const engine::Vector3 screen{100, 700, 0};
  const engine::Vector3 fixed = engine::UICamera::Find("EquipCamera")->ScreenToWorldPoint(screen);
  const engine::Vector3 list = engine::UICamera::Find("ScrollCamera")->ScreenToWorldPoint(screen);
  const engine::Vector3 hud = engine::UICamera::Find("Camera")->ScreenToWorldPoint(screen);
  EXPECT_NEAR(fixed.x, list.x, 1e-4f);
  EXPECT_NEAR(fixed.y, list.y, 1e-4f);
  // Far enough that a tap's sphere never reaches a HUD button.
  EXPECT_GT(std::abs(fixed.y - hud.y), 10 * Pame_Lib::HIT_RADIUS);
}

TEST_F(EquipUiInPlayTest, AToolkitRootedAtTheEquipCameraPlacesAndSlidesOnlyItsOwnTree) {
  ASSERT_NE(equipUi, nullptr);
  equipUi->SetActive(true);
  Pame_Lib hud;
  hud.init(kHudAtlas);
  Pame_Lib equip;
  equip.init(kHudAtlas);
  // The only difference between the two toolkits: hud keeps its default root, which the parent of
  // its sprite below shows to be the HUD's tree.
  equip.set_root(EquipUiNames::kEquipCameraPath);

  GameObject* ours = GameObject::Create("button_back_spr");
  equip.create_sprite(ours, "button_back_spr", "num_0", {0, 0, 0}, 0, Pame_Lib::POS::TR);
  EXPECT_EQ(ours->transform().parent(), &GameObject::Find("EquipUI/EquipCamera/Anchor_TR/Panel_TR")->transform());
  GameObject* theirs = GameObject::Create("hud_spr");
  hud.create_sprite(theirs, "hud_spr", "num_0", {0, 0, 0}, 0, Pame_Lib::POS::TR);
  EXPECT_EQ(theirs->transform().parent(), &GameObject::Find("UI Root (2D)/Camera/Anchor_TR/Panel_TR")->transform());

  equip.scroll_root_parts(1000);
  for (const char* anchor : {"Anchor_R", "Anchor_TL", "Anchor_TR"}) {
    // A slide sets relativeOffset.x to a twentieth of its argument here: 1000 gives 50, and 200
    // gives 10 below. The HUD's anchors of the same names must still read 0.
    EXPECT_FLOAT_EQ(AnchorAt(std::string("EquipUI/EquipCamera/") + anchor)->relativeOffset.x, 50.0f) << anchor;
    EXPECT_FLOAT_EQ(AnchorAt(std::string("UI Root (2D)/Camera/") + anchor)->relativeOffset.x, 0.0f) << anchor;
  }
  // The HUD's own slide keeps to the first tree, as before.
  Pame_Lib::scroll_pame_parts(200);
  EXPECT_FLOAT_EQ(AnchorAt("UI Root (2D)/Camera/Anchor_TR")->relativeOffset.x, 10.0f);
  // Still 50, not 10 or 60: the static slide neither overwrites nor adds to the equipment tree's
  // offset.
  EXPECT_FLOAT_EQ(AnchorAt("EquipUI/EquipCamera/Anchor_TR")->relativeOffset.x, 50.0f);
}

}  // namespace
