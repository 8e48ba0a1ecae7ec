/*
 * Checks the contacts found through the physics grid against a plain test of every pair, over a
 * random crowd of colliders. BuildCrowd fills the scene, PairsOneByOne works out the expected
 * Enter lines, and one Step for each cell size gives the lines actually raised. Neither the set of
 * contacts nor their order may depend on the cell size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "engine/physics/ShapeOverlap.h"
#include "tests/engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// A crowd of mixed shapes and layers, some huge, some across cell borders and at negative
// coordinates, checked against every pair tested one by one.
class Grid : public PhysicsWorld {
 protected:
  void BuildCrowd() {
    // The fixed seed gives the same crowd on every run of the same build, so a failure can be
    // repeated.
    std::mt19937 rng(20240601);
    auto uniform = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    for (int i = 0; i < 160; ++i) {
      GameObject* g = Object("o" + std::to_string(i), {uniform(-30, 30), uniform(-1, 1), uniform(-30, 30)},
                             static_cast<int>(rng() % 4));
      g->transform().setRotation(Transform::Euler({uniform(0, 360), uniform(0, 360), uniform(0, 360)}));
      Collider* c = nullptr;
      switch (rng() % 3) {
        case 0: {
          auto* s = g->AddComponent<SphereCollider>();
          s->radius = uniform(0.1f, 2.5f);
          c = s;
          break;
        }
        case 1: {
          auto* b = g->AddComponent<BoxCollider>();
          b->size = {uniform(0.1f, 4), uniform(0.1f, 4), uniform(0.1f, 4)};
          c = b;
          break;
        }
        default: {
          auto* k = g->AddComponent<CapsuleCollider>();
          k->radius = uniform(0.1f, 1.5f);
          k->height = uniform(0.2f, 6);
          k->direction = static_cast<int>(rng() % 3);
          c = k;
        }
      }
      // About half of the crowd are triggers, so there are also pairs of two solids, which must
      // raise nothing.
      c->isTrigger = rng() % 2 == 0;
      g->AddComponent<TriggerProbe>(&journal);
      colliders.push_back(c);
    }
    // Larger than the grid takes per box, and a long beam crossing many cells.
    auto* huge = Object("huge", {5, 0, 5})->AddComponent<SphereCollider>();
    huge->radius = 12;
    huge->isTrigger = true;
    auto* beam = Object("beam", {0, 0, 0})->AddComponent<BoxCollider>();
    beam->size = {0.5f, 0.5f, 70};
    beam->isTrigger = true;
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (Collider* c : {static_cast<Collider*>(huge), static_cast<Collider*>(beam)}) {
      c->gameObject().AddComponent<TriggerProbe>(&journal);
      colliders.push_back(c);
    }
    // Makes the result depend on the layer matrix as well as on the shapes.
    Physics::IgnoreLayerCollision(1, 2);
  }

  // Applies the filters one after another: at least one trigger, layers that collide, shapes that
  // overlap. Starting j at i + 1 visits each pair once, and a hit adds two lines, one for each
  // side. The objects have distinct names, so no two pairs merge in the set.
  std::set<std::string> PairsOneByOne() const {
    std::set<std::string> out;
    for (size_t i = 0; i < colliders.size(); ++i)
      for (size_t j = i + 1; j < colliders.size(); ++j) {
        const Collider& a = *colliders[i];
        const Collider& b = *colliders[j];
        if (!a.isTrigger && !b.isTrigger) continue;
        if (!Physics::LayersCollide(a.gameObject().layer, b.gameObject().layer)) continue;
        if (!ShapeOverlap::Overlaps(a.worldShape(), b.worldShape())) continue;
        out.insert(a.name() + ":Enter " + b.name());
        out.insert(b.name() + ":Enter " + a.name());
      }
    return out;
  }

  // Keeps the order in which the lines were raised, and drops the others, such as the Stay lines
  // of the same step.
  Journal Enters() {
    Journal out;
    for (const std::string& line : Take())
      if (line.find(":Enter ") != std::string::npos) out.push_back(line);
    return out;
  }

  std::vector<Collider*> colliders;
};

}  // namespace

TEST_F(Grid, FindsExactlyThePairsATestOfEveryPairFindsWhateverTheCellSize) {
  BuildCrowd();
  const std::set<std::string> expected = PairsOneByOne();
  // Two lines a pair, so this asks for more than 50 pairs; with an empty set the comparison would
  // say little.
  ASSERT_GT(expected.size(), 100u);  // a crowd, not a handful

  Journal first;
  // From cells smaller than most of the shapes to cells far wider than the 60 units the crowd is
  // spread over.
  for (float cell : {0.5f, 4.0f, 1000.0f}) {
    SCOPED_TRACE(cell);
    Physics::SetGridCellSize(cell);
    Step();
    const Journal enters = Enters();
    EXPECT_EQ(std::set<std::string>(enters.begin(), enters.end()), expected);
    // Two colliders can share several cells. A pair reported once for each would vanish in the set
    // above, but not in this count.
    EXPECT_EQ(enters.size(), expected.size());  // each side once
    if (first.empty())
      first = enters;
    else
      EXPECT_EQ(enters, first);  // the same order too
    // Start the next cell size afresh.
    for (Collider* c : colliders) c->setEnabled(false);
    // A step with everything disabled ends the contacts; if they lasted, the next size would raise
    // no Enter lines. The Take below throws away what this step left in the journal.
    Step();
    for (Collider* c : colliders) c->setEnabled(true);
    Take();
  }
}
