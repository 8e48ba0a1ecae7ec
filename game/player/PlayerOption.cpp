#include "game/player/PlayerOption.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/player/PlayerGun.h"

namespace game {

void PlayerOption::Awake() { reportedNoGun = false; }

void PlayerOption::Update() {
  PlayerGun* gun = refGunScript.Get();
  if (!gun) {
    if (!reportedNoGun) engine::Debug::Log("ないよ");
    reportedNoGun = true;
    return;
  }
  gun->CreateOptionVulcan(transform().position());
}

void PlayerOption::SetScript(PlayerGun* gun) {
  refGunScript = gun;
  if (gun) reportedNoGun = false;
}

void PlayerOption::SetPosition(float x, float y, float z) { transform().setPosition(engine::Vector3(x, y, z)); }

engine::Vector3 PlayerOption::GetPosition() const { return transform().position(); }

}  // namespace game
