#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/core/GameStatics.h"
#include "game/player/SubWeaponStandIn.h"

namespace {

using game::SubWeaponStandIn;

// Each unbuilt sub-weapon says so once a run, whichever others have spoken; a reset of the
// game's statics starts a new run.
TEST(SubWeaponStandInTest, EachWeaponReportsOnceARunAndAgainAfterTheReset) {
  game::ResetStatics();
  engine::LogRecorder log;
  for (int shot = 0; shot < 3; ++shot) {
    SubWeaponStandIn::ReportNotBuilt("RingLaser");
    SubWeaponStandIn::ReportNotBuilt("Bomb");
  }
  EXPECT_EQ(log.Count("RingLaser: this sub-weapon is not built yet; it fires nothing"), 1);
  EXPECT_EQ(log.Count("Bomb: this sub-weapon is not built yet; it fires nothing"), 1);

  game::ResetStatics();
  SubWeaponStandIn::ReportNotBuilt("RingLaser");
  EXPECT_EQ(log.Count("RingLaser: this sub-weapon"), 2);
}

}  // namespace
