#pragma once
#include "engine/core/Component.h"

namespace game {

// The result overlay's component, made by the stage when it ends. The result and equipment
// screens, the save and the scene change are completed later; for now it takes the result.
class Result : public engine::Behaviour {
 public:
  // The resource template the stage makes the overlay from.
  static constexpr const char* kTemplatePath = "Prefab/Result";
  static void RegisterTemplate();

  // Right after creation: whether the stage was cleared.
  void SetResultFlag(bool cleared);
  bool IsResult() const { return isResult; }

 private:
  bool isResult = false;
};

}  // namespace game
