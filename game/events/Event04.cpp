#include "game/events/Event04.h"

namespace game {

Event04::Event04() = default;

}  // namespace game
