// Cost of one frame of a stage's player side: the three ships in formation firing with their
// options, and 300 player shots in flight up the screen (topped up as they leave). And the same
// 300 shots alone, without the player. Reported per frame.
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "content/PlayCamera.h"
#include "content/PlayerObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/scenes/BaseScene.h"

namespace {

constexpr int kShotsInFlight = 300;

void PlayerFrameWithShots(benchmark::State& state) {
  bench::BenchWorld bench;
  engine::SceneManager::RegisterScene("player-bench", [] {
    engine::GameObject::Create("Stage")->AddComponent<bench::BenchStage>();
    content::PlayCamera::Build();
    content::PlayerObject::Build();
    engine::GameObject::Create("Feeder")->AddComponent<bench::ShotFeeder>(kShotsInFlight, bench::PlayerShotsFlyingUp());
  });
  bench.world.LoadSceneNow("player-bench");
  bench.Run(state);
  state.counters["shots"] = bench::CountLive("Attack");
  if (game::PlayerController* controller = game::GameManager::GetPlayerController())
    state.counters["options"] = controller->GetOptionNum();
}
BENCHMARK(PlayerFrameWithShots)->Unit(benchmark::kMicrosecond);

void ShotsAloneFrame(benchmark::State& state) {
  bench::BenchWorld bench;
  engine::SceneManager::RegisterScene("shots-bench", [] {
    engine::GameObject::Create("Stage")->AddComponent<game::BaseScene>();
    content::PlayCamera::Build();
    engine::GameObject::Create("Feeder")->AddComponent<bench::ShotFeeder>(kShotsInFlight, bench::PlayerShotsFlyingUp());
  });
  bench.world.LoadSceneNow("shots-bench");
  bench.Run(state);
  state.counters["shots"] = bench::CountLive("Attack");
}
BENCHMARK(ShotsAloneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
