// What bringing in one near piece of the colony costs: making its mesh from its maker (done on a
// thread ahead of the camera, see ColonyNearForms), and the frame that first draws it, offscreen
// (the renderer packs, clusters and uploads it), against a frame drawing it from the GPU.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchSupport.h"
#include "bench/OffscreenGl.h"
#include "content/ColonyMaterials.h"
#include "content/ColonyModels.h"
#include "content/PlayCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {
using content::ColonyModels;
using Piece = ColonyModels::Piece;

constexpr Piece kPieces[] = {Piece::Ground, Piece::Glass, Piece::Arcade, Piece::Frame,
                             Piece::Lights, Piece::Guide, Piece::Skin};

// Argument: the piece (ColonyModels::Piece) of district 1, the one with the most towers.
void ColonyPieceMake(benchmark::State& state) {
  const Piece piece = kPieces[state.range(0)];
  std::shared_ptr<engine::Mesh> mesh;
  for (auto _ : state) {
    mesh = ColonyModels::MakeDistrict(piece, 1);
    benchmark::DoNotOptimize(mesh->vertexCount());
  }
  state.counters["vertices"] = mesh->vertexCount();
  state.counters["triangles"] = mesh->indexCount() / 3;
}

// The district's ground seen from the play pose; with upload, every frame draws a new mesh of it
// (made beforehand, as a mesh made ahead is), without, the same one from the GPU.
void ColonyGroundFrameOffscreen(benchmark::State& state) {
  const bool upload = state.range(0) != 0;
  bench::OffscreenGl gl;
  if (!gl.ready()) {
    state.SkipWithError("no offscreen OpenGL ES context");
    return;
  }
  bench::BenchWorld bench(gl.TakeRenderer());
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  eye->transform().setPosition(content::PlayCamera::PlayPosition());
  eye->transform().setEulerAngles(content::PlayCamera::PlayEuler());
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = content::PlayCamera::kFieldOfView;
  camera->farClipPlane = content::PlayCamera::kFar;
  engine::GameObject* ground = engine::GameObject::Create("ground");
  auto* filter = ground->AddComponent<engine::MeshFilter>();
  ground->AddComponent<engine::MeshRenderer>(content::ColonyMaterials::Load(content::ColonyMaterials::DistrictName(1)));
  auto fresh = [] {
    auto mesh = engine::Mesh::MadeWhenRead("ground", [] { return ColonyModels::MakeDistrict(Piece::Ground, 1); });
    mesh->vertices();
    return mesh;
  };
  filter->setSharedMesh(fresh());
  for (int i = 0; i < 3; ++i) bench.world.Step();
  for (auto _ : state) {
    if (upload) {
      state.PauseTiming();
      filter->setSharedMesh(fresh());
      state.ResumeTiming();
    }
    bench.world.Step();
  }
}

BENCHMARK(ColonyPieceMake)->DenseRange(0, 6)->ArgName("piece")->Unit(benchmark::kMillisecond);
BENCHMARK(ColonyGroundFrameOffscreen)->Arg(0)->Arg(1)->ArgName("upload")->Unit(benchmark::kMillisecond);
}  // namespace
