#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Prefab;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class PlayerGun;
class PlayerLifeController;
class PlayerOption;

// The component on the scene object "Player": the three ship slots and the six child objects
// (three ships, three robots), moved by touch drag or a virtual pad. The lead gun fires on its
// own; the HUD buttons change formation, unite into the robot, throw bombs and toggle charge.
class PlayerController : public engine::Behaviour {
 public:
  // Enums are used as plain ints (indexes, scene data, the event variant).
  struct STATE {
    enum : int { SHIP, ROBO, MAX };
  };
  struct CONTROLLER {
    enum : int { NORMAL, VERTUAL_00, VERTUAL_01 };
  };
  struct CHILD {
    enum : int { MYSHIP_01, MYSHIP_02, MYSHIP_03, ROBO_01, ROBO_02, ROBO_03, MAX };
  };
  struct SEQUENCE {
    enum : int { NORMAL, FORMATION, UNION, MAX };
  };
  struct BUTTON_MENU {
    enum : int { PAUSE, UNION, FORMATION, BOM, CHARGE, MAX };
  };

  static constexpr float MOVE_VELOCITY_LIMIT = 30.0f;
  static constexpr float MOVE_VIRTUAL_00_VELOCITY_LIMIT = 0.75f;
  static constexpr float MOVE_VIRTUAL_01_VELOCITY_LIMIT = 0.75f;
  static constexpr int BOMB_MAX = 3;
  static constexpr int SHIP_NUM_MAX = 3;
  static constexpr int OPTION_NUM_MAX = 2;
  // Trail samples between two ships; the ring holds two gaps plus the lead.
  static constexpr int OPTION_SCRIPT_FRAME = 5;
  static constexpr int ROUTE_MAX = 2 * OPTION_SCRIPT_FRAME + 1;
  // Where the formation starts and the two trail legs that lead to it.
  static constexpr engine::Vector3 START_POSITION{0, 0, 6};

  // One ship slot: a ship object and the components the controller drives on it.
  class Ship {
   public:
    // Records the object and its gun, option and life components, and activates it.
    void Init(int type, engine::GameObject* ob);
    // Gun on, option off, life controller and collider on; returns the gun.
    PlayerGun* SetMainShip();
    // Follows `gun`: its own gun, life controller and collider off, option on.
    void SetOptionShip(PlayerGun* gun);
    void SetPosition(engine::Vector3 position);
    engine::Vector3 GetPosition() const;
    engine::Transform* GetTransform() const;
    PlayerGun* GetGunScript() const;
    PlayerOption* GetOptionScript() const;
    PlayerLifeController* GetLifeScript() const;
    engine::GameObject* GetObject() const;
    int GetChildType() const { return childType; }
    bool GetActive() const;
    void SetActive(bool active);
    // Bank of angleZ degrees about the forward axis.
    void SetRotation(float angleZ);
    void ChangeWeapon();
    void SetAttackFlag(bool flag);
    bool AbsorbAttack();
    void InitWeapon();

   private:
    void SetColliderEnabled(bool on);

    int childType = -1;
    engine::Ref<engine::GameObject> object;
    engine::Ref<PlayerGun> refGunScript;
    engine::Ref<PlayerOption> refOptionScript;
    engine::Ref<PlayerLifeController> refLifeScript;
  };

  PlayerController();
  ~PlayerController() override;

  void Awake() override;
  void Update() override;

  // --- called from outside ---
  // Reads the HUD buttons once per frame: 1 when the pause button was pressed, always 0 while
  // paused, disabled or during a formation change.
  virtual int InputButtonUpdate(bool paused);
  // HUD items of the form, the front gun's charge sign and the virtual pad.
  virtual void DrawGUI();
  // Fills the lead ship again after a continue.
  virtual void Continue();
  virtual void ChangeFormation();
  virtual void ChangeUnion();
  virtual void AttackBomb();
  // Toggles charge mode on the object in front.
  void ChangeWeapon();
  // Items 0..2 revive that option ship; anything else is logged and ignored.
  void EarnItem(int item);
  void EarnOption(int option);

  std::array<int, 3> GetShipOrder() const;
  int GetMainType() const { return mainObject; }
  int GetState() const { return state; }
  // The front gun's charge progress 0..100 (the HUD gauge), -1 when it is not charging.
  int GetChargePercent() const;
  engine::Vector3 GetPosition() const;
  PlayerGun* GetGunScript() const;
  // The front gun lets one charge absorb count in.
  bool AbsorbAttack();
  // Charge mode is on and the front object is the one named by the number in typeName.
  bool IsCharge(const std::string& typeName) const;
  // A formation-change animation is running.
  bool isChangeEffect() const { return static_cast<bool>(changeFormationObject); }

