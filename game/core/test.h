#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Development check of the flip-books: before its first frame it gives the object in zako the
// small-enemy flip-books and plays "zako8" on it.
class test : public engine::Behaviour {
 public:
  static constexpr const char* FLIP_BOOK = "zako8";

  void Start() override;

  engine::Ref<engine::GameObject> zako;
};

}  // namespace game
