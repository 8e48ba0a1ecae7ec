/*
 * Hands the option's position to the linked gun on every update, and stops early when no gun is
 * linked.
 */
#include "game/player/PlayerOption.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerGun.h"

namespace game {

void PlayerOption::Awake() { reportedNoGun.Reset(); }

void PlayerOption::Update() {
  PlayerGun* gun = refGunScript.Get();
  if (!gun) {
    reportedNoGun.Log("ないよ");
    return;
  }
  gun->CreateOptionVulcan(transform().position());
}

void PlayerOption::SetScript(PlayerGun* gun) {
  refGunScript = gun;
  // A newly linked gun re-arms the message, so a later loss is logged once more.
  if (gun) reportedNoGun.Reset();
}

void PlayerOption::SetPosition(float x, float y, float z) { transform().setPosition(engine::Vector3(x, y, z)); }

engine::Vector3 PlayerOption::GetPosition() const { return transform().position(); }

}  // namespace game
