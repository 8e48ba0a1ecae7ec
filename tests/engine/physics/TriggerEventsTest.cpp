/*
 * Runs a small world frame by frame and compares the exact order of trigger callbacks with a
 * journal. Sphere creates a collider with a probe, Step runs frames in which the probes write
 * lines, and Take returns those lines and empties the journal, so each comparison covers what
 * happened since the last one. Creation order matters throughout: it fixes both the order of pairs
 * and the index of each probe in the fixture's list. Later tests change the world from inside a
 * callback and check which lines still come.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {
// Gives these tests their own suite name while using the shared fixture unchanged.
class TriggerEvents : public PhysicsWorld {};
}  // namespace

TEST_F(TriggerEvents, EnterStayAndExitFollowTheContactFrameByFrame) {
  // The shot is a trigger by default and the enemy is solid; one trigger in a pair is enough, and
  // both sides hear the events.
  auto* shot = Sphere("shot", {-5, 0, 0}, 0.5f);
  auto* enemy = Sphere("enemy", {0, 0, 0}, 1, /*trigger=*/false);
  (void)enemy;
  Step();
  EXPECT_TRUE(Take().empty());

  // The centres are 1.4 apart, under the radius sum of 0.5 + 1 = 1.5.
  Place(shot, {-1.4f, 0, 0});
  Step();
  // The first frame of a contact brings Stay as well as Enter, with every Enter ahead of the
  // Stays.
  EXPECT_EQ(Take(), (Journal{"shot:Enter enemy", "enemy:Enter shot", "shot:Stay enemy", "enemy:Stay shot"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"shot:Stay enemy", "enemy:Stay shot"}));

  Place(shot, {1.5f, 0, 0});  // touching exactly still counts
  Step();
  EXPECT_EQ(Take(), (Journal{"shot:Stay enemy", "enemy:Stay shot"}));

  // Now 1.6 apart, past the sum of 1.5, so the contact ends with one Exit per side and no Stay.
  Place(shot, {1.6f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"shot:Exit enemy", "enemy:Exit shot"}));
  // An ended contact is forgotten, so further frames repeat no Exit.
  Step(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerEvents, OnlyPairsWithATriggerOnDifferentBodiesTouch) {
  // These two overlap but neither is a trigger, so their probes must stay silent.
  Sphere("solidA", {0, 0, 0}, 1, false);
  Sphere("solidB", {0.5f, 0, 0}, 1, false);
  // Two colliders on one object, and a child collider on the same rigid body as its parent.
  GameObject* ship = Object("ship", {20, 0, 0});
  // The body on the parent also claims the wing's collider, which makes the two colliders parts of
  // one body.
  ship->AddComponent<Rigidbody>();
  ship->AddComponent<SphereCollider>()->isTrigger = true;
  ship->AddComponent<BoxCollider>();
  GameObject* wing = Object("wing", {20.5f, 0, 0});
  wing->transform().SetParent(&ship->transform());
  wing->AddComponent<SphereCollider>()->isTrigger = true;
  // Probes sit on both parent and child, so an event on either side would show up in the journal.
  ship->AddComponent<TriggerProbe>(&journal);
  wing->AddComponent<TriggerProbe>(&journal);
  Step(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerEvents, EveryComponentOfTheObjectHearsItEnabledOrNot) {
  auto* zone = Sphere("zone", {0, 0, 0}, 1);
  GameObject* ship = Object("ship", {0.5f, 0, 0});
  ship->AddComponent<SphereCollider>();
  // This probe derives from Behaviour, which can be switched off; the plain Component probe beside
  // it cannot show that case.
  auto* first = ship->AddComponent<TriggerBehaviourProbe>(&journal);
  ship->AddComponent<TriggerProbe>(&journal);
  first->setEnabled(false);
  Step();
  // The ship carries two probes, so each of its lines appears twice, the disabled one included.
  // Both hear an event before the next kind begins.
  EXPECT_EQ(Take(), (Journal{"zone:Enter ship", "ship:Enter zone", "ship:Enter zone", "zone:Stay ship",
                             "ship:Stay zone", "ship:Stay zone"}));
  (void)zone;
}

TEST_F(TriggerEvents, PairsComeInCreationOrderWhereverTheObjectsStand) {
  // Created x, y, z but placed right to left, so neither position nor grid cell decides.
  Physics::SetGridCellSize(1);
  // The outer centres are 3 apart and the radius sum is 4, so all three spheres touch one another.
  Sphere("x", {3, 0, 0}, 2);
  Sphere("y", {1.5f, 0, 0}, 2);
  Sphere("z", {0, 0, 0}, 2);
  Step();
  // Pairs run x-y, x-z, y-z with the older object told first, and all Enters of the frame come
  // before the first Stay.
  EXPECT_EQ(Take(), (Journal{"x:Enter y", "y:Enter x", "x:Enter z", "z:Enter x", "y:Enter z", "z:Enter y", "x:Stay y",
                             "y:Stay x", "x:Stay z", "z:Stay x", "y:Stay z", "z:Stay y"}));
}

TEST_F(TriggerEvents, ExitsOfAFrameComeBeforeItsEnters) {
  auto* shot = Sphere("shot", {0, 0, 0}, 0.5f);
  Sphere("a", {0, 0, 0}, 0.5f, false);
  Sphere("b", {5, 0, 0}, 0.5f, false);
  Step();
  // Drops the lines of the first contact, so the comparison below sees only the frame of the jump.
  Take();
  // One jump leaves a and reaches b, which puts an Exit and an Enter into the same frame.
  Place(shot, {5, 0, 0});
  Step();
  EXPECT_EQ(Take(),
            (Journal{"shot:Exit a", "a:Exit shot", "shot:Enter b", "b:Enter shot", "shot:Stay b", "b:Stay shot"}));
}

TEST_F(TriggerEvents, DisabledColliderEndsItsContactsAndTouchesNothingMore) {
  auto* ship = Sphere("ship", {0, 0, 0}, 1);
  Sphere("enemy", {1, 0, 0}, 1, false);
  Step();
  Take();
  // Only the collider is switched off. The object stays active, so its probe still hears the Exit.
  ship->setEnabled(false);
  EXPECT_FALSE(ship->isActiveAndEnabled());
  Step();
  EXPECT_EQ(Take(), (Journal{"ship:Exit enemy", "enemy:Exit ship"}));
  Step(2);
  EXPECT_TRUE(Take().empty());
  // The query reaches from x = -0.6 to -0.4, inside the ship but clear of the enemy, which starts
  // at x = 0. An empty result thus shows that queries skip the disabled collider too.
  EXPECT_TRUE(Physics::OverlapSphere({-0.5f, 0, 0}, 0.1f).empty());

  ship->setEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"ship:Enter enemy", "enemy:Enter ship", "ship:Stay enemy", "enemy:Stay ship"}));
}

