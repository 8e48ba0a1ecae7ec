#include "game/player/PlayerController.h"

namespace game {

std::array<int, 3> PlayerController::GetShipOrder() const { return {0, 1, 2}; }

int PlayerController::GetChargePercent() { return -1; }

void PlayerController::ChangeUnion() {}

void PlayerController::Continue() {}

void PlayerController::DrawGUI() {}

void PlayerController::ChangeWeapon() {}

}  // namespace game
