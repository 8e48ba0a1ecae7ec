// Simulated frames per second of a headless world: 1,000 objects, each with a behaviour that
// updates and sends one message a frame, and a behaviour whose routine waits a frame at a time.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/RenderSystem.h"
#include "engine/render/null/NullRenderer.h"

namespace {
class Mover : public engine::Behaviour {
 public:
  void Update() override {
    auto& t = transform();
    t.setLocalPosition(t.localPosition() + engine::Vector3(0, 0, 0.01f));
    gameObject().SendMessage("AddDamage", 1.0f);
  }
};

class Ticker : public engine::Behaviour {
 public:
  Ticker() { On("AddDamage", &Ticker::AddDamage); }
  void Start() override { StartCoroutine(Tick()); }
  void AddDamage(float amount) { life -= amount; }
  engine::Routine Tick() {
    for (;;) {
      ++ticks;
      co_await engine::Wait::NextFrame();
    }
  }
  float life = 1e9f;
  int ticks = 0;
};

void HeavyWorldFrame(benchmark::State& state) {
  engine::World world;
  world.AddSystem(std::make_unique<engine::RenderSystem>(std::make_unique<engine::NullRenderer>()));
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* g = engine::GameObject::Create("object");
    g->AddComponent<Mover>();
    g->AddComponent<Ticker>();
  }
  world.Step();
  for (auto _ : state) world.Step();
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(HeavyWorldFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
