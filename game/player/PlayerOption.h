#pragma once
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerGun;

// The component of an option ship: whenever the lead gun fires its main shot, one more straight
// bullet leaves from the option's position. Enabled only on option ships.
class PlayerOption : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  // The lead ship's gun this option fires with.
  void SetScript(PlayerGun* gun);
  PlayerGun* GetScript() const { return refGunScript.Get(); }
  void SetPosition(float x, float y, float z);
  engine::Vector3 GetPosition() const;

 private:
  engine::Ref<PlayerGun> refGunScript;
  // Without a lead gun the option says so once, not every frame.
  engine::LogOnce reportedNoGun;
};

}  // namespace game