  // --- scripted moves of the boss entrance and the stage end (PlayerScriptedMoves.cpp) ---
  // Takes the formation out of the player's hands: the lead gun stops, and the controller and
  // every script of the player's hierarchy are switched off until a caller switches them on.
  void StopAttack();
  // The front gun's timers and charge back to their start values.
  void InitParamAttack();
  // One easing step of the bank towards level, ships kept on the trail.
  void ResetRoll();
  // One step of the entrance move: 1/frame of the way left to target (a caller counting frame
  // down to 1 arrives exactly).
  void BossAppearMove(engine::Vector3 target, float frame);
  // One step of the stage-end move. sequence 0: back to ships and detached (true); 1: towards
  // target (true on arrival, false in robot form); 2: ships attached again; 3: ships hidden.
  bool BossDeathMove(engine::Vector3 target, float frame, int sequence);

  // --- read by tests, the HUD and the guns ---
  bool IsChargeMode() const { return isCharge; }
  bool IsAttackInput() const { return isAttack; }
  int GetOptionNum() const { return optionNum; }
  int GetBombNum() const { return bombNum; }
  int GetInputState() const { return inputState; }
  int GetControllerType() const { return inputControllerType; }
  engine::Vector3 GetMove() const { return move; }
  float GetAngleZ() const { return angleZ; }
  // Facing in degrees, 0 = +Z (the ship guns aim by it).
  float GetDirection() const { return m_direction; }
  int GetNextRoute() const { return nextRoute; }
  engine::Vector3 GetRoutePoint(int index) const;
  const Ship& GetShip(int slot) const;
  engine::GameObject* GetChildObject(int child) const;
  engine::GameObject* GetChangeFormationObject() const { return changeFormationObject.Get(); }

  // --- scene data ---
  // White flash template; the scene may leave it empty ("FadePrefab" is used then).
  std::shared_ptr<engine::Prefab> fadePrefab;
  // The six child objects by CHILD; found by name "0".."5" when the scene leaves them empty.
  std::array<engine::Ref<engine::GameObject>, CHILD::MAX> childObject;
  // Speed factor per CHILD for VERTUAL_00.
  std::array<float, CHILD::MAX> charaMoveVelocity{1, 1, 1, 1, 1, 1};

 protected:
  // Hooks the event variant replaces.
  virtual void EachAwake() {}
  virtual void SendAttackMessage();
  virtual void InputUpdate();

  // Each frame's parts.
  void TestRoboLoss();
  void UpdateLostShips();
  void Move();
  void OptionScriptMove();
  // Ships 0..optionNum onto the trail, 5 samples apart behind the lead.
  void PlaceShipsOnTrail();
  // The two-leg line from the start of a stage into the starting position.
  void RebuildStartRoute();
  // The screen point on the play plane (x and z kept).
  engine::Vector2 ProjectOnPlayPlane(engine::Vector2 screenPoint) const;
  void RequestWhiteFlash();
  // Gun of the object in front, null when it has none or is inactive.
  PlayerGun* FrontGun() const;
  engine::GameObject* FrontObject() const;
  // Takes the charge state from the gun in front, so a new lead never inherits a stale flag.
  void SyncChargeFromFront();
  void ShowAllRenderers();
  static int WrapRoute(int index);

  // The scripted moves' pieces.
  void EaseBankToLevel(float ease);
  // The controller and each slot's ship i move by 1/divisor of the way to slotTarget[i].
  void MoveSlotsTowards(const std::array<engine::Vector3, SHIP_NUM_MAX>& slotTarget, float divisor);
  // The trail as a line through the slot targets: entry 10 the controller, 9..5 from T0 to T1,
  // 4..0 from T1 to T2.
  void RebuildScriptedRoute(const std::array<engine::Vector3, SHIP_NUM_MAX>& slotTarget);
  void SetShipsAttached(bool attached);

  int optionScriptFrame = OPTION_SCRIPT_FRAME;
  float moveVelocityLimit = MOVE_VELOCITY_LIMIT;
  bool isAttack = false;
  bool isCharge = false;
  int state = STATE::SHIP;
  engine::Vector3 move{0, 0, 0};
  float angleZ = 0;
  engine::Ref<engine::GameObject> changeFormationObject;
  int bombNum = BOMB_MAX;
  int inputState = 0;
  float inputX = 0;
  float inputY = 0;
  engine::Vector2 inputTouchPoint{0, 0};
  engine::Vector2 inputVirtualPoint{0, 0};
  std::array<std::shared_ptr<engine::Texture>, 2> inputTexture;
  int inputControllerType = CONTROLLER::NORMAL;
  engine::Ref<engine::Camera> mainCamera;
  int fingerId = -1;
  std::shared_ptr<engine::Prefab> changeFormationPrefab;
  std::array<Ship, SHIP_NUM_MAX> ship;
  int mainObject = CHILD::MYSHIP_01;
  std::array<engine::Ref<PlayerGun>, CHILD::MAX> childGunScripts;
  std::array<engine::Vector3, ROUTE_MAX> movedRoute{};
  int nextRoute = ROUTE_MAX - 1;
  int optionNum = 0;
  float m_direction = 0;
  // Children found at creation; an empty controller (no ships) does nothing each frame.
  bool hasShips = false;
};

}  // namespace game
