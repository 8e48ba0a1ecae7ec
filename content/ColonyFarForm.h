#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshFilter;
}

namespace content {

// The small intro colony shows the far form of its pieces while the camera is out in front of its
// front cap, and their near form for good once the camera reaches the cap and flies in: a few pieces
// a frame, nearest first, so the uploads of the near forms spread over a quarter of a second while the colony is seen
// through its port.
class ColonyFarForm : public engine::Behaviour {
 public:
  // How far in front of the front cap (in the colony's own units) the near forms begin.
  static constexpr float kNearDistance = 800.0f;
  // Near forms taken each frame from then on (each one is uploaded when first drawn).
  static constexpr int kPiecesAFrame = 2;

  // A piece drawn in its far form now, and the path of its near form; nearest first.
  void Add(engine::MeshFilter& filter, std::string nearPath);
  // Every piece in its near form.
  bool showsNear() const { return next_ == pieces_.size(); }

  // After the camera moved this frame, before the frame is drawn.
  void LateUpdate() override;

 private:
  std::vector<std::pair<engine::Ref<engine::MeshFilter>, std::string>> pieces_;
  size_t next_ = 0;  // the next piece to take its near form
  bool switching_ = false;
};

}  // namespace content
