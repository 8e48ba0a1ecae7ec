#include "content/ColonyNearForms.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "content/ColonyLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace content {
namespace {
// The view is followed out to the hull, with room for what stands outside it (the frame).
constexpr float kHullReach = ColonyLayout::kRadius * 1.1f;
constexpr int kBorderRays = 16;

// A near or far form that no piece shows any more leaves the GPU; the resource cache keeps the
// mesh itself (and its maker), so it can be made again. Besides the caller's, the cache's.
void LetGoIfUnused(std::shared_ptr<engine::Mesh> mesh) {
  if (mesh && mesh.use_count() <= 2) mesh->ReleaseEverywhere();
}
}  // namespace

void ColonyNearForms::Add(engine::MeshFilter& filter, float startZ, float endZ, std::string nearPath,
                          std::string farPath) {
  filter.setSharedMesh(farPath.empty() ? nullptr : engine::Resources::Load<engine::Mesh>(farPath));
  pieces_.push_back({&filter, startZ, endZ, std::move(nearPath), std::move(farPath), nullptr, false});
}

void ColonyNearForms::ShowNearAround(float z, float reach) {
  const View view{z, z - reach, z + reach};
  for (Piece& piece : pieces_)
    if (!piece.showsNear && Gap(piece, view) <= kLead) ShowNear(piece);
}

int ColonyNearForms::nearPieceCount() const {
  return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.showsNear; }));
}

ColonyNearForms::View ColonyNearForms::SeenBy(const engine::Camera& camera) const {
  const engine::Transform& colony = transform();
  const engine::Vector3 eye = colony.InverseTransformPoint(camera.transform().position());
  const float scale = std::max(colony.lossyScale().z, 1e-6f);
  const float farReach = camera.farClipPlane / scale;
  const float toHull = kHullReach + std::hypot(eye.x, eye.y);
  View view{eye.z, eye.z, eye.z};
  // Rays round the border of the view (where it reaches furthest along the axis), each followed
  // until it leaves the hull or the far plane ends it.
  for (int k = 0; k < kBorderRays; ++k) {
    const float t = static_cast<float>(k % (kBorderRays / 4)) / static_cast<float>(kBorderRays / 4);
    const engine::Vector2 onBorder[4] = {{t, 0}, {1, t}, {1 - t, 1}, {0, 1 - t}};
    const engine::Vector2 point = onBorder[k / (kBorderRays / 4)];
    const engine::Vector3 d = colony.InverseTransformPoint(camera.ViewportToWorldPoint({point.x, point.y, 1})) - eye;
    const float length = glm::length(d);
    if (!(length > 0)) continue;
    const float across = std::hypot(d.x, d.y);
    float reach = farReach / length;
    if (across > 0) reach = std::min(reach, toHull / across);
    const float z = eye.z + d.z * reach;
    view.low = std::min(view.low, z);
    view.high = std::max(view.high, z);
  }
  return view;
}

float ColonyNearForms::Gap(const Piece& piece, const View& view) {
  const float seen = std::max({0.0f, piece.startZ - view.high, view.low - piece.endZ});
  // From inside, the whole colony is seen down its length: near forms wherever it is seen.
  if (piece.farPath.empty() || view.eye >= ColonyLayout::kFrontZ) return seen;
  const float near =
      std::max({0.0f, piece.startZ - (view.eye + kNearDistance), (view.eye - kNearDistance) - piece.endZ});
  // Coming up to the cap, everything seen through it is on its way in.
  return std::min(near, std::max(0.0f, ColonyLayout::kFrontZ - kNearDistance - view.eye) + seen);
}

void ColonyNearForms::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const View view = SeenBy(*camera);
  std::vector<std::pair<float, Piece*>> wanted, ahead;
  int making = 0;
  for (Piece& piece : pieces_) {
    const float gap = piece.filter ? Gap(piece, view) : std::numeric_limits<float>::max();
    if (gap > kLetGoDistance) {
      if (piece.nearMesh) LetGo(piece);
      continue;
    }
    if (piece.showsNear) continue;
    if (piece.nearMesh && piece.nearMesh->IsBeingMadeAhead())
      making += piece.nearMesh->IsMadeAhead() ? 0 : 1;
    else if (gap <= kMakeAheadDistance)
      ahead.emplace_back(gap, &piece);
    if (gap <= kLead) wanted.emplace_back(gap, &piece);
  }
  auto nearestFirst = [](const auto& a, const auto& b) { return a.first < b.first; };
  // A few threads at a time, so the drawing keeps its cores.
  std::stable_sort(ahead.begin(), ahead.end(), nearestFirst);
  for (auto& [gap, piece] : ahead) {
    if (making >= kMadeAheadAtOnce) break;
    if (!piece->nearMesh) piece->nearMesh = engine::Resources::Load<engine::Mesh>(piece->nearPath);
    piece->nearMesh->MakeAhead();
    making += piece->nearMesh->IsBeingMadeAhead() ? 1 : 0;
  }
  std::stable_sort(wanted.begin(), wanted.end(), nearestFirst);
  wanting_ = static_cast<int>(wanted.size());
  int taken = 0;
  for (auto& [gap, piece] : wanted) {
    if (taken == kPiecesAFrame) break;
    // Not in view yet: it waits for its thread rather than be made in this frame.
    const engine::Mesh* mesh = piece->nearMesh.get();
    if (gap > 0 && mesh && mesh->IsBeingMadeAhead() && !mesh->IsMadeAhead()) continue;
    ShowNear(*piece);
    ++taken;
    --wanting_;
  }
}

void ColonyNearForms::ShowNear(Piece& piece) {
  engine::MeshFilter* filter = piece.filter.Get();
  if (!filter) return;
  if (!piece.nearMesh) piece.nearMesh = engine::Resources::Load<engine::Mesh>(piece.nearPath);
  piece.nearMesh->TakeMadeAhead();
  std::shared_ptr<engine::Mesh> before = filter->sharedMesh();
  filter->setSharedMesh(piece.nearMesh);
  piece.showsNear = true;
  if (before != piece.nearMesh) LetGoIfUnused(std::move(before));
}

void ColonyNearForms::LetGo(Piece& piece) {
  std::shared_ptr<engine::Mesh> nearMesh = std::move(piece.nearMesh);
  piece.nearMesh = nullptr;
  if (engine::MeshFilter* filter = piece.filter.Get(); filter && piece.showsNear)
    filter->setSharedMesh(piece.farPath.empty() ? nullptr : engine::Resources::Load<engine::Mesh>(piece.farPath));
  piece.showsNear = false;
  LetGoIfUnused(std::move(nearMesh));
}

void ColonyNearForms::OnDestroy() {
  // The colony goes (the intro's at the start of the stage, the stage's at its end or with its
  // scene): what only it showed leaves the GPU.
  for (Piece& piece : pieces_) {
    std::shared_ptr<engine::Mesh> shown;
    if (engine::MeshFilter* filter = piece.filter.Get()) {
      shown = filter->sharedMesh();
      filter->setSharedMesh(nullptr);
    }
    std::shared_ptr<engine::Mesh> nearMesh = std::move(piece.nearMesh);
    piece.nearMesh = nullptr;
    if (nearMesh == shown) shown = nullptr;
    LetGoIfUnused(std::move(shown));
    LetGoIfUnused(std::move(nearMesh));
  }
  pieces_.clear();
}

}  // namespace content
