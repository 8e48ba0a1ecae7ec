#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/EquipUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/screens/pame_equipment.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace equiptest {

using Screen = game::pame_equipment;
using Key = game::PlayerData::DATA_KEY;
using engine::GameObject;
using engine::Vector2;

// The equipment screen on its own UI tree, on the 540 x 960 test screen, driven a frame at a time
// the way its scenes drive it: the world's step, then the screen's.
class EquipScreenFixture : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game::GameManager::DebugSetStageNumber(1);
  }

  static game::PlayerData& Data() { return *game::PlayerData::GetInstance(); }
  static void SetPlayMinutes(int minutes) { Data().Set(Key::STATUS_0_HOURS, minutes); }

  // A fresh tree (as a scene load brings it) and the screen on it, slid in and ready for taps.
  void Open() {
    if (GameObject* old = GameObject::FindIncludingInactive("EquipUI")) engine::DestroyImmediate(old);
    content::BuildEquipUi();
    Screen::init();
    for (int frame = 0; frame < 200 && Screen::menu_seq == 0; ++frame) Frame();
    ASSERT_EQ(Screen::menu_seq, 1) << "the screen slides in";
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Step();
      Screen::update();
    }
  }

  // A tap on the named sprite through the camera that draws it; afterwards the current frame is
  // the release.
  bool Tap(const std::string& name, const std::string& camera = Screen::SCROLL_CAMERA) {
    return testsupport::TapOn(
        name, [this](int frames) { Frame(frames); }, 0, camera);
  }
  // The same for a sprite known by handle (the OK button shares its name with the weapon name).
  void TapObject(const Screen::SpriteRef& obj, const std::string& camera = Screen::EQUIP_CAMERA) {
    testsupport::QueueTapAt(PointOf(obj, camera));
    Frame(2);
  }
  static Vector2 PointOf(const Screen::SpriteRef& obj, const std::string& camera) {
    const engine::Vector3 p = engine::UICamera::Find(camera)->camera()->WorldToScreenPoint(obj->transform().position());
    return {p.x, p.y};
  }
  // A finger put down at the point, moved up the screen by dy pixels in three steps, and lifted.
  void Drag(Vector2 from, float dy) {
    const float top = static_cast<float>(engine::Screen::height()) - from.y;
    engine::Input::QueueFingerDown(0, from.x, top);
    Frame();
    for (int step = 1; step <= 3; ++step) {
      engine::Input::QueueFingerMove(0, from.x, top - dy * static_cast<float>(step) / 3);
      Frame();
    }
    engine::Input::QueueFingerUp(0, from.x, top - dy);
    Frame(2);
  }

  static std::string Picture(const Screen::SpriteRef& obj) {
    engine::UISprite* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : "<none>";
  }
  static bool Shown(const Screen::SpriteRef& obj) { return obj && obj->activeInHierarchy(); }
  template <class Row>
  static std::string Digits(const Row& row) {
    std::string shown;
    for (const auto& digit : row) shown += Picture(digit).substr(Picture(digit).rfind('_') + 1);
    return shown;
  }
  // The colour prefix of a row of digits ("num_w_", "num_g_").
  template <class Row>
  static std::string DigitFont(const Row& row) {
    const std::string first = Picture(row[0]);
    return first.substr(0, first.rfind('_') + 1);
  }
  static bool ColliderOn(const Screen::SpriteRef& obj) {
    engine::Collider* collider = obj ? obj->GetComponent<engine::Collider>() : nullptr;
    return collider && collider->enabled();
  }
};

}  // namespace equiptest
