/*
 * Steps emitters through a small world at 60 frames a second and checks counts, motion, contacts
 * and draws against numbers worked out beforehand. The fixture's particle system asks
 * TouchingTargets what a particle touches, and Probes on either side write what they hear into one
 * shared list, in order of hearing. Tests that loop over cases start each one with FreshWorld,
 * build an emitter, step, then read the emitter, the list or the null renderer's recorded draws.
 * The last test draws with the GL renderer in an offscreen window and reads the pixels back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/window/Window.h"

namespace engine {
namespace {

// Checks axis by axis so that a failure names the axis; a tolerance of 0 asks for equal values.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Stands in for a sphere trigger collider: the fixture's overlap query finds it.
class Target : public Component {
 public:
  explicit Target(float r = 0.5f) : radius(r) {}
  float radius;
};

// Writes every particle contact its object hears into a shared list, then runs `onHit`.
class Probe : public Behaviour {
 public:
  Probe(std::vector<std::string>& heard, std::function<void(GameObject&)> onHit = nullptr)
      : heard_(heard), onHit_(std::move(onHit)) {}
  void OnParticleCollision(GameObject& other) override {
    // Written before onHit_ runs, so a contact counts even when its callback destroys the probe.
    // The entry reads hearer<-other.
    heard_.push_back(name() + "<-" + other.name);
    if (onHit_) onHit_(other);  // may remove this probe: nothing of it is touched afterwards
  }

 private:
  // A reference to the test's list: it outlives the probe and keeps both sides' entries in one
  // sequence.
  std::vector<std::string>& heard_;
  std::function<void(GameObject&)> onHit_;
};

// Spheres against the Targets on active objects, as the physics' overlap query answers.
std::vector<Component*> TouchingTargets(Vector3 center, float radius, int mask) {
  std::vector<Component*> found;
  for (GameObject* g : World::Get().Objects()) {
    // The mask may be negative, as ~(1 << 8) is, so it is shifted as unsigned. With that mask bit
    // 8 is clear, and objects on layer 8 are passed over while the other layers stay in.
    if (!g->IsAlive() || !g->activeInHierarchy() || !((static_cast<uint32_t>(mask) >> g->layer) & 1u)) continue;
    // Gives one entry per collider, so an object with two Targets appears twice and the particle
    // system has to fold them into one contact. Spheres that just meet count as touching.
    for (Target* t : g->GetComponents<Target>())
      if (glm::length(g->transform().position() - center) <= radius + t->radius) found.push_back(t);
  }
  return found;
}

// A world with the particle system (over the stand-in query) and the recording null renderer.
class ParticleTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AddParticleSystem();
  }
  void TearDown() override {
    SceneFixture::TearDown();
    // The time scale outlives the world; a test that stops early while it is 0 would otherwise
    // freeze the tests after it.
    Time::setTimeScale(1);
  }
  void AddParticleSystem() {
    world->AddSystem(std::make_unique<ParticleSystem>([this](Vector3 c, float r, int mask) {
      // Notes the mask of every query, which lets a test count the queries as well as check what
      // was asked.
      queriedMasks.push_back(mask);
      return TouchingTargets(c, r, mask);
    }));
  }
  // Starts over in a new world (the null renderer included).
  void FreshWorld() {
    // The old world goes before the new one is made, so the two never exist together. The pointers
    // below are cleared because they referred to the old one. The log, `heard` and `queriedMasks`
    // are not emptied here: a test that loops clears those it reads.
    world.reset();
    world = std::make_unique<World>();
    system = nullptr;
    null = nullptr;
    AddParticleSystem();
  }

  // An emitter that emits nothing on its own and whose particles live long, unless a test says.
  ParticleEmitter* MakeEmitter(const std::string& name, Vector3 position = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name);
    g->transform().setPosition(position);
    auto* e = g->AddComponent<ParticleEmitter>();
    e->emissionRate = 0;
    e->minLifetime = e->maxLifetime = 100;
    return e;
  }
  GameObject* MakeTarget(const std::string& name, Vector3 position, float radius = 0.5f) {
    GameObject* g = GameObject::Create(name);
    g->transform().setPosition(position);
    g->AddComponent<Target>(radius);
    return g;
  }

  LogRecorder log;
  std::vector<int> queriedMasks;
  std::vector<std::string> heard;
};

// ---- emission ----

TEST_F(ParticleTest, EmissionFollowsTheRateTheBurstsAndTheCap) {
  // The count expected once `frame` frames have run since the emitter was made.
  struct Checkpoint {
    int frame;
    int count;
  };
  struct Case {
    const char* name;
    float rate;
    std::vector<ParticleEmitter::Burst> bursts;
    int maxParticles;
    std::vector<Checkpoint> checkpoints;
  };
  // The fraction of a particle left over is carried to the next frame: 45 a second is 0.75 a
  // frame, adding up to 0.75, 1.5, 2.25 and 3, hence 0, 1, 2, 3. A burst at 0.5 s falls on frame
  // 30. In the last row 50 from the burst and 10 a frame all press against a cap of 4.
  const Case cases[] = {
      {"60 a second: one a frame", 60, {}, 1000, {{1, 1}, {2, 2}, {10, 10}, {60, 60}}},
      {"30 a second: every other frame", 30, {}, 1000, {{1, 0}, {2, 1}, {3, 1}, {60, 30}}},
      {"45 a second over 4 frames", 45, {}, 1000, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {120, 90}}},
      {"no rate", 0, {}, 1000, {{60, 0}}},
      {"bursts at 0 s and 0.5 s", 0, {{0, 5}, {0.5f, 3}}, 1000, {{1, 5}, {29, 5}, {30, 8}, {120, 8}}},
      {"rate and burst together", 60, {{0, 4}}, 1000, {{1, 5}, {3, 7}}},
      {"capped by maxParticles", 600, {{0, 50}}, 4, {{1, 4}, {10, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshWorld();
    ParticleEmitter* e = MakeEmitter("emitter");
    e->emissionRate = c.rate;
    e->bursts = c.bursts;
    e->maxParticles = c.maxParticles;
    int frame = 0;
    for (const Checkpoint& at : c.checkpoints) {
      // Checkpoints hold frame numbers from the start, so only the difference is stepped; they
      // must be in rising order.
      Step(at.frame - frame);
      frame = at.frame;
      EXPECT_EQ(e->particleCount(), at.count) << "after frame " << at.frame;
    }
  }
}

TEST_F(ParticleTest, TheEmitSwitchStopsEmissionAndARestartFiresTheBurstsAgain) {
  ParticleEmitter* e = MakeEmitter("emitter");
  e->emissionRate = 60;
  e->bursts = {{0, 2}};
  Step(5);
  // Five frames at one each, and the burst of two.
  EXPECT_EQ(e->particleCount(), 7);
  e->emit = false;
  Step(5);
  // Switching off stops new particles only; those already out live on.
  EXPECT_EQ(e->particleCount(), 7);
  ASSERT_TRUE(e->SetAnimatedFloat("emit", 1));  // as a clip switches it
  Step(1);
  EXPECT_EQ(e->particleCount(), 10);  // one from the rate, two from the burst of the new run

  e->Emit(3);  // at once, not waiting for a frame
  EXPECT_EQ(e->particleCount(), 13);
  e->ClearParticles();
  EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(ParticleTest, AParticleGoesOnTheFrameItsAgeReachesItsLifetime) {
  ParticleEmitter* fixed = MakeEmitter("fixed");
  fixed->minLifetime = fixed->maxLifetime = 0.5f;  // 30 frames
  fixed->Emit(1);
  // Emitted between frames, the particle is 29/60 s old here, just short of 0.5 s, and reaches it
  // on the next frame.
  Step(29);
  EXPECT_EQ(fixed->particleCount(), 1);
  Step(1);
  EXPECT_EQ(fixed->particleCount(), 0);

  ParticleEmitter* ranged = MakeEmitter("ranged");
  ranged->minLifetime = 0.2f;  // 12 frames
  ranged->maxLifetime = 0.4f;  // 24 frames
  ranged->Emit(50);
  // Both start outside the range on the far side, so the first particle replaces them.
  float shortest = 1, longest = 0;
  for (const auto& p : ranged->particles()) {
    shortest = std::min(shortest, p.lifetime);
    longest = std::max(longest, p.lifetime);
  }
  EXPECT_GE(shortest, 0.2f);
  EXPECT_LE(longest, 0.4f);
  EXPECT_GT(longest - shortest, 0.1f);  // really drawn from the range
  // After 11 frames (0.183 s) even the shortest life is not over; 13 more make 24 frames, 0.4 s,
  // when the longest must be.
  Step(11);
  EXPECT_EQ(ranged->particleCount(), 50);
  Step(13);
  EXPECT_EQ(ranged->particleCount(), 0);
}

// ---- motion ----

// Each frame velocity += force x dt, then position += velocity x dt; after n frames
//   position = start + v0 n dt + force dt^2 n (n + 1) / 2.
// With n = 6 and dt = 1/60: n dt = 0.1 and dt^2 n (n + 1) / 2 = 21 / 3600 = 0.0058333.
TEST_F(ParticleTest, VelocitiesAndForceIntegrateAsWorkedByHand) {
  ParticleEmitter* e = MakeEmitter("emitter", {1, 0, 0});
  e->transform().setEulerAngles({0, 90, 0});  // local +Z is world +X
  e->localVelocity = {0, 0, 2};
  e->worldVelocity = {0, 0, 3};
  e->force = {1, 0, 0};
  e->Emit(1);
  // The turn takes the local (0, 0, 2) to (2, 0, 0), and the world velocity is added unturned.
  ExpectNear(e->particles()[0].velocity, {2, 0, 3});
  Step(6);
  ASSERT_EQ(e->particleCount(), 1);
  // The force adds 1 x 0.1 s to x and leaves z alone.
  ExpectNear(e->particles()[0].velocity, {2.1f, 0, 3});
  ExpectNear(e->WorldPosition(e->particles()[0]), {1 + 0.2f + 0.0058333f, 0, 0.3f});

  // World particles stay where they are when the emitter moves.
  e->transform().setPosition({9, 0, 9});
  ExpectNear(e->WorldPosition(e->particles()[0]), {1.2058333f, 0, 0.3f});
}

TEST_F(ParticleTest, LocalParticlesRideWithTheEmitterAndFeelTheForceInWorldAxes) {
  ParticleEmitter* e = MakeEmitter("emitter");
  // Particles are now kept in the emitter's axes, so the world force has to be turned into them:
  // with this turn, world +X is local +Z.
  e->simulateInWorldSpace = false;
  e->transform().setEulerAngles({0, 90, 0});
  e->localVelocity = {0, 0, 2};  // world +X
  e->force = {1, 0, 0};          // world +X, whatever the emitter's turn
  e->Emit(1);
  Step(6);
  // 2 x 0.1 from the velocity and 0.0058333 from the force, both along world +X.
  ExpectNear(e->WorldPosition(e->particles()[0]), {0.2058333f, 0, 0});

  // Unturned and moved: the particle keeps its place in the emitter's axes (local +Z now).
  e->transform().setEulerAngles({0, 0, 0});
  e->transform().setPosition({0, 0, 5});
  ExpectNear(e->WorldPosition(e->particles()[0]), {0, 0, 5.2058333f});
}

TEST_F(ParticleTest, TimeScaleZeroFreezesEmissionMotionContactsAndAutodestruct) {
  MakeTopDownCamera("Main Camera", 20);
  ParticleEmitter* e = MakeEmitter("emitter");
  e->gameObject().AddComponent<Probe>(heard);
  e->emissionRate = 60;
  e->worldVelocity = {0, 0, 1};
  e->collides = true;
  MakeTarget("ship", {0, 0, 0}, 0.1f);
  Step(3);
  // A copy, not a reference: it has to hold the state from before the freeze while the emitter
  // steps on.
  const auto before = e->particles();
  const size_t contacts = heard.size();
  // There must have been contacts while time ran, or their absence during the freeze would prove
  // nothing.
  ASSERT_GT(contacts, 0u);

  Time::setTimeScale(0);
  e->emit = false;
  e->autodestruct = true;
  Step(30);
  ASSERT_EQ(e->particleCount(), static_cast<int>(before.size()));
  for (size_t i = 0; i < before.size(); ++i) {
    // Zero tolerance: a frozen particle may not drift at all.
    ExpectNear(e->particles()[i].position, before[i].position, 0);
    EXPECT_EQ(e->particles()[i].age, before[i].age);
  }
  EXPECT_EQ(heard.size(), contacts);
  EXPECT_TRUE(e->IsAlive());
  // Still drawn while frozen.
  const auto* pass = null->FindCamera("Main Camera");
  ASSERT_NE(pass, nullptr);
  ASSERT_EQ(pass->draws.size(), 1u);
  EXPECT_EQ(pass->draws[0].triangleCount, 2 * e->particleCount());

  Time::setTimeScale(1);
  Step(1);
  // Ageing resumes from where it stopped once time runs again.
  EXPECT_GT(e->particles()[0].age, before[0].age);
}

// ---- autodestruct ----

TEST_F(ParticleTest, AutodestructRemovesTheObjectOnTheFrameItsLastParticleGoes) {
  struct Case {
    const char* name;
    std::function<void(ParticleEmitter&)> setUp;  // before frame 1
    int switchOffAfter;                           // frames before emit = false (-1: never)
    int expectedGoneAfter;                        // frames until removed (-1: stays)
  };
  auto shortLived = [](ParticleEmitter& e) { e.minLifetime = e.maxLifetime = 0.1f; };  // 6 frames
  // A life is 6 frames. Emission stopped after frame 3 leaves a last particle that goes on frame 3
  // + 6 = 9; a burst made before frame 1 goes on frame 6. An emitter that was on but produced
  // nothing goes on the first frame after it is switched off, here frame 3, while one that has
  // never been on stays.
  const Case cases[] = {
      {"emitting, then switched off",
       [&](ParticleEmitter& e) {
         shortLived(e);
         e.emissionRate = 60;
       },
       3, 9},
      {"a one-shot burst with emission off",
       [&](ParticleEmitter& e) {
         shortLived(e);
         e.emit = false;
         e.Emit(3);
       },
       -1, 6},
      {"emission on, but too slow to have emitted", [](ParticleEmitter& e) { e.emissionRate = 1; }, 2, 3},
      {"emission off from the start: waits to be switched on", [](ParticleEmitter& e) { e.emit = false; }, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshWorld();
    ParticleEmitter* e = MakeEmitter("effect");
    e->autodestruct = true;
    c.setUp(*e);
    // Becomes false once the object is destroyed, when the plain pointer `e` may no longer be
    // used; the loop leaves as soon as that is due.
    const Ref<GameObject> object(&e->gameObject());
    for (int frame = 1; frame <= 40; ++frame) {
      Step();
      if (frame == c.switchOffAfter) e->emit = false;
      if (frame == c.expectedGoneAfter) {
        EXPECT_FALSE(object) << "still there after frame " << frame;
        break;
      }
      // An ASSERT, because the next round may write through `e`.
      ASSERT_TRUE(object) << "removed after frame " << frame;
    }
  }
}

TEST_F(ParticleTest, AnEffectThatStartsSwitchedOffIsRemovedOnlyAfterItsRun) {
  ParticleEmitter* e = MakeEmitter("effect");
  e->autodestruct = true;
  e->emit = false;
  e->emissionRate = 60;
  e->minLifetime = e->maxLifetime = 0.1f;
  const Ref<GameObject> object(&e->gameObject());
  // Ten frames with emission off are not a finished run, so the object has to wait.
  Step(10);
  ASSERT_TRUE(object);
  e->emit = true;
  Step(2);
  e->emit = false;
  // The last particle came on frame 12 and lives 6 frames. This reaches frame 17, one short of its
  // end; the next step is frame 18, and the object goes with it.
  Step(5);
  ASSERT_TRUE(object);
  Step(1);
  EXPECT_FALSE(object);

  ParticleEmitter* kept = MakeEmitter("kept");
  kept->minLifetime = kept->maxLifetime = 0.1f;
  kept->emit = false;
  kept->Emit(1);
  Step(20);
  EXPECT_TRUE(kept->IsAlive());  // autodestruct off
}

// ---- contacts ----

TEST_F(ParticleTest, BothSidesHearEveryTouchingParticleOncePerObject) {
  ParticleEmitter* beam = MakeEmitter("beam");
  beam->collides = true;
  beam->collisionMask = ~(1 << 8);
  beam->minSize = beam->maxSize = 0.2f;
  beam->gameObject().AddComponent<Target>();  // its own collider is never hit
  beam->gameObject().AddComponent<Probe>(heard);
  GameObject* ship = MakeTarget("ship", {0, 0, 0.5f});
  ship->AddComponent<Target>();                         // two colliders, one object: heard once per particle
  ship->AddComponent<Probe>(heard)->setEnabled(false);  // enabled or not, like messages
  GameObject* hidden = MakeTarget("other layer", {0, 0, 0.5f});
  hidden->layer = 8;
  hidden->AddComponent<Probe>(heard);
  GameObject* far = MakeTarget("far", {5, 0, 0});
  far->AddComponent<Probe>(heard);
  beam->Emit(2);

  Step();
  // Particle by particle, the touched object hears first and the emitter second. The ship's second
  // collider, the beam's own collider, the masked layer and the distant target add nothing.
  const std::vector<std::string> oneFrame = {"ship<-beam", "beam<-ship", "ship<-beam", "beam<-ship"};
  EXPECT_EQ(heard, oneFrame);
  // One query per particle, with the emitter's mask handed on unchanged.
  EXPECT_EQ(queriedMasks, std::vector<int>(2, ~(1 << 8)));
  EXPECT_EQ(beam->particleCount(), 2);  // they live on and touch again

  Step();
  EXPECT_EQ(heard.size(), 8u);

  beam->collides = false;
  Step();
  EXPECT_EQ(heard.size(), 8u);
}

TEST_F(ParticleTest, KillOnCollisionRemovesOnlyTheParticlesThatTouched) {
  for (bool kill : {true, false}) {
    SCOPED_TRACE(kill ? "kill on collision" : "pass through");
    FreshWorld();
    heard.clear();
    ParticleEmitter* beam = MakeEmitter("beam");
    beam->collides = true;
    beam->killOnCollision = kill;
    MakeTarget("ship", {0, 0, 0})->AddComponent<Probe>(heard);
    beam->Emit(2);
    // The first two particles stay at the origin, where the ship is; the three emitted after the
    // move start ten units away.
    beam->transform().setPosition({10, 0, 0});
    beam->Emit(3);  // out of reach
    Step();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(beam->particleCount(), kill ? 3 : 5);
    Step();
    // Killed particles cannot touch twice, so the count stays at 2; those that pass through are
    // heard again on the second frame, making 4.
    EXPECT_EQ(heard.size(), kill ? 2u : 4u);
  }
}

// Run under the address sanitizer: a callback that removes either side must leave nothing
// dangling.
TEST_F(ParticleTest, CallbacksMayDestroyOrSwitchOffEitherSide) {
  // One way for a callback to interfere, with what should have been heard and who should be left.
  struct Case {
    const char* name;
    // Runs inside the first callback heard by the ship (shipSide) or by the beam.
    bool shipSide;
    std::function<void(ParticleEmitter& beam, GameObject& ship)> act;
    size_t expectedHeard;  // over the frame, both sides, three touching particles
    bool beamStays, shipStays;
  };
  // For each particle the ship hears first, then the beam. An act by the ship that ends contacts
  // therefore leaves 1 entry, and one by the beam leaves 2. Destroy waits for the frame's end, so
  // all three particles are heard by both sides: 3 x 2 = 6.
  const Case cases[] = {
      {"ship removes the beam at once", true,
       [](ParticleEmitter& b, GameObject&) { DestroyImmediate(&b.gameObject()); }, 1, false, true},
      {"ship removes itself at once", true, [](ParticleEmitter&, GameObject& s) { DestroyImmediate(&s); }, 1, true,
       false},
      {"beam removes the ship at once", false, [](ParticleEmitter&, GameObject& s) { DestroyImmediate(&s); }, 2, true,
       false},
      {"beam removes its emitter at once", false, [](ParticleEmitter& b, GameObject&) { DestroyImmediate(&b); }, 2,
       false, true},
      {"both destroyed at the frame's end", true,
       [](ParticleEmitter& b, GameObject& s) {
         Destroy(&b.gameObject());
         Destroy(&s);
       },
       6, false, false},
      {"ship switches the beam's object off", true,
       [](ParticleEmitter& b, GameObject&) { b.gameObject().SetActive(false); }, 1, true, true},
      {"beam clears its particles", false, [](ParticleEmitter& b, GameObject&) { b.ClearParticles(); }, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshWorld();
    heard.clear();
    ParticleEmitter* beam = MakeEmitter("beam");
    beam->collides = true;
    beam->killOnCollision = true;
    GameObject* ship = MakeTarget("ship", {0, 0, 0});
    // References rather than pointers, so that the checks after the step can ask whether each side
    // still exists.
    const Ref<ParticleEmitter> beamRef(beam);
    const Ref<GameObject> shipRef(ship);
    bool acted = false;
    auto once = [&](GameObject&) {
      // Later contacts return here, before the references are followed; by then either one may be
      // empty.
      if (acted) return;
      acted = true;
      c.act(*beamRef, *shipRef);
    };
    // Declares two functions: `act`, and an empty `none` for the side that should only listen.
    // Copies of `once` share the one `acted` flag, as it is captured by reference.
    const std::function<void(GameObject&)> act = once, none;
    ship->AddComponent<Probe>(heard, c.shipSide ? act : none);
    ship->AddComponent<Target>();  // a second receiver after the one that acted
    beam->gameObject().AddComponent<Probe>(heard, c.shipSide ? none : act);
    beam->Emit(3);
    Step();
    EXPECT_EQ(heard.size(), c.expectedHeard);
    EXPECT_EQ(static_cast<bool>(beamRef), c.beamStays);
    EXPECT_EQ(static_cast<bool>(shipRef), c.shipStays);
    Step(2);  // and the frames after stay sound
  }
}

TEST_F(ParticleTest, WithoutAnOverlapQueryParticlesTouchNothingAndSayItOnce) {
  world.reset();
  world = std::make_unique<World>();
  system = nullptr;
  null = nullptr;
  world->AddSystem(std::make_unique<ParticleSystem>(ParticleSystem::OverlapQuery{}));
  ParticleEmitter* beam = MakeEmitter("beam");
  beam->collides = true;
  MakeTarget("ship", {0, 0, 0})->AddComponent<Probe>(heard);
  beam->Emit(1);
  // Three frames with a particle that wants contacts, yet one log line: the notice is not repeated
  // every frame.
  Step(3);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(log.Count("no overlap query"), 1);
}

// ---- determinism ----

TEST_F(ParticleTest, RunsReplayExactlyAndLeaveTheGamesRandomAlone) {
  // Plays one whole run in a new world and returns copies of the particles, since the next run
  // destroys this world, with the game generator's next value.
  auto run = [&] {
    FreshWorld();
    Random::InitState(7);
    std::vector<ParticleEmitter*> emitters;
    for (const char* name : {"first", "second"}) {
      ParticleEmitter* e = MakeEmitter(name);
      e->emissionRate = 90;
      e->minLifetime = 0.3f;
      e->maxLifetime = 0.9f;
      e->minSize = 0.1f;
      e->maxSize = 0.4f;
      e->emitterRadius = 0.5f;
      e->randomVelocity = {1, 0.5f, 2};
      e->force = {0, 0, -1};
      emitters.push_back(e);
    }
    Step(40);
    std::vector<std::vector<ParticleEmitter::Particle>> out;
    for (ParticleEmitter* e : emitters) out.push_back(e->particles());
    return std::make_pair(out, Random::value());
  };
  const auto [a, randomA] = run();
  const auto [b, randomB] = run();
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(a[0].size(), b[0].size());
  // Guards against comparing next to nothing: at 1.5 particles a frame and at least 18 frames of
  // life, more than 20 must be alive.
  ASSERT_GT(a[0].size(), 20u);
  for (size_t k = 0; k < a.size(); ++k)
    for (size_t i = 0; i < a[k].size(); ++i) {
      EXPECT_EQ(a[k][i].position, b[k][i].position);
      EXPECT_EQ(a[k][i].velocity, b[k][i].velocity);
      EXPECT_EQ(a[k][i].lifetime, b[k][i].lifetime);
      EXPECT_EQ(a[k][i].startSize, b[k][i].startSize);
    }
  // Two emitters draw different streams; the game's generator is not drawn from.
  EXPECT_NE(a[0][0].position, a[1][0].position);
  Random::InitState(7);
  // The value drawn after 40 frames equals the first one after seeding, so nothing in the run drew
  // from the game's generator.
  EXPECT_EQ(randomA, Random::value());
  EXPECT_EQ(randomB, randomA);
}

// ---- drawing ----

TEST_F(ParticleTest, EachLiveParticleIsOneCameraFacingQuadInTheTransparentQueue) {
  MakeTopDownCamera("Main Camera", 20);
  ParticleEmitter* nearer = MakeEmitter("near", {0, 5, 0});
  ParticleEmitter* farther = MakeEmitter("far", {1, -5, 0});
  MakeEmitter("empty");
  ParticleEmitter* hidden = MakeEmitter("hidden");
  nearer->Emit(3);
  farther->Emit(2);
  hidden->Emit(4);
  hidden->setEnabled(false);
  Step();
  const auto* pass = null->FindCamera("Main Camera");
  ASSERT_NE(pass, nullptr);
  // The emitter without particles and the disabled one make no draw at all.
  ASSERT_EQ(pass->objectNames(), (std::vector<std::string>{"far", "near"}));  // back to front
  EXPECT_EQ(pass->draws[0].triangleCount, 4);
  EXPECT_EQ(pass->draws[1].triangleCount, 6);
  EXPECT_EQ(pass->draws[1].shader, ShaderKind::Additive);
  EXPECT_EQ(pass->draws[1].material, "Default-Particle");

  // Seen from above, a quad lies flat, as wide as the particle, X across and Z up the picture.
  const Mesh* mesh = nearer->meshForDrawing();
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->vertexCount(), 12);
  for (const Vector3& v : mesh->vertices()) EXPECT_FLOAT_EQ(v.y, 5);
  // Vertices 0 and 2 are opposite corners, so their difference shows width and height at once.
  ExpectNear(mesh->vertices()[2] - mesh->vertices()[0], {0.5f, 0, 0.5f});

  // A camera looking along +Z sees the quads standing up in the X-Y plane.
  GameObject::Find("Main Camera")->transform().setEulerAngles({0, 0, 0});
  GameObject::Find("Main Camera")->transform().setPosition({0, 0, -20});
  // The quads are turned when a frame is drawn, so the camera's new pose needs a step, and the
  // mesh is asked for again after it.
  Step();
  mesh = nearer->meshForDrawing();
  ASSERT_NE(mesh, nullptr);
  ExpectNear(mesh->vertices()[2] - mesh->vertices()[0], {0.5f, 0.5f, 0});

  // Particles gone: nothing drawn.
  nearer->ClearParticles();
  farther->ClearParticles();
  Step();
  EXPECT_TRUE(null->FindCamera("Main Camera")->draws.empty());
}

TEST_F(ParticleTest, SizeAndColourMoveFromTheirStartToTheirEndOverALife) {
  MakeTopDownCamera("Main Camera", 20);
  ParticleEmitter* e = MakeEmitter("spark");
  e->minLifetime = e->maxLifetime = 1;
  e->minSize = e->maxSize = 0.5f;
  e->startSizeScale = 1;
  e->endSizeScale = 3;
  e->startColor = Color(1, 0, 0, 1);
  e->endColor = Color(0, 0, 1, 0);
  e->Emit(1);
  // 30 frames are 0.5 s of a life of 1 s.
  Step(30);  // half way
  const Mesh* mesh = e->meshForDrawing();
  ASSERT_NE(mesh, nullptr);
  ExpectNear(mesh->vertices()[2] - mesh->vertices()[0], {1, 0, 1});  // 0.5 x (1 + (3 - 1) / 2)
  // Half way from (1, 0, 0, 1) to (0, 0, 1, 0), alpha included.
  const Color c = mesh->colors()[0];
  EXPECT_NEAR(c.r, 0.5f, 1e-3);
  EXPECT_NEAR(c.b, 0.5f, 1e-3);
  EXPECT_NEAR(c.a, 0.5f, 1e-3);
}

// ---- bad settings ----

TEST_F(ParticleTest, BadSettingsAreLoggedOnceAndGiveSafeValues) {
  const float nan = std::nanf("");
  // `spoil` puts one bad setting on an otherwise working emitter; `logged` is the text that must
  // appear exactly once, or null where the log is not checked.
  struct Case {
    const char* name;
    std::function<void(ParticleEmitter&)> spoil;
    const char* logged;
    int expectedCount;  // after 5 frames
  };
  // At 60 a second, 5 frames give 5 particles, so rows expecting 5 show that a bad lifetime, size,
  // velocity or force is replaced and emission goes on. Rows expecting 0 show that a bad rate, cap
  // or position stops it.
  const Case cases[] = {
      {"rate not a number", [&](ParticleEmitter& e) { e.emissionRate = nan; }, "bad emissionRate", 0},
      {"negative rate", [](ParticleEmitter& e) { e.emissionRate = -60; }, "bad emissionRate", 0},
      {"a huge rate is held by the cap", [](ParticleEmitter& e) { e.emissionRate = 1e30f; }, nullptr, 1000},
      {"negative cap",
       [](ParticleEmitter& e) {
         e.emissionRate = 60;
         e.maxParticles = -5;
       },
       "maxParticles -5", 0},
      {"absurd cap",
       [](ParticleEmitter& e) {
         e.emissionRate = 1e30f;
         // More than a billion is asked for but 65536 is where the count must stop. Contacts are
         // turned off for this row, sparing a query per particle per frame.
         e.maxParticles = 1 << 30;
         e.collides = false;
       },
       "maxParticles", 65536},
      {"lifetime not a number",
       [&](ParticleEmitter& e) {
         e.emissionRate = 60;
         e.minLifetime = e.maxLifetime = nan;
       },
       "bad minLifetime", 5},
      {"negative size",
       [](ParticleEmitter& e) {
         e.emissionRate = 60;
         e.minSize = -1;
       },
       "bad minSize", 5},
      {"velocity not a number",
       [&](ParticleEmitter& e) {
         e.emissionRate = 60;
         e.worldVelocity.x = nan;
       },
       "worldVelocity", 5},
      {"force not a number",
       [&](ParticleEmitter& e) {
         e.emissionRate = 60;
         e.force.y = nan;
       },
       "force", 5},
      {"negative Emit", [](ParticleEmitter& e) { e.Emit(-3); }, "negative count", 0},
      {"negative burst",
       [](ParticleEmitter& e) {
         // The bad burst is dropped by itself; the good one at the same time still fires its two.
         e.bursts = {{0, -2}, {0, 2}};
       },
       "burst asks for -2", 2},
      {"emitter position not a number",
       [&](ParticleEmitter& e) {
         e.emissionRate = 60;
         e.transform().setPosition({nan, 0, 0});
       },
       "not finite", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshWorld();
    log.Clear();
    MakeTopDownCamera("Main Camera", 20);
    ParticleEmitter* e = MakeEmitter("emitter");
    e->maxParticles = 1000;
    e->collides = true;
    MakeTarget("ship", {0, 0, 0});
    // Comes after the common settings, so a row can override them.
    c.spoil(*e);
    Step(5);
    EXPECT_EQ(e->particleCount(), c.expectedCount);
    if (c.logged) {
      // Five frames have met the bad value, yet it is reported once.
      EXPECT_EQ(log.Count(c.logged), 1);
    }
    for (const auto& p : e->particles()) {
      const Vector3 at = e->WorldPosition(p);
      // Whatever was put in, no position that is infinite or not a number may reach a live
      // particle.
      ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
      ASSERT_GE(e->CurrentSize(p), 0);
    }
  }
}

// ---- a real GL frame ----

// A 64 x 48 offscreen frame; the camera looks down from 10 units with an orthographic half height
// of 5: 4.8 pixels per unit, the origin at pixel (32, 24).
class ParticleGlTest : public ParticleTest {
 protected:
  void SetUp() override {
    screenWidth = 64;
    screenHeight = 48;
    // Opened before the rest of the setup, because the GL renderer needs a context to work in.
    window = OpenOffscreenWindow(screenWidth, screenHeight);
    ASSERT_NE(window, nullptr) << "no offscreen GL ES 3.0 context";
    ParticleTest::SetUp();
    gl = UseGlRenderer();
    ASSERT_NE(gl, nullptr);
    MakeGlTestCamera(Color(0, 0, 1, 1));
  }
  void TearDown() override {
    // The reverse of SetUp: the scene is taken down while the window and its context still exist.
    ParticleTest::TearDown();
    window.reset();
  }
  std::array<int, 3> At(int x, int y) const {  // y from the top row
    // Four bytes a pixel, rows from the top. At (32, 24) in a 64-wide frame this is (24 x 64 + 32)
    // x 4 = 6272. It does not check the range, and `pixels` must have been filled by ReadPixels.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  std::unique_ptr<Window> window;
  Gles3Renderer* gl = nullptr;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

TEST_F(ParticleGlTest, ParticlesAreAddedOverTheSceneWhereTheCameraSeesThem) {
  // Untextured, so the quad's colour is exact: red added to the blue background.
  ParticleEmitter* plain = MakeEmitter("plain", {0, 0, 0});
  plain->setMaterial(MakeMaterial("red glow", ShaderKind::Additive, Color(1, 0, 0, 1)));
  // Reaches 4.8 pixels either side of column 32, from 27.2 to 36.8: column 35 is inside, column 40
  // outside.
  plain->minSize = plain->maxSize = 2;  // 9.6 pixels across
  plain->startColor = plain->endColor = Color::White();
  plain->Emit(1);
  // The default look: a round white spot, bright in the middle, faded at the rim.
  ParticleEmitter* spot = MakeEmitter("spot", {-3, 0, 2});
  // 19.2 pixels across, from column 8 to 27.2, so it only just meets the red quad and does not
  // disturb the pixels read there.
  spot->minSize = spot->maxSize = 4;
  spot->startColor = spot->endColor = Color::White();
  spot->Emit(1);
  Step();
  ASSERT_TRUE(gl->ReadPixels(pixels, width, height));
  ASSERT_EQ(width, 64);

  const std::array<int, 3> magenta{255, 0, 255}, blue{0, 0, 255};
  EXPECT_EQ(At(32, 24), magenta);
  EXPECT_EQ(At(35, 21), magenta);                                      // within the quad
  EXPECT_EQ(At(40, 24), blue);                                         // past its edge
  const std::array<int, 3> middle = At(18, 14), rim = At(18 + 8, 14);  // (-3, 2): pixel (17.6, 14.4)
  // The background has no red, so the red channel shows the spot's own brightness at the middle
  // and near the rim.
  EXPECT_GT(middle[0], 180);
  EXPECT_LT(rim[0], 40);
  // Blue was already full; adding white stops at 255 and does not wrap round.
  EXPECT_EQ(middle[2], 255);
}

}  // namespace
}  // namespace engine
