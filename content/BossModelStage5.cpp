#include <cmath>
#include <string>

#include "content/BossKit.h"
#include "content/BossModels.h"
#include "content/EnemyShots.h"
#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st5.h"

namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vector3;
using Parts = BossKit::Parts;
using Boss = game::EnemyBoss_st5;
constexpr Palette::Color kPart = Palette::kBossViolet;
// The boss spins about its centre, so its body sits on the core's point.
constexpr float kCoreOffset = 0.0f;
// Where an arm's root sits on the hub, shut and stretched out while its shields stand open.
constexpr float kArmRootShut = 1.6f;
constexpr float kArmRootOpen = 2.2f;
// The shields' hinge turn when open, in degrees.
constexpr float kShieldOpen = 115.0f;
// The clip: shut until just before the first event, open from 1 s, shut again at 5.67 s.
constexpr float kClipSeconds = Boss::kDummyClipLastFrame / Boss::kClipFrameRate;
constexpr float kOpening = 0.8f, kOpen = 1.1f, kClosing = 5.45f, kShut = 5.85f;

// The stage-5 boss: a spinning star. A round hub with a domed eye, and four long arms on its
// diagonals, each an armoured beam with a gun pod at its tip. The arms' shields fold open over
// violet works and the arms reach out while the lasers burn: an inner laser along each arm, an
// outer one at each tip turned across it, so the two sets sweep as a cross and as a pinwheel.
Parts Hub() {
  return {BossShape(MeshBuilder::Cylinder(2.0f, 1.2f, 8), {0, 0, 0}, Palette::kBossHull, {0, 22.5f, 0}),
          BossShape(MeshBuilder::Tube(2.6f, 2.05f, 0.5f, 16), {0, -0.1f, 0}, Palette::kBossDark),
          BossShape(MeshBuilder::Sphere(1.3f, 12, 5), {0, 0.6f, 0}, Palette::kBossHullLight, {}, {1.0f, 0.5f, 1.0f}),
          BossShape(MeshBuilder::Sphere(0.6f, 10, 5), {0, 1.1f, 0}, Palette::kBossEye),
          BossShape(MeshBuilder::Box({0.45f, 0.5f, 4.6f}), {0, 0.55f, 0}, Palette::kBossDark),
          BossShape(MeshBuilder::Box({4.6f, 0.5f, 0.45f}), {0, 0.55f, 0}, Palette::kBossDark)};
}

// An arm along its local +Z from the hub outward: the frame, the glowing works its shields cover,
// the elbow joint and the violet gun pod at the tip.
Parts Arm() {
  return {BossShape(MeshBuilder::Box({1.3f, 0.7f, 3.4f}), {0, 0, 1.9f}, Palette::kBossHull),
          BossShape(MeshBuilder::Box({0.8f, 0.5f, 3.0f}), {0, 0.2f, 1.9f}, Palette::kBossCoreGlow),
          BossShape(MeshBuilder::Cylinder(0.7f, 0.9f, 8), {0, 0, 0.2f}, Palette::kBossDark),
          BossShape(MeshBuilder::Box({2.0f, 1.0f, 1.3f}), {0, 0, 4.0f}, kPart),
          BossShape(MeshBuilder::Cone(0.45f, 0.22f, 0.9f, 8), {0, 0, 5.0f}, Palette::kBossDark, {90, 0, 0}),
          BossShape(MeshBuilder::Wedge({0.5f, 0.6f, 1.3f}), {1.1f, 0, 4.0f}, kPart, {0, 90, 0}),
          BossShape(MeshBuilder::Wedge({0.5f, 0.6f, 1.3f}), {-1.1f, 0, 4.0f}, kPart, {0, -90, 0})};
}

// One shield: a plate hinged on the arm's edge, lying over its half of the works when shut.
Parts Shield(float side) {
  return {BossShape(MeshBuilder::Box({0.7f, 0.18f, 2.9f}), {-side * 0.35f, 0, 0}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Box({0.18f, 0.3f, 2.9f}), {-side * 0.05f, 0.1f, 0}, Palette::kBossDark)};
}

struct ArmLayout {
  int part;        // Boss::BOSS_PART
  float yaw;       // the arm's heading on the hub
  Vector3 toward;  // unit direction of the arm in the boss's plane
};

std::string ShieldName(const std::string& arm, float side) { return arm + (side < 0 ? "_shield_l" : "_shield_r"); }

engine::GameObject* BuildArm(BossKit& kit, engine::GameObject* core, const ArmLayout& layout) {
  const std::string name = Boss::kPartNames[layout.part];
  engine::GameObject* arm = kit.Piece(core, name, layout.toward * kArmRootShut, {0, layout.yaw, 0}, Arm);
  kit.Part(arm, {2.0f, 1.0f, 4.8f}, {0, 0, 2.4f});
  for (float side : {-1.0f, 1.0f})
    kit.Piece(arm, ShieldName(name, side), {side * 0.65f, 0.5f, 1.9f}, {}, [side] { return Shield(side); });
  // The inner laser along the arm, the outer one across its tip.
  kit.Muzzle(arm, Boss::kAttackerNames[layout.part], {0, 0.4f, 3.2f}, 0.0f);
  kit.Muzzle(arm, Boss::kAttackerNames[layout.part + Boss::kInnerMuzzles], {0, 0.3f, 5.2f}, 45.0f);
  return arm;
}

std::vector<std::pair<float, float>> OpenAndShut(float shut, float open) {
  return {{0.0f, shut}, {kOpening, shut}, {kOpen, open}, {kClosing, open}, {kShut, shut}, {kClipSeconds, shut}};
}
}  // namespace

void BuildBossStage5(engine::GameObject& root) {
  BossKit kit(root, 5);
  kit.Core(kCoreOffset, 1.6f);
  engine::GameObject* core = kit.Piece(&root, "core", {0, 0, kCoreOffset}, {}, Hub);

  const float d = std::sqrt(0.5f);
  const ArmLayout arms[Boss::BOSS_PART::MAX] = {{Boss::BOSS_PART::bl_arm1, -45.0f, {-d, 0, d}},
                                                {Boss::BOSS_PART::br_arm1, 45.0f, {d, 0, d}},
                                                {Boss::BOSS_PART::fl_arm1, -135.0f, {-d, 0, -d}},
                                                {Boss::BOSS_PART::fr_arm1, 135.0f, {d, 0, -d}}};
  std::vector<engine::GameObject*> parts;
  std::vector<BossKit::Track> motion;
  for (const ArmLayout& layout : arms) {
    parts.push_back(BuildArm(kit, core, layout));
    const std::string path = std::string("core/") + Boss::kPartNames[layout.part];
    motion.push_back(
        {path, "localPosition.x", OpenAndShut(layout.toward.x * kArmRootShut, layout.toward.x * kArmRootOpen)});
    motion.push_back(
        {path, "localPosition.z", OpenAndShut(layout.toward.z * kArmRootShut, layout.toward.z * kArmRootOpen)});
    for (float side : {-1.0f, 1.0f})
      motion.push_back({path + "/" + ShieldName(Boss::kPartNames[layout.part], side), "localEulerAngles.z",
                        OpenAndShut(0.0f, -side * kShieldOpen)});
  }
  kit.Clip({{.path = "core", .property = "localPosition.y", .amplitude = 0.25f, .cycles = 2}}, motion, kClipSeconds);

  auto* boss = root.AddComponent<Boss>();
  kit.ArmCore(*boss, parts, EnemyShots::kBullet, 0);
}

}  // namespace content
