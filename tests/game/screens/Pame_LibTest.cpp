/*
 * Checks the library that screens use to place sprites, hit-test touches, draw digits and slide
 * anchors, along with the UI root scaler and the display helper. A common fixture registers a
 * small atlas, builds the camera, anchor and panel tree by name and initialises a Pame_Lib on it;
 * the tests then create sprites and compare screen positions worked out by hand. Hit results,
 * touch positions and the touch count are static, so the fixture resets them before and after each
 * test. Touch tests queue input, run a frame and only then ask for the result, because queued
 * events take effect with the frame.
 */
#include "game/screens/Pame_Lib.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Screen.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/screens/AdUtilityScript.h"
#include "game/screens/PAMEUtilScalableUIRoot.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kAtlasPath = "material/test_screen_atlas";
// A 9:16 portrait screen. Its centre is (270, 480), the origin behind most of the expected
// positions below.
constexpr float kScreenW = 540, kScreenH = 960;

// The UI tree every screen's scene brings: "UI Root (2D)" -> "Camera" -> anchors -> panels. With a
// manual height equal to the screen's, one UI unit is one screen pixel.
class ScreenFixture : public testsupport::GameFixture {
 protected:
  // Order matters here: static state is cleared first, the atlas is registered before init loads
  // it by path, and the panels exist before a test creates sprites under them.
  void SetUp() override {
    GameFixture::SetUp();
    Pame_Lib::Reset();
    AdUtilityScript::Reset();
    engine::Resources::Register<engine::UIAtlas>(kAtlasPath, [] {
      auto material = std::make_shared<engine::Material>("test_screen_mat", engine::ShaderKind::Transparent);
      material->setMainTexture(std::make_shared<engine::Texture>(256, 256, "test_screen_tex"));
      auto atlas = std::make_shared<engine::UIAtlas>("test_screen_atlas", material);
      atlas->AddSprite("button", {0, 0, 80, 60});
      atlas->AddSprite("plate", {80, 0, 100, 40});
      // Glyphs are 20 wide and set side by side, so num_3 covers x from 60 to 80. Ten of them take
      // 200 of the texture's 256 pixels.
      for (int i = 0; i < 10; ++i) atlas->AddSprite("num_" + std::to_string(i), {20.0f * i, 100, 20, 28});
      // The second digit set starts at y = 130, just below the first, which ends at 100 + 28 =
      // 128.
      for (int i = 0; i < 10; ++i) atlas->AddSprite("time_" + std::to_string(i), {20.0f * i, 130, 20, 28});
      return atlas;
    });
    BuildTree();
    pame.init(kAtlasPath);
  }
  // The library's statics go before the base fixture takes the engine down, so no touch or hit
  // result reaches the next test.
  void TearDown() override {
    Pame_Lib::Reset();
    AdUtilityScript::Reset();
    GameFixture::TearDown();
  }

  void BuildTree() {
    rootObject = GameObject::Create("UI Root (2D)");
    root = rootObject->AddComponent<engine::UIRoot>();
    // With automatic sizing on, the manual height would not be what sets the scale, and units
    // would no longer equal pixels.
    root->automatic = false;
    root->manualHeight = static_cast<int>(kScreenH);
    GameObject* cameraObject = GameObject::Create("Camera");
    // The camera is on the GUI layer and draws that layer alone; create_sprite puts its sprites
    // there as well, which is what makes them visible to it.
    cameraObject->layer = engine::LayerMask::NameToLayer("GUI");
    cameraObject->transform().SetParent(&rootObject->transform(), false);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->cullingMask = static_cast<uint32_t>(engine::LayerMask::GetMask("GUI"));
    uiCamera = cameraObject->AddComponent<engine::UICamera>();
    using Side = engine::UIAnchor::Side;
    // The suffixes are part of the contract: the library finds its panels and anchors by these
    // names, and the empty suffix gives the plain "Anchor" and "Panel" of the centre.
    const std::pair<const char*, Side> anchors[] = {
        {"", Side::Center},         {"_TL", Side::TopLeft}, {"_TR", Side::TopRight}, {"_BL", Side::BottomLeft},
        {"_BR", Side::BottomRight}, {"_R", Side::Right},    {"_L", Side::Left},      {"_TOP", Side::Top}};
    for (const auto& [suffix, side] : anchors) {
      GameObject* anchor = GameObject::Create(std::string("Anchor") + suffix);
      anchor->transform().SetParent(&cameraObject->transform(), false);
      anchor->AddComponent<engine::UIAnchor>()->side = side;
      GameObject* panel = GameObject::Create(std::string("Panel") + suffix);
      panel->transform().SetParent(&anchor->transform(), false);
      panel->AddComponent<engine::UIPanel>();
    }
    // Gives the anchors a frame to move to their screen edges before anything is placed or
    // measured under them.
    Step();
  }

