#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UiSystem.h"

namespace engine {

constexpr int kGuiLayer = 8;
constexpr int kScrollLayer = 9;
constexpr uint32_t kGuiMask = 1u << kGuiLayer;
constexpr uint32_t kScrollMask = 1u << kScrollLayer;

// The test atlas: a 256 x 128 picture holding
//   "button" (0, 0, 40, 20), "plate" (40, 0, 100, 50), "icon" (0, 64, 16, 16).
inline constexpr const char* kAtlasPath = "material/test_atlas";
inline constexpr const char* kEnglishMaterialPath = "material/test_mat_en";

// A world with the UI system, a 480 x 800 screen and a UI tree as the game's scenes lay it out:
//   "UI Root (2D)" (manual height 800) at (50, 100, 0)
//     "Camera" (UI camera drawing "GUI")
//       "Anchor"    centre        / "Panel"
//       "Anchor_TL" top-left      / "Panel_TL"
//       "Anchor_TR" top-right     / "Panel_TR"
//       "Anchor_BR" bottom-right  / "Panel_BR"
// With manual height 800 on an 800-pixel screen one UI unit is one pixel. Away from the world origin
// floats keep screen positions to about a thousandth of a pixel, hence the tolerance of ExpectRect.
class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    Screen::SetSize(480, 800);
    Physics::Reset();
    LayerMask::Define(kGuiLayer, "GUI");
    LayerMask::Define(kScrollLayer, "SCROLL_GUI");
    Resources::Register<UIAtlas>(kAtlasPath, [] {
      auto material = std::make_shared<Material>("test_mat", ShaderKind::Transparent);
      material->setMainTexture(std::make_shared<Texture>(256, 128, "test_tex"));
      auto atlas = std::make_shared<UIAtlas>("test_atlas", material);
      atlas->AddSprite("button", {0, 0, 40, 20});
      atlas->AddSprite("plate", {40, 0, 100, 50});
      atlas->AddSprite("icon", {0, 64, 16, 16});
      return atlas;
    });
    Resources::Register<Material>(kEnglishMaterialPath, [] {
      auto material = std::make_shared<Material>("test_mat_en", ShaderKind::Transparent);
      material->setMainTexture(std::make_shared<Texture>(256, 128, "test_tex_en"));
      return material;
    });
    ui = world.AddSystem(std::make_unique<UiSystem>());
    atlas = Resources::Load<UIAtlas>(kAtlasPath);

    rootObject = GameObject::Create("UI Root (2D)");
    rootObject->transform().setPosition({50, 100, 0});
    root = rootObject->AddComponent<UIRoot>();
    root->automatic = false;
    root->manualHeight = 800;
    camera = MakeCamera("Camera", rootObject, kGuiMask);
    panel = MakePanel("Anchor", "Panel", UIAnchor::Side::Center);
    panelTL = MakePanel("Anchor_TL", "Panel_TL", UIAnchor::Side::TopLeft);
    panelTR = MakePanel("Anchor_TR", "Panel_TR", UIAnchor::Side::TopRight);
    panelBR = MakePanel("Anchor_BR", "Panel_BR", UIAnchor::Side::BottomRight);
    ui->Layout();
  }
  ~UiFixture() override {
    Physics::Reset();
    Resources::ClearCache();
  }

  UICamera* MakeCamera(const std::string& name, GameObject* parent, uint32_t mask, float depth = 0) {
    GameObject* g = GameObject::Create(name);
    g->layer = kGuiLayer;
    g->transform().SetParent(&parent->transform(), false);
    auto* c = g->AddComponent<Camera>();
    c->cullingMask = mask;
    c->depth = depth;
    return g->AddComponent<UICamera>();
  }

  UIPanel* MakePanel(const std::string& anchorName, const std::string& panelName, UIAnchor::Side side,
                     GameObject* cameraObject = nullptr) {
    GameObject* a = GameObject::Create(anchorName);
    a->layer = kGuiLayer;
    a->transform().SetParent(&(cameraObject ? cameraObject : &camera->gameObject())->transform(), false);
    a->AddComponent<UIAnchor>()->side = side;
    GameObject* p = GameObject::Create(panelName);
    p->layer = kGuiLayer;
    p->transform().SetParent(&a->transform(), false);
    return p->AddComponent<UIPanel>();
  }

  // A widget made as the screens make theirs: a sprite widget on layer "GUI" under the panel,
  // sized to its picture, at a local position.
  UISprite* MakeSprite(const std::string& name, const std::string& spriteName, UIPanel* parent, Vector2 position,
                       int depth = 0, int layer = kGuiLayer) {
    GameObject* g = GameObject::Create(name);
    auto* s = g->AddComponent<UISprite>();
    g->layer = layer;
    s->setAtlas(atlas);
    s->setSpriteName(spriteName);
    s->depth = depth;
    g->transform().SetParent(&parent->transform(), false);
    g->transform().setLocalPosition({position.x, position.y, 0});
    return s;
  }

  // The collider the screens give a tappable sprite.
  static BoxCollider* AddCollider(UISprite* sprite) {
    auto* box = sprite->gameObject().AddComponent<BoxCollider>();
    box->size = {1, 1, 0};
    box->isTrigger = true;
    return box;
  }

  std::vector<GuiQuad> Quads() {
    std::vector<GuiQuad> quads;
    ui->CollectQuads(quads);
    return quads;
  }

  LogRecorder log;
  World world;
  UiSystem* ui = nullptr;
  std::shared_ptr<UIAtlas> atlas;
  GameObject* rootObject = nullptr;
  UIRoot* root = nullptr;
  UICamera* camera = nullptr;
  UIPanel* panel = nullptr;
  UIPanel* panelTL = nullptr;
  UIPanel* panelTR = nullptr;
  UIPanel* panelBR = nullptr;
};

// Texture rectangles of cut widgets inherit that error (1e-4 is an eightieth of a texel here).
inline constexpr float kCutUvTolerance = 1e-4f;

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.width, expected.width, tolerance) << "width";
  EXPECT_NEAR(actual.height, expected.height, tolerance) << "height";
}

inline void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace engine
