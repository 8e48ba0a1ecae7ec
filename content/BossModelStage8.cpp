#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/BossKit.h"
#include "content/BossModels.h"
#include "content/EnemyShots.h"
#include "content/Palette.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/bosses/BossWeaponVulcan00.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st8.h"
#include "game/enemies/bosses/EnemyBoss_st8_head.h"

namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;
using Parts = BossKit::Parts;
using Color = Palette::Color;

// The body sits below the core's point, so that at its battle place the boss clears the HUD.
constexpr float kCoreOffset = -3.0f;
// The last boss's own colours: a dark violet hull, teal lights and a white-hot eye.
constexpr Color kHull{0.30f, 0.24f, 0.42f};
constexpr Color kHullLight{0.62f, 0.56f, 0.80f};
constexpr Color kDark{0.14f, 0.12f, 0.20f};
constexpr Color kLight{0.30f, 0.95f, 0.95f};
constexpr Color kEye{1.0f, 0.95f, 0.85f};

// Where the arms and wings sit folded under the body (form 1) and spread (forms 2 and 3).
constexpr float kArmFoldedX = 1.2f, kArmSpreadX = 4.4f, kArmFoldedZ = 1.0f, kArmSpreadZ = -0.4f;
constexpr float kArmFoldedScale = 0.35f;
constexpr float kWingFoldedX = 1.0f, kWingSpreadX = 3.4f, kWingZ = -0.2f;
constexpr float kWingFoldedScale = 0.3f;
constexpr float kHeadTilt = -90.0f;  // the head's own Z axis points up: it turns about it