  // Screen pixels (origin bottom-left) of a point given in the sprite's unit square.
  Vector2 ScreenOf(GameObject* obj, Vector2 unitPoint) const {
    // The sprite's local scale is its size, so its own square runs from -0.5 to 0.5. For an 80 x
    // 60 button, (0.5, 0.5) is the corner 40 pixels right of and 30 above the centre.
    const Vector3 world = obj->transform().TransformPoint({unitPoint.x, unitPoint.y, 0});
    const Vector3 screen = uiCamera->camera()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Makes a tappable 80 x 60 sprite. With the default type, pos counts from the screen centre, so
  // (-150, 0) puts the middle at screen point (120, 480). The collider is added after the sprite
  // and takes its extent from the sprite's scale.
  GameObject* Button(const std::string& name, Vector3 pos, int type = Pame_Lib::POS::CC) {
    GameObject* g = GameObject::Create("fresh");
    pame.create_sprite(g, name, "button", pos, 0, type);
    Pame_Lib::AddWidgetCollider(g);
    return g;
  }

  // Input events take screen pixels from the top-left.
  static void Down(int finger, Vector2 bottomLeft) {
    // Flips y, since the tests think from the bottom: a point at height 300 is queued as 960 - 300
    // = 660.
    engine::Input::QueueFingerDown(finger, bottomLeft.x, kScreenH - bottomLeft.y);
  }
  static void Up(int finger, Vector2 bottomLeft) {
    engine::Input::QueueFingerUp(finger, bottomLeft.x, kScreenH - bottomLeft.y);
  }

  Pame_Lib pame;
  GameObject* rootObject = nullptr;
  engine::UIRoot* root = nullptr;
  engine::UICamera* uiCamera = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

// ------------------------------------------------------------------------------------ layout

using Pame_LibLayoutTest = ScreenFixture;

// The anchor, the given position and the sprite's own size are all involved. For TL the 100 x 40
// plate at (-10, -60) has its top left corner at (-10, 900), so its centre lies at (40, 880).
// Types outside the known range, 8 and -1 here, fall back to the centre.
TEST_F(Pame_LibLayoutTest, TheGivenPositionIsTheSpriteCornerNearestItsAnchor) {
  struct Case {
    int type;
    const char* panel;
    Vector2 anchor;     // the anchor's screen point
    Vector2 nearPoint;  // the sprite's point that lands on anchor + position, in its unit square
  } cases[] = {
      {Pame_Lib::POS::CC, "Panel", {270, 480}, {0, 0}},
      {Pame_Lib::POS::TL, "Panel_TL", {0, 960}, {-0.5f, 0.5f}},
      {Pame_Lib::POS::TR, "Panel_TR", {540, 960}, {0.5f, 0.5f}},
      {Pame_Lib::POS::BL, "Panel_BL", {0, 0}, {-0.5f, -0.5f}},
      {Pame_Lib::POS::BR, "Panel_BR", {540, 0}, {0.5f, -0.5f}},
      {Pame_Lib::POS::R, "Panel_R", {540, 480}, {0.5f, 0}},
      {Pame_Lib::POS::L, "Panel_L", {0, 480}, {-0.5f, 0}},
      {Pame_Lib::POS::TOP, "Panel_TOP", {270, 960}, {0, 0.5f}},
      {8, "Panel", {270, 480}, {0, 0}},
      {-1, "Panel", {270, 480}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GameObject* g = GameObject::Create("fresh");
    // An offset with two different values and a sprite that is not square keep swapped axes or a
    // wrong corner from passing unnoticed.
    engine::UISprite* sprite = pame.create_sprite(g, "spr", "plate", {-10, -60, 0}, 3, c.type);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(g->transform().parent(), nullptr);
    EXPECT_EQ(g->transform().parent()->gameObject().name, c.panel);
    EXPECT_EQ(g->name, "spr");
    EXPECT_EQ(g->layer, engine::LayerMask::NameToLayer("GUI"));
    EXPECT_EQ(sprite->spriteName(), "plate");
    EXPECT_EQ(sprite->depth, 3);
    EXPECT_EQ(sprite->atlas(), pame.m_atlas);
    EXPECT_EQ(g->transform().localScale(), Vector3(100, 40, 0));
    ExpectNear(ScreenOf(g, c.nearPoint), c.anchor + Vector2(-10, -60));
  }
}

// A stretched side takes the screen's size and the other keeps the picture's, so WIDTH turns the
// 100 x 40 plate into 540 x 40. An unknown type, 7 here, acts as FULL. The position is applied as
// given, without a corner shift.
TEST_F(Pame_LibLayoutTest, ScreenSizedSpritesStretchAsAskedUnderTheCentrePanel) {
  struct Case {
    int type;
    Vector3 scale;
  } cases[] = {
      {Pame_Lib::AJUST::FULL, {kScreenW, kScreenH, 0}},
      {Pame_Lib::AJUST::WIDTH, {kScreenW, 40, 0}},
      {Pame_Lib::AJUST::HEIGHT, {100, kScreenH, 0}},
      {7, {kScreenW, kScreenH, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GameObject* g = GameObject::Create("fresh");
    pame.create_sprite_screen_ajust(g, "base", "plate", {0, -150, 0}, 3, c.type);
    EXPECT_EQ(g->transform().parent()->gameObject().name, "Panel");
    EXPECT_EQ(g->transform().localScale(), c.scale);
    EXPECT_EQ(g->transform().localPosition(), Vector3(0, -150, 0));
  }
}

TEST_F(Pame_LibLayoutTest, InitTakesAPrivateCopyOfTheAtlas) {
  auto shared = engine::Resources::Load<engine::UIAtlas>(kAtlasPath);
  ASSERT_NE(pame.m_atlas, nullptr);
  EXPECT_NE(pame.m_atlas, shared);
  // The copy is a separate object with an equal sprite list, so names resolve the same in both.
  EXPECT_EQ(pame.m_atlas->GetListOfSprites(), shared->GetListOfSprites());
  // A screen switching its own copy to another picture leaves every other screen's alone.
  auto english = std::make_shared<engine::Material>("en", engine::ShaderKind::Transparent);
  pame.m_atlas->setSpriteMaterial(english);
  EXPECT_NE(shared->spriteMaterial(), english);

  // The touch positions are static: initialising a second library object clears them for the first
  // one too. Values other than zero are planted so that the clearing can be seen.
  Pame_Lib::m_mouse_pos = {Vector2(1, 2), Vector2(3, 4)};
  Pame_Lib other;
  other.init(kAtlasPath);
  EXPECT_EQ(Pame_Lib::m_mouse_pos[0], Vector2(0, 0));
  EXPECT_EQ(Pame_Lib::m_mouse_pos[1], Vector2(0, 0));
}

TEST_F(Pame_LibLayoutTest, MissingSceneOrAtlasDataIsLoggedAndNeverStopsTheFrame) {
  // Even without an atlas, create_sprite has to return a widget, so a screen can go on building.
  // There is no picture to take a size from, hence the zero scale.
  Pame_Lib lost;
  lost.init("material/no_such_atlas");
  EXPECT_EQ(lost.m_atlas, nullptr);
  EXPECT_TRUE(log.Contains("no atlas \"material/no_such_atlas\""));
  GameObject* g = GameObject::Create("fresh");
  ASSERT_NE(lost.create_sprite(g, "orphan", "button", {0, 0, 0}, 0, Pame_Lib::POS::CC), nullptr);
  EXPECT_EQ(g->transform().localScale(), Vector3(0, 0, 0));

  GameObject* unknown = GameObject::Create("fresh");
  pame.create_sprite(unknown, "unknown", "no_such_sprite", {0, 0, 0}, 0, Pame_Lib::POS::CC);
  // Two sprites then ask for the panel that is gone, and the log must still hold a single line
  // about it.
  DestroyImmediate(GameObject::Find("Panel_BL"));
  for (int i = 0; i < 2; ++i)
    pame.create_sprite(GameObject::Create("fresh"), "corner", "button", {0, 0, 0}, 0, Pame_Lib::POS::BL);
  // Several frames run so that a message repeated on every draw would push the counts above 1.
  Step(3);
  EXPECT_EQ(log.Count("no panel \"Panel_BL\""), 1);
  EXPECT_EQ(log.Count("'no_such_sprite'"), 1);
}

// ------------------------------------------------------------------------------------ colliders

using Pame_LibColliderTest = ScreenFixture;

TEST_F(Pame_LibColliderTest, AWidgetColliderIsATriggerBoxOverThePicture) {
  // A null object is accepted and gives null back.
  EXPECT_EQ(Pame_Lib::AddWidgetCollider(nullptr), nullptr);

  GameObject* plain = GameObject::Create("plain");
  engine::BoxCollider* box = Pame_Lib::AddWidgetCollider(plain);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  // The box is one unit wide and high because the object's scale stretches it: on an 80 x 60
  // sprite it covers exactly 80 x 60.
  EXPECT_EQ(box->size, Vector3(1, 1, 0));
  EXPECT_EQ(box->center, Vector3(0, 0, 0));

  // An existing box is set up again, not doubled.
  box->size = {3, 3, 3};
  // Everything the helper sets up is spoiled first, so a call that merely returned the existing
  // box would fail the checks below.
  box->center = {1, 1, 1};
  box->isTrigger = false;
  EXPECT_EQ(Pame_Lib::AddWidgetCollider(plain), box);
  EXPECT_EQ(plain->GetComponents<engine::Collider>().size(), 1u);
  EXPECT_EQ(box->size, Vector3(1, 1, 0));
  EXPECT_TRUE(box->isTrigger);

  // Another kind gives way to the box.
  GameObject* round = GameObject::Create("round");
  // A sphere would not fit a rectangular picture. It must be out of reach as soon as the call
  // returns, and after a frame the box is the one collider left.
  round->AddComponent<engine::SphereCollider>();
  engine::BoxCollider* replaced = Pame_Lib::AddWidgetCollider(round);
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(round->GetComponent<engine::SphereCollider>(), nullptr);
  Step();
  EXPECT_EQ(round->GetComponents<engine::Collider>().size(), 1u);
}

TEST_F(Pame_LibColliderTest, SwitchingAPanelsCollidersReachesItsActiveChildrenOnly) {
  GameObject* a = Button("a", {-150, 0, 0});
  GameObject* b = Button("b", {150, 0, 0});
  GameObject* hidden = Button("hidden", {0, 200, 0});
  GameObject* round = GameObject::Create("round");
  // These two are children that create_sprite did not make: one has a collider that is not a box,
  // the other has none and must be passed over without harm.
  round->transform().SetParent(&GameObject::Find("Panel")->transform(), false);
  auto* sphere = round->AddComponent<engine::SphereCollider>();
  GameObject::Create("bare")->transform().SetParent(&GameObject::Find("Panel")->transform(), false);
  hidden->SetActive(false);

  Pame_Lib::sprite_BoxCollider_Active("Panel", false);
  EXPECT_FALSE(a->GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(b->GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(sphere->enabled());
  // The inactive child is skipped, so its collider keeps the state it had. A caller that hides a
  // sprite before switching the panel off will find it tappable when shown again.
  EXPECT_TRUE(hidden->GetComponent<engine::Collider>()->enabled());
  // The point (120, 480) is the middle of button a, 150 left of the centre, so the switch is seen
  // to reach the hit test as well.
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_UpTrigger("Camera", {120, 480}));

  Pame_Lib::sprite_BoxCollider_Active("Panel", true);
  EXPECT_TRUE(a->GetComponent<engine::Collider>()->enabled());
  EXPECT_TRUE(sphere->enabled());
  EXPECT_TRUE(Pame_Lib::HitRayAndObject_UpTrigger("Camera", {120, 480}));

  // Both calls miss the panel, in either direction of the switch, yet just one line is logged for
  // the name.
  Pame_Lib::sprite_BoxCollider_Active("NoSuchPanel", false);
  Pame_Lib::sprite_BoxCollider_Active("NoSuchPanel", true);
  EXPECT_EQ(log.Count("NoSuchPanel"), 1);
}

// ------------------------------------------------------------------------------------ hit tests

class Pame_LibHitTest : public ScreenFixture {
 protected:
  // The buttons cover x from 80 to 160 and from 380 to 460, both at heights 450 to 510. The empty
  // point at (270, 300) is far from either, so the tap's reach cannot touch them.
  void SetUp() override {
    ScreenFixture::SetUp();
    left = Button("left_spr", {-150, 0, 0});
    right = Button("right_spr", {150, 0, 0});
    Step();
  }
  // Screen points (bottom-left origin) over the two buttons and over nothing.
  const Vector2 overLeft{120, 480}, overRight{420, 480}, overNothing{270, 300};
  GameObject* left = nullptr;
  GameObject* right = nullptr;
};

TEST_F(Pame_LibHitTest, OverlappingCollidersReportTheOneListedLast) {
  Button("under_spr", {0, 200, 0});
  Button("over_spr", {10, 200, 0});
  // The buttons span x from 230 to 310 and from 240 to 320, so 275 lies inside both. Creation
  // order, not distance, decides here: the point is nearer to the first one's centre at 270 than
  // to 280.
  EXPECT_TRUE(Pame_Lib::HitRayAndObject_UpTrigger("Camera", {275, 680}));
  EXPECT_EQ(Pame_Lib::HitRayAndObject_Result(), "over_spr");
  EXPECT_TRUE(Pame_Lib::HitRayAndObject_UpTrigger("Camera", overLeft));
  EXPECT_EQ(Pame_Lib::m_result_string, "left_spr");
}

TEST_F(Pame_LibHitTest, OnADenseListTheSpriteUnderThePointWinsOverANeighbourTheSphereGrazes) {
  // Rows 4 pixels apart: the tap's sphere (24 pixels here) reaches the rows above and below.
  for (int row = 0; row < 3; ++row) {
    GameObject* obj = Button("row_" + std::to_string(row), {0, 200 - 40.0f * static_cast<float>(row), 0});
    // Set after the collider was added, which works because the box is one unit in size and
    // follows the scale.
    obj->transform().setLocalScale({200, 36, 0});
  }
  Step();
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const float y = 680 - 40.0f * static_cast<float>(row);
    // Rows are 36 high, so 15 off the middle is still inside. Row 0 covers 662 to 698; aimed at
    // 665 the point is 7 above row 1, well within the sphere's reach, and row 0 must win all the
    // same.
    for (float aim : {-15.0f, 0.0f, 15.0f}) {
      EXPECT_TRUE(Pame_Lib::HitRayAndObject_UpTrigger("Camera", {270, y + aim}));
      EXPECT_EQ(Pame_Lib::m_result_string, "row_" + std::to_string(row));
    }
  }
  // The height is 570, 12 below the lower edge of row 2 at 582 and so within the 24 pixel reach.
  // Row 1 ends at 622, too far away to compete.
  EXPECT_TRUE(Pame_Lib::HitRayAndObject_UpTrigger("Camera", {270, 680 - 80 - 30})) << "in reach, on none";
  EXPECT_EQ(Pame_Lib::m_result_string, "row_2");
}

TEST_F(Pame_LibHitTest, HiddenSpritesAndSwitchedOffCollidersCannotBeTapped) {
  left->SetActive(false);
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_UpTrigger("Camera", overLeft));
  // A miss clears the result, so callers never read the name of an earlier hit.
  EXPECT_EQ(Pame_Lib::m_result_string, "");
  left->SetActive(true);
  // The sprite stays visible here; a disabled collider alone is enough to block the tap.
  right->GetComponent<engine::Collider>()->setEnabled(false);
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_UpTrigger("Camera", overRight));
  EXPECT_TRUE(Pame_Lib::HitRayAndObject_UpTrigger("Camera", overLeft));
}

TEST_F(Pame_LibHitTest, SingleTouchTestRunsForOneTouchOrANewPressOnly) {
  Down(0, overLeft);
  Step();
  EXPECT_TRUE(Pame_Lib::HitRayAndObject("Camera"));
  EXPECT_EQ(Pame_Lib::m_result_string, "left_spr");
  Step();  // still held, still the only touch
  EXPECT_TRUE(Pame_Lib::HitRayAndObject("Camera"));

  // A second finger and no new press: no test, and no stale name left behind.
  Down(1, overRight);
  Step();
  // The second frame takes the test past the new finger's press. By then two touches are held and
  // nothing is newly pressed, the one state in which no test is made.
  Step();
  EXPECT_FALSE(Pame_Lib::HitRayAndObject("Camera"));
  EXPECT_EQ(Pame_Lib::m_result_string, "");

  Up(0, overLeft);
  Up(1, overRight);
  Step(2);
  EXPECT_FALSE(Pame_Lib::HitRayAndObject("Camera"));
}

// While fingers are held this test finds nothing; it reports a button in the frame in which a
// finger leaves it. That lets the HUD take a button tap while another finger keeps steering.
TEST_F(Pame_LibHitTest, TwoTouchReleaseTestFindsTheButtonAFingerLeaves) {
  Down(0, overNothing);  // steering
  // Each frame is followed by a call, because the call itself records the positions and the count
  // that the release is later tested against.
  Step();
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_MultiTouch("Camera"));
  Down(1, overRight);
  Step();
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_MultiTouch("Camera"));
  EXPECT_EQ(Pame_Lib::m_mouse_touch_cnt, 2);

  Up(1, overRight);
  Step();
  EXPECT_TRUE(Pame_Lib::HitRayAndObject_MultiTouch("Camera"));
  EXPECT_EQ(Pame_Lib::m_result_string, "right_spr");

  // The next frame has no release: nothing reacts twice.
  Step();
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_MultiTouch("Camera"));
  EXPECT_EQ(Pame_Lib::m_result_string, "");

