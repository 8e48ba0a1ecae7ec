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
  // Each corner ray of the view, followed until it leaves the hull or the far plane ends it.
  for (float x : {0.0f, 1.0f})
    for (float y : {0.0f, 1.0f}) {
      const engine::Vector3 corner = colony.InverseTransformPoint(camera.ViewportToWorldPoint({x, y, 1}));
      const engine::Vector3 d = corner - eye;
      const float length = glm::length(d);
      if (!(length > 0)) continue;
      const float across = std::hypot(d.x, d.y);
      float t = farReach / length;
      if (across > 0) t = std::min(t, toHull / across);
      const float z = eye.z + d.z * t;
      view.low = std::min(view.low, z);
      view.high = std::max(view.high, z);
    }
  return view;
}

float ColonyNearForms::Gap(const Piece& piece, const View& view) {
  float low = view.low, high = view.high;
  if (!piece.farPath.empty()) {
    low = std::max(low, view.eye - kNearDistance);
    high = std::min(high, view.eye + kNearDistance);
  }
  return std::max({0.0f, piece.startZ - high, low - piece.endZ});
}

void ColonyNearForms::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const View view = SeenBy(*camera);
  std::vector<std::pair<float, Piece*>> wanted;
  for (Piece& piece : pieces_) {
    const float gap = piece.filter ? Gap(piece, view) : std::numeric_limits<float>::max();
    if (gap > kLetGoDistance) {
      if (piece.nearMesh) LetGo(piece);
      continue;
    }
    if (piece.showsNear) continue;
    if (!piece.nearMesh && gap <= kMakeAheadDistance)
      piece.nearMesh = engine::Resources::Load<engine::Mesh>(piece.nearPath);
    if (piece.nearMesh) piece.nearMesh->MakeAhead();
    if (gap <= kLead) wanted.emplace_back(gap, &piece);
  }
  std::stable_sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  wanting_ = static_cast<int>(wanted.size());
  int taken = 0;
  for (auto& [gap, piece] : wanted) {
    if (taken == kPiecesAFrame) break;
    // Not in view yet: it waits for its thread rather than be made in this frame.
    if (gap > 0 && piece->nearMesh->IsBeingMadeAhead() && !piece->nearMesh->IsMadeAhead()) continue;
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
