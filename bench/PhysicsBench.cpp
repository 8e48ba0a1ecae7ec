// Cost of one frame of trigger physics in a busy stage: 300 player shots flying up the screen
// through 40 enemies that weave about, as in a heavy wave. Reported per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kShotLayer = 8;
constexpr int kEnemyLayer = 9;
constexpr float kFieldHalfWidth = 8;
constexpr float kFieldHalfHeight = 14;

// Brings a shot that left the top of the field back to the bottom: the crowd stays the same.
class ShotWrap : public engine::Behaviour {
 public:
  void Update() override {
    engine::Transform& t = transform();
    engine::Vector3 p = t.position();
    if (p.z > kFieldHalfHeight) {
      p.z -= 2 * kFieldHalfHeight;
      t.setPosition(p);
    }
  }
};

// Weaves through the field and counts what hits it.
class Weaver : public engine::Behaviour {
 public:
  explicit Weaver(float phase) : phase_(phase) {}
  void Update() override {
    phase_ += engine::Time::deltaTime();
    controller_->Move({std::cos(phase_) * 0.1f, 0, std::sin(phase_ * 0.7f) * 0.05f});
  }
  void Start() override { controller_ = gameObject().GetComponent<engine::CharacterController>(); }
  void OnTriggerEnter(engine::Collider&) override { ++hits; }
  int hits = 0;

 private:
  float phase_;
  engine::CharacterController* controller_ = nullptr;
};

// The physics system, timing its own phase so the frame's share of it can be reported.
class TimedPhysicsSystem : public engine::PhysicsSystem {
 public:
  void Physics() override {
    const auto start = std::chrono::steady_clock::now();
    engine::PhysicsSystem::Physics();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  double seconds = 0;
};

struct Stage {
  engine::World world;
  TimedPhysicsSystem* physics = nullptr;

  Stage() {
    engine::Physics::Reset();
    engine::Physics::IgnoreLayerCollision(kShotLayer, kShotLayer);
    physics = world.AddSystem(std::make_unique<TimedPhysicsSystem>());
    for (int i = 0; i < 300; ++i) {
      engine::GameObject* g = engine::GameObject::Create("shot");
      g->layer = kShotLayer;
      const float x = -kFieldHalfWidth + 2 * kFieldHalfWidth * static_cast<float>(i % 20) / 19.0f;
      const float z = -kFieldHalfHeight + 2 * kFieldHalfHeight * static_cast<float>(i / 20) / 15.0f;
      g->transform().setPosition({x, 0, z});
      auto* c = g->AddComponent<engine::SphereCollider>();
      c->radius = 0.3f;
      c->isTrigger = true;
      g->AddComponent<engine::Rigidbody>()->velocity = {0, 0, 30};
      g->AddComponent<ShotWrap>();
    }
    for (int i = 0; i < 40; ++i) {
      engine::GameObject* g = engine::GameObject::Create("enemy");
      g->layer = kEnemyLayer;
      g->tag = "Enemy";
      g->transform().setPosition(
          {-7.0f + 14.0f * static_cast<float>(i % 8) / 7.0f, 0, -4.0f + 3.0f * static_cast<float>(i / 8)});
      auto* cc = g->AddComponent<engine::CharacterController>();
      cc->radius = 0.6f;
      cc->height = 1.2f;
      g->AddComponent<Weaver>(static_cast<float>(i));
    }
    world.Step();
  }
  ~Stage() { engine::Physics::Reset(); }
};

void PhysicsFrame300Shots40Enemies(benchmark::State& state) {
  Stage stage;
  stage.physics->seconds = 0;
  size_t contacts = 0;
  for (auto _ : state) {
    stage.world.Step();
    contacts += stage.physics->ContactCount();
  }
  // Whole frame in the time column; the physics phase alone and the contacts as counters.
  state.counters["physics_us_per_frame"] =
      benchmark::Counter(stage.physics->seconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["contacts_per_frame"] =
      benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PhysicsFrame300Shots40Enemies)->Unit(benchmark::kMicrosecond);

}  // namespace