TEST_F(TriggerEvents, OffAndOnAgainBeforeTheNextPhaseKeepsTheContactGoing) {
  auto* ship = Sphere("ship", {0, 0, 0}, 1);
  Sphere("enemy", {1, 0, 0}, 1, false);
  Step();
  Take();
  // Contacts are compared once per phase, not at the switch itself, so a collider that is back on
  // by then shows no change.
  ship->setEnabled(false);
  ship->setEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"ship:Stay enemy", "enemy:Stay ship"}));
}

TEST_F(TriggerEvents, DeactivatedObjectIsLeftSilentlyWhileItsPartnerHearsExit) {
  auto* ship = Sphere("ship", {0, 0, 0}, 1);
  Sphere("enemy", {1, 0, 0}, 1, false);
  Step();
  Take();
  // Unlike a disabled collider, an inactive object hears nothing, so only the enemy's Exit is
  // written.
  ship->gameObject().SetActive(false);
  Step();
  EXPECT_EQ(Take(), (Journal{"enemy:Exit ship"}));
  Step();
  EXPECT_TRUE(Take().empty());
  // The old contact ended with the Exit, so coming back starts a new one with Enter.
  ship->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"ship:Enter enemy", "enemy:Enter ship", "ship:Stay enemy", "enemy:Stay ship"}));
}

TEST_F(TriggerEvents, DestroyedPartnerIsAnnouncedByExitWhenItIsRemoved) {
  auto* shot = Sphere("shot", {0, 0, 0}, 0.5f);
  Sphere("enemy", {0.5f, 0, 0}, 1, false);
  // The shot goes at its first hit; removal comes at the end of the frame.
  probes[0]->onEnter = [shot](Collider&) { Destroy(&shot->gameObject()); };
  // Destroy waits for the end of the frame, so the shot still gets its Stay. The enemy's Exit is
  // sent at the removal, within this same Step, not in the next phase.
  Step();
  EXPECT_EQ(Take(),
            (Journal{"shot:Enter enemy", "enemy:Enter shot", "shot:Stay enemy", "enemy:Stay shot", "enemy:Exit shot"}));
  Step();
  EXPECT_TRUE(Take().empty());
  // No contact may keep pointing at the removed collider.
  EXPECT_EQ(physics->ContactCount(), 0u);
}

