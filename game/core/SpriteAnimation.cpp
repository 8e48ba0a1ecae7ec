/*
 * Turns elapsed frame time into cell changes on a mesh. Play looks a name up in the data given by
 * Init, so Init has to come first, and Update then steps through the entry. Both draw through
 * Show, which rewrites the mesh's texture coordinates.
 */
#include "game/core/SpriteAnimation.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace game {

engine::MeshFilter* SpriteAnimation::Filter() {
  auto* filter = gameObject().GetComponent<engine::MeshFilter>();
  if (!filter) reported_.Error("SpriteAnimation: \"" + gameObject().name + "\" has no mesh to show its cells on");
  return filter;
}

void SpriteAnimation::Awake() {
  if (engine::MeshFilter* filter = Filter()) filter->mesh()->setTriangles({0, 1, 2, 1, 3, 2});
}

void SpriteAnimation::Init(std::shared_ptr<const SpriteAnimData> data) { data_ = std::move(data); }

void SpriteAnimation::Play(const std::string& name) {
  const SpriteAnimData::AnimData* entry = data_ ? data_->Get(name) : nullptr;
  if (!entry) {
    engine::Debug::LogError("SpriteAnimation: no flip-book \"" + name + "\" to play");
    return;
  }
  playing_ = *entry;
  running_ = true;
  step_ = 0;
  timer_ = 0;
  Show(playing_->Uv[0]);
}

void SpriteAnimation::Update() {
  if (!running_ || !playing_) return;
  const SpriteAnimData::AnimData& anim = *playing_;
  timer_ += engine::Time::deltaTime();
  if (timer_ <= anim.Cnt[static_cast<size_t>(step_)]) return;
  ++step_;
  if (step_ >= static_cast<int>(anim.Order.size())) {
    if (anim.Loop) {
      step_ = 0;
    } else {
      step_ = static_cast<int>(anim.Order.size()) - 1;
      running_ = false;
    }
  }
  Show(anim.Uv[static_cast<size_t>(anim.Order[static_cast<size_t>(step_)])]);
  // The overshoot is dropped: a step of 1/6 s at 0.1 s per frame lasts two frames, 0.2 s.
  timer_ = 0;
}

void SpriteAnimation::Show(const engine::Rect& cell) {
  shown_ = cell;
  engine::MeshFilter* filter = Filter();
  if (!filter) return;
  const float left = cell.x, top = cell.y, right = cell.width, bottom = cell.height;
  // Cells are measured top-down and mesh coordinates bottom-up: top 0.125 and bottom 0.25 become
  // 0.875 and 0.75.
  filter->mesh()->setUv({{left, 1 - bottom}, {right, 1 - bottom}, {left, 1 - top}, {right, 1 - top}});
}

}  // namespace game
