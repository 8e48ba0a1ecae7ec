#pragma once

#include "game/player/PlayerController.h"

namespace game {

// The player controller of the event missions: the mission's limit bits, read once at
// creation, bar firing, the HUD buttons and the main shot (the guns read NO_MAIN themselves).
// The HUD drawing is the base controller's.
class EventPlayerController : public PlayerController {
 public:
  struct EVENT_LIMIT {
    enum : int {
      NO_ATTACK = 1,
      NO_SUB = 2,
      NO_CHARGE = 4,
      NO_OPTION = 8,
      NO_SHIP = 16,
      NO_VULCAN = 32,
      NO_MAIN = 64,
      NO_BOM = 128,
    };
  };

  // Reads the HUD buttons like the base, but a press a limit bars is swallowed without a sound.
  int InputButtonUpdate(bool paused) override;
  // Changes formation or unites / separates; under NO_VULCAN the front gun goes back to charge.
  void ChangeFormation() override;
  void ChangeUnion() override;
  // The base frame step; a front gun that changed (a lost lead) goes back to charge under NO_VULCAN.
  void Update() override;

  bool IsNoAttack() const { return isNoAttack; }
  bool IsNoSub() const { return isNoSub; }
  bool IsNoCharge() const { return isNoCharge; }
  bool IsNoOption() const { return isNoOption; }
  bool IsNoShip() const { return isNoShip; }
  bool IsNoVulcan() const { return isNoVulcan; }
  bool IsNoMain() const { return isNoMain; }
  bool IsNoBom() const { return isNoBom; }

 protected:
  void EachAwake() override;
  // Tells the lead ship to fire by message, unless NO_ATTACK.
  void SendAttackMessage() override;

 private:
  // The charge button toggles the front gun only while no limit bars it.
  bool IsChargeAllowed() const;
  // After any change of the front gun under NO_VULCAN: back into charge mode when it is not.
  void KeepChargeMode();

  bool isNoAttack = false;
  bool isNoSub = false;
  bool isNoCharge = false;
  bool isNoOption = false;
  bool isNoShip = false;
  bool isNoVulcan = false;
  bool isNoMain = false;
  bool isNoBom = false;
};

}  // namespace game
