/*
 * Assembles the stage-6 boss under a given root object, wholly from meshes made in code. The mesh
 * functions only return shapes; BuildBossStage6 hangs them through one BossKit as a tree of
 * pieces, gives the bow, stern and both sponsons a life component and lists each weapon with the
 * part that carries it. The sponsons come from one build, mirrored by a side of -1 or 1. Piece
 * names and resting positions return in the clip as paths and shut values, so both places must
 * change together. The boss component is added last, because it is armed with the finished parts.
 */
#include <string>

#include "content/BossKit.h"
#include "content/BossModels.h"
#include "content/EnemyShots.h"
#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/bosses/BossWeaponMissile.h"
#include "game/enemies/bosses/BossWeaponVulcan00.h"
#include "game/enemies/bosses/BossWeaponVulcan01.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st6.h"

namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vector3;
using Parts = BossKit::Parts;
using Boss = game::EnemyBoss_st6;
constexpr Palette::Color kPart = Palette::kBossLime;
// The body sits below the core's point, so that at its battle place the boss clears the HUD.
constexpr float kCoreOffset = -4.5f;
// The clip: the parts open from 1 s to 4 s of its 4.5 s.
constexpr float kClipSeconds = Boss::kDummyClipLastFrame / 30.0f;
// The key times must rise and stay within kClipSeconds. Each 0.3 s move straddles its mark:
// opening runs from 0.8 to 1.1 s around 1 s, closing from 3.8 to 4.1 s around 4 s.
constexpr float kOpening = 0.8f, kOpen = 1.1f, kClosing = 3.8f, kShut = 4.1f;

// The stage-6 boss: a battleship. A long keeled hull with a stepped bridge and the eye on top, an
// armoured bow with three forward guns, a stern block with engines and the rear turret, and two
// broad sponsons, each with a forward gun, an aimed turret and four missile cells under a hatch
// that slides open while the parts stand open.
Parts Hull() {
  // Outline points are x and z with -z down the screen, so the bow tip is at -5.2. The points
  // after the stern edge mirror the earlier ones.
  return {BossShape(MeshBuilder::Extrude({{0.0f, -5.2f},
                                          {1.6f, -3.6f},
                                          {2.2f, -1.0f},
                                          {2.2f, 3.2f},
                                          {1.6f, 4.6f},
                                          {-1.6f, 4.6f},
                                          {-2.2f, 3.2f},
                                          {-2.2f, -1.0f},
                                          {-1.6f, -3.6f}},
                                         1.2f),
                    {0, 0, 0}, Palette::kBossHull),
          BossShape(MeshBuilder::Box({2.4f, 0.8f, 3.0f}), {0, 0.9f, 1.2f}, Palette::kBossDark),
          BossShape(MeshBuilder::Box({1.6f, 0.8f, 1.8f}), {0, 1.6f, 1.4f}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Box({0.9f, 0.6f, 0.9f}), {0, 2.2f, 1.5f}, Palette::kBossDark),
          BossShape(MeshBuilder::Sphere(0.55f, 10, 5), {0, 1.6f, 0.3f}, Palette::kBossEye),
          BossShape(MeshBuilder::Box({0.3f, 0.3f, 7.0f}), {1.4f, 0.7f, 0.2f}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Box({0.3f, 0.3f, 7.0f}), {-1.4f, 0.7f, 0.2f}, Palette::kBossHullLight)};
}

Parts Bow() {
  Parts parts = {BossShape(MeshBuilder::Wedge({3.0f, 0.9f, 2.8f}), {0, 0.4f, 0.2f}, kPart, {0, 180, 0}),
                 BossShape(MeshBuilder::Box({3.4f, 0.5f, 0.8f}), {0, 0.3f, 1.5f}, Palette::kBossDark)};
  // The barrels share their x with the weapons BuildBossStage6 mounts on the bow. A barrel 1.6
  // long centred at z -0.9 ends at -1.7, just short of the mounts at -1.8.
  for (float x : {-0.9f, 0.0f, 0.9f})
    parts.push_back(BossShape(MeshBuilder::Cylinder(0.18f, 1.6f, 6), {x, 0.7f, -0.9f}, Palette::kBossDark, {90, 0, 0}));
  return parts;
}

Parts Stern() {
  return {BossShape(MeshBuilder::Box({3.8f, 1.3f, 2.4f}), {0, 0, 0}, kPart),
          BossShape(MeshBuilder::Cylinder(0.55f, 1.0f, 10), {-1.1f, 0, 1.5f}, Palette::kBossDark, {90, 0, 0}),
          BossShape(MeshBuilder::Cylinder(0.55f, 1.0f, 10), {1.1f, 0, 1.5f}, Palette::kBossDark, {90, 0, 0}),
          BossShape(MeshBuilder::Cylinder(0.9f, 0.5f, 10), {0, 0.9f, -0.2f}, Palette::kBossHullLight)};
}