  // The steering finger lifts over the left button: the primary pointer's release.
  engine::Input::QueueFingerMove(0, overLeft.x, kScreenH - overLeft.y);
  // The move gets a frame of its own, so that the finger is already over the button when it lifts.
  Step();
  Up(0, overLeft);
  Step();
  EXPECT_TRUE(Pame_Lib::HitRayAndObject_MultiTouch("Camera"));
  EXPECT_EQ(Pame_Lib::m_result_string, "left_spr");
}

TEST_F(Pame_LibHitTest, ReleasesAreTestedWhereTheFingersWereLastSeen) {
  // The HUD runs the test every frame, so every frame records where the fingers are.
  Down(0, overNothing);
  Step();
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_MultiTouch("Camera"));
  engine::Input::QueueFingerMove(0, overLeft.x, kScreenH - overLeft.y);
  Step();
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_MultiTouch("Camera"));
  Up(0, overLeft);
  Step();
  EXPECT_TRUE(Pame_Lib::HitRayAndObject_MultiTouch("Camera"));
  EXPECT_EQ(Pame_Lib::m_result_string, "left_spr");
  // Nothing down any more: the recorded place and count stay, and nothing fires.
  Step();
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_MultiTouch("Camera"));
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_MultiTouch_Down("Camera"));
  // The last count and position are kept on purpose with no finger down, so neither can be used to
  // tell whether the screen is being touched. The return value tells that.
  EXPECT_EQ(Pame_Lib::m_mouse_touch_cnt, 1);
  ExpectNear(Pame_Lib::m_mouse_pos[0], overLeft);
}

