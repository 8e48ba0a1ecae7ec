// Cost of one frame of a stage's player side: the three ships in formation firing with their
// options, and 300 player shots in flight up the screen (topped up as they leave). And the same
// 300 shots alone, without the player. Reported per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/Content.h"
#include "content/PlayCamera.h"
#include "content/PlayerObject.h"
#include "content/PlayerShots.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/RenderSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/BaseScene.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerGun.h"

namespace {

constexpr int kShotsInFlight = 300;
constexpr float kShotSpeed = 40;

// A stage that is in play at once: the hub's set-up with three full ships, then the hub's step.
class BenchStage : public game::BaseScene {
 public:
  void Init() override {
    game::GameManager::Init(engine::GameObject::Find(content::PlayerObject::kName));
    for (int ship = 0; ship < 3; ++ship) game::GameManager::SetPlayerLife(ship, 5);
    sceneState = game::SceneState::PLAY;
  }
  void UpdatePlay() override {
    if (game::PlayerController* controller = game::GameManager::GetPlayerController()) controller->InputButtonUpdate(false);
    game::GameManager::Update();
  }
};

// Keeps the crowd of shots at its size: whatever left the field is replaced low on the screen.
class ShotFeeder : public engine::Behaviour {
 public:
  void Update() override {
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [](const auto& s) { return !s; }), shots_.end());
    while (static_cast<int>(shots_.size()) < kShotsInFlight) {
      const float x = engine::Random::Range(game::Hit::screenLeft, game::Hit::screenRight);
      const float z = engine::Random::Range(game::Hit::screenBottom, game::Hit::screenTop);
      engine::GameObject* shot = engine::Instantiate(*prefab_, {x, 0, z}, engine::Quaternion(1, 0, 0, 0));
      shot->GetComponent<engine::Rigidbody>()->velocity = {0, 0, kShotSpeed};
      shots_.emplace_back(shot);
    }
  }

 private:
  std::shared_ptr<engine::Prefab> prefab_ = engine::Resources::Load<engine::Prefab>(content::PlayerShots::kValcan);
  std::vector<engine::Ref<engine::GameObject>> shots_;
};

// A headless world as the app's headless run builds it, with the game's content.
struct BenchWorld {
  engine::World world;

  BenchWorld() {
    engine::Screen::SetSize(540, 960);
    engine::Random::InitState(1);
    engine::Physics::Reset();
    world.AddSystem(std::make_unique<engine::PhysicsSystem>());
    world.AddSystem(std::make_unique<engine::ParticleSystem>());
    world.AddSystem(std::make_unique<engine::AnimationSystem>());
    world.AddSystem(std::make_unique<engine::RenderSystem>(std::make_unique<engine::NullRenderer>()));
    content::RegisterAll();
  }
  ~BenchWorld() { game::GameManager::Reset(); }

  void Run(benchmark::State& state) {
    for (int i = 0; i < 30; ++i) world.Step();  // the crowd and the formation settle
    for (auto _ : state) world.Step();
    state.counters["shots"] = static_cast<double>(engine::GameObject::FindGameObjectsWithTag("Attack").size());
  }
};

void PlayerFrameWithShots(benchmark::State& state) {
  BenchWorld bench;
  engine::SceneManager::RegisterScene("player-bench", [] {
    engine::GameObject::Create("Stage")->AddComponent<BenchStage>();
    content::PlayCamera::Build();
    content::PlayerObject::Build();
    engine::GameObject::Create("Feeder")->AddComponent<ShotFeeder>();
  });
  bench.world.LoadSceneNow("player-bench");
  bench.Run(state);
  if (game::PlayerController* controller = game::GameManager::GetPlayerController())
    state.counters["options"] = controller->GetOptionNum();
}
BENCHMARK(PlayerFrameWithShots)->Unit(benchmark::kMicrosecond);

void ShotsAloneFrame(benchmark::State& state) {
  BenchWorld bench;
  engine::SceneManager::RegisterScene("shots-bench", [] {
    engine::GameObject::Create("Stage")->AddComponent<game::BaseScene>();
    content::PlayCamera::Build();
    engine::GameObject::Create("Feeder")->AddComponent<ShotFeeder>();
  });
  bench.world.LoadSceneNow("shots-bench");
  bench.Run(state);
}
BENCHMARK(ShotsAloneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
