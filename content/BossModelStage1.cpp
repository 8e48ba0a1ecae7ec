/*
 * Builds the stage-1 gunship under a given root object, using a local kit for the duration of one
 * call. Small shape functions return coloured mesh pieces, and the build function hangs them below
 * a core piece as a tree of struts, destructible parts and weapon mounts. Pointers to the four
 * destructible parts are kept along the way, because the boss component takes them as a list at
 * the end. The motion clip finds its pieces by name path, so piece names and clip paths have to
 * change together.
 */
#include "content/BossKit.h"
#include "content/BossModels.h"
#include "content/EnemyShots.h"
#include "content/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/bosses/BossWeaponVulcan00.h"
#include "game/enemies/bosses/BossWeaponVulcan01.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBoss_st1.h"

namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vector3;
using Parts = BossKit::Parts;
// The body sits below the core's point, so that at its battle place the boss clears the HUD.
constexpr float kCoreOffset = -2.5f;
// Main colour of the four destructible parts, which sets them apart from the hull and the dark
// struts.
constexpr Palette::Color kPart = Palette::kBossOrange;

// The stage-1 boss: a heavy gunship. An armoured hull with a burning eye, a prow and an engine
// block that carries the rear turret, and two wide swept wings with four forward guns each.
Parts Hull() {
  return {
      BossShape(MeshBuilder::Extrude(
                    {{-1.6f, -3.2f}, {1.6f, -3.2f}, {2.2f, 0.0f}, {1.8f, 3.0f}, {-1.8f, 3.0f}, {-2.2f, 0.0f}}, 1.4f),
                {0, 0, 0}, Palette::kBossHull),
      BossShape(MeshBuilder::Box({1.6f, 0.6f, 4.0f}), {0, 0.9f, 0.2f}, Palette::kBossDark),
      BossShape(MeshBuilder::Sphere(0.7f, 10, 5), {0, 1.2f, -1.2f}, Palette::kBossEye),
      BossShape(MeshBuilder::Box({0.3f, 0.4f, 5.0f}), {1.3f, 0.8f, 0.0f}, Palette::kBossHullLight),
      BossShape(MeshBuilder::Box({0.3f, 0.4f, 5.0f}), {-1.3f, 0.8f, 0.0f}, Palette::kBossHullLight)};
}

Parts Back() {
  // The flame discs sit at z 2.32, just past the nozzles: 1.4 long and centred on 1.6, those end
  // at 2.3.
  return {BossShape(MeshBuilder::Box({4.4f, 1.2f, 3.0f}), {0, 0, 0}, kPart),
          BossShape(MeshBuilder::Box({3.0f, 0.5f, 2.2f}), {0, 0.7f, 0}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Cylinder(0.7f, 1.4f, 10), {1.4f, 0, 1.6f}, Palette::kBossDark, {90, 0, 0}),
          BossShape(MeshBuilder::Cylinder(0.7f, 1.4f, 10), {-1.4f, 0, 1.6f}, Palette::kBossDark, {90, 0, 0}),
          BossShape(MeshBuilder::Disc(0.5f, 10), {1.4f, 0, 2.32f}, Palette::kEngineFlame, {-90, 0, 0}),
          BossShape(MeshBuilder::Disc(0.5f, 10), {-1.4f, 0, 2.32f}, Palette::kEngineFlame, {-90, 0, 0})};
}

Parts Turret() {
  return {BossShape(MeshBuilder::Cylinder(0.8f, 0.5f, 10), {0, 0, 0}, Palette::kBossDark),
          BossShape(MeshBuilder::Box({0.9f, 0.4f, 1.2f}), {0, 0.4f, -0.2f}, Palette::kBossHullLight),
          BossShape(MeshBuilder::Cylinder(0.14f, 1.4f, 6), {0.22f, 0.4f, -1.2f}, Palette::kBossDark, {90, 0, 0}),
          BossShape(MeshBuilder::Cylinder(0.14f, 1.4f, 6), {-0.22f, 0.4f, -1.2f}, Palette::kBossDark, {90, 0, 0})};
}