// Finger 0 misses and finger 1 hits, so the search has to go on past the first touch. The position
// reported belongs to the touch that hit, and it survives the release because later misses do not
// overwrite it.
TEST_F(Pame_LibHitTest, HeldTestKeepsThePlaceOfTheTouchThatHits) {
  Down(0, overNothing);
  Down(1, overRight);
  Step();
  EXPECT_TRUE(Pame_Lib::HitRayAndObject_MultiTouch_Down("Camera"));
  EXPECT_EQ(Pame_Lib::m_result_string, "right_spr");
  ExpectNear(Pame_Lib::HitRayAndObject_getPos(), overRight);

  Up(0, overNothing);
  Up(1, overRight);
  Step();
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_MultiTouch_Down("Camera"));
  Step();
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_MultiTouch_Down("Camera"));
  ExpectNear(Pame_Lib::HitRayAndObject_getPos(), overRight);
}

TEST_F(Pame_LibHitTest, AMissingCameraIsLoggedOnceAndFindsNothing) {
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_UpTrigger("ScrollCamera", overLeft));
  // The repeated call is the point: a screen asks every frame, and a missing camera must not fill
  // the log.
  EXPECT_FALSE(Pame_Lib::HitRayAndObject_UpTrigger("ScrollCamera", overLeft));
  EXPECT_EQ(log.Count("no camera \"ScrollCamera\""), 1);
  EXPECT_EQ(Pame_Lib::m_result_string, "");
}

