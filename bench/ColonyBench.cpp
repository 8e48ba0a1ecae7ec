// What bringing in one near piece of the colony costs a frame: making its mesh from its maker
// (the stage's colony brings a district's pieces in one or two a frame as the camera nears it).
#include <benchmark/benchmark.h>

#include <memory>

#include "content/ColonyModels.h"
#include "engine/render/Mesh.h"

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

BENCHMARK(ColonyPieceMake)->DenseRange(0, 6)->ArgName("piece")->Unit(benchmark::kMillisecond);
}  // namespace
