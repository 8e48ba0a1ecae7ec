#pragma once
#include "engine/core/Component.h"

namespace game {

// Drops the item boxes of a stage on the scene object "ItemGenerator". So far only the component
// the wave scheduler finds; the drops are completed later.
class ItemGenerator : public engine::Behaviour {};

}  // namespace game