// ------------------------------------------------------------------------------------ digits

class Pame_LibDigitTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    for (int i = 0; i < 7; ++i) {
      GameObject* g = GameObject::Create("fresh");
      // The spacing of 20 equals the glyph width, so the seven digits stand in a row without
      // overlap. Index 0 is the leftmost and most significant.
      pame.create_sprite(g, "score_spr" + std::to_string(i), "num_0", {100.0f + 20 * i, -4, 0}, 0, Pame_Lib::POS::TL);
      digits[static_cast<size_t>(i)] = g;
    }
  }
  // Joins what follows the underscore in each sprite name, so num_0, num_0, num_5 reads as "0 0
  // 5". The prefix is dropped, and tests that care about it compare the full names.
  std::string Shown(int count = 7) const {
    std::string shown;
    for (int i = 0; i < count; ++i) {
      const std::string& name = digits[static_cast<size_t>(i)]->GetComponent<engine::UISprite>()->spriteName();
      shown += name.substr(name.find('_') + 1) + (i + 1 < count ? " " : "");
    }
    return shown;
  }
  std::array<engine::Ref<GameObject>, 7> digits;
};

// A value too large for its places shows all nines (12 in one place gives 9, 1000 in three gives
// 999) and a negative one shows zeros. More places than sprites are cut to the sprites: 42 in
// twelve places fills the seven with 0 0 0 0 0 4 2.
TEST_F(Pame_LibDigitTest, PlacesShowMostSignificantFirstAndClampToWhatTheyHold) {
  struct Case {
    int value, places;
    const char* shown;  // the first `places` sprites
  } cases[] = {
      {1234567, 7, "1 2 3 4 5 6 7"},  {5, 3, "0 0 5"},  {0, 7, "0 0 0 0 0 0 0"},   {12, 1, "9"}, {1000, 3, "9 9 9"},
      {99999999, 7, "9 9 9 9 9 9 9"}, {-5, 3, "0 0 0"}, {42, 12, "0 0 0 0 0 4 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    pame.draw_num(c.value, c.places, digits);
    // Sprites beyond the drawn places keep what an earlier case left there, so the comparison
    // stops at the places used, and at seven at most.
    EXPECT_EQ(Shown(std::min(c.places, 7)), c.shown);
  }
  // Zero places change nothing, so the sprites still show 42 from the last case of the table.
  pame.draw_num(3, 0, digits);
  EXPECT_EQ(Shown(), "0 0 0 0 0 4 2");
}

TEST_F(Pame_LibDigitTest, OtherPrefixesAndGoneObjectsAreHandled) {
  // 205 in four places reads 0 2 0 5, which shows that leading zeros are drawn with the other
  // prefix too.
  Pame_Lib::draw_digits("time_", 205, 4, std::span(digits).first(4));
  EXPECT_EQ(digits[0]->GetComponent<engine::UISprite>()->spriteName(), "time_0");
  EXPECT_EQ(digits[1]->GetComponent<engine::UISprite>()->spriteName(), "time_2");
  EXPECT_EQ(digits[3]->GetComponent<engine::UISprite>()->spriteName(), "time_5");

  // The destroyed sprite's place is skipped while the others still get their digits, so a screen
  // can lose a sprite without losing its counter.
  DestroyImmediate(digits[2].Get());
  pame.draw_num(777, 3, std::span(digits).first(3));
  EXPECT_EQ(digits[0]->GetComponent<engine::UISprite>()->spriteName(), "num_7");
  EXPECT_EQ(digits[1]->GetComponent<engine::UISprite>()->spriteName(), "num_7");
}

TEST_F(Pame_LibDigitTest, APictureTheAtlasLacksIsLoggedOnceAndDrawsNothing) {
  // The value 3 in seven places asks for six zeros and one 3, which explains the counts below.
  // Four draws over three frames add no further lines, as each widget reports a missing picture
  // once.
  Pame_Lib::draw_digits("score_", 3, 7, digits);
  for (int frame = 0; frame < 3; ++frame) {
    Pame_Lib::draw_digits("score_", 3, 7, digits);
    Step();
  }
  EXPECT_EQ(log.Count("'score_3'"), 1);
  EXPECT_EQ(log.Count("'score_0'"), 6);  // once for each of the six other widgets
  EXPECT_TRUE(renderer->lastFrameQuads().empty());
}

// ------------------------------------------------------------------------------------ anchors

using Pame_LibAnchorTest = ScreenFixture;

TEST_F(Pame_LibAnchorTest, SlidingMovesTheThreeEdgeAnchorsWithTheScreen) {
  // A slide of 200 gives the three anchors an offset of 10, and the left anchor is checked to stay
  // where it is.
  Pame_Lib::scroll_pame_parts(200);
  for (const char* name : {"Anchor_R", "Anchor_TL", "Anchor_TR"})
    EXPECT_EQ(GameObject::Find(name)->GetComponent<engine::UIAnchor>()->relativeOffset, Vector2(10, 0)) << name;
  EXPECT_EQ(GameObject::Find("Anchor_L")->GetComponent<engine::UIAnchor>()->relativeOffset, Vector2(0, 0));

  // An inactive anchor counts as missing. The other two must still return to zero, and the second
  // call must not log again.
  GameObject::Find("Anchor_R")->SetActive(false);
  Pame_Lib::scroll_pame_parts(0);
  Pame_Lib::scroll_pame_parts(0);
  EXPECT_EQ(GameObject::Find("Anchor_TL")->GetComponent<engine::UIAnchor>()->relativeOffset, Vector2(0, 0));
  EXPECT_EQ(log.Count("no anchor \"Anchor_R\""), 1);
}

// ------------------------------------------------------------------------------------ UI root

class ScalableUIRootTest : public ScreenFixture {
 protected:
  PAMEUtilScalableUIRoot* AddScaler() { return rootObject->AddComponent<PAMEUtilScalableUIRoot>(); }
};

// Runs one scaler through many screen sizes, as when a window is resized: the height is worked out
// again whenever the size changes, not just at the start. The aspect line is still logged a single
// time over the whole run.
TEST_F(ScalableUIRootTest, TheRootHeightFollowsTheScreenShape) {
  struct Case {
    int width, height, uiHeight;
  } cases[] = {
      {480, 800, 800},                                       // the reference layout
      {1080, 1920, 946},                                     // 9:16 takes the taller fixed height
      {540, 960, 946},   {720, 1280, 946}, {640, 960, 800},  // 2:3 exactly
      {768, 1024, 800},                                      // wider than 2:3 keeps the height of the shape rule
      {1080, 2340, 946}, {800, 480, 800},
  };
  // Switched back on so that the check in the loop shows the scaler turning it off itself.
  root->automatic = true;
  PAMEUtilScalableUIRoot* scaler = AddScaler();
  EXPECT_EQ(scaler->uiRoot_, root);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    engine::Screen::SetSize(c.width, c.height);
    Step();
    EXPECT_FALSE(root->automatic);
    EXPECT_EQ(root->manualHeight, c.uiHeight);
  }
  EXPECT_EQ(log.Count("iPhone4sAspect 0.6666667"), 1);
}

