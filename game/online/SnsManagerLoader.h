#pragma once
#include "engine/core/Component.h"

namespace game {

// Loads the social plug-in's manager objects into the scene. Completed later; for now the stage
// adds it and it does nothing.
class SnsManagerLoader : public engine::Behaviour {};

}  // namespace game
