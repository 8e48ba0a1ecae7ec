/*
 * Gives the stage benchmarks a repeatable scene to time. BenchWorld resets the shared state and
 * sets up a world with a fixed seed; the scene a benchmark then loads can hold a BenchStage, which
 * goes straight into play, and a ShotFeeder, which tops up its shots through a spawn function such
 * as the one PlayerShotsFlyingUp returns. Run then steps that world, so the scene must be loaded
 * before it is called.
 */
#include "bench/BenchSupport.h"

#include <algorithm>
#include <memory>

#include "content/Content.h"
#include "content/PlayerObject.h"
#include "content/PlayerShots.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/run/RunSetup.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatics.h"
#include "game/core/Hit.h"
#include "game/player/PlayerController.h"

namespace bench {

namespace {
constexpr float kPlayerShotSpeed = 40;
}  // namespace

void BenchStage::Init() {
  // Looks the player object up by name, so it has to be in the scene before Init runs.
  game::GameManager::Init(engine::GameObject::Find(content::PlayerObject::kName));
  for (int ship = 0; ship < game::GameManager::PLAYER_TYPE_MAX; ++ship)
    game::GameManager::SetPlayerLife(ship, game::GameManager::PLAYER_LIFE_INIT);
  sceneState = game::SceneState::PLAY;
}

void BenchStage::UpdatePlay() {
  if (keepShipsFull_) {
    // A hit takes one life and then a second of invulnerability, so a refill a frame is enough.
    for (int ship = 0; ship < game::GameManager::PLAYER_TYPE_MAX; ++ship)
      game::GameManager::SetPlayerLife(ship, game::GameManager::PLAYER_LIFE_INIT);
  }
  if (game::PlayerController* controller = game::GameManager::GetPlayerController())
    controller->InputButtonUpdate(false);
  game::GameManager::Update();
}

void ShotFeeder::Update() {
  // References to shots that are gone test false and are dropped here. With a count of 300 and 12
  // gone, 288 remain and the loop below spawns 12 in this same frame; the first Update spawns the
  // full count.
  shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [](const auto& s) { return !s; }), shots_.end());
  while (static_cast<int>(shots_.size()) < count_) {
    engine::GameObject* shot = spawn_ ? spawn_() : nullptr;
    if (!shot) {
      // Nothing to feed with; trying again every frame would only repeat the failure.
      engine::Debug::LogError("ShotFeeder: the spawn function made no shot; the feeder stops");
      // With a count of zero, later Updates skip the loop, while the shots already out stay
      // tracked.
      count_ = 0;
      return;
    }
    shots_.emplace_back(shot);
  }
}

// Leaves out shots already marked for destruction, which Update still counts while their reference
// holds, so this can be below the target count.
int ShotFeeder::Live() const {
  return static_cast<int>(
      std::count_if(shots_.begin(), shots_.end(), [](const auto& s) { return s && !s->IsDestroyRequested(); }));
}

ShotFeeder::Spawn PlayerShotsFlyingUp() {
  std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(content::PlayerShots::kValcan);
  // The lambda's shared pointer keeps the prefab loaded for as long as the spawn function lives.
  // If the load gave null, each call returns null, which stops the feeder.
  return [prefab]() -> engine::GameObject* {
    if (!prefab) return nullptr;
    const float x = engine::Random::Range(game::Hit::screenLeft, game::Hit::screenRight);
    const float z = engine::Random::Range(game::Hit::screenBottom, game::Hit::screenTop);
    engine::GameObject* shot = engine::Instantiate(*prefab, {x, 0, z}, engine::kIdentityRotation);
    if (!shot) return nullptr;
    if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->velocity = {0, 0, kPlayerShotSpeed};
    return shot;
  };
}

int CountLive(const char* tag) { return static_cast<int>(engine::GameObject::FindGameObjectsWithTag(tag).size()); }

BenchWorld::BenchWorld(std::unique_ptr<engine::Renderer> renderer) {
  engine::Platform::SetDataFolder(dataFolder.path());
  engine::Screen::SetSize(540, 960);
  // Physics and the game's statics outlive a single world, so they are cleared before set-up to
  // keep one benchmark's leftovers out of the next.
  engine::Physics::Reset();
  game::ResetStatics();
  engine::RunOptions run;
  run.renderer = std::move(renderer);
  run.seed = 1;
  engine::SetUpRun(world, std::move(run));
  content::RegisterAll();
}

// The body runs before the members are destroyed, so the statics are reset while the world and its
// objects still exist.
BenchWorld::~BenchWorld() { game::ResetStatics(); }

void BenchWorld::Run(benchmark::State& state, int settleFrames) {
  for (int i = 0; i < settleFrames; ++i) world.Step();
  for (auto _ : state) world.Step();
}

}  // namespace bench
