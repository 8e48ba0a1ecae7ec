/*
 * Loads the equip scene for stage 1 and checks its setup and its two ways out: a chosen weapon
 * launches the ship into the play scene, a confirmed return leads to the title. The tests follow
 * the driver's state and the active scene frame by frame through StepUntil, whose -1 on a timeout
 * fails the ASSERT_GT against 0. WaitForTheScreen has to come before the first tap, as the screen
 * slides in first.
 */
#include "game/scenes/Equip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/screens/pame_equipment.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using engine::GameObject;
using game::Equip;
using Screen = game::pame_equipment;

class EquipSceneTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Set before the load, so the scene finds its stage number while it is being built.
    game::GameManager::DebugSetStageNumber(1);
    LoadScene("equip");
  }
  static Equip* Driver() {
    GameObject* object = GameObject::Find("Equip");
    return object ? object->GetComponent<Equip>() : nullptr;
  }
  static GameObject* Mothership() { return GameObject::Find(Equip::MOTHERSHIP_NAME); }
  // Frames until done() holds, or -1 at the limit.
  template <class Done>
  int StepUntil(Done&& done, int limit = 600) {
    // Counts from 1, so success in the very first frame gives 1 and 0 is never returned. The
    // condition is looked at only after a step.
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (done()) return frame;
    }
    return -1;
  }
  void WaitForTheScreen() {
    // menu_seq is static, so it can be read without finding the screen object; 1 means the slide
    // is over.
    ASSERT_GT(StepUntil([] { return Screen::menu_seq == 1; }), 0) << "the screen slides in";
  }
  // The weapon rows belong to the scroll camera and the buttons to the equip camera, so the caller
  // has to name the camera along with the sprite.
  bool Tap(const std::string& name, const std::string& camera) {
    return testsupport::TapOn(
        name, [this](int frames) { Step(frames); }, 0, camera);
  }
};

TEST_F(EquipSceneTest, TheSceneSetsUpTheMothershipTheHiddenShipAndTheSky) {
  ASSERT_NE(Driver(), nullptr);
  ASSERT_NE(Mothership(), nullptr);
  EXPECT_FLOAT_EQ(Mothership()->transform().position().z, 10.0f);
  GameObject* ship = Driver()->blueShipObject.Get();
  ASSERT_NE(ship, nullptr);
  // The ship is the mothership's second child, so reordering the children breaks this link.
  EXPECT_EQ(ship, &Mothership()->transform().GetChild(1)->gameObject());
  EXPECT_FALSE(ship->activeSelf()) << "waiting in the hangar";
  auto sky = engine::RenderSettings::skybox();
  ASSERT_NE(sky, nullptr);
  // Compares the texture objects themselves, so the sky must use the very one that Resources hands
  // out.
  EXPECT_EQ(sky->GetTexture("_DownTex"), engine::Resources::Load<engine::Texture>(Equip::SKY_TEXTURE));
  EXPECT_TRUE(GameObject::Find("EquipUI") != nullptr) << "the screen switched its tree on";
  auto* light = GameObject::Find("Directional light")->GetComponent<engine::Light>();
  // The light starts dim; the launch test finds its red at 0.75 once a weapon is chosen.
  EXPECT_FLOAT_EQ(light->color.g, 0.2f);
}

TEST_F(EquipSceneTest, AChosenWeaponLaunchesTheShipIntoTheStage) {
  WaitForTheScreen();
  ASSERT_TRUE(Tap("plane_weapon_0", Screen::SCROLL_CAMERA));
  ASSERT_GT(StepUntil([] { return Driver()->state == 1; }), 0);
  EXPECT_EQ(game::GameManager::GetWeapon(), 6) << "row 0 is weapon id 5, sub-weapon 6";
  GameObject* ship = Driver()->blueShipObject.Get();
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(ship->activeSelf());
  EXPECT_FLOAT_EQ(GameObject::Find("Directional light")->GetComponent<engine::Light>()->color.r, 0.75f);
  // Taken when the launch starts. State 1 lasts while the ship flies, and by state 2 it must have
  // gained more than 20 units in z.
  const float startZ = ship->transform().position().z;
  ASSERT_GT(StepUntil([] { return Driver()->state == 2; }), 0);
  EXPECT_GT(ship->transform().position().z, startZ + 20) << "off the top of the field";
  EXPECT_EQ(Driver()->nextScene, "play");
  ASSERT_GT(StepUntil([] { return engine::SceneManager::GetActiveSceneName() == "play"; }), 0);
  EXPECT_EQ(game::GameManager::GetPreSceneName(), "equip") << "the result save reads the levels chosen here";
}

TEST_F(EquipSceneTest, AConfirmedReturnGoesBackToTheTitle) {
  WaitForTheScreen();
  ASSERT_TRUE(Tap("button_back_spr", Screen::EQUIP_CAMERA));
  // The back button only opens a question; this second tap answers it and starts the scene change.
  ASSERT_TRUE(Tap("button_yesno_spr_yes", Screen::EQUIP_CAMERA));
  ASSERT_GT(StepUntil([] { return engine::SceneManager::GetActiveSceneName() == "title"; }), 0);
  EXPECT_EQ(game::GameManager::GetWeapon(), 0) << "no weapon was chosen";
}

}  // namespace