// A scaler on an object without a UIRoot stays idle, and one with a width of zero or an empty
// screen leaves the height at the fixture's 960. With good values, 1080 x 1920 would have given
// 946.
TEST_F(ScalableUIRootTest, NothingHappensWithoutARootOrWithABadSetting) {
  GameObject* bare = GameObject::Create("bare");
  auto* orphan = bare->AddComponent<PAMEUtilScalableUIRoot>();
  Step();
  EXPECT_FALSE(orphan->uiRoot_);

  PAMEUtilScalableUIRoot* scaler = AddScaler();
  scaler->manualWidth = 0;
  engine::Screen::SetSize(1080, 1920);
  Step();
  EXPECT_EQ(root->manualHeight, 960);

  // The width is made valid again and the screen empty before the next frame, so the screen size
  // is the only thing wrong. Two frames then check that it is reported once.
  scaler->manualWidth = 480;
  engine::Screen::SetSize(0, 0);
  Step(2);
  EXPECT_EQ(root->manualHeight, 960);
  EXPECT_EQ(log.Count("PAMEUtilScalableUIRoot: screen size 0 x 0"), 1);
}

// ------------------------------------------------------------------------------------ display

using AdUtilityScriptTest = ScreenFixture;

// The shape 1080 x 1920 sits exactly on the limit, as 1080 * 16 equals 1920 * 9. One pixel less in
// height makes it too wide, while a taller phone still counts. A height of zero gives false.
TEST_F(AdUtilityScriptTest, SixteenByNineMeansThatShapeOrNarrower) {
  struct Case {
    int width, height;
    bool is16x9;
  } cases[] = {{1080, 1920, true}, {540, 960, true},    {1080, 2340, true}, {480, 800, false},
               {768, 1024, false}, {1080, 1919, false}, {540, 0, false}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    EXPECT_EQ(AdUtilityScript::Check16x9Device(), c.is16x9) << c.width << " x " << c.height;
  }
}

