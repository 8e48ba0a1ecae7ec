#pragma once
#include <string>

#include "engine/core/Value.h"

namespace engine {

// A call by name at a time of a clip, delivered like a message to the clip player's object.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  Value parameter;
};

}  // namespace engine
