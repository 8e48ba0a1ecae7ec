#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"
#include "game/core/SpriteAnimData.h"

namespace engine {
class MeshFilter;
}

namespace game {

// Plays a flip-book of SpriteAnimData on its object's four-cornered sprite mesh (corners in the
// order bottom-left, bottom-right, top-left, top-right), one cell per step.
class SpriteAnimation : public engine::Behaviour {
 public:
  // Makes the mesh two triangles over its four corners.
  void Awake() override;
  void Update() override;

  void Init(std::shared_ptr<const SpriteAnimData> data);
  // Starts the named entry from its first step, showing the first cell of its table; an unknown
  // name is logged and leaves the animation as it was.
  void Play(const std::string& name);
  void Stop() { running_ = false; }

  bool IsPlaying() const { return running_; }
  int GetStep() const { return step_; }
  // The cell rectangle shown last.
  const engine::Rect& GetShownCell() const { return shown_; }

 private:
  void Show(const engine::Rect& cell);
  engine::MeshFilter* Filter();

  std::shared_ptr<const SpriteAnimData> data_;
  // A copy of the playing entry, so replacing the entry in the data cannot pull it away.
  std::optional<SpriteAnimData::AnimData> playing_;
  bool running_ = false;
  int step_ = 0;
  float timer_ = 0;
  engine::Rect shown_{0, 0, 0, 0};
  engine::LogOnce reported_;
};

}  // namespace game
