#include "game/events/Event06.h"

namespace game {

Event06::Event06() = default;

}  // namespace game
