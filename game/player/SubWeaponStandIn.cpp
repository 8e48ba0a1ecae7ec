/*
 * Logs a weapon's name the first time it is reported and ignores repeats until Reset empties the
 * set.
 */
#include "game/player/SubWeaponStandIn.h"

#include <set>

#include "engine/core/Debug.h"

namespace game {
namespace {
std::set<std::string> sReported;
}  // namespace

void SubWeaponStandIn::ReportNotBuilt(const std::string& weapon) {
  if (!sReported.insert(weapon).second) return;
  engine::Debug::Log(weapon + ": this sub-weapon is not built yet; it fires nothing");
}

void SubWeaponStandIn::Reset() { sReported.clear(); }

}  // namespace game
