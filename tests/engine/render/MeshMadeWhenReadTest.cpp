#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Two sub-meshes: a unit quad at height 1 and one triangle off to the side.
std::shared_ptr<Mesh> TwoPieces() {
  auto m = std::make_shared<Mesh>("made");
  m->setVertices({{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}, {4, 1, 0}, {5, 1, 0}, {4, 1, 2}});
  m->setColors(std::vector<Color>(7, Color(0.5f, 0.25f, 1, 1)));
  m->setTriangles({0, 1, 2, 0, 2, 3}, 0);
  m->setTriangles({4, 5, 6}, 1);
  return m;
}

struct CountingMaker {
  int* calls;
  std::shared_ptr<Mesh> operator()() const {
    ++*calls;
    return TwoPieces();
  }
};

TEST(MeshMadeWhenRead, NothingIsMadeUntilReadAndCountsAndBoundsNeverKeepTheData) {
  int calls = 0;
  auto mesh = Mesh::MadeWhenRead("made", CountingMaker{&calls});
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(mesh->HoldsData());

  // Counts and bounds: made once, measured, let go.
  EXPECT_EQ(mesh->vertexCount(), 7);
  EXPECT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(mesh->triangleCount(0), 2);
  EXPECT_EQ(mesh->triangleCount(1), 1);
  EXPECT_EQ(mesh->triangleCount(2), 0);
  EXPECT_EQ(mesh->indexCount(), 9);
  const Bounds b = mesh->bounds();
  EXPECT_FLOAT_EQ(b.center.x, 2.5f);
  EXPECT_FLOAT_EQ(b.extents.z, 1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(mesh->HoldsData());

  // The data itself is made again and kept, unchanged, under the same version.
  const uint64_t version = mesh->version();
  ASSERT_EQ(mesh->colors().size(), 7u);
  EXPECT_FLOAT_EQ(mesh->colors()[3].g, 0.25f);
  EXPECT_EQ(mesh->triangles(1), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(mesh->HoldsData());
  EXPECT_EQ(mesh->version(), version);

  // Let go again: the counts stay known without another making.
  EXPECT_TRUE(mesh->ReleaseData());
  EXPECT_FALSE(mesh->HoldsData());
  EXPECT_EQ(mesh->vertexCount(), 7);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(mesh->version(), version);
}

TEST(MeshMadeWhenRead, AMeshEditedByHandOrBuiltByHandKeepsItsData) {
  int calls = 0;
  auto mesh = Mesh::MadeWhenRead("made", CountingMaker{&calls});
  const uint64_t version = mesh->version();
  mesh->setColors(std::vector<Color>(7, Color::White()));  // made first, then edited
  EXPECT_EQ(calls, 1);
  EXPECT_GT(mesh->version(), version);
  EXPECT_FALSE(mesh->IsMadeWhenRead());
  EXPECT_FALSE(mesh->ReleaseData());
  EXPECT_EQ(mesh->vertexCount(), 7);  // the edit kept the rest of the made data
  EXPECT_FLOAT_EQ(mesh->colors()[0].g, 1.0f);

  auto byHand = TwoPieces();
  EXPECT_FALSE(byHand->ReleaseData());
  EXPECT_TRUE(byHand->HoldsData());
  EXPECT_EQ(byHand->vertexCount(), 7);

  // A copy of one made when read is an ordinary mesh with the made data.
  auto lazy = Mesh::MadeWhenRead("made", CountingMaker{&calls});
  Mesh copy(*lazy);
  EXPECT_EQ(copy.vertexCount(), 7);
  EXPECT_FALSE(copy.IsMadeWhenRead());
}

TEST(MeshMadeWhenRead, AMakerThatMakesNothingLeavesAnEmptyMeshAndSaysSo) {
  std::vector<std::string> errors;
  const int sink = Debug::AddSink([&](const LogLine& line) {
    if (line.level == LogLevel::Error) errors.push_back(line.text);
  });
  auto mesh = Mesh::MadeWhenRead("broken", [] { return std::shared_ptr<Mesh>(); });
  EXPECT_EQ(mesh->vertexCount(), 0);
  EXPECT_TRUE(mesh->triangles().empty());
  Debug::RemoveSink(sink);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("Mesh 'broken': its maker made nothing"), std::string::npos);
}

// Made ahead on a thread for a GL renderer, and let go everywhere: a headless run (no GL renderer
// collecting releases) never makes anything ahead.
TEST(MeshMadeWhenRead, AMeshMadeAheadIsMadeOnceForAGlRendererAndNeverHeadless) {
  std::atomic<int> calls{0};
  auto maker = [&calls] {
    ++calls;
    return TwoPieces();
  };
  auto headless = Mesh::MadeWhenRead("made", maker);
  headless->MakeAhead();
  EXPECT_FALSE(headless->IsBeingMadeAhead());
  headless->TakeMadeAhead();
  EXPECT_EQ(calls.load(), 0);
  EXPECT_FALSE(headless->HoldsData());

  GpuReleaseQueue::AddCollector();
  auto mesh = Mesh::MadeWhenRead("made", maker);
  mesh->MakeAhead();
  mesh->MakeAhead();  // once is enough
  EXPECT_TRUE(mesh->IsBeingMadeAhead());
  mesh->TakeMadeAhead();
  EXPECT_TRUE(mesh->HoldsData());
  EXPECT_FALSE(mesh->IsBeingMadeAhead());
  EXPECT_EQ(mesh->vertexCount(), 7);
  EXPECT_EQ(mesh->triangles(1), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(calls.load(), 1);

  // Let go everywhere: the renderer is told to drop its copy, the data goes, the counts stay.
  GpuReleaseQueue::TakeAllMeshes();
  mesh->ReleaseEverywhere();
  const std::vector<uint64_t> released = GpuReleaseQueue::TakeAllMeshes();
  EXPECT_NE(std::find(released.begin(), released.end(), mesh->id()), released.end());
  EXPECT_FALSE(mesh->HoldsData());
  EXPECT_EQ(mesh->indexCount(), 9);
  EXPECT_EQ(calls.load(), 1);
  // Made ahead again and let go before anyone read it: nothing is kept.
  mesh->MakeAhead();
  mesh->ReleaseEverywhere();
  EXPECT_FALSE(mesh->IsBeingMadeAhead());
  EXPECT_FALSE(mesh->HoldsData());

  // A mesh built by hand has no maker to make it again: it is never let go.
  auto byHand = TwoPieces();
  GpuReleaseQueue::TakeAllMeshes();
  byHand->ReleaseEverywhere();
  EXPECT_TRUE(byHand->HoldsData());
  EXPECT_TRUE(GpuReleaseQueue::TakeAllMeshes().empty());
  GpuReleaseQueue::RemoveCollector();
}

}  // namespace
}  // namespace engine
