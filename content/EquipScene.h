#pragma once

namespace content {

// The equipment scene "equip": the equipment screen on "EquipUI" over the mothership
// "equip_mothership_01", whose second child is the blue fighter that launches into the stage,
// against the sky "True/Back/orvane_02".
void RegisterEquipScene();

}  // namespace content
