#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using UiCameraTest = UiFixture;

TEST_F(UiCameraTest, ScreenPointsMapOntoTheUiPlaneOfTheRoot) {
  struct Case {
    Vector3 screen;
    Vector3 ui;  // UI units from the root
  } cases[] = {
      {{240, 400, 0}, {0, 0, 0}},
      {{480, 800, 0}, {240, 400, 0}},
      {{0, 0, 0}, {-240, -400, 0}},
      {{120, 700, 0}, {-120, 300, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
    const Vector3 world = camera->ScreenToWorldPoint(c.screen);
    // The root is at (50, 100, 0) and one UI unit is 2 / 800 world units.
    ExpectVector(world, Vector3(50, 100, 0) + c.ui * 0.0025f, 1e-4f);
    ExpectVector(rootObject->transform().InverseTransformPoint(world), c.ui, 0.05f);
    ExpectVector(camera->camera()->ScreenToWorldPoint(c.screen), world, 1e-6f);
  }
}

TEST_F(UiCameraTest, CamerasAreFoundByNameAmongThoseTakingPart) {
  EXPECT_EQ(UICamera::Find("Camera"), camera);
  EXPECT_EQ(UICamera::Find("EquipCamera"), nullptr);
  camera->gameObject().SetActive(false);
  EXPECT_EQ(UICamera::Find("Camera"), nullptr);
  camera->gameObject().SetActive(true);
  EXPECT_EQ(UICamera::Find("Camera"), camera);
}

TEST_F(UiCameraTest, AUiCameraWithoutACameraGetsOneSetUpForTheUi) {
  GameObject* g = GameObject::Create("EquipCamera");
  g->layer = kScrollLayer;
  g->transform().SetParent(&rootObject->transform(), false);
  auto* ui = g->AddComponent<UICamera>();
  Camera* c = ui->camera();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->orthographic);
  EXPECT_TRUE(c->isUiCamera);
  EXPECT_EQ(c->cullingMask, kScrollMask);
  EXPECT_FLOAT_EQ(c->nearClipPlane, -10);
  EXPECT_FLOAT_EQ(c->farClipPlane, 10);
  EXPECT_FLOAT_EQ(c->orthographicSize, 1);

  // Outside any root one unit is one pixel.
  GameObject* bare = GameObject::Create("BareCamera");
  auto* loose = bare->AddComponent<UICamera>();
  world.Step();
  EXPECT_FLOAT_EQ(loose->camera()->orthographicSize, 400);
  ExpectVector(loose->ScreenToWorldPoint({480, 800, 0}), {240, 400, 0});
}

// The screens' hit test: the sphere query of radius 0.05 world units (20 UI units here) around
// the camera's world point of a touch; the last collider listed wins.
class HitTest : public UiFixture {
 protected:
  std::vector<std::string> Hits(Vector2 screen, int mask = Physics::AllLayers) {
    std::vector<std::string> names;
    UICamera* c = UICamera::Find("Camera");
    if (!c) return names;
    for (Collider* hit : Physics::OverlapSphere(c->ScreenToWorldPoint({screen.x, screen.y, 0}), 0.05f, mask))
      names.push_back(hit->gameObject().name);
    return names;
  }
  std::string LastHit(Vector2 screen, int mask = Physics::AllLayers) {
    std::vector<std::string> names = Hits(screen, mask);
    return names.empty() ? std::string() : names.back();
  }
};

TEST_F(HitTest, OverlappingButtonsReportInCreationOrderSoTheLastMadeWins) {
  AddCollider(MakeSprite("under", "plate", panel, {0, 200}, 5));
  BoxCollider* over = AddCollider(MakeSprite("over", "button", panel, {0, 200}, 1));
  // UI (0, 200) is screen (240, 600).
  EXPECT_EQ(Hits({240, 600}), (std::vector<std::string>{"under", "over"}));
  EXPECT_EQ(LastHit({240, 600}), "over");
  // The collider covers the sprite's rectangle: 50 units above the plate's centre is 25 beyond its
  // top edge, outside even the 20-unit reach of the sphere.
  EXPECT_TRUE(Hits({240, 650}).empty());
  EXPECT_EQ(LastHit({240, 640}), "under");

  over->setEnabled(false);
  EXPECT_EQ(LastHit({240, 600}), "under");
  GameObject::Find("under")->SetActive(false);
  EXPECT_TRUE(Hits({240, 600}).empty());
}

TEST_F(HitTest, LayerMasksSelectAndTwoTouchesFindTheirOwnButtons) {
  AddCollider(MakeSprite("left", "button", panel, {-150, 0}));
  AddCollider(MakeSprite("right", "button", panel, {150, 0}, 0, kScrollLayer));
  EXPECT_EQ(LastHit({90, 400}), "left");
  EXPECT_EQ(LastHit({390, 400}), "right");
  EXPECT_EQ(LastHit({390, 400}, kGuiMask), "");
  EXPECT_EQ(LastHit({390, 400}, kScrollMask), "right");
  EXPECT_EQ(LastHit({240, 400}), "");
}

TEST_F(HitTest, CollidersFollowTheLayoutAndIgnoreClipping) {
  UISprite* s = MakeSprite("back_button_spr", "button", panelTR, {-20, -10});
  AddCollider(s);
  world.Step();
  EXPECT_EQ(LastHit({460, 790}), "back_button_spr");
  // A wider screen moves the anchor, and the collider with it, from the next frame.
  Screen::SetSize(600, 800);
  world.Step();
  EXPECT_EQ(LastHit({580, 790}), "back_button_spr");
  EXPECT_EQ(LastHit({460, 790}), "");

  // A list row scrolled out of the clip range still answers; screens ask IsVisible as well.
  panel->clipping = true;
  panel->clipRange = {0, 0, 0, 100};
  UISprite* row = MakeSprite("row", "plate", panel, {0, 200});
  AddCollider(row);
  EXPECT_EQ(LastHit({300, 600}), "row");
  EXPECT_FALSE(panel->IsVisible(row));
}

}  // namespace
}  // namespace engine
