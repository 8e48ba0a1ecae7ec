// What the stage benchmarks share: a headless world with the game's content, a stage that is in
// play from its first frame, and a feeder that keeps a crowd of shots at its size.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/scenes/BaseScene.h"
#include "tests/support/TempFolder.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace bench {

// A stage that is in play at once: the hub's set-up with three full ships, then the hub's step.
// With keepShipsFull the ships get their lives back every frame, so a hail of bullets never ends
// the run.
class BenchStage : public game::BaseScene {
 public:
  explicit BenchStage(bool keepShipsFull = false) : keepShipsFull_(keepShipsFull) {}
  void Init() override;
  void UpdatePlay() override;

 private:
  bool keepShipsFull_;
};

// Keeps a crowd of shots at its size: whatever left the field or hit something is replaced by a
// fresh one from the spawn function.
class ShotFeeder : public engine::Behaviour {
 public:
  // Makes one shot, placed and moving; null when it cannot.
  using Spawn = std::function<engine::GameObject*()>;

  ShotFeeder(int count, Spawn spawn) : count_(count), spawn_(std::move(spawn)) {}
  void Update() override;
  int Live() const;

 private:
  int count_;
  Spawn spawn_;
  std::vector<engine::Ref<engine::GameObject>> shots_;
};

// The ships' main bullet anywhere on the field, flying up the screen.
ShotFeeder::Spawn PlayerShotsFlyingUp();

// Objects with the tag that are not on their way out.
int CountLive(const char* tag);

// A world as the app's headless run builds it (the null renderer unless another is given), with
// the game's content, the game's statics fresh and a data folder of its own.
struct BenchWorld {
  explicit BenchWorld(std::unique_ptr<engine::Renderer> renderer = nullptr);
  ~BenchWorld();

  // Steps the scene until it has settled, then times one frame per iteration.
  void Run(benchmark::State& state, int settleFrames = 30);

  testsupport::TempFolder dataFolder;  // before the world, so it outlives the objects that may still save
  engine::World world;
};

}  // namespace bench