TEST_F(TriggerEvents, ShotAndEnemyDestroyedInTheSameFrameHearNoExitFromEachOther) {
  auto* shot = Sphere("shot", {0, 0, 0}, 0.5f);
  auto* enemy = Sphere("enemy", {0.5f, 0, 0}, 1, false);
  // The shot goes at its hit and the enemy dies of it, both removed at the end of the frame.
  probes[0]->onEnter = [shot](Collider&) { Destroy(&shot->gameObject()); };
  probes[1]->onEnter = [enemy](Collider&) { Destroy(&enemy->gameObject()); };
  Step();
  // Compare the test above, where the surviving enemy hears Exit: here both are already marked for
  // removal, so neither is told about the other.
  EXPECT_EQ(Take(), (Journal{"shot:Enter enemy", "enemy:Enter shot", "shot:Stay enemy", "enemy:Stay shot"}));
  EXPECT_EQ(physics->ContactCount(), 0u);
}

TEST_F(TriggerEvents, DestroyingTheOtherSideInsideACallbackIsSafe) {
  // The shot-enemy pair is handled first because the enemy is older than the bystander. Those two
  // also overlap, but both are solid and bring no events.
  Sphere("shot", {0, 0, 0}, 0.5f);
  Sphere("enemy", {0.5f, 0, 0}, 1, false);
  Sphere("bystander", {-0.5f, 0, 0}, 0.5f, false);
  // The enemy disappears while the phase is still working through its contacts, so the remaining
  // pairs must not use the removed collider.
  probes[0]->onEnter = [](Collider& other) {
    if (other.gameObject().name == "enemy") DestroyImmediate(&other.gameObject());
  };
  Step();
  // The enemy never hears its Enter; the shot hears Exit at once; the rest goes on.
  EXPECT_EQ(Take(), (Journal{"shot:Enter enemy", "shot:Exit enemy", "shot:Enter bystander", "bystander:Enter shot",
                             "shot:Stay bystander", "bystander:Stay shot"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"shot:Stay bystander", "bystander:Stay shot"}));
}

TEST_F(TriggerEvents, DestroyingItselfAtOnceInsideACallbackLeavesThePartnerUntold) {
  auto* shot = Sphere("shot", {0, 0, 0}, 0.5f);
  Sphere("enemy", {0.5f, 0, 0}, 1, false);
  // This also destroys the probe that is running the callback, which is why the probe calls a copy
  // of its action.
  probes[0]->onEnter = [shot](Collider&) { DestroyImmediate(&shot->gameObject()); };
  Step();
  // The enemy had not yet heard Enter, so an Exit would have no matching start.
  EXPECT_EQ(Take(), (Journal{"shot:Enter enemy"}));
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerEvents, DeactivatingThePartnerInsideACallbackSkipsItsEnter) {
  Sphere("shot", {0, 0, 0}, 0.5f);
  auto* enemy = Sphere("enemy", {0.5f, 0, 0}, 1, false);
  // The enemy is inactive by the time its own Enter is due, so that call and both Stays are
  // dropped.
  probes[0]->onEnter = [enemy](Collider&) { enemy->gameObject().SetActive(false); };
  Step();
  EXPECT_EQ(Take(), (Journal{"shot:Enter enemy"}));
  Step();
  // Deactivation leaves the shot's Exit to the next phase, whereas DestroyImmediate sends it at
  // once.
  EXPECT_EQ(Take(), (Journal{"shot:Exit enemy"}));
}