// A piece of its own rather than part of the stern's mesh, so that the clip can lift it. Its
// barrels end at z -1.4 (-0.8 less half of 1.2), where the weapon is mounted.
Parts RearTurret() {
  return {BossShape(MeshBuilder::Box({0.9f, 0.5f, 1.0f}), {0, 0, 0}, Palette::kBossDark),
          BossShape(MeshBuilder::Cylinder(0.14f, 1.2f, 6), {-0.2f, 0.1f, -0.8f}, Palette::kBossHullLight, {90, 0, 0}),
          BossShape(MeshBuilder::Cylinder(0.14f, 1.2f, 6), {0.2f, 0.1f, -0.8f}, Palette::kBossHullLight, {90, 0, 0})};
}

// A sponson out from the hull's side: its deck, the four cell openings, the gun turrets.
Parts Sponson(float side) {
  Parts parts = {
      BossShape(MeshBuilder::Extrude({{0.0f, -2.6f}, {side * 4.6f, -1.6f}, {side * 5.4f, 2.4f}, {0.0f, 3.0f}}, 0.7f),
                {0, 0, 0}, kPart),
      BossShape(MeshBuilder::Box({0.5f, 1.0f, 4.4f}), {side * 5.0f, 0.2f, 0.4f}, Palette::kBossHullLight),
      BossShape(MeshBuilder::Cylinder(0.55f, 0.6f, 8), {side * 1.4f, 0.5f, -1.4f}, Palette::kBossDark),
      BossShape(MeshBuilder::Cylinder(0.6f, 0.6f, 8), {side * 3.4f, 0.5f, -0.9f}, Palette::kBossDark)};
  // A two by two grid: i % 2 picks the column and i / 2 the row. On side 1, i = 3 gives x 1.6 +
  // 0.9 + 0.9 = 3.4 and z 1.6. BuildSponson repeats the formula for the missile mounts, so change
  // both.
  for (int i = 0; i < 4; ++i)
    parts.push_back(BossShape(
        MeshBuilder::Box({0.7f, 0.3f, 0.7f}),
        {side * (1.6f + 0.9f * static_cast<float>(i % 2) + 0.9f), 0.35f, 0.6f + 1.0f * static_cast<float>(i / 2)},
        Palette::kBossEye));
  return parts;
}

Parts Hatch() {
  return {BossShape(MeshBuilder::Box({2.2f, 0.25f, 2.3f}), {0, 0, 0}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Box({2.2f, 0.3f, 0.25f}), {0, 0.1f, -1.0f}, Palette::kBossDark),
          BossShape(MeshBuilder::Box({2.2f, 0.3f, 0.25f}), {0, 0.1f, 1.0f}, Palette::kBossDark)};
}

// Neighbouring keys with equal values hold the part still between moves. The first and last keys
// are both shut, so a replayed clip starts in the pose it ended in.
std::vector<std::pair<float, float>> OpenAndShut(float shut, float open) {
  return {{0.0f, shut}, {kOpening, shut}, {kOpen, open}, {kClosing, open}, {kShut, shut}, {kClipSeconds, shut}};
}

struct Sponsons {
  engine::GameObject* part;
  std::string hatch;  // path of its hatch from the root
  // The hatch's resting x, signed by side; the clip's keys start from it.
  float hatchX;
};

Sponsons BuildSponson(BossKit& kit, engine::GameObject* core, float side) {
  const bool left = side < 0;
  const std::string name = left ? "left_wing1" : "right_wing1";
  const std::string w = left ? "w_l_vulcan_0" : "w_r_vulcan_0";
  engine::GameObject* wing = kit.Piece(core, name, {side * 2.0f, 0, -0.6f}, {}, [side] { return Sponson(side); });
  auto* life = kit.Part(wing, {5.2f, 1.0f, 5.0f}, {side * 2.7f, 0, 0.2f});
  // The middle of the cell columns, (2.5 + 3.4) / 2; the hatch's z of 1.1 is likewise midway
  // between the rows at 0.6 and 1.6.
  const float hatchX = side * 2.95f;
  kit.Piece(wing, name + "_hatch", {hatchX, 0.55f, 1.1f}, {}, Hatch);

  // Lists a weapon's object with this sponson's life component. Taking the base type lets one
  // helper serve all three weapon classes.
  auto add = [&](game::BossWeaponBase* mount) { life->attackObject.emplace_back(&mount->gameObject()); };
  add(kit.Mount<game::BossWeaponVulcan01>(wing, w + "1_foward", {side * 1.4f, 0.8f, -1.9f}, EnemyShots::kBullet));
  add(kit.Mount<game::BossWeaponVulcan00>(wing, w + "2_player", {side * 3.4f, 0.8f, -1.4f}, EnemyShots::kBulletOrange));
  // The name numbers run on from the two guns, 3 to 6. The yaws fan outward from 180, straight
  // down the screen: 150, 135, 120 and 105 on the right, 210 to 255 on the left.
  for (int i = 0; i < 4; ++i)
    add(kit.Mount<game::BossWeaponMissile>(
        wing, w + std::to_string(3 + i) + "_missile",
        {side * (1.6f + 0.9f * static_cast<float>(i % 2) + 0.9f), 0.6f, 0.6f + 1.0f * static_cast<float>(i / 2)},
        EnemyShots::kGuideShot, 180.0f - side * (30.0f + 15.0f * static_cast<float>(i))));
  return {wing, "core/" + name + "/" + name + "_hatch", hatchX};
}
}  // namespace

