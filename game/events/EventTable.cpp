/*
 * Builds the mission object for a menu index by looking up its row and calling the factory for
 * that row's mission number.
 */
#include "game/events/EventTable.h"

#include "game/events/Event01.h"
#include "game/events/Event02.h"
#include "game/events/Event03.h"
#include "game/events/Event04.h"
#include "game/events/Event05.h"
#include "game/events/Event06.h"
#include "game/events/Event07.h"
#include "game/events/Event08.h"
#include "game/events/Event09.h"
#include "game/events/Event10.h"

namespace game {

namespace {
// Gives every mission class a function of the same type, so that they fit in one table.
template <class MissionClass>
std::unique_ptr<EventBase> Make() {
  return std::make_unique<MissionClass>();
}

// By mission number 1..10 (entry 0 unused).
using Factory = std::unique_ptr<EventBase> (*)();
// The position must equal the mission number: menu index 0 has mission number 8 and so makes
// Event08.
constexpr Factory kFactories[] = {nullptr,       Make<Event01>, Make<Event02>, Make<Event03>,
                                  Make<Event04>, Make<Event05>, Make<Event06>, Make<Event07>,
                                  Make<Event08>, Make<Event09>, Make<Event10>};
}  // namespace

std::unique_ptr<EventBase> EventTable::CreateMission(int menuIndex) {
  const EventRow& row = Row(menuIndex);
  std::unique_ptr<EventBase> mission = kFactories[row.missionNumber]();
  // Takes the index from the row, not the argument: a request for 42 yields Event01 with index 9.
  mission->SetMenuIndex(row.menuIndex);
  return mission;
}

}  // namespace game