TEST_F(AdUtilityScriptTest, ScreenRectangleOfALayoutRectangleUsesTheDensity) {
  EXPECT_FLOAT_EQ(AdUtilityScript::GetScreenScale(), 1.0f);
  // Zero and negative densities are ignored, and the earlier scale of 1 stays in force.
  AdUtilityScript::SetScreenScale(-2);
  AdUtilityScript::SetScreenScale(0);
  EXPECT_FLOAT_EQ(AdUtilityScript::GetScreenScale(), 1.0f);
  AdUtilityScript::SetScreenScale(2);

  // A rectangle 200 x 50 in the centre panel, from (-100, 0) to (100, 50).
  const engine::Transform& panel = GameObject::Find("Panel")->transform();
  // The corners go round from the bottom left: top left, top right, bottom right. The panel's
  // origin is the screen centre, so they span x from 170 to 370 and heights from 480 to 530.
  const std::array<Vector3, 4> corners = {panel.TransformPoint({-100, 0, 0}), panel.TransformPoint({-100, 50, 0}),
                                          panel.TransformPoint({100, 50, 0}), panel.TransformPoint({100, 0, 0})};
  const engine::Rect r = AdUtilityScript::ConvertRectTransformToScreenPos(corners, *uiCamera->camera());
  // The left edge is 270 - 100 = 170, and the top is counted downwards from the screen's upper
  // edge, 960 - 530 = 430. Neither is divided by the density, while the width is: 200 / 2 = 100.
  EXPECT_NEAR(r.x, 170, 0.01f);
  EXPECT_NEAR(r.y, 960 - 530, 0.01f);
  EXPECT_NEAR(r.width, 100, 0.01f);
  EXPECT_NEAR(r.height, 60, 0.01f);
}

}  // namespace
}  // namespace game
