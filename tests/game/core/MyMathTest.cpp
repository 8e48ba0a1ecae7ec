/*
 * Checks the table-based cosine and sine, the world edges measured from the main camera, and the
 * seeding of random numbers at a scene start. The table tests use no fixture and call Reset first,
 * since the table is static. The others place a camera over the plane y = 0 before InitMath, which
 * stores the edges in statics. The last test loads whole scenes and checks that MyMath and Hit
 * both measure the camera of the scene just started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"
#include "game/scenes/BaseScene.h"
#include "tests/support/GameFixture.h"

namespace {

using game::MyMath;

// Double precision keeps the expected values finer than the single-precision results they judge.
constexpr double kDegree = std::numbers::pi / 180.0;

// The screen is 540 x 960 (the fixture's), so the aspect is 0.5625.
constexpr float kAspect = 540.0f / 960.0f;

// sizeOrFov is half the view height in world units for an orthographic camera and the full
// vertical angle in degrees for a perspective one. The object carries the MainCamera tag until it
// is destroyed, so a caller that makes another should destroy this one first.
engine::Camera* MakeCameraLookingDown(engine::Vector3 position, bool orthographic, float sizeOrFov) {
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->tag = "MainCamera";
  object->transform().setPosition(position);
  object->transform().setRotation(engine::Rotation::LookRotation({0, -1, 0}, {0, 0, 1}));
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic = orthographic;
  if (orthographic)
    camera->orthographicSize = sizeOrFov;
  else
    camera->fieldOfView = sizeOrFov;
  return camera;
}

class MyMathTest : public testsupport::GameFixture {};

TEST(MyMathTableTest, CosineAndSineHitTheirExactPoints) {
  MyMath::Reset();
  const float pi = MyMath::MY_PI;
  EXPECT_EQ(MyMath::t_Cos(0.0f), 1.0f);
  EXPECT_EQ(MyMath::t_Cos(pi), -1.0f);
  EXPECT_EQ(MyMath::t_Cos(2.0f * pi), 1.0f);
  EXPECT_EQ(MyMath::t_Sin(pi * 0.5f), 1.0f);
  EXPECT_EQ(MyMath::t_Sin(pi * 1.5f), -1.0f);
  // A quarter turn reads the table's last entry: cos(90 degrees) in single precision, just below 0.
  const float quarter = MyMath::t_Cos(pi * 0.5f);
  // The 91 entries cover the whole degrees 0 to 90. A single-precision pi / 2 is slightly above
  // the true one, which gives about -4.4e-8 here instead of 0.
  EXPECT_EQ(quarter, MyMath::g_SinCos_table[MyMath::g_SinCos_num]);
  EXPECT_LT(quarter, 0.0f);
  EXPECT_GT(quarter, -1e-7f);
  EXPECT_EQ(MyMath::g_SinCos_table.size(), 91u);
}

TEST(MyMathTableTest, AnglesAreTruncatedToWholeDegreesFromTheNearestAxis) {
  MyMath::Reset();
  struct Case {
    double degrees;
    double expected;  // cosine of the whole degree the table gives
  };
  // The distance to the nearer end of the X axis loses its fraction: 120.5 is 59.5 short of 180,
  // read as 59, giving -cos 59, and 179.5 is 0.5 short, giving -1. Whole turns drop out, so 3645.5
  // reads as 45.
  for (const Case& c : {Case{60.2, std::cos(60 * kDegree)}, Case{59.9, std::cos(59 * kDegree)},
                        Case{30.5, std::cos(30 * kDegree)}, Case{-30.5, std::cos(30 * kDegree)},
                        // Past a quarter turn the distance is taken from the -X axis, so it truncates toward 180.
                        Case{120.5, -std::cos(59 * kDegree)}, Case{179.5, -1.0}, Case{359.5, 1.0},
                        Case{3600.0 + 45.5, std::cos(45 * kDegree)}}) {
    SCOPED_TRACE(c.degrees);
    EXPECT_NEAR(MyMath::t_Cos(static_cast<float>(c.degrees * kDegree)), c.expected, 2e-6);
  }
  // The sine is the cosine a quarter turn on: 30.5 degrees lies 59.5 from the X axis, read as 59.
  EXPECT_NEAR(MyMath::t_Sin(static_cast<float>(30.5 * kDegree)), std::cos(59 * kDegree), 2e-6);
}

TEST(MyMathTableTest, StaysWithinADegreeOfTheTrueCurveEverywhere) {
  MyMath::Reset();
  // The worst loss is just under a degree near 90, where the curve is steepest: cos 89 - cos 90 =
  // sin 1 = 0.01745. The small addition allows for single-precision rounding.
  const double oneDegreeOff = std::sin(1.0 * kDegree) + 1e-5;
  for (int step = -4000; step <= 4000; ++step) {
    const float x = static_cast<float>(step) * 0.00791f;  // about +-31.6 radians, off the degree grid
    ASSERT_NEAR(MyMath::t_Cos(x), std::cos(static_cast<double>(x)), oneDegreeOff) << "x = " << x;
    ASSERT_NEAR(MyMath::t_Sin(x), std::sin(static_cast<double>(x)), oneDegreeOff) << "x = " << x;
    ASSERT_EQ(MyMath::t_Cos(x), MyMath::t_Cos(-x));
  }
}

TEST(MyMathTableTest, BadAnglesGiveAFiniteValueAndAreLoggedOnce) {
  MyMath::Reset();
  engine::LogRecorder log;
  // At 1e30 neighbouring floats lie far more than a turn apart, so such an angle has no meaningful
  // direction even though it is finite.
  for (float x : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                  -std::numeric_limits<float>::infinity(), 1e30f, -3e38f, std::numeric_limits<float>::max()}) {
    SCOPED_TRACE(x);
    const float c = MyMath::t_Cos(x);
    const float s = MyMath::t_Sin(x);
    EXPECT_TRUE(std::isfinite(c) && c >= -1.0f && c <= 1.0f);
    EXPECT_TRUE(std::isfinite(s) && s >= -1.0f && s <= 1.0f);
  }
  EXPECT_EQ(MyMath::t_Cos(std::numeric_limits<float>::quiet_NaN()), 1.0f) << "read as 0 degrees";
  // Thirteen calls with such angles leave a single line.
  EXPECT_EQ(log.Count("bad angle"), 1);
}

TEST_F(MyMathTest, EdgesComeFromTheMainCameraOverThePlane) {
  struct Case {
    const char* name;
    engine::Vector3 position;
    bool orthographic;
    float sizeOrFov;
    float halfHeight;  // of the view on the plane y = 0
  };
  // A 60 degree view reaches 30 degrees to each side of its axis, so the half height is tan 30 x
  // 40 = 23.094.
  const float perspectiveHalf = static_cast<float>(std::tan(30.0 * kDegree) * 40.0);
  for (const Case& c : {Case{"orthographic", {0, 30, 0}, true, 10.0f, 10.0f},
                        Case{"perspective, off centre", {2, 40, 3}, false, 60.0f, perspectiveHalf}}) {
    SCOPED_TRACE(c.name);
    engine::Camera* camera = MakeCameraLookingDown(c.position, c.orthographic, c.sizeOrFov);
    MyMath::InitMath();

    const float halfWidth = c.halfHeight * kAspect;
    const float bottomEdge = c.position.z - c.halfHeight;
    // For the perspective row this is -20.094 + 0.12495 x 46.188 = -14.323.
    const float tapLine = bottomEdge + 0.12495f * 2.0f * c.halfHeight;
    EXPECT_NEAR(MyMath::GetScreenLeftOfWorld(), c.position.x - halfWidth, 1e-4);
    EXPECT_NEAR(MyMath::GetScreenRightOfWorld(), c.position.x + halfWidth, 1e-4);
    EXPECT_NEAR(MyMath::GetScreenTopOfWorld(), c.position.z + c.halfHeight, 1e-4);
    EXPECT_NEAR(MyMath::GetScreenBottomOfWorld(), tapLine, 1e-4) << "gameplay's bottom is the tap line";
    for (const engine::Vector3& corner : {MyMath::screenTopLeftOfWorld, MyMath::screenTopRightOfWorld,
                                          MyMath::screenBottomLeftOfWorld, MyMath::screenBottomRightOfWorld})
      EXPECT_EQ(corner.y, 0.0f);
    EXPECT_NEAR(MyMath::screenBottomRightOfWorld.x, c.position.x + halfWidth, 1e-4);
    // Here the corner's z is the tap line, while Hit keeps the real screen bottom in its corner of
    // the same name.
    EXPECT_NEAR(MyMath::screenBottomRightOfWorld.z, tapLine, 1e-4);
    EXPECT_EQ(MyMath::screenW, 540.0f);
    EXPECT_EQ(MyMath::screenH, 960.0f);
    EXPECT_EQ(MyMath::mainCamera.Get(), camera);
    // Removed now so that the next row's InitMath cannot find this camera.
    engine::DestroyImmediate(&camera->gameObject());
  }
}

TEST_F(MyMathTest, WithoutACameraTheEdgesStayAndTheSceneGoesOn) {
  engine::Camera* camera = MakeCameraLookingDown({0, 30, 0}, true, 10.0f);
  MyMath::InitMath();
  const float top = MyMath::screenTop;
  engine::DestroyImmediate(&camera->gameObject());

  MyMath::InitMath();
  EXPECT_TRUE(log.Contains("MyMath: no main camera"));
  EXPECT_EQ(MyMath::screenTop, top);
  EXPECT_FALSE(MyMath::mainCamera);
}

TEST_F(MyMathTest, SeedsFromTheClockUnlessASeedWasGiven) {
  // The fixture fixed seed 1: the scene start keeps the replayable sequence.
  engine::Random::InitState(1);
  // Drawn as a reference before the state is rewound. Getting the same number after InitMath shows
  // that it neither reseeded nor drew; the wide range makes a chance match unlikely.
  const int first = engine::Random::Range(0, 1 << 30);
  engine::Random::InitState(1);
  MyMath::InitMath();
  EXPECT_EQ(engine::Random::seed(), 1u);
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), first);

  engine::Random::SetSeedFixed(false);
  MyMath::InitMath();
  EXPECT_NE(engine::Random::seed(), 1u);
}

// The scene frame sets up both classes at every scene start, also when the scene builds its
// driver before its camera.
TEST_F(MyMathTest, EverySceneStartMeasuresItsOwnCamera) {
  for (const auto& [scene, height] : {std::pair{"g3a_near", 10.0f}, std::pair{"g3a_far", 20.0f}}) {
    // The builder runs later, in LoadScene, when the loop's variables are gone, so it captures a
    // copy.
    const float size = height;
    engine::SceneManager::RegisterScene(scene, [size] {
      // With the driver added first, measuring at that moment would find no camera; it has to wait
      // until the scene is built.
      engine::GameObject::Create("SceneDriver")->AddComponent<game::BaseScene>();
      MakeCameraLookingDown({0, 50, 0}, true, size);
    });
  }
  LoadScene("g3a_near");
  EXPECT_NEAR(MyMath::screenTop, 10.0f, 1e-4);
  EXPECT_NEAR(game::Hit::screenBottom, -10.0f, 1e-4);
  // Hit's tap line and MyMath's bottom are the same line and must agree.
  EXPECT_NEAR(game::Hit::tapScreenBottom, MyMath::screenBottom, 1e-6);
  Step(3);

  LoadScene("g3a_far");
  EXPECT_NEAR(MyMath::screenTop, 20.0f, 1e-4);
  EXPECT_NEAR(MyMath::screenRight, 20.0f * kAspect, 1e-4);
  EXPECT_NEAR(game::Hit::screenBottom, -20.0f, 1e-4);
  EXPECT_NEAR(game::Hit::screenLeft, -20.0f * kAspect, 1e-4);
  EXPECT_FALSE(log.Contains("no main camera"));
}

}  // namespace
