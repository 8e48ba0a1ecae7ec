#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "game/core/PlayerData.h"
#include "game/screens/pame_interface.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace hudtest {

using HUD = game::pame_interface;
using Mode = game::pame_interface::DISP_MODE;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The stage's UI tree and a freshly built HUD, on the 540 x 960 test screen.
class HudFixture : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    BuildHud(game::PlayerData::CONFIG_DEFAULT_PARAM);
  }

  // A fresh UI tree and HUD, as a stage load makes them (an earlier HUD goes with its tree).
  void BuildHud(int config) {
    if (GameObject* old = GameObject::FindIncludingInactive("UI Root (2D)")) engine::DestroyImmediate(old);
    content::BuildUiRoot();
    Step();  // the anchors place the panels
    game::PlayerData::GetInstance()->Set(game::PlayerData::DATA_KEY::CONFIG_PARAM, config);
    HUD::init();
    Step();
  }

  // A frame as an overlay drives it: the world's step, then the HUD's.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Step();
      HUD::update();
    }
  }
  // A tap on the named sprite, with the HUD updated in both frames; afterwards the current
  // frame is the release.
  bool Tap(const std::string& name, int finger = 0) {
    return testsupport::TapOn(
        name, [this](int frames) { Frame(frames); }, finger);
  }

  static engine::UISprite* Sprite(const std::string& name) {
    GameObject* obj = GameObject::Find(name);
    if (!obj) obj = GameObject::FindIncludingInactive(name);
    return obj ? obj->GetComponent<engine::UISprite>() : nullptr;
  }
  static std::string Picture(const std::string& name) {
    engine::UISprite* sprite = Sprite(name);
    return sprite ? sprite->spriteName() : "<none>";
  }
  static bool Active(const std::string& name) {
    GameObject* obj = GameObject::FindIncludingInactive(name);
    return obj && obj->activeInHierarchy();
  }
  // The pictures' last characters of a row of digit sprites, e.g. "0 2 0 5".
  static std::string Digits(const std::string& prefix, int count) {
    std::string shown;
    for (int i = 0; i < count; ++i) {
      const std::string picture = Picture(prefix + std::to_string(i));
      shown += picture.substr(picture.rfind('_') + 1) + (i + 1 < count ? " " : "");
    }
    return shown;
  }
  // The screen rectangle (pixels, origin bottom-left) a sprite covers, through the UI camera.
  static engine::Rect ScreenRect(const std::string& name) {
    GameObject* obj = GameObject::FindIncludingInactive(name);
    engine::UICamera* ui = engine::UICamera::Find("Camera");
    if (!obj || !ui) return {};
    const Vector3 a = ui->camera()->WorldToScreenPoint(obj->transform().TransformPoint({-0.5f, -0.5f, 0}));
    const Vector3 b = ui->camera()->WorldToScreenPoint(obj->transform().TransformPoint({0.5f, 0.5f, 0}));
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
  }
};

// A screen rectangle given by its top-left corner and size (origin bottom-left, so top = yMax).
inline void ExpectRect(const engine::Rect& r, float left, float top, float width, float height) {
  EXPECT_NEAR(r.x, left, 0.05f) << "left";
  EXPECT_NEAR(r.yMax(), top, 0.05f) << "top";
  EXPECT_NEAR(r.width, width, 0.05f) << "width";
  EXPECT_NEAR(r.height, height, 0.05f) << "height";
}

}  // namespace hudtest
