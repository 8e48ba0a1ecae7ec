/*
 * Registers the guns' sub-weapon templates by calling both template sets in turn.
 */
#include "content/PlayerShotsSubWeapons.h"

#include "content/PlayerShotsAttached.h"
#include "content/PlayerSubShots.h"

namespace content {

void PlayerShotsSubWeapons::Register() {
  PlayerSubShots::Register();
  PlayerShotsAttached::Register();
}

}  // namespace content