// The length runs across the boss, along x, for the wing roots and the prow root alike.
Parts Strut(float length) { return {BossShape(MeshBuilder::Box({length, 0.6f, 1.0f}), {0, 0, 0}, Palette::kBossDark)}; }

Parts Prow() {
  return {
      BossShape(MeshBuilder::Extrude({{-1.5f, 1.8f}, {1.5f, 1.8f}, {1.6f, -0.6f}, {0.0f, -2.6f}, {-1.6f, -0.6f}}, 1.2f),
                {0, 0, 0}, kPart),
      BossShape(MeshBuilder::Extrude({{-0.6f, 1.4f}, {0.6f, 1.4f}, {0.0f, -1.6f}}, 0.5f), {0, 0.8f, 0},
                Palette::kBossHullLight),
      BossShape(MeshBuilder::Cone(0.3f, 0.0f, 2.2f, 6), {1.1f, 0.1f, -1.6f}, Palette::kBossHullLight, {-90, 0, 0}),
      BossShape(MeshBuilder::Cone(0.3f, 0.0f, 2.2f, 6), {-1.1f, 0.1f, -1.6f}, Palette::kBossHullLight, {-90, 0, 0})};
}

// A wing on the boss's left (toward -X), mirrored for the right by side = +1.
Parts Wing(float side) {
  // Only x and the yaw take the sign, so the mirrored outline also runs round in the opposite
  // direction.
  const float s = side;
  Parts parts = {
      BossShape(MeshBuilder::Extrude(
                    {{0.0f, -1.6f}, {s * 5.0f, -2.2f}, {s * 5.6f, -1.0f}, {s * 3.0f, 2.6f}, {0.0f, 1.6f}}, 0.7f),
                {0, 0, 0}, kPart),
      BossShape(MeshBuilder::Box({4.6f, 0.5f, 0.7f}), {s * 2.6f, 0.4f, -1.6f}, Palette::kBossHullLight,
                {0, s * 6.0f, 0}),
      BossShape(MeshBuilder::Cylinder(0.5f, 2.4f, 8), {s * 4.6f, 0.2f, 0.4f}, Palette::kBossDark, {90, 0, 0}),
  };
  // Barrels stand at 0.8, 2.1, 3.4 and 4.7 units out from the wing root. BuildWing repeats this
  // formula for the muzzles, so change both together.
  for (int gun = 0; gun < 4; ++gun)
    parts.push_back(BossShape(MeshBuilder::Cylinder(0.16f, 1.0f, 6),
                              {s * (0.8f + 1.3f * static_cast<float>(gun)), 0.3f, -2.1f}, Palette::kBossDark,
                              {90, 0, 0}));
  return parts;
}

// Index 0 is the innermost gun. Both name tables need four entries, since the loop in BuildWing
// reads 0 to 3.
const char* const kLeftGuns[4] = {"w_l_vulcan_01_foward", "w_l_vulcan_02_foward", "w_l_vulcan_03_foward",
                                  "w_l_vulcan_04_foward"};
const char* const kRightGuns[4] = {"w_r_vulcan_01_foward", "w_r_vulcan_02_foward", "w_r_vulcan_03_foward",
                                   "w_r_vulcan_04_foward"};

