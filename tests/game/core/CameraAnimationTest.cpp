/*
 * Checks the camera's flights: Play starts a clip and puts the children in a fixed pose, Pause and
 * PauseOff hold and resume it, and Stop brings the camera and its children back to recorded poses.
 * Those poses are the ones in place when CameraAnimation is added, so MakeCamera arranges the
 * objects first. Both clips carry X from 0 to 10 in one second, so 30 frames of flight end near 5.
 * Most tests measure flight time by that X.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/CameraAnimation.h"
#include "game/core/GameManager.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::Vector3;
using game::CameraAnimation;

// Rotations compare by where they point, whatever Euler angles name them.
void ExpectSameRotation(const engine::Quaternion& a, const engine::Quaternion& b, const char* what) {
  // A quaternion and its negative are the same rotation, hence the absolute value. For unit
  // quaternions the dot product is the cosine of half the angle between them, so 0.9999 allows
  // about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 0.9999f) << what;
}

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_LT(glm::length(a - b), 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

// A camera with two children and two one-second clips that carry it along X.
class CameraAnimationTest : public testsupport::GameFixture {
 protected:
  // Adds the clips only on request; otherwise the animation pointer stays null and tests must not
  // use it.
  CameraAnimation* MakeCamera(bool withAnimation = true) {
    camera = engine::GameObject::Create("Main Camera");
    camera->transform().setPosition(kHome);
    camera->transform().setEulerAngles(kHomeEuler);
    first = engine::GameObject::Create("First");
    first->transform().SetParent(&camera->transform(), false);
    // World positions, set after parenting, so the camera's own position and tilt do not shift
    // them.
    first->transform().setPosition({3, 4, 5});
    first->transform().setEulerAngles({10, 20, 30});
    second = engine::GameObject::Create("Second");
    second->transform().SetParent(&camera->transform(), false);
    second->transform().setPosition({-6, 7, 8});
    if (withAnimation) {
      animation = camera->AddComponent<engine::Animation>();
      // The clips must wait for Play, or the camera would leave home by itself.
      animation->playAutomatically = false;
      for (const char* name : {"game_start_camera", "Boss_camera"}) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->wrapMode = engine::WrapMode::Once;
        clip->SetCurve("", "localPosition.x", engine::AnimationCurve{{0, 0}, {1, 10}});
        clip->SetCurve("", "localEulerAngles.y", engine::AnimationCurve{{0, 0}, {1, 45}});
        animation->AddClip(clip, name);
      }
    }
    // Added last, because creation records the children and looks for the Animation component at
    // once.
    return camera->AddComponent<CameraAnimation>();
  }

  const Vector3 kHome{0, 40, 14};
  const Vector3 kHomeEuler{90, 0, 0};
  engine::GameObject* camera = nullptr;
  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
  engine::Animation* animation = nullptr;
};

TEST_F(CameraAnimationTest, CreationRegistersTheCameraAndRunsTheGameAtFullSpeed) {
  // Slowed down beforehand, so that the 1.0 below can only come from the component's creation.
  engine::Time::setTimeScale(0.25f);
  CameraAnimation* cameraAnimation = MakeCamera();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(game::GameManager::GetCameraObject(), camera);
  EXPECT_EQ(cameraAnimation->refChildTransform.size(), 2u);
  EXPECT_TRUE(cameraAnimation->playName.empty());
  EXPECT_FALSE(cameraAnimation->IsPlay());
}

TEST_F(CameraAnimationTest, PlayMovesTheChildrenToTheFlightPoseAndStopRestoresEverything) {
  CameraAnimation* cameraAnimation = MakeCamera();
  // Both rotations are read before Play, which turns the children and starts moving the camera.
  const engine::Quaternion homeRotation = camera->transform().rotation();
  const engine::Quaternion firstRotation = first->transform().rotation();

  cameraAnimation->Play(CameraAnimation::Boss_camera);
  EXPECT_EQ(cameraAnimation->playName, "Boss_camera");
  EXPECT_EQ(cameraAnimation->anim_name, "Boss_camera");
  EXPECT_TRUE(cameraAnimation->IsPlay());
  EXPECT_TRUE(animation->IsPlaying("Boss_camera"));
  // Checked before any step: the children hang under the camera and would be carried along by the
  // flight.
  for (engine::GameObject* child : {first, second}) {
    ExpectNear(child->transform().position(), {0, 0, 0}, "a child at the world origin");
    ExpectSameRotation(child->transform().rotation(), engine::Transform::Euler({0, 270, 0}), "a child turned to 270");
  }

  Step(30);
  // X advances by about 0.17 a frame on average, so 0.3 leaves a frame or two of slack.
  EXPECT_NEAR(camera->transform().position().x, 5, 0.3f) << "halfway through the flight";
  // 70 frames in all, past the clip's 60.
  Step(40);
  EXPECT_FALSE(cameraAnimation->IsPlay()) << "a one-second clip is over";

  cameraAnimation->Stop();
  ExpectNear(camera->transform().position(), kHome, "the camera back home");
  ExpectSameRotation(camera->transform().rotation(), homeRotation, "the camera looks down again");
  // Every child goes to the first child's starting pose.
  for (engine::GameObject* child : {first, second}) {
    // For the second child this is a new place: it started at (-6, 7, 8).
    ExpectNear(child->transform().position(), {3, 4, 5}, "a child at the first child's start");
    ExpectSameRotation(child->transform().rotation(), firstRotation, "a child turned as the first was");
  }
}

TEST_F(CameraAnimationTest, StopDuringAFlightEndsItAtOnce) {
  CameraAnimation* cameraAnimation = MakeCamera();
  cameraAnimation->Play(CameraAnimation::game_start_camera);
  Step(20);
  cameraAnimation->Stop();
  EXPECT_FALSE(cameraAnimation->IsPlay());
  // Gives a clip that was still running the chance to move the camera away again.
  Step(5);
  ExpectNear(camera->transform().position(), kHome, "stays home once stopped");
}

TEST_F(CameraAnimationTest, PauseBeforeAnyFlightChangesNothing) {
  CameraAnimation* cameraAnimation = MakeCamera();
  cameraAnimation->Pause();
  cameraAnimation->PauseOff();
  EXPECT_TRUE(cameraAnimation->playName.empty());
  // With no flight to hold, neither call may touch a clip's speed. A leftover 0 would freeze the
  // first flight, which is why one is flown below.
  EXPECT_FLOAT_EQ(animation->GetSpeed("game_start_camera"), 1.0f);
  Step(5);
  ExpectNear(camera->transform().position(), kHome, "nothing moved");

  cameraAnimation->Play(CameraAnimation::game_start_camera);
  Step(30);
  EXPECT_NEAR(camera->transform().position().x, 5, 0.3f) << "the first flight runs at its own speed";
}

TEST_F(CameraAnimationTest, PauseHoldsTheFlightAndPauseOffGoesOn) {
  CameraAnimation* cameraAnimation = MakeCamera();
  cameraAnimation->Play(CameraAnimation::game_start_camera);
  Step(15);
  cameraAnimation->Pause();
  cameraAnimation->Pause();  // twice: the real speed must survive
  const Vector3 held = camera->transform().position();
  // Without the pause these 60 frames alone would finish the clip.
  Step(60);
  ExpectNear(camera->transform().position(), held, "held while paused");
  EXPECT_TRUE(cameraAnimation->IsPlay()) << "paused is still playing";

  cameraAnimation->PauseOff();
  EXPECT_FLOAT_EQ(animation->GetSpeed("game_start_camera"), 1.0f);
  // 15 frames before the pause and 15 after it make 30, so X is near 5 if the paused time was not
  // counted.
  Step(15);
  EXPECT_NEAR(camera->transform().position().x, 5, 0.3f) << "half a second of flight in all";

  // A new flight after a pause starts at full speed.
  cameraAnimation->Pause();
  // No PauseOff comes first, so Play itself has to clear the pause.
  cameraAnimation->Play(CameraAnimation::Boss_camera);
  Step(30);
  EXPECT_NEAR(camera->transform().position().x, 5, 0.3f);
}

// Without an Animation component each call must return without moving the camera or reporting a
// flight.
TEST_F(CameraAnimationTest, BadRequestsAreRefusedQuietly) {
  CameraAnimation* cameraAnimation = MakeCamera(false);
  EXPECT_TRUE(log.Contains("no Animation component"));
  cameraAnimation->Play(CameraAnimation::game_start_camera);
  EXPECT_FALSE(cameraAnimation->IsPlay());
  cameraAnimation->Pause();
  cameraAnimation->PauseOff();
  cameraAnimation->Stop();
  ExpectNear(camera->transform().position(), kHome, "without a clip player the camera stays");

  // The two clips are numbered 0 and 1, so MAX is 2, the first number without a clip. It is logged
  // and has no name.
  cameraAnimation->Play(static_cast<CameraAnimation::ANIM>(CameraAnimation::MAX));
  EXPECT_TRUE(log.Contains("no camera clip 2"));
  EXPECT_EQ(CameraAnimation::AnimName(CameraAnimation::MAX), nullptr);
}

}  // namespace
