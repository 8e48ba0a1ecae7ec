/*
 * Builds the play camera and the two clips that fly it away from its play pose and back. Flight
 * turns a short list of timed poses into dense keys on six curves, and both clips go through it.
 * Register ties the clip makers to their resource paths and Build loads the clips by those same
 * paths, so Register has to come before Build for the camera to get its flights. PlayPosition and
 * PlayEuler give both the camera's resting pose and the pose in which each flight ends.
 */
#include "content/PlayCamera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/core/CameraAnimation.h"

namespace content {
namespace {
using engine::Vector3;

struct Pose {
  float time;
  Vector3 position;
  // Degrees, interpolated as plain numbers with no wrap at 360: going from 350 to 10 would turn
  // the long way round, so neighbouring poses need angles that run on continuously.
  Vector3 euler;
};

// Centripetal smoothness is not needed at these few keys; a Catmull-Rom through the poses, sampled
// finely into linear keys, gives a flight without corners.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  // The curve passes through p1 at t 0 and p2 at t 1; p0 and p3 only bend it. It leaves p1 with
  // slope (p2 - p0) / 2, which the segment before also arrives with.
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Needs at least one pose, since the last one is read unconditionally, and times in rising order.
// Each segment is cut into steps of at most about a thirtieth of a second, so one of 1.5 s gets
// about 45 keys.
std::shared_ptr<engine::AnimationClip> Flight(const std::string& name, const std::vector<Pose>& poses) {
  constexpr float kSampleStep = 1.0f / 30.0f;
  std::array<engine::AnimationCurve, 6> curves;
  auto key = [&](float time, Vector3 p, Vector3 e) {
    for (int i = 0; i < 3; ++i) {
      curves[static_cast<size_t>(i)].AddKey(time, p[i]);
      curves[static_cast<size_t>(i + 3)].AddKey(time, e[i]);
    }
  };
  const size_t n = poses.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    const Pose& a = poses[i];
    const Pose& b = poses[i + 1];
    // The ends have no outer neighbour, so the end pose stands in for it: with six poses the last
    // segment has i 4, and i + 2 is held to 5.
    const Pose& before = poses[i > 0 ? i - 1 : i];
    const Pose& after = poses[std::min(i + 2, n - 1)];
    const int steps = std::max(1, static_cast<int>(std::ceil((b.time - a.time) / kSampleStep)));
    // Stops short of t 1, because that pose is the next segment's first key; the final pose gets
    // its own key after the loops.
    for (int s = 0; s < steps; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(steps);
      key(a.time + (b.time - a.time) * t, CatmullRom(before.position, a.position, b.position, after.position, t),
          CatmullRom(before.euler, a.euler, b.euler, after.euler, t));
    }
  }
  key(poses.back().time, poses.back().position, poses.back().euler);
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->wrapMode = engine::WrapMode::Once;
  // The order must match the key lambda, which puts position in curves 0 to 2 and angles in 3 to
  // 5.
  static const char* const kProperties[6] = {"localPosition.x",    "localPosition.y",    "localPosition.z",
                                             "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z"};
  for (size_t i = 0; i < 6; ++i) clip->SetCurve("", kProperties[i], curves[i]);
  return clip;
}
}  // namespace

// The home pose stands twice at the end so that the flight comes to rest. Between 4.2 and 4.5 s
// the curve still carries the speed of the descent: it swings past home, to about z 15.2 a third
// of the way through, and returns with its slope down to zero.
std::shared_ptr<engine::AnimationClip> PlayCamera::MakeStartClip() {
  const Vector3 home = PlayPosition(), down = PlayEuler();
  return Flight(game::CameraAnimation::AnimName(game::CameraAnimation::game_start_camera),
                {
                    {0.0f, {-170, 130, -300}, {10, 20, -8}},
                    {1.5f, {-70, 78, -150}, {12, 24, -4}},
                    {2.7f, {-7, 44, -45}, {5, 10, 0}},
                    {3.4f, {0, 40.4f, -2}, {32, 0, 0}},
                    {4.2f, home, down},
                    {4.5f, home, down},
                });
}

// Starts from the play pose, so the view doesn't jump when the clip begins. The two middle poses
// lie close together, which makes a slow drift of 2.2 s between the quick move out and the return.
std::shared_ptr<engine::AnimationClip> PlayCamera::MakeBossClip() {
  const Vector3 home = PlayPosition(), down = PlayEuler();
  return Flight(game::CameraAnimation::AnimName(game::CameraAnimation::Boss_camera), {
                                                                                         {0.0f, home, down},
                                                                                         {1.2f, {0, 46, 2}, {62, 0, 0}},
                                                                                         {3.4f, {0, 47, 0}, {58, 0, 0}},
                                                                                         {4.8f, home, down},
                                                                                         {5.0f, home, down},
                                                                                     });
}

void PlayCamera::Register() {
  engine::Resources::Register<engine::AnimationClip>(kStartClipPath, MakeStartClip);
  engine::Resources::Register<engine::AnimationClip>(kBossClipPath, MakeBossClip);
}

engine::GameObject* PlayCamera::Build() {
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->tag = "MainCamera";
  object->transform().setPosition(PlayPosition());
  object->transform().setEulerAngles(PlayEuler());
  auto* camera = object->AddComponent<engine::Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->nearClipPlane = kNear;
  camera->farClipPlane = kFar;
  camera->clearFlags = engine::CameraClearFlags::Skybox;
  // Deep space behind the windows once the intro's sky box is gone.
  camera->backgroundColor = Palette::kSpace;
  auto* animation = object->AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  // A clip that fails to load is skipped, leaving the camera without that flight. Each is added
  // under its own name, the one CameraAnimation::AnimName gave it.
  for (const char* path : {kStartClipPath, kBossClipPath})
    if (auto clip = engine::Resources::Load<engine::AnimationClip>(path)) animation->AddClip(clip, clip->name);
  object->AddComponent<game::CameraAnimation>();
  return object;
}

}  // namespace content