// Returns the outer wing, not its strut, because the wing is the destructible part that the boss
// lists. A negative side builds the left one.
engine::GameObject* BuildWing(BossKit& kit, engine::GameObject* core, float side) {
  const bool left = side < 0;
  // The clip swings this strut, and the wing and guns follow as its children. At 2.0 out and 1.6
  // long it spans 1.2 to 2.8, bridging the hull's edge and the wing root at 2.6.
  engine::GameObject* root =
      kit.Piece(core, left ? "left_wing1" : "right_wing1", {side * 2.0f, 0, 0.4f}, {}, [] { return Strut(1.6f); });
  engine::GameObject* wing =
      kit.Piece(root, left ? "left_wing1a" : "right_wing1a", {side * 0.6f, 0, 0}, {}, [side] { return Wing(side); });
  // The box starts just outside the wing root and reaches 5.5 units out, a little short of the tip
  // at 5.6.
  auto* life = kit.Part(wing, {5.4f, 2.0f, 3.6f}, {side * 2.8f, 0, 0.2f});
  const char* const* names = left ? kLeftGuns : kRightGuns;
  for (int gun = 0; gun < 4; ++gun) {
    // The guns splay a little outward, so the eight fans cover the field between them.
    auto* mount = kit.Mount<game::BossWeaponVulcan01>(
        wing, names[gun], {side * (0.8f + 1.3f * static_cast<float>(gun)), 0.3f, -2.7f}, EnemyShots::kBulletOrange,
        180.0f - side * 4.0f * static_cast<float>(gun));
    // Each wing's life controller lists its own four guns and none of the other wing's.
    life->attackObject.emplace_back(&mount->gameObject());
  }
  kit.FallsWith(root, {wing});
  return wing;
}
}  // namespace

void BuildBossStage1(engine::GameObject& root) {
  BossKit kit(root, 1);
  // The same offset places the collider here and the drawn core below; if they differed, hits
  // would no longer match the hull.
  kit.Core(kCoreOffset, 1.1f);
  engine::GameObject* core = kit.Piece(&root, "core", {0, 0, kCoreOffset}, {}, Hull);
  // Thrusters hang on the core, in line with the rear block's nozzles, so they don't depend on
  // that part.
  kit.Thruster(core, {1.4f, 0.0f, 5.4f});
  kit.Thruster(core, {-1.4f, 0.0f, 5.4f});

  engine::GameObject* back = kit.Piece(core, "back", {0, 0, 3.5f}, {}, Back);
  auto* backLife = kit.Part(back, {4.4f, 1.2f, 3.0f});
  // The muzzle is a child of the turret, so the clip's sweep of 35 degrees either way turns the
  // shots too.
  engine::GameObject* turret = kit.Piece(back, "w_s_vulcan_01", {0, 0.9f, -0.2f}, {}, Turret);
  auto* rear = kit.Mount<game::BossWeaponVulcan00>(turret, "WeaponValcanPlayer", {0, 0.4f, -1.9f}, EnemyShots::kBullet);
  rear->autoAttack = true;
  backLife->attackObject.emplace_back(&rear->gameObject());

  // The clip writes this z itself, swinging from -2.9 to -3.9 about its base of -3.4. Moving the
  // prow means changing that base as well.
  engine::GameObject* prowRoot = kit.Piece(core, "front1", {0, 0, -3.4f}, {}, [] { return Strut(1.4f); });
  engine::GameObject* prow = kit.Piece(prowRoot, "front1a", {0, 0, -1.2f}, {}, Prow);
  kit.Part(prow, {3.0f, 1.2f, 3.4f}, {0, 0, -0.2f});
  kit.FallsWith(prowRoot, {prow});

  engine::GameObject* leftWing = BuildWing(kit, core, -1.0f);
  engine::GameObject* rightWing = BuildWing(kit, core, 1.0f);

  // Entry and battle motion: the wings beat, the prow rams, the turret sweeps.
  kit.Clip({{.path = "core/left_wing1", .property = "localEulerAngles.y", .amplitude = 9.0f},
            {.path = "core/right_wing1", .property = "localEulerAngles.y", .amplitude = -9.0f},
            {.path = "core/front1", .property = "localPosition.z", .base = -3.4f, .amplitude = -0.5f, .cycles = 2},
            {.path = "core/back/w_s_vulcan_01", .property = "localEulerAngles.y", .amplitude = 35.0f}});

  auto* boss = root.AddComponent<game::EnemyBoss_st1>();
  // The list order is the boss's part order: back, prow, left wing, right wing. The final 1 makes
  // the clip replay in battle.
  kit.ArmCore(*boss, {back, prow, leftWing, rightWing}, EnemyShots::kBullet, 1);
}

}  // namespace content
