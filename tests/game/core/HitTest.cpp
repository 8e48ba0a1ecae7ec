/*
 * Checks the overlap tests between simple shapes and the tests that place a point relative to the
 * visible field. The shape tests pass plain numbers and need no engine objects. The field tests
 * build a camera looking straight down and have Hit measure its view into static edges, which the
 * clamps and out-of-screen tests read afterwards. Screen up is world +z, so left and right limit x
 * while top and bottom limit z.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/render/Camera.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"
#include "tests/support/GameFixture.h"

namespace {

using game::Hit;

// Edges are exclusive: a rectangle starting at x 10 shares the line x = 0 + 10 with the fixed one
// and still misses.
TEST(HitShapeTest, RectanglesOverlapOnlyWhenTheirInsidesDo) {
  struct Case {
    const char* name;
    float x2, y2, w2, h2;
    bool hit;
  };
  // Against the rectangle (0, 0, 10, 4).
  for (const Case& c :
       {Case{"overlapping a corner", 8, 3, 5, 5, true}, Case{"inside", 2, 1, 1, 1, true},
        Case{"around it", -1, -1, 20, 20, true}, Case{"touching the right edge", 10, 0, 5, 4, false},
        Case{"touching the top edge", 0, 4, 10, 4, false}, Case{"touching the left edge", -3, 0, 3, 4, false},
        Case{"apart", 20, 20, 1, 1, false}, Case{"beside, level with it", 11, 1, 2, 2, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hit::HitRectRect(0, 0, 10, 4, c.x2, c.y2, c.w2, c.h2), c.hit);
    EXPECT_EQ(Hit::HitRectRect(c.x2, c.y2, c.w2, c.h2, 0, 0, 10, 4), c.hit) << "the order does not matter";
  }
}

// The comparisons are strict on all four sides, so x 2 and x 6 are both out while 2.001 is in.
TEST(HitShapeTest, APointOnARectanglesEdgeIsOutside) {
  struct Case {
    float x, y;
    bool inside;
  };
  // The rectangle (2, 3, 4, 5) spans x 2..6 and y 3..8.
  for (const Case& c :
       {Case{4, 5, true}, Case{2.001f, 7.999f, true}, Case{2, 5, false}, Case{6, 5, false}, Case{4, 3, false},
        Case{4, 8, false}, Case{2, 3, false}, Case{1, 5, false}, Case{4, 9, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(Hit::HitPointRect(c.x, c.y, 2, 3, 4, 5), c.inside);
    EXPECT_EQ(Hit::HitPointRect(engine::Vector2(c.x, c.y), engine::Rect(2, 3, 4, 5)), c.inside);
  }
}

TEST(HitShapeTest, CirclesThatJustTouchHit) {
  EXPECT_TRUE(Hit::HitCircleCirlce(0, 0, 1, 3, 0, 2));
  EXPECT_TRUE(Hit::HitCircleCirlce(0, 0, 2, 0, -3, 1));
  EXPECT_TRUE(Hit::HitCircleCirlce(1, 1, 0.5f, 1.2f, 1.1f, 0.1f));
  EXPECT_FALSE(Hit::HitCircleCirlce(0, 0, 1, 3.001f, 0, 2));
  // The centres are 2.2 x 1.414 = 3.11 apart, more than the radii's sum of 3.
  EXPECT_FALSE(Hit::HitCircleCirlce(0, 0, 1, 2.2f, 2.2f, 2));  // within reach on each axis, not along the diagonal
}

// A main camera 30 above the field, orthographic with half a view height of 10: on the fixture's
// 540 x 960 screen the screen spans x -5.625..5.625 and z -10..10; the tap line lies
// 0.12495 x 20 above the bottom, at z -7.501.
class HitFieldTest : public testsupport::GameFixture {
 protected:
  static constexpr float kLeft = -5.625f, kRight = 5.625f, kTop = 10.0f, kBottom = -10.0f;
  static constexpr float kTapLine = -10.0f + 0.12495f * 20.0f;

  // The order matters: the camera must be tagged, placed and sized before InitHit, which measures
  // the view and stores the edges. A test that changes the camera has to call InitHit again.
  void SetUp() override {
    GameFixture::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform().setPosition({0, 30, 0});
    // Looks along -y with +z as up, which puts larger z nearer the top of the screen.
    object->transform().setRotation(engine::Rotation::LookRotation({0, -1, 0}, {0, 0, 1}));
    camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10.0f;
    Hit::InitHit();
  }

  // Not owned; it dangles once a test destroys the camera's object.
  engine::Camera* camera = nullptr;
};

TEST_F(HitFieldTest, TheFieldIsTheScreenSeenOnThePlane) {
  EXPECT_NEAR(Hit::screenLeft, kLeft, 1e-4);
  EXPECT_NEAR(Hit::screenRight, kRight, 1e-4);
  EXPECT_NEAR(Hit::screenTop, kTop, 1e-4);
  EXPECT_NEAR(Hit::screenBottom, kBottom, 1e-4);
  EXPECT_NEAR(Hit::tapScreenBottom, kTapLine, 1e-4);
  EXPECT_NEAR(Hit::screenBottomRightOfWorld.x, kRight, 1e-4);
  EXPECT_NEAR(Hit::screenBottomRightOfWorld.z, kBottom, 1e-4);
  EXPECT_EQ(Hit::screenTopLeftOfWorld.y, 0.0f);
  EXPECT_EQ(Hit::mainCamera.Get(), camera);
}

// An offset is added to its edge in world direction, so a negative top offset pulls the limit
// inwards: 10 - 1 = 9. The result is a set of bits for the sides that were crossed: 1 left, 2
// right, 4 top, 8 bottom.
TEST_F(HitFieldTest, TapFieldClampMovesEachEdgeByItsOffset) {
  struct Case {
    const char* name;
    engine::Vector3 from;
    float ofTop, ofBottom, ofLeft, ofRight;
    engine::Vector3 to;
    int sides;
  };
  for (const Case& c : {
           Case{"inside", {1, 7, 2}, 0, 0, 0, 0, {1, 7, 2}, 0},
           Case{"below the tap line, bottom offset 0.5",
                {0, 0, kTapLine - 1},
                0,
                0.5f,
                0,
                0,
                {0, 0, kTapLine + 0.5f},
                8},
           Case{"between the screen bottom and the tap line", {0, 0, -9}, 0, 0, 0, 0, {0, 0, kTapLine}, 8},
           Case{"off the top left, ship-size offsets", {-9, 0, 12}, -1, 0, 0.5f, -0.5f, {kLeft + 0.5f, 0, 9}, 1 | 4},
           Case{"off the right", {6, 3, 0}, -1, 0, 0.5f, -0.5f, {kRight - 0.5f, 3, 0}, 2},
           Case{"off the bottom right", {99, 0, -99}, 0, 0, 0, 0, {kRight, 0, kTapLine}, 2 | 8},
       }) {
    SCOPED_TRACE(c.name);
    engine::Vector3 position = c.from;
    EXPECT_EQ(Hit::HitTapScreenOutAdjust(position, c.ofTop, c.ofBottom, c.ofLeft, c.ofRight), c.sides);
    EXPECT_NEAR(position.x, c.to.x, 1e-4);
    EXPECT_EQ(position.y, c.to.y) << "height is never touched";
    EXPECT_NEAR(position.z, c.to.z, 1e-4);
  }
}

// z -9 lies between the screen bottom at -10 and the tap line at -7.501, so this clamp leaves it
// alone where the tap clamp would move it.
TEST_F(HitFieldTest, ScreenClampUsesTheScreensOwnBottom) {
  engine::Vector3 position(0, 0, -9);
  EXPECT_EQ(Hit::HitScreenOutAdjust(position), 0) << "below the tap line is still on the screen";
  position = {-6, 1, -12};
  EXPECT_EQ(Hit::HitScreenOutAdjust(position), 1 | 8);
  EXPECT_NEAR(position.x, kLeft, 1e-4);
  EXPECT_NEAR(position.z, kBottom, 1e-4);
  position = {7, 1, 11};
  EXPECT_EQ(Hit::HitScreenOutAdjust(position), 2 | 4);
  EXPECT_NEAR(position.x, kRight, 1e-4);
  EXPECT_NEAR(position.z, kTop, 1e-4);
}

// The calls differ in their margins. At z -14 a point is past the edge at -10 but within the 5
// units below it, which reach to -15, so just the call without a margin reports it out.
TEST_F(HitFieldTest, OutOfScreenTestsAndTheirMargins) {
  struct Case {
    const char* name;
    float x, z;
    bool outNoMargin;     // HitScreenOutObject(x, z)
    bool outBelowMargin;  // HitScreenOutObject(position): 5 units of margin below only
    bool outEveryMargin;  // HitScreenOutSurplus: 5 units on every side
  };
  // The edge row takes Hit's measured value, since kLeft may differ from it by rounding and the
  // row needs exact equality.
  for (const Case& c : {
           Case{"centre", 0, 0, false, false, false},
           Case{"on the left edge", Hit::screenLeft, 0, false, false, false},
           Case{"just past the left edge", kLeft - 0.01f, 0, true, true, false},
           Case{"4 below the bottom", 0, kBottom - 4, true, false, false},
           Case{"5.01 below the bottom", 0, kBottom - 5.01f, true, true, true},
           Case{"4 above the top", 0, kTop + 4, true, true, false},
           Case{"5.01 above the top", 0, kTop + 5.01f, true, true, true},
           Case{"5.01 right of the screen", kRight + 5.01f, 0, true, true, true},
           Case{"5.01 left of the screen", kLeft - 5.01f, 0, true, true, true},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hit::HitScreenOutObject(c.x, c.z), c.outNoMargin);
    EXPECT_EQ(Hit::HitScreenOutObject(engine::Vector3(c.x, 3, c.z)), c.outBelowMargin);
    EXPECT_EQ(Hit::HitScreenOutSurplus(c.x, c.z), c.outEveryMargin);
    EXPECT_EQ(Hit::HitScreenOutSurplus(engine::Vector3(c.x, -2, c.z)), c.outEveryMargin);
  }
}

// Just the lower limit is raised, to -10 + 20 / 4 = -5; the other limits are the screen's own
// edges.
TEST_F(HitFieldTest, EnemiesFireOnlyInTheUpperThreeQuarters) {
  // A quarter of the height up from the screen's bottom edge: z -5.
  EXPECT_TRUE(Hit::HitAttackArea(0, -4.99f));
  EXPECT_FALSE(Hit::HitAttackArea(0, -5.01f));
  EXPECT_TRUE(Hit::HitAttackArea(Hit::screenLeft, Hit::screenTop)) << "the edges belong to the area";
  EXPECT_TRUE(Hit::HitAttackArea(Hit::screenRight, 0));
  EXPECT_FALSE(Hit::HitAttackArea(kRight + 0.01f, 0));
  EXPECT_FALSE(Hit::HitAttackArea(0, kTop + 0.01f));
}

// The statics outlive the camera, so a failed measurement leaves the edges of the last good one
// and clamping goes on: x 100 and z 100 still report right and top.
TEST_F(HitFieldTest, WithoutACameraTheLastFieldIsKept) {
  engine::DestroyImmediate(&camera->gameObject());
  Hit::InitHit();
  EXPECT_TRUE(log.Contains("Hit: no main camera"));
  EXPECT_NEAR(Hit::screenTop, kTop, 1e-4);
  EXPECT_FALSE(Hit::mainCamera);
  engine::Vector3 position(100, 0, 100);
  EXPECT_EQ(Hit::HitScreenOutAdjust(position), 2 | 4);
}

}  // namespace
