/*
 * Checks how Camera converts between screen, viewport and world points, whether its GL matrices
 * agree with that, and how cameras are found and ordered. Screen points are pixels counted from
 * the bottom left, and their z is the distance along the camera's forward axis. Expected values
 * come from plain trigonometry or from converting a point there and back, so the conversions also
 * check each other. SceneFixture provides the makers that place the cameras.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// Compares each axis separately so that a failure names it. The default tolerance leaves room for
// expected values written to four decimals.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

using CameraTest = SceneFixture;

// Screen 540 x 960, vertical field of view 60 degrees, 20 units up: the half height seen on the
// ground is 20 tan 30 = 11.5470, the half width 11.5470 x 540 / 960 = 6.4952.
TEST_F(CameraTest, TheTopDownPlayCameraShowsZUpTheScreenAndXToTheRight) {
  Camera* camera = MakeTopDownCamera("Main Camera", 20);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {270, 480, 20});
  const Vector3 up = camera->WorldToScreenPoint({0, 0, 3});
  const Vector3 right = camera->WorldToScreenPoint({3, 0, 0});
  EXPECT_GT(up.y, 480);
  EXPECT_NEAR(up.x, 270, 1e-3);
  EXPECT_GT(right.x, 270);
  EXPECT_NEAR(right.y, 480, 1e-3);

  ExpectNear(camera->ScreenToWorldPoint({0, 960, 20}), {-6.4952f, 0, 11.5470f});
  ExpectNear(camera->ScreenToWorldPoint({540, 0, 20}), {6.4952f, 0, -11.5470f});
  // The play field's tap line, 12.495 % of the height above the bottom edge.
  ExpectNear(camera->ScreenToWorldPoint({0, 0.12495f * 960, 20}), {-6.4952f, 0, -11.5470f * (1 - 2 * 0.12495f)});
}

TEST_F(CameraTest, OrthographicCamerasMapPixelsToTheSameSpotAtAnyDistance) {
  Camera* camera = MakeCamera("Ortho", {1, 10, 2}, {90, 0, 0});
  camera->orthographic = true;
  camera->orthographicSize = 5;  // half height 5, half width 5 x 0.5625
  for (float z : {0.0f, 4.0f, 10.0f}) {
    // Pixel (540, 0) is the bottom right corner. Looking straight down, the right edge is x = 1 +
    // 2.8125, the bottom edge is z = 2 - 5, and the distance only lowers y from 10.
    const Vector3 p = camera->ScreenToWorldPoint({540, 0, z});
    EXPECT_NEAR(p.x, 1 + 2.8125f, 1e-4);
    EXPECT_NEAR(p.z, 2 - 5.0f, 1e-4);
    EXPECT_NEAR(p.y, 10 - z, 1e-4);
  }
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripForEveryKindOfCamera) {
  struct Case {
    const char* name;
    Vector3 position, euler;
    bool ortho;
    Rect rect;
  };
  // Some screen points lie outside the smaller viewports and must still convert without being
  // clamped. For the half viewport, which spans x from 270 to 540, pixel 0 is at (0 - 270) / 270 =
  // -1 in viewport units.
  const Case cases[] = {
      {"perspective ahead", {0, 0, -10}, {0, 0, 0}, false, {0, 0, 1, 1}},
      {"perspective turned", {3, 4, 5}, {20, 135, 10}, false, {0, 0, 1, 1}},
      {"perspective half viewport", {0, 20, 0}, {90, 0, 0}, false, {0.5f, 0, 0.5f, 1}},
      {"orthographic turned", {-2, 7, 1}, {60, -30, 0}, true, {0, 0, 1, 1}},
      {"orthographic corner viewport", {0, 5, 0}, {90, 0, 0}, true, {0.1f, 0.2f, 0.3f, 0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* camera = MakeCamera(c.name, c.position, c.euler);
    camera->orthographic = c.ortho;
    camera->rect = c.rect;
    for (Vector3 screen : {Vector3(0, 0, 1), Vector3(540, 960, 7), Vector3(123, 456, 30), Vector3(300, 80, 0.5f)}) {
      const Vector3 world = camera->ScreenToWorldPoint(screen);
      // The difference is mostly in pixels here, with values up to 960, so float rounding needs a
      // wider tolerance than world units do.
      ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-2f);
    }
  }
}

// The GL matrices must put a point where the camera's own maths says it is, so the left-handed
// game space and GL's right-handed clip space agree.
TEST_F(CameraTest, TheGlMatricesAgreeWithTheCamerasOwnProjection) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera* camera = MakeCamera("Cam", {2, 9, -3}, {70, 25, 0});
    camera->orthographic = ortho;
    const glm::mat4 viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (Vector3 world : {Vector3(0, 0, 0), Vector3(4, 1, 2), Vector3(-3, 0, 5)}) {
      const Vector4 clip = viewProj * Vector4(world, 1);
      // Dividing by w gives coordinates from -1 to 1, while viewport ones run from 0 to 1; hence
      // the x 0.5 + 0.5 below, which takes the centre 0 to 0.5.
      const Vector3 ndc = Vector3(clip) / clip.w;
      const Vector3 viewport = camera->WorldToViewportPoint(world);
      // The depth checks below hold only for points beyond the near plane, so a test point in
      // front of it stops the test.
      ASSERT_GT(viewport.z, camera->nearClipPlane);
      EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4);
      EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4);
      EXPECT_GT(ndc.z, -1);  // inside the depth range
      EXPECT_LT(ndc.z, 1);
    }
    // A nearer point gets a smaller depth value.
    const Vector3 eye = camera->transform().position(), ahead = camera->transform().forward();
    const Vector4 nearClip = viewProj * Vector4(eye + ahead * 2.0f, 1),
                  farClip = viewProj * Vector4(eye + ahead * 50.0f, 1);
    EXPECT_LT(nearClip.z / nearClip.w, farClip.z / farClip.w);
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("Untagged", {0, 0, 0});
  EXPECT_EQ(Camera::main(), nullptr);
  // Made before First and Second, so it is passed over only because it is disabled, and it wins
  // once it is enabled at the end.
  Camera* off = MakeTopDownCamera("Off");
  off->setEnabled(false);
  Camera* first = MakeTopDownCamera("First");
  Camera* second = MakeTopDownCamera("Second");
  EXPECT_EQ(Camera::main(), first);
  first->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  first->gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), first);
  // The lookup has to forget the camera at once. The pointer first is no longer valid after this
  // line and is not used again.
  DestroyImmediate(&first->gameObject());
  EXPECT_EQ(Camera::main(), second);
  off->setEnabled(true);
  EXPECT_EQ(Camera::main(), off);  // created before the others
}

TEST_F(CameraTest, AllCamerasListsThreeDCamerasByDepthThenUiCameras) {
  Camera* ui = MakeCamera("UI", {0, 0, 0});
  ui->isUiCamera = true;
  // The lowest depth of all, yet this camera has to come last, because the kind of camera is
  // compared before the depth.
  ui->depth = -5;
  Camera* back = MakeCamera("Back", {0, 0, 0});
  // Back is made before Front but has the higher depth, so listing the cameras in creation order
  // would fail.
  back->depth = 2;
  Camera* front = MakeCamera("Front", {0, 0, 0});
  front->depth = -1;
  Camera* off = MakeCamera("Off", {0, 0, 0});
  off->setEnabled(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front, back, ui}));
  EXPECT_EQ(Camera::allCamerasCount(), 3);
}

TEST_F(CameraTest, ImpossibleProjectionValuesAreLoggedOnceAndGiveFiniteAnswers) {
  LogRecorder log;
  Camera* camera = MakeTopDownCamera();
  camera->nearClipPlane = 0;
  camera->fieldOfView = std::nanf("");
  // Repeats the calls with the same bad values, so a camera that reported them on every use would
  // exceed the two lines allowed below.
  for (int i = 0; i < 3; ++i) {
    const Vector3 p = camera->ScreenToWorldPoint({100, 100, 20});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    const glm::mat4 m = camera->projectionMatrix();
    EXPECT_TRUE(std::isfinite(m[0][0]) && std::isfinite(m[2][2]));
  }
  EXPECT_EQ(log.Count("Camera 'Main Camera'"), 2);  // once for each bad value
  // A point at the camera itself does not divide by zero.
  const Vector3 s = camera->WorldToScreenPoint(camera->transform().position());
  EXPECT_FALSE(std::isnan(s.x));
}

}  // namespace
}  // namespace engine
