#include "game/events/Event10.h"

namespace game {

Event10::Event10() = default;

}  // namespace game
