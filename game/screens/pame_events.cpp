#include "game/screens/pame_events.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/core/PlayerData.h"

namespace game {

namespace {
constexpr int kEventCount = 10;
}  // namespace

// Until the screen keeps words of its own, the saved ones are the current ones, so a save in an
// event scene writes back what it read.
int pame_events::get_data(int event) {
  if (event < 0 || event >= kEventCount) {
    engine::Debug::LogError("pame_events: no event " + std::to_string(event));
    return 0;
  }
  return PlayerData::GetInstance()->Get(PlayerData::DATA_KEY::EVENT_0 + event);
}

// The event rules come with the event select screen; until then no event opens.
void pame_events::check_event_open() {}

void pame_events::Reset() {}

}  // namespace game