TEST_F(TriggerEvents, CollidersAddedOrMovedInsideACallbackCountFromTheNextPhase) {
  auto* shot = Sphere("shot", {0, 0, 0}, 0.5f);
  Sphere("enemy", {0.5f, 0, 0}, 1, false);
  probes[0]->onEnter = [this, shot](Collider&) {
    // Creating a sphere here grows the fixture's probe list in mid-callback. The list holds
    // pointers, so the probes themselves do not move.
    Sphere("burst", {0, 0, 0}, 2);
    Place(shot, {50, 0, 0});
  };
  Step();
  // This frame's contacts were settled before the callback ran: the moved shot still gets Stay,
  // and burst is not mentioned.
  EXPECT_EQ(Take(), (Journal{"shot:Enter enemy", "enemy:Enter shot", "shot:Stay enemy", "enemy:Stay shot"}));
  probes[0]->onEnter = nullptr;
  Step();
  // Burst is the newest object, so the enemy comes first in their pair.
  EXPECT_EQ(Take(), (Journal{"shot:Exit enemy", "enemy:Exit shot", "enemy:Enter burst", "burst:Enter enemy",
                             "enemy:Stay burst", "burst:Stay enemy"}));
}

TEST_F(TriggerEvents, ManyShotsDestroyedOnTheirFirstHitAreEachCountedOnce) {
  auto* enemy = Sphere("enemy", {0, 0, 0}, 1, false);
  int hits = 0, exits = 0;
  // The enemy was created first, so index 0 is its probe and the counters see only what the enemy
  // hears.
  probes[0]->onEnter = [&hits](Collider&) { ++hits; };
  probes[0]->onExit = [&exits](Collider&) { ++exits; };
  Physics::IgnoreLayerCollision(8, 8);  // shots pass through each other
  for (int i = 0; i < 50; ++i) {
    // The last shot stands at x = 0.98, within the radius sum of 1.25, so all 50 hit in the first
    // frame.
    auto* shot = Sphere("shot", {0.02f * static_cast<float>(i), 0, 0}, 0.25f, true, 8);
    // The probe just added by Sphere is last in the list. The index is captured by value because
    // the loop has moved on when the callback runs.
    probes.back()->onEnter = [shot, i](Collider&) {
      // Half go at once, half at the end of the frame.
      if (i % 2)
        DestroyImmediate(&shot->gameObject());
      else
        Destroy(&shot->gameObject());
    };
  }
  // The hits all fall in the first frame; the other two would reveal one counted again.
  Step(3);
  // The enemy was created first, so it hears each Enter before the shot can go.
  EXPECT_EQ(hits, 50);
  // Both ways of removal must give exactly one Exit: 25 at once and 25 at the end of the frame.
  EXPECT_EQ(exits, 50);
  EXPECT_EQ(physics->ContactCount(), 0u);
  (void)enemy;
}

TEST_F(TriggerEvents, NothingHappensWhileTheTimeScaleIsZero) {
  auto* shot = Sphere("shot", {-5, 0, 0}, 0.5f);
  Sphere("enemy", {0, 0, 0}, 1, false);
  Step();
  // The shot is put onto the enemy before time stops, so an overlap is waiting the whole time and
  // only the zero scale holds it back.
  Place(shot, {0, 0, 0});
  Time::setTimeScale(0);
  Step(3);
  EXPECT_TRUE(Take().empty());
  Time::setTimeScale(1);
  // The first frame with time running reports the contact as new, with nothing made up for the
  // stopped frames.
  Step();
  EXPECT_EQ(Take(), (Journal{"shot:Enter enemy", "enemy:Enter shot", "shot:Stay enemy", "enemy:Stay shot"}));
}

TEST_F(TriggerEvents, SceneLikeTeardownEndsEveryContactWithoutFaults) {
  // The farthest centres are 1.9 apart, under the radius sum of 2, so every pair touches: 20 * 19
  // / 2 = 190 contacts.
  for (int i = 0; i < 20; ++i) Sphere("s" + std::to_string(i), {0.1f * static_cast<float>(i), 0, 0}, 1);
  Step();
  EXPECT_EQ(physics->ContactCount(), 190u);
  // Removal in creation order: each survivor hears Exit from every collider removed before it.
  for (GameObject* root : world.RootObjects()) DestroyImmediate(root);
  Journal exits = Take();
  // The first removal tells 19 survivors, the next 18 and so on, which adds up to 190: one Exit
  // per contact, as the removed side hears nothing.
  EXPECT_EQ(std::count_if(exits.begin(), exits.end(),
                          [](const std::string& s) { return s.find(":Exit ") != std::string::npos; }),
            190);
  // A frame after the teardown must find no leftover contact to report.
  Step();
  EXPECT_TRUE(Take().empty());
}