std::vector<Vector2> Hexagon(float radius) {
  std::vector<Vector2> outline;
  for (int i = 0; i < 6; ++i) {
    const float a = engine::kPi / 3.0f * static_cast<float>(i) + engine::kPi / 6.0f;
    outline.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return outline;
}

// The core: a hexagonal crown plate under a ring of lights, the neck of the head in front.
Parts Crown() {
  return {BossShape(MeshBuilder::Extrude(Hexagon(2.8f), 1.0f), {0, 0, 0}, kHull),
          BossShape(MeshBuilder::Extrude(Hexagon(2.0f), 0.6f), {0, 0.7f, 0.3f}, kHullLight),
          BossShape(MeshBuilder::Tube(3.3f, 2.9f, 0.4f, 12), {0, 0.2f, 0}, kLight),
          BossShape(MeshBuilder::Cylinder(0.7f, 0.8f, 10), {0, 0.9f, -1.2f}, kDark)};
}

// The head is built as seen from above and turned into its tilted frame, so that it can turn
// about its own Z axis.
Parts Head() {
  const glm::mat4 untilt = glm::mat4_cast(glm::inverse(engine::Transform::Euler({kHeadTilt, 0, 0})));
  Parts parts = {BossShape(MeshBuilder::Sphere(0.95f, 12, 6), {0, 0, 0}, kHullLight, {0, 0, 0}, {1.1f, 0.8f, 1.2f}),
                 BossShape(MeshBuilder::Sphere(0.42f, 10, 5), {0, 0.2f, -0.95f}, kEye),
                 BossShape(MeshBuilder::Box({0.25f, 0.3f, 1.4f}), {0.55f, 0.55f, 0.3f}, kLight, {0, 0, 20}),
                 BossShape(MeshBuilder::Box({0.25f, 0.3f, 1.4f}), {-0.55f, 0.55f, 0.3f}, kLight, {0, 0, -20})};
  for (auto& part : parts) part.transform = untilt * part.transform;
  return parts;
}

Parts Prow() {
  return {BossShape(MeshBuilder::Wedge({2.4f, 0.8f, 1.6f}), {0, 0, 0}, kHullLight, {0, 180, 0}),
          BossShape(MeshBuilder::Box({2.8f, 0.3f, 0.3f}), {0, 0.2f, 0.7f}, kLight)};
}

Parts Tail() {
  return {BossShape(MeshBuilder::Extrude({{-1.6f, -0.6f}, {1.6f, -0.6f}, {1.0f, 1.4f}, {-1.0f, 1.4f}}, 0.9f), {0, 0, 0},
                    kHull),
          BossShape(MeshBuilder::Tube(0.7f, 0.4f, 0.6f, 10), {0, 0.2f, 1.6f}, kLight, {90, 0, 0})};
}

Parts SidePod(float side) {
  return {BossShape(MeshBuilder::Cylinder(0.7f, 2.4f, 8), {0, 0, 0}, kHull, {90, 0, 0}),
          BossShape(MeshBuilder::Cone(0.7f, 0.2f, 0.8f, 8), {0, 0, -1.6f}, kHullLight, {-90, 0, 0}),
          BossShape(MeshBuilder::Box({0.2f, 0.3f, 1.8f}), {side * 0.7f, 0.3f, 0}, kLight)};
}

// A pincer jaw: a long curved blade with two muzzles on its inner edge.
Parts Pincer(float side) {
  return {
      BossShape(
          MeshBuilder::Extrude(
              {{0.0f, 1.2f}, {side * 1.1f, 0.6f}, {side * 1.0f, -1.4f}, {side * 0.2f, -2.8f}, {side * -0.3f, -1.2f}},
              0.7f),
          {0, 0, 0}, kHullLight),
      BossShape(MeshBuilder::Box({0.3f, 0.4f, 2.0f}), {side * 0.45f, 0.4f, -0.6f}, kLight)};
}

// A cannon arm: a long barrel on a shoulder block, its muzzle at the front.
Parts Arm(float side) {
  return {BossShape(MeshBuilder::Box({1.6f, 1.0f, 1.8f}), {0, 0, 0.6f}, kHull),
          BossShape(MeshBuilder::Cylinder(0.45f, 3.6f, 10), {side * 0.2f, 0, -1.6f}, kHullLight, {90, 0, 0}),
          BossShape(MeshBuilder::Tube(0.65f, 0.45f, 0.4f, 10), {side * 0.2f, 0, -3.3f}, kLight, {90, 0, 0})};
}

// A swept wing with three gun pods on its trailing edge.
Parts Wing(float side) {
  Parts parts = {
      BossShape(MeshBuilder::Extrude({{0.0f, -1.2f}, {side * 4.4f, 0.4f}, {side * 4.8f, 2.6f}, {0.0f, 1.2f}}, 0.4f),
                {0, 0, 0}, kHull),
      BossShape(MeshBuilder::Box({4.2f, 0.2f, 0.3f}), {side * 2.2f, 0.25f, -0.2f}, kLight, {0, side * -20.0f, 0})};
  for (int i = 0; i < 3; ++i)
    parts.push_back(BossShape(MeshBuilder::Cylinder(0.25f, 1.0f, 8), {side * (1.6f + 1.2f * i), -0.1f, 0.6f + 0.4f * i},
                              kDark, {90, 0, 0}));
  return parts;
}

// --- the clips ---

// One animated value over a clip: the value at each point of the clip, from 0 to 1.
struct Track {
  std::string path;
  std::string property;
  std::function<float(float)> value;
};

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
float Wave(float t, int cycles) { return std::sin(2.0f * engine::kPi * static_cast<float>(cycles) * t); }

// From a to b over the clip, easing in and out.
std::function<float(float)> Ramp(float a, float b) {
  return [a, b](float t) { return a + (b - a) * Smooth(t); };
}
// base + amplitude x sin, whole cycles, so that a looping clip ends as it began.
std::function<float(float)> Swing(float base, float amplitude, int cycles = 1) {
  return [=](float t) { return base + amplitude * Wave(t, cycles); };
}

std::shared_ptr<engine::AnimationClip> MakeClip(const std::string& name, int lastFrame,
                                                const std::vector<Track>& tracks) {
  constexpr float kFps = engine::AnimationClip::kModelFrameRate;
  auto clip = std::make_shared<engine::AnimationClip>(name, static_cast<float>(lastFrame) / kFps, kFps);
  clip->wrapMode = engine::WrapMode::Once;
  for (const Track& track : tracks) {
    engine::AnimationCurve curve;
    for (int frame = 0; frame <= lastFrame; frame += 2)
      curve.AddKey(static_cast<float>(frame) / kFps, track.value(static_cast<float>(frame) / lastFrame));
    if (lastFrame % 2 != 0) curve.AddKey(static_cast<float>(lastFrame) / kFps, track.value(1.0f));
    clip->SetCurve(track.path, track.property, curve);
  }
  return clip;
}

// The head nods and the crown's pieces breathe in every form, on top of what the form moves.
std::vector<Track> WithHead(std::vector<Track> tracks, int cycles) {
  tracks.push_back({"core/head", "localEulerAngles.x", Swing(kHeadTilt, 8.0f, cycles)});
  tracks.push_back({"core/front", "localPosition.z", Swing(-3.2f, -0.25f, cycles)});
  tracks.push_back({"core/back", "localPosition.z", Swing(3.2f, 0.2f, cycles)});
  return tracks;
}

std::vector<Track> Pair(const std::string& left, const std::string& right, const std::string& property,
                        const std::function<float(float)>& leftValue, const std::function<float(float)>& rightValue) {
  return {{"core/" + left, property, leftValue}, {"core/" + right, property, rightValue}};
}

std::vector<Track> Join(std::vector<std::vector<Track>> groups) {
  std::vector<Track> all;
  for (auto& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

// The form and transformation clips of the model, at the lengths the boss cuts them to.
const std::vector<std::shared_ptr<engine::AnimationClip>>& FormClips() {
  static const std::vector<std::shared_ptr<engine::AnimationClip>> clips = [] {
    const auto scale = [](float from, float to) { return Ramp(from, to); };
    std::vector<std::shared_ptr<engine::AnimationClip>> out;
    // Form 1: the pincers snap shut twice.
    out.push_back(MakeClip("MOTION_1", 99,
                           WithHead(Pair(
                                        "front_left", "front_right", "localEulerAngles.y",
                                        [](float t) { return 14.0f * std::fabs(Wave(t, 1)); },
                                        [](float t) { return -14.0f * std::fabs(Wave(t, 1)); }),
                                    2)));
    // Into form 2: the cannon arms swing out from under the crown.
    out.push_back(MakeClip(
        "VERSION_2", 89,
        Join({Pair("left_arm1", "right_arm1", "localPosition.x", Ramp(-kArmFoldedX, -kArmSpreadX),
                   Ramp(kArmFoldedX, kArmSpreadX)),
              Pair("left_arm1", "right_arm1", "localPosition.z", Ramp(kArmFoldedZ, kArmSpreadZ),
                   Ramp(kArmFoldedZ, kArmSpreadZ)),
              Pair("left_arm1", "right_arm1", "localScale.x", scale(kArmFoldedScale, 1), scale(kArmFoldedScale, 1)),
              Pair("left_arm1", "right_arm1", "localScale.y", scale(kArmFoldedScale, 1), scale(kArmFoldedScale, 1)),
              Pair("left_arm1", "right_arm1", "localScale.z", scale(kArmFoldedScale, 1), scale(kArmFoldedScale, 1)),
              {{"core/head", "localEulerAngles.x", Swing(kHeadTilt, -25.0f)}}})));
    // Form 2: the arms sweep their beams inward and back.
    out.push_back(MakeClip(
        "MOTION_2", 114,
        WithHead(Pair("left_arm1", "right_arm1", "localEulerAngles.y", Swing(0.0f, 12.0f), Swing(0.0f, -12.0f)), 1)));
    // Into form 3: the wings snap open.
    out.push_back(MakeClip(
        "VERSION_3", 14,
        Join({Pair("left_wing1", "right_wing1", "localPosition.x", Ramp(-kWingFoldedX, -kWingSpreadX),
                   Ramp(kWingFoldedX, kWingSpreadX)),
              Pair("left_wing1", "right_wing1", "localScale.x", scale(kWingFoldedScale, 1), scale(kWingFoldedScale, 1)),
              Pair("left_wing1", "right_wing1", "localScale.z", scale(kWingFoldedScale, 1),
                   scale(kWingFoldedScale, 1))})));
    // Form 3: the wings beat.
    out.push_back(MakeClip(
        "MOTION_3", 59,
        WithHead(Pair("left_wing1", "right_wing1", "localEulerAngles.z", Swing(0.0f, 10.0f), Swing(0.0f, -10.0f)), 1)));
    return out;
  }();
  return clips;
}

// --- the pieces ---

engine::GameObject* BuildPincer(BossKit& kit, engine::GameObject* core, float side) {
  const bool left = side < 0;
  engine::GameObject* jaw = kit.Piece(core, left ? "front_left" : "front_right", {side * 1.3f, 0.2f, -3.2f}, {},
                                      [side] { return Pincer(side); });
  kit.Part(jaw, {1.6f, 0.9f, 3.6f}, {side * 0.4f, 0, -0.8f});
  kit.Muzzle(jaw, left ? "w_la_laser_01" : "w_ra_laser_01", {side * 0.1f, 0.3f, -2.8f});
  kit.Muzzle(jaw, left ? "w_lb_laser_01" : "w_rb_laser_01", {side * 0.9f, 0.3f, -1.2f});
  return jaw;
}

engine::GameObject* BuildArm(BossKit& kit, engine::GameObject* core, float side) {
  const bool left = side < 0;
  engine::GameObject* arm = kit.Piece(core, left ? "left_arm1" : "right_arm1", {side * kArmFoldedX, -0.3f, kArmFoldedZ},
                                      {}, [side] { return Arm(side); });
  arm->transform().setLocalScale(Vector3(kArmFoldedScale));
  kit.Part(arm, {1.6f, 1.0f, 5.0f}, {0, 0, -1.0f});
  kit.Muzzle(arm, left ? "w_l_laser_01" : "w_r_laser_01", {side * 0.2f, 0, -3.6f});
  return arm;
}

engine::GameObject* BuildWing(BossKit& kit, engine::GameObject* core, float side) {
  const bool left = side < 0;
  engine::GameObject* wing = kit.Piece(core, left ? "left_wing1" : "right_wing1", {side * kWingFoldedX, 0.3f, kWingZ},
                                       {}, [side] { return Wing(side); });
  wing->transform().setLocalScale({kWingFoldedScale, 1.0f, kWingFoldedScale});
  auto* life = kit.Part(wing, {4.6f, 0.6f, 3.0f}, {side * 2.4f, 0, 0.6f});
  static const char* const kVulcans[2][3] = {{"w_l_vulcan_01", "w_l_vulcan_02", "w_l_vulcan_03"},
                                             {"w_r_vulcan_01", "w_r_vulcan_02", "w_r_vulcan_03"}};
  for (int i = 0; i < 3; ++i) {
    auto* vulcan = kit.Mount<game::BossWeaponVulcan00>(
        wing, kVulcans[left ? 0 : 1][i], {side * (1.6f + 1.2f * i), -0.1f, 0.0f + 0.4f * i}, EnemyShots::kBullet);
    vulcan->autoAttack = true;
    life->attackObject.emplace_back(&vulcan->gameObject());
  }
  return wing;
}
}  // namespace

void BuildBossStage8(engine::GameObject& root) {
  BossKit kit(root, 8);
  kit.Core(kCoreOffset, 1.4f);
  engine::GameObject* core = kit.Piece(&root, "core", {0, 0, kCoreOffset}, {}, Crown);
  kit.Thruster(core, {-1.0f, 0.1f, 3.6f});
  kit.Thruster(core, {1.0f, 0.1f, 3.6f});
  engine::GameObject* head = kit.Piece(core, "head", {0, 1.3f, -1.4f}, {kHeadTilt, 0, 0}, Head);
  head->AddComponent<game::EnemyBoss_st8_head>();
  kit.Muzzle(core, "w_s_ring", {0, 0.4f, -1.0f});

  engine::GameObject* front = kit.Piece(core, "front", {0, 0.1f, -3.2f}, {}, Prow);
  kit.Part(front, {2.4f, 0.8f, 1.6f});
  engine::GameObject* back = kit.Piece(core, "back", {0, 0.1f, 3.2f}, {}, Tail);
  kit.Part(back, {3.2f, 0.9f, 2.2f}, {0, 0, 0.4f});
  engine::GameObject* left = kit.Piece(core, "left", {-2.9f, 0.0f, 0.4f}, {}, [] { return SidePod(-1.0f); });
  kit.Part(left, {1.4f, 1.4f, 3.0f});
  engine::GameObject* right = kit.Piece(core, "right", {2.9f, 0.0f, 0.4f}, {}, [] { return SidePod(1.0f); });
  kit.Part(right, {1.4f, 1.4f, 3.0f});

  engine::GameObject* frontLeft = BuildPincer(kit, core, -1.0f);
  engine::GameObject* frontRight = BuildPincer(kit, core, 1.0f);
  engine::GameObject* leftArm = BuildArm(kit, core, -1.0f);
  engine::GameObject* rightArm = BuildArm(kit, core, 1.0f);
  engine::GameObject* leftWing = BuildWing(kit, core, -1.0f);
  engine::GameObject* rightWing = BuildWing(kit, core, 1.0f);

  // The entry motion: the pincers open wide and the head looks round.
  kit.Clip({{.path = "core/front_left", .property = "localEulerAngles.y", .amplitude = -20.0f},
            {.path = "core/front_right", .property = "localEulerAngles.y", .amplitude = 20.0f},
            {.path = "core/head", .property = "localEulerAngles.x", .base = kHeadTilt, .amplitude = 10.0f, .cycles = 2},
            {.path = "core/front", .property = "localPosition.z", .base = -3.2f, .amplitude = -0.4f, .cycles = 2}});
  auto* animation = root.GetComponent<engine::Animation>();
  for (const auto& clip : FormClips()) animation->AddClip(clip, clip->name);

  auto* boss = root.AddComponent<game::EnemyBoss_st8>();
  // The part list in the boss's own order (it rebuilds it by name all the same).
  kit.ArmCore(*boss, {back, front, frontLeft, frontRight, leftArm, rightArm, leftWing, rightWing, left, right},
              EnemyShots::kBullet, 0);
}

}  // namespace content
