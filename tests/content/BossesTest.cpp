/*
 * Checks the boss prefabs, their explosions, materials and entrance, death and escape templates
 * against what the game code looks up by name, path or type. Most tests loop over the hand-written
 * rows of Cases(), spawn the boss of each row with Spawn and search the new hierarchy with Walk,
 * Named, Inside and FirstBehaviour. The rows are expectations kept apart from the prefabs, so
 * renaming a part or mount means changing both. Failures carry the boss, part or path through
 * SCOPED_TRACE. Apart from the explosion test, which steps the game to see effects end, the tests
 * inspect objects just as instantiation leaves them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/BossEffects.h"
#include "content/BossMaterials.h"
#include "content/Bosses.h"
#include "content/Enemies.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/enemies/EnemyParameter.h"
#include "game/enemies/bosses/BossAppearSequence.h"
#include "game/enemies/bosses/BossWeaponCharge.h"
#include "game/enemies/bosses/BossWeaponLaser.h"
#include "game/enemies/bosses/BossWeaponMissile.h"
#include "game/enemies/bosses/BossWeaponRing.h"
#include "game/enemies/bosses/BossWeaponVulcan00.h"
#include "game/enemies/bosses/BossWeaponVulcan01.h"
#include "game/enemies/bosses/EffectBossDeath.h"
#include "game/enemies/bosses/EffectBossEscape.h"
#include "game/enemies/bosses/EnemyBossChildLifeController.h"
#include "game/enemies/bosses/EnemyBossChildMessenger.h"
#include "game/enemies/bosses/EnemyBoss_st1.h"
#include "game/enemies/bosses/EnemyBoss_st2.h"
#include "game/enemies/bosses/EnemyBoss_st3.h"
#include "game/enemies/bosses/EnemyBoss_st4.h"
#include "game/enemies/bosses/EnemyBoss_st5.h"
#include "game/enemies/bosses/EnemyBoss_st6.h"
#include "game/enemies/bosses/EnemyBoss_st7.h"
#include "game/scenes/Play.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::GameObject;
using Kind = std::function<bool(engine::Behaviour*)>;

// Builds a type check that can be stored in a table row. The cast also accepts classes derived
// from T, and a null behaviour gives false, so an object without behaviours fails the expectation
// instead of crashing.
template <class T>
Kind Is() {
  return [](engine::Behaviour* b) { return dynamic_cast<T*>(b) != nullptr; };
}

// Takes the first component, in the order GetComponents lists them, that reports itself as a
// behaviour; colliders, renderers and the like are passed over. Returns null when there is none.
// Callers use it to require that a controller or weapon comes before the other behaviours on its
// object, which a plain GetComponent would not show.
engine::Behaviour* FirstBehaviour(const GameObject& object) {
  // The static_cast rests on the IsBehaviour test just before it.
  for (engine::Component* c : object.GetComponents<engine::Component>())
    if (c->IsBehaviour()) return static_cast<engine::Behaviour*>(c);
  return nullptr;
}

// Inactive objects included: a closed part switches its mounts off.
void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
  // The object itself comes before its children, so the root is visited too and results follow the
  // hierarchy from the top down.
  visit(object);
  for (engine::Transform* child : object.transform().children()) Walk(child->gameObject(), visit);
}

// Collects each match rather than stopping at the first, so that callers can require exactly one.
// A duplicate name would otherwise go unnoticed and a lookup by name could settle on the wrong
// object.
std::vector<GameObject*> Named(GameObject& root, const std::string& name) {
  std::vector<GameObject*> found;
  Walk(root, [&](GameObject& g) {
    if (g.name == name) found.push_back(&g);
  });
  return found;
}

// Climbs the parent chain starting from the object itself, so an object counts as inside itself.
// The messenger and jammer checks below depend on that.
bool Inside(const GameObject& object, const GameObject& ancestor) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (t == &ancestor.transform()) return true;
  return false;
}

// A weapon mount as the boss should carry it: the object's name and the check its first behaviour
// must pass.
struct Mount {
  std::string name;
  Kind kind;
};

// What each boss's code and the hit-point table look for, written out by hand.
struct BossCase {
  int type;  // 16..22
  // The name of the spawned root, with the suffix that instantiation adds to the prefab's name.
  std::string clone;
  Kind core;
  std::vector<std::string> parts;  // in the boss's part order
  std::vector<Mount> mounts;
  // Objects that need only exist once under this name; unlike mounts, no weapon behaviour is asked
  // of them.
  std::vector<std::string> muzzles;
  std::vector<std::string> paths;  // exact paths from the root
};

// Built once on the first call and shared by the tests. Rows run in type order from 16, so the
// index is type - 16: Cases()[1] is type 17, the stage 2 boss. Tests below pick rows by index, so
// a row put in between would point them at another boss.
const std::vector<BossCase>& Cases() {
  static const std::vector<BossCase> cases = {
      {16,
       "boss_st1(Clone)",
       Is<game::EnemyBoss_st1>(),
       {"back", "front1a", "left_wing1a", "right_wing1a"},
       {{"w_l_vulcan_01_foward", Is<game::BossWeaponVulcan01>()},
        {"w_l_vulcan_02_foward", Is<game::BossWeaponVulcan01>()},
        {"w_l_vulcan_03_foward", Is<game::BossWeaponVulcan01>()},
        {"w_l_vulcan_04_foward", Is<game::BossWeaponVulcan01>()},
        {"w_r_vulcan_01_foward", Is<game::BossWeaponVulcan01>()},
        {"w_r_vulcan_02_foward", Is<game::BossWeaponVulcan01>()},
        {"w_r_vulcan_03_foward", Is<game::BossWeaponVulcan01>()},
        {"w_r_vulcan_04_foward", Is<game::BossWeaponVulcan01>()},
        {"WeaponValcanPlayer", Is<game::BossWeaponVulcan00>()}},
       {},
       {"core/back/w_s_vulcan_01/WeaponValcanPlayer"}},
      {17,
       "boss_st2(Clone)",
       Is<game::EnemyBoss_st2>(),
       {"left_arm1", "left_leg1", "right_arm1", "right_leg1"},
       {{"w_l_laser_01_laser", Is<game::BossWeaponLaser>()},
        {"w_l_vulcan_02_foward", Is<game::BossWeaponVulcan01>()},
        {"w_r_laser_01_laser", Is<game::BossWeaponLaser>()},
        {"w_r_vulcan_02_foward", Is<game::BossWeaponVulcan01>()}},
       {},
       {}},
      {18,
       "boss_st3(Clone)",
       Is<game::EnemyBoss_st3>(),
       {"back", "front", "left_arm1", "right_arm1", "left_wing", "right_wing"},
       {{"w_s_shot01_charge", Is<game::BossWeaponCharge>()},
        {"left_arm3_ring", Is<game::BossWeaponRing>()},
        {"right_arm3_ring", Is<game::BossWeaponRing>()},
        {"w_l_vulcan_01_player", Is<game::BossWeaponVulcan00>()},
        {"w_l_horming_01", Is<game::BossWeaponMissile>()},
        {"w_l_horming_02", Is<game::BossWeaponMissile>()},
        {"w_l_horming_03", Is<game::BossWeaponMissile>()},
        {"w_r_vulcan_01_player", Is<game::BossWeaponVulcan00>()},
        {"w_r_horming_01", Is<game::BossWeaponMissile>()},
        {"w_r_horming_02", Is<game::BossWeaponMissile>()},
        {"w_r_horming_03", Is<game::BossWeaponMissile>()},
        {"WeaponValcanPlayer", Is<game::BossWeaponVulcan00>()}},
       {},
       {"core/back/WeaponValcanPlayer"}},
      {19,
       "boss_st4(Clone)",
       Is<game::EnemyBoss_st4>(),
       {"back", "front", "left_wing1", "right_wing1"},
       {{"w_s_shot_01_charge", Is<game::BossWeaponCharge>()},
        {"left_wing_missile_1", Is<game::BossWeaponMissile>()},
        {"left_wing_missile_2", Is<game::BossWeaponMissile>()},
        {"left_wing_missile_3", Is<game::BossWeaponMissile>()},
        {"right_wing_missile_1", Is<game::BossWeaponMissile>()},
        {"right_wing_missile_2", Is<game::BossWeaponMissile>()},
        {"right_wing_missile_3", Is<game::BossWeaponMissile>()}},
       {"w_l_laser_01", "w_l_laser_02", "w_l_laser_03", "w_r_laser_01", "w_r_laser_02", "w_r_laser_03"},
       {}},
      {20,
       "boss_st5(Clone)",
       Is<game::EnemyBoss_st5>(),
       {"bl_arm1", "br_arm1", "fl_arm1", "fr_arm1"},
       {},
       {"w_bl_laser_01", "w_br_laser_01", "w_fl_laser_01", "w_fr_laser_01", "w_bl_laser_02", "w_br_laser_02",
        "w_fl_laser_02", "w_fr_laser_02"},
       {"core/bl_arm1/w_bl_laser_01", "core/fr_arm1/w_fr_laser_02"}},
      {21,
       "boss_st6(Clone)",
       Is<game::EnemyBoss_st6>(),
       {"back", "front", "left_wing1", "right_wing1"},
       {{"w_b_vulcan_01_player", Is<game::BossWeaponVulcan00>()},
        {"w_s_vulcan_01_foward", Is<game::BossWeaponVulcan01>()},
        {"w_s_vulcan_02_foward", Is<game::BossWeaponVulcan01>()},
        {"w_s_vulcan_03_foward", Is<game::BossWeaponVulcan01>()},
        {"w_l_vulcan_01_foward", Is<game::BossWeaponVulcan01>()},
        {"w_l_vulcan_02_player", Is<game::BossWeaponVulcan00>()},
        {"w_l_vulcan_03_missile", Is<game::BossWeaponMissile>()},
        {"w_l_vulcan_04_missile", Is<game::BossWeaponMissile>()},
        {"w_l_vulcan_05_missile", Is<game::BossWeaponMissile>()},
        {"w_l_vulcan_06_missile", Is<game::BossWeaponMissile>()},
        {"w_r_vulcan_01_foward", Is<game::BossWeaponVulcan01>()},
        {"w_r_vulcan_02_player", Is<game::BossWeaponVulcan00>()},
        {"w_r_vulcan_03_missile", Is<game::BossWeaponMissile>()},
        {"w_r_vulcan_04_missile", Is<game::BossWeaponMissile>()},
        {"w_r_vulcan_05_missile", Is<game::BossWeaponMissile>()},
        {"w_r_vulcan_06_missile", Is<game::BossWeaponMissile>()}},
       {},
       {"core/back/w_s_vulcan_04/w_b_vulcan_01_player"}},
      {22,
       "boss_st7(Clone)",
       Is<game::EnemyBoss_st7>(),
       {"back1", "front1", "left_wing1", "right_wing1"},
       {{"WeaponValcanPlayer", Is<game::BossWeaponVulcan00>()}},
       {"w_s_fire_01", "w_l_laser_01", "w_r_laser_01"},
       {"core/front1", "core/back1/back2/back3/back4/back4 1/WeaponValcanPlayer",
        "core/left_wing1/left_wing2/left_wing3/left_wing4/left_wing5/left_wing6/w_l_laser_01/WeaponLaser",
        "core/right_wing1/right_wing2/right_wing3/right_wing4/right_wing5/right_wing6/w_r_laser_01/WeaponLaser"}},
  };
  return cases;
}

class BossesTest : public testsupport::GameFixture {
 protected:
  // Loads the template the enemy generator uses for this type. A missing prefab is recorded as a
  // failure and gives null, so a caller should assert on the result before using it.
  GameObject* Spawn(const BossCase& c) {
    auto prefab = engine::Resources::Load<engine::Prefab>(game::EnemyGenerator::EnemyTemplatePath(c.type));
    EXPECT_NE(prefab, nullptr);
    return prefab ? engine::Instantiate(*prefab) : nullptr;
  }
};

// Holds each spawned boss against its row: root, then parts, then mounts, muzzles and paths, and
// last the messengers. Asserts guard the pointers and sizes that later lines use, while
// expectations let the remaining checks go on.
TEST_F(BossesTest, EachBossHasItsPartsMountsAndMuzzlesWhereItsCodeLooks) {
  const int enemyLayer = engine::LayerMask::NameToLayer("Enemy");
  for (const BossCase& c : Cases()) {
    SCOPED_TRACE(c.clone);
    GameObject* boss = Spawn(c);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->name, c.clone);
    auto* core = boss->GetComponent<game::EnemyBoss>();
    ASSERT_NE(core, nullptr);
    // The component was fetched through the base class; this pins the stage's own class.
    EXPECT_TRUE(c.core(core));
    EXPECT_EQ(boss->layer, enemyLayer);
    EXPECT_NE(boss->GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(core->attackPrefab.size(), 2u);
    for (const auto& shot : core->attackPrefab) EXPECT_NE(shot, nullptr);

    // The parts: unique names, in the boss's order, each with its life controller first and a
    // collider on "Enemy"; their names are the hit-point table's.
    ASSERT_EQ(core->childPrefab.size(), c.parts.size());
    // The size assert above makes it valid to index childPrefab and the row's parts together.
    for (size_t i = 0; i < c.parts.size(); ++i) {
      SCOPED_TRACE(c.parts[i]);
      const std::vector<GameObject*> named = Named(*boss, c.parts[i]);
      ASSERT_EQ(named.size(), 1u);
      // Compares identity, not names: the reference must lead to the object in this spawned copy,
      // not to one in the prefab or in another place.
      EXPECT_EQ(core->childPrefab[i].Get(), named[0]);
      auto* life = dynamic_cast<game::EnemyBossChildLifeController*>(FirstBehaviour(*named[0]));
      ASSERT_NE(life, nullptr);
      EXPECT_NE(life->deathExplosionPrefab, nullptr);
      EXPECT_EQ(named[0]->layer, enemyLayer);
      EXPECT_NE(named[0]->GetComponent<engine::Collider>(), nullptr);
      // A factor of 1 is read here as the answer for a name the table does not have. A part given
      // a true factor of exactly 1 would therefore fail too.
      EXPECT_NE(game::EnemyParameter::BossPartFactor(c.type, c.parts[i]), 1.0f) << "not in the hit-point table";
      // A part's mounts die with it.
      for (const auto& mount : life->attackObject) {
        ASSERT_NE(mount.Get(), nullptr);
        // A weapon listed by one part but hanging under another would be caught here, since the
        // climb from the mount must meet this very part.
        EXPECT_TRUE(Inside(*mount.Get(), *named[0])) << mount.Get()->name;
        EXPECT_NE(dynamic_cast<game::BossWeaponBase*>(FirstBehaviour(*mount.Get())), nullptr) << mount.Get()->name;
      }
    }

    // Every mount the boss finds by name is one object, of its kind, with a shot to fire.
    for (const Mount& m : c.mounts) {
      SCOPED_TRACE(m.name);
      const std::vector<GameObject*> named = Named(*boss, m.name);
      ASSERT_EQ(named.size(), 1u);
      engine::Behaviour* first = FirstBehaviour(*named[0]);
      // Checked before the cast to the weapon base so that a wrong weapon class is reported even
      // though the base would match.
      EXPECT_TRUE(m.kind(first));
      auto* mount = dynamic_cast<game::BossWeaponBase*>(first);
      ASSERT_NE(mount, nullptr);
      // A ring mount loads its ring bullet itself.
      if (!dynamic_cast<game::BossWeaponRing*>(mount)) {
        EXPECT_NE(mount->attackPrefab, nullptr);
      }
      // Jammers may sit anywhere in the boss, but must belong to this copy of it.
      for (const auto& jammer : mount->attackJammerObject) {
        ASSERT_NE(jammer.Get(), nullptr);
        EXPECT_TRUE(Inside(*jammer.Get(), *boss));
        // Fails when the mount hangs below its jammer, and also when the jammer is the mount
        // itself, because Inside counts the object as its own ancestor.
        EXPECT_FALSE(Inside(*named[0], *jammer.Get())) << "a mount must outlive its jammer";
      }
    }
    // Muzzles are matched by name anywhere in the hierarchy, while the paths below must resolve
    // step by step from the root.
    for (const std::string& muzzle : c.muzzles) EXPECT_EQ(Named(*boss, muzzle).size(), 1u) << muzzle;
    for (const std::string& path : c.paths) EXPECT_NE(boss->transform().Find(path), nullptr) << path;

    // Hits on a part's other pieces reach the part.
    Walk(*boss, [&](GameObject& g) {
      if (auto* relay = g.GetComponent<game::EnemyBossChildMessenger>()) {
        ASSERT_NE(relay->partParentObject.Get(), nullptr) << g.name;
        // The messenger must sit on the part or below it, so a relay cannot hand its hits to a
        // part elsewhere on the boss.
        EXPECT_TRUE(Inside(g, *relay->partParentObject.Get())) << g.name;
        EXPECT_EQ(g.layer, enemyLayer) << g.name;
      }
    });
  }
}

// The ships' shots fly on the play plane (y = 0), the main gun's with a radius of 0.3: a part
// none of whose colliders comes that near can never be shot away, and the core behind it never
// opens. In the boss rush, where bosses do not escape, that would hold the stage for ever.
TEST_F(BossesTest, EveryPartOfEveryBossCanBeHitOnThePlayPlane) {
  // Half the height of the band around y = 0 that a main shot sweeps.
  constexpr float kMainShotRadius = 0.3f;
  // Runs to 23, one type beyond the rows of Cases(), so the prefab is loaded by type here instead
  // of through Spawn.
  for (int type = 16; type <= 23; ++type) {
    SCOPED_TRACE(type);
    auto prefab = engine::Resources::Load<engine::Prefab>(game::EnemyGenerator::EnemyTemplatePath(type));
    ASSERT_NE(prefab, nullptr);
    GameObject* boss = engine::Instantiate(*prefab);
    ASSERT_NE(boss, nullptr);
    auto* core = boss->GetComponent<game::EnemyBoss>();
    ASSERT_NE(core, nullptr);
    ASSERT_FALSE(core->childPrefab.empty());
    for (const auto& partRef : core->childPrefab) {
      GameObject* part = partRef.Get();
      ASSERT_NE(part, nullptr);
      SCOPED_TRACE(part->name);
      bool reachable = false;
      Walk(*boss, [&](GameObject& g) {
        auto* relay = g.GetComponent<game::EnemyBossChildMessenger>();
        // Only two sorts of object count for a part: the part itself and pieces whose messenger
        // names it. A collider on a child without such a messenger does not make the part
        // reachable.
        if (&g != part && !(relay && relay->partParentObject.Get() == part)) return;
        for (engine::Collider* collider : g.GetComponents<engine::Collider>()) {
          const engine::Bounds box = collider->bounds();
          // Two ranges overlap when each starts before the other ends. A box from y 0.2 to 1.5
          // passes, as 0.2 <= 0.3 and 1.5 >= -0.3; one from 0.4 to 2 fails the first half. Only
          // height is compared, using the bounding box in the pose the boss has right after
          // spawning.
          if (box.min().y <= kMainShotRadius && box.max().y >= -kMainShotRadius) reachable = true;
        }
      });
      EXPECT_TRUE(reachable) << "no collider of the part reaches the play plane";
    }
  }
}

// Pins the order as well as the names: left laser, left vulcan, right laser, right vulcan.
// Reordering the references in the prefab fails here even if the same four objects are present.
TEST_F(BossesTest, StageTwoReadsItsMountsFromItsBornTransformsInItsOrder) {
  GameObject* boss = Spawn(Cases()[1]);
  ASSERT_NE(boss, nullptr);
  auto* core = boss->GetComponent<game::EnemyBoss_st2>();
  ASSERT_NE(core, nullptr);
  const std::vector<std::string> order = {"w_l_laser_01_laser", "w_l_vulcan_02_foward", "w_r_laser_01_laser",
                                          "w_r_vulcan_02_foward"};
  ASSERT_EQ(core->refBornTransform.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_NE(core->refBornTransform[i], nullptr);
    EXPECT_EQ(core->refBornTransform[i]->gameObject().name, order[i]);
  }
}

// The clip the entrance waits on and the battle replays: "Take 001", long enough for the frame
// ranges the bosses cut out of it (frames 0 to 120 at 30 a second), ending where it began.
TEST_F(BossesTest, EachBossPlaysItsEntryClipAndTheClipEndsAsItBegan) {
  for (const BossCase& c : Cases()) {
    SCOPED_TRACE(c.clone);
    GameObject* boss = Spawn(c);
    ASSERT_NE(boss, nullptr);
    auto* animation = boss->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->clip, nullptr);
    // The stage-4 boss makes its "MOTION_1", cut from "Take 001", its default clip at creation.
    EXPECT_EQ(animation->clip->name, c.type == 19 ? "MOTION_1" : "Take 001");
    // Looked up by name because the default clip of the stage 4 boss is the shorter cut, not the
    // full take.
    const auto entry = animation->GetClip("Take 001");
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->frameRate(), 30.0f);
    // 120 frames at 30 a second make 4 seconds. The small tolerance absorbs float rounding in the
    // length.
    EXPECT_GE(entry->length() * 30.0f, 120.0f - 1e-3f);
    EXPECT_TRUE(animation->playAutomatically);
    for (const auto& curve : entry->curves()) {
      SCOPED_TRACE(curve.path + " " + curve.property);
      // A curve whose path finds no object would have nothing to move, so renaming a bone without
      // updating the clip shows up here.
      EXPECT_NE(boss->transform().Find(curve.path), nullptr);
      // First and last values must agree within 0.001, so that replaying the clip does not make
      // the boss jump.
      EXPECT_NEAR(curve.curve.Evaluate(0.0f), curve.curve.Evaluate(entry->length()), 1e-3f);
    }
  }
  // Stages 2 and 3 fire from events of the clip they replay in battle, which needs bossType.
  EXPECT_NE(Spawn(Cases()[1])->GetComponent<game::EnemyBoss>()->bossType, 0);
  EXPECT_NE(Spawn(Cases()[2])->GetComponent<game::EnemyBoss>()->bossType, 0);
}

// The software renderer's budgets: a boss of a few thousand triangles in one material, a few
// dozen draws at most, and a picture the size it is seen.
TEST_F(BossesTest, EachBossKeepsInsideTheDrawingBudget) {
  for (const BossCase& c : Cases()) {
    SCOPED_TRACE(c.clone);
    GameObject* boss = Spawn(c);
    ASSERT_NE(boss, nullptr);
    // Counted over the whole hierarchy, inactive objects included, so the sums are the most this
    // boss can draw from its own meshes.
    int triangles = 0, draws = 0;
    std::set<const engine::Material*> materials;
    Walk(*boss, [&](GameObject& g) {
      auto* filter = g.GetComponent<engine::MeshFilter>();
      auto* renderer = g.GetComponent<engine::MeshRenderer>();
      // Only objects with a filter, a renderer and a mesh count as a draw.
      if (!filter || !renderer || !filter->sharedMesh()) return;
      // Three indices make a triangle, so a mesh of 3000 indices adds 1000.
      triangles += filter->sharedMesh()->indexCount() / 3;
      ++draws;
      materials.insert(renderer->sharedMaterial().get());
    });
    EXPECT_GT(triangles, 500) << "a boss is large";
    EXPECT_LT(triangles, 4000);
    EXPECT_LT(draws, 24);
    // An assert, not an expectation, because the next line dereferences the first element of the
    // set.
    ASSERT_EQ(materials.size(), 1u) << "the hit flash tints one material";
    const engine::Material* material = *materials.begin();
    // Boss types start at 16 and material stages at 1, so type 16 takes stage 1 and type 22 stage
    // 7. Comparing pointers requires the boss to use the very material that loading this path
    // returns, not an equal copy.
    EXPECT_EQ(material, engine::Resources::Load<engine::Material>(content::BossMaterials::Path(c.type - 15)).get());
  }
}

TEST_F(BossesTest, TheEightBossMaterialsAreDistinctAndSmall) {
  std::set<const engine::Material*> seen;
  // Stages count from 1. The path is spelled out rather than taken from BossMaterials::Path, so a
  // change to the resource name is noticed here.
  for (int stage = 1; stage <= content::BossMaterials::kCount; ++stage) {
    SCOPED_TRACE(stage);
    auto material = engine::Resources::Load<engine::Material>("True/Other/boss_st" + std::to_string(stage));
    ASSERT_NE(material, nullptr);
    // insert reports false when the pointer is already in the set, which means two stages share
    // one material.
    EXPECT_TRUE(seen.insert(material.get()).second);
    ASSERT_NE(material->mainTexture(), nullptr);
    EXPECT_LE(material->mainTexture()->width(), 64);
  }
}

// The three templates are made by path, and each must carry its sequence as the first behaviour on
// its root.
TEST_F(BossesTest, TheSequenceTemplatesCarryTheirSequences) {
  struct Template {
    const char* path;
    const char* clone;
    Kind sequence;
  };
  const Template templates[] = {
      {game::EnemyGenerator::kBossAppearPath, "BossAppearSequence(Clone)", Is<game::BossAppearSequence>()},
      {game::EnemyGenerator::kStageEffectPath, "EffectBossBakuhatu(Clone)", Is<game::EffectBossDeath>()},
      {game::Play::kBossEscapePrefabPath, "BossEscape(Clone)", Is<game::EffectBossEscape>()},
  };
  for (const Template& t : templates) {
    SCOPED_TRACE(t.path);
    auto prefab = engine::Resources::Load<engine::Prefab>(t.path);
    ASSERT_NE(prefab, nullptr);
    GameObject* object = engine::Instantiate(*prefab);
    EXPECT_EQ(object->name, t.clone);
    EXPECT_TRUE(t.sequence(FirstBehaviour(*object)));
  }
  // The entrance template also needs the effect it spawns, so it is made again to look at that
  // reference.
  auto appear = engine::Resources::Load<engine::Prefab>(game::EnemyGenerator::kBossAppearPath);
  EXPECT_NE(engine::Instantiate(*appear)->GetComponent<game::BossAppearSequence>()->bossEffectPrefab, nullptr);
}

// The mothership comes down the field from above the screen on the pick-up side (x -6), a little
// below the ships' plane so that they fly into it.
TEST_F(BossesTest, TheMothershipStartsAboveTheScreenOnThePickUpSide) {
  auto prefab = engine::Resources::Load<engine::Prefab>(game::EffectBossDeath::kMotherShipPath);
  ASSERT_NE(prefab, nullptr);
  GameObject* ship = engine::Instantiate(*prefab);
  EXPECT_EQ(ship->name, "result_mothership_01(Clone)");
  EXPECT_FLOAT_EQ(ship->transform().position().x, -6.0f);
  EXPECT_GT(ship->transform().position().z, 40.0f);
  EXPECT_LT(ship->transform().position().y, 0.0f);
  EXPECT_NE(ship->GetComponent<engine::MeshRenderer>(), nullptr);
}

// Explosions are layered bursts that clear themselves away; the entrance effect lasts until the
// entrance removes it.
TEST_F(BossesTest, ExplosionsBurstInLayersAndRemoveThemselves) {
  for (const char* path : {content::BossEffects::kPartExplosion, content::BossEffects::kBossExplosion}) {
    SCOPED_TRACE(path);
    // Both explosions go through the same checks, so each has to meet the same limits.
    GameObject* blast = engine::Instantiate(engine::Resources::Load<engine::Prefab>(path));
    ASSERT_NE(blast, nullptr);
    // The emitters must sit on the root object itself; GetComponents does not look at children.
    EXPECT_GE(blast->GetComponents<engine::ParticleEmitter>().size(), 3u);
    // Taken before stepping, because the raw pointer is no longer valid once the explosion has
    // destroyed itself, while the reference then reads as null.
    engine::Ref<GameObject> alive(blast);
    // Ten frames is a sixth of a second at 60 steps a second: long enough for sparks to appear.
    // The raw pointer is used again below, so the explosion has to live past this point.
    Step(10);
    int sparks = 0;
    for (auto* emitter : blast->GetComponents<engine::ParticleEmitter>()) sparks += emitter->particleCount();
    EXPECT_GT(sparks, 0);
    EXPECT_LT(sparks, 200) << "sparks, not a blended sheet";
    // Five more seconds of frames; an explosion still alive after them has failed to remove
    // itself.
    Step(60 * 5);
    EXPECT_EQ(alive.Get(), nullptr);
  }
  // The counterpart to the loop above: the same five seconds must not end the entrance effect.
  GameObject* gate = engine::Instantiate(engine::Resources::Load<engine::Prefab>(content::BossEffects::kAppearEffect));
  engine::Ref<GameObject> gateAlive(gate);
  Step(60 * 5);
  EXPECT_NE(gateAlive.Get(), nullptr);
}

}  // namespace