void BuildBossStage6(engine::GameObject& root) {
  BossKit kit(root, 6);
  kit.Core(kCoreOffset, 1.4f);
  engine::GameObject* core = kit.Piece(&root, "core", {0, 0, kCoreOffset}, {}, Hull);
  // The stern's nozzles end at z 4.4 + 1.5 + 0.5 = 6.4, and the thrusters sit 0.2 behind them.
  // They hang on the core, so moving the stern means moving these too.
  kit.Thruster(core, {-1.1f, 0.2f, 6.6f});
  kit.Thruster(core, {1.1f, 0.2f, 6.6f});

  engine::GameObject* front = kit.Piece(core, "front", {0, 0.3f, -4.0f}, {}, Bow);
  auto* frontLife = kit.Part(front, {3.2f, 1.2f, 3.0f});
  for (int i = 0; i < 3; ++i) {
    // The yaws come out as 160, 180 and 200 for i = 0, 1 and 2.
    auto* gun = kit.Mount<game::BossWeaponVulcan01>(front, "w_s_vulcan_0" + std::to_string(i + 1) + "_foward",
                                                    {-0.9f + 0.9f * static_cast<float>(i), 0.7f, -1.8f},
                                                    EnemyShots::kBullet, 180.0f + 20.0f * static_cast<float>(i - 1));
    gun->autoAttack = true;
    frontLife->attackObject.emplace_back(&gun->gameObject());
  }

  engine::GameObject* back = kit.Piece(core, "back", {0, 0.2f, 4.4f}, {}, Stern);
  auto* backLife = kit.Part(back, {3.8f, 1.4f, 2.6f});
  engine::GameObject* turret = kit.Piece(back, "w_s_vulcan_04", {0, 1.3f, -0.2f}, {}, RearTurret);
  auto* rear =
      kit.Mount<game::BossWeaponVulcan00>(turret, "w_b_vulcan_01_player", {0, 0.2f, -1.4f}, EnemyShots::kBulletOrange);
  rear->autoAttack = true;
  backLife->attackObject.emplace_back(&rear->gameObject());

  const Sponsons left = BuildSponson(kit, core, -1.0f);
  const Sponsons right = BuildSponson(kit, core, 1.0f);

  // The hatches slide outward off the missile cells, the sponsons swing forward a little and the
  // rear turret rises while the parts stand open.
  std::vector<BossKit::Track> motion;
  for (const Sponsons& s : {left, right}) {
    // Scaling keeps the sign, so each hatch moves away from the hull: 2.95 goes to about 4.28, and
    // -2.95 to about -4.28.
    motion.push_back({s.hatch, "localPosition.x", OpenAndShut(s.hatchX, s.hatchX * 1.45f)});
    motion.push_back({s.hatch, "localPosition.y", OpenAndShut(0.55f, 0.8f)});
  }
  motion.push_back({"core/left_wing1", "localEulerAngles.y", OpenAndShut(0.0f, 8.0f)});
  motion.push_back({"core/right_wing1", "localEulerAngles.y", OpenAndShut(0.0f, -8.0f)});
  // The shut value repeats the turret's height on the stern; a different one would make it jump
  // when the clip starts.
  motion.push_back({"core/back/w_s_vulcan_04", "localPosition.y", OpenAndShut(1.3f, 1.8f)});
  kit.Clip({{.path = "core/front", .property = "localPosition.z", .base = -4.0f, .amplitude = -0.3f, .cycles = 1}},
           motion, kClipSeconds);

  auto* boss = root.AddComponent<Boss>();
  kit.ArmCore(*boss, {back, front, left.part, right.part}, EnemyShots::kBullet, 0);
}

}  // namespace content
