/*
 * Flies the player's formation and switches it between three ships and one robot. Each frame
 * Update settles losses first, then turns the touch into a move of the controller's own transform,
 * records that position in a ring of trail samples and places the follower ships on older samples.
 * The slot array gives the flying order with the lead in slot 0, while mainObject names the child
 * in front: the lead's type in ship form, that type plus 3 in robot form. Whatever changes the
 * front object also re-reads the charge flag from its gun. HUD buttons come in through
 * InputButtonUpdate, outside Update, and a running formation animation holds back both movement
 * and buttons.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Texture.h"
#include "game/core/Draw.h"
#include "game/core/EnumFade.h"
#include "game/core/FadePrefab.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyInput.h"
#include "game/core/MyMath.h"
#include "game/core/MySound.h"
#include "game/player/PlayerChangeFormation.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerOption.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
using engine::Vector2;
using engine::Vector3;

constexpr const char* kPadTexturePaths[2] = {"True/VPad/v_pad_00", "True/VPad/v_pad_01"};
constexpr float kRadToDeg = 57.29578f;
constexpr float kPadKnobDistance = 30.0f;
constexpr float kFlashTime = 0.1f;
// Bank per unit of sideways move, and the easing towards it.
constexpr float kBankShip = 100.0f;
constexpr float kBankRobo = 50.0f;
constexpr float kBankEase = 10.0f;
// Easing only shrinks the bank by a tenth per frame and would never quite reach level, so anything
// smaller than this becomes 0.
constexpr float kBankSnap = 0.1f;
constexpr float kPadSpeedFactor = 10.0f;

// Screen clamp offsets (top, bottom, left, right) of the ship form and of each robot.
struct ClampOffsets {
  float top, bottom, left, right;
};
constexpr ClampOffsets kShipClamp{-2.3f, 0.0f, 1.4f, -1.4f};
// Indexed by mainObject - ROBO_01, so the order must follow the robots in CHILD.
constexpr ClampOffsets kRoboClamp[3] = {
    {-2.0f, 0.0f, 3.4f, -3.4f}, {-2.0f, 0.0f, 2.7f, -2.7f}, {-2.0f, 0.0f, 2.4f, -2.4f}};

bool IsShipNumber(int n) { return n >= 0 && n < PlayerController::SHIP_NUM_MAX; }

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A ship's own renderer; a robot draws with its first child's.
engine::RendererComponent* VisibleRenderer(engine::GameObject& object, bool robot) {
  // Null when the object has no renderer or a robot has no children, so callers must test the
  // result.
  if (!robot) return object.GetComponent<engine::RendererComponent>();
  if (object.transform().childCount() == 0) return nullptr;
  return object.transform().GetChild(0)->gameObject().GetComponent<engine::RendererComponent>();
}
}  // namespace

// --- Ship ---

void PlayerController::Ship::Init(int type, engine::GameObject* ob) {
  // The type is kept even when the object is missing, because life lookups and the ship order go
  // by it. The references are cleared first so that a slot filled again cannot keep components of
  // its former ship.
  childType = type;
  object = ob;
  refGunScript = nullptr;
  refOptionScript = nullptr;
  refLifeScript = nullptr;
  if (!ob) return;
  refGunScript = ob->GetComponent<PlayerGun>();
  refOptionScript = ob->GetComponent<PlayerOption>();
  refLifeScript = ob->GetComponent<PlayerLifeController>();
  // Init always activates the ship and its direct children. A caller that fills a slot with a dead
  // ship has to switch it off afterwards, as Awake does.
  ob->SetActive(true);
  for (engine::Transform* child : ob->transform().children()) child->gameObject().SetActive(true);
}

// Returns null when the ship has no gun. Callers hand the result to SetOptionShip of the other
// slots, so the lead has to be set up before its followers.
PlayerGun* PlayerController::Ship::SetMainShip() {
  PlayerGun* gun = refGunScript.Get();
  if (gun) gun->setEnabled(true);
  if (PlayerOption* option = refOptionScript.Get()) option->setEnabled(false);
  if (PlayerLifeController* life = refLifeScript.Get()) {
    life->setEnabled(true);
    // A ship coming to the front during the invulnerability sits on its layer from this frame.
    life->PlayerLifeControllerInit();
  }
  SetColliderEnabled(true);
  if (gun) gun->InitWeapon(true);
  return gun;
}

void PlayerController::Ship::SetOptionShip(PlayerGun* gun) {
  PlayerLifeController* life = refLifeScript.Get();
  // The life controller is initialised while it is still enabled and only then switched off with
  // the gun and the collider, which leaves the lead as the ship that takes hits.
  if (life) life->PlayerLifeControllerInit();
  PlayerGun* ownGun = refGunScript.Get();
  if (ownGun) ownGun->setEnabled(false);
  if (life) life->setEnabled(false);
  if (PlayerOption* option = refOptionScript.Get()) {
    option->setEnabled(true);
    option->SetScript(gun);
  }
  SetColliderEnabled(false);
  if (ownGun) ownGun->InitWeapon(false);
}

void PlayerController::Ship::SetPosition(Vector3 position) {
  if (engine::GameObject* ob = object.Get()) ob->transform().setPosition(position);
}

Vector3 PlayerController::Ship::GetPosition() const {
  const engine::GameObject* ob = object.Get();
  // A slot without an object reports the origin, which callers cannot tell from a real position
  // there.
  return ob ? ob->transform().position() : Vector3(0.0f);
}

engine::Transform* PlayerController::Ship::GetTransform() const {
  engine::GameObject* ob = object.Get();
  return ob ? &ob->transform() : nullptr;
}

PlayerGun* PlayerController::Ship::GetGunScript() const { return refGunScript.Get(); }
PlayerOption* PlayerController::Ship::GetOptionScript() const { return refOptionScript.Get(); }
PlayerLifeController* PlayerController::Ship::GetLifeScript() const { return refLifeScript.Get(); }
engine::GameObject* PlayerController::Ship::GetObject() const { return object.Get(); }

bool PlayerController::Ship::GetActive() const {
  const engine::GameObject* ob = object.Get();
  // A missing object counts as inactive, so UpdateLostShips moves such a slot back like a lost
  // ship.
  return ob && ob->activeSelf();
}

void PlayerController::Ship::SetActive(bool active) {
  if (engine::GameObject* ob = object.Get()) ob->SetActive(active);
}

void PlayerController::Ship::SetRotation(float bank) {
  if (engine::GameObject* ob = object.Get()) ob->transform().setRotation(engine::Transform::Euler(Vector3(0, 0, bank)));
}

void PlayerController::Ship::ChangeWeapon() {
  if (PlayerGun* gun = refGunScript.Get()) gun->ChangeWeapon();
}

void PlayerController::Ship::SetAttackFlag(bool flag) {
  if (PlayerGun* gun = refGunScript.Get()) gun->SetAttackFlag(flag);
}

bool PlayerController::Ship::AbsorbAttack() {
  PlayerGun* gun = refGunScript.Get();
  return gun && gun->AbsorbAttack();
}

void PlayerController::Ship::InitWeapon() {
  if (PlayerGun* gun = refGunScript.Get()) gun->InitWeapon(false);
}

void PlayerController::Ship::SetColliderEnabled(bool on) {
  if (engine::GameObject* ob = object.Get())
    if (engine::Collider* collider = ob->GetComponent<engine::Collider>()) collider->setEnabled(on);
}

// --- PlayerController ---

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::Awake() {
  if (engine::Resources::Has<engine::Prefab>(PlayerChangeFormation::kTemplatePath))
    changeFormationPrefab = engine::Resources::Load<engine::Prefab>(PlayerChangeFormation::kTemplatePath);
  else
    engine::Debug::LogError(std::string("PlayerController: no template \"") + PlayerChangeFormation::kTemplatePath +
                            "\"; formation changes run without their animation");
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_BOM, false);
  for (int i = 0; i < 2; ++i) inputTexture[i] = engine::Resources::Load<engine::Texture>(kPadTexturePaths[i]);

  inputControllerType = GameManager::GetControllerType();
  if (inputControllerType < CONTROLLER::NORMAL || inputControllerType > CONTROLLER::VERTUAL_01) {
    engine::Debug::LogWarning("PlayerController: control type " + std::to_string(inputControllerType) +
                              " unknown; touch drag is used");
    inputControllerType = CONTROLLER::NORMAL;
  }
  moveVelocityLimit = inputControllerType == CONTROLLER::NORMAL ? MOVE_VELOCITY_LIMIT : MOVE_VIRTUAL_00_VELOCITY_LIMIT;

  hasShips = false;
  // References set by the scene win; only empty ones are looked up by name. Every child found is
  // switched off here, and Init below wakes the three ships again, so the robots stay hidden until
  // a union. Despite its name, hasShips turns true for a robot child as well.
  for (int i = 0; i < CHILD::MAX; ++i) {
    if (!childObject[i]) {
      engine::Transform* child = transform().Find(std::to_string(i));
      childObject[i] = child ? &child->gameObject() : nullptr;
    }
    engine::GameObject* child = childObject[i].Get();
    childGunScripts[i] = child ? child->GetComponent<PlayerGun>() : nullptr;
    if (child) {
      hasShips = true;
      child->SetActive(false);
    }
  }
  if (!hasShips)
    engine::Debug::LogWarning("PlayerController: \"" + gameObject().name + "\" has no ship objects; nothing flies");

  movedRoute.fill(transform().position());

  std::array<int, SHIP_NUM_MAX> order = GameManager::GetShipOrder();
  std::array<int, SHIP_NUM_MAX> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // The numbers index childObject, so a value outside 0..2 would read past the ships and a
  // repeated one would put the same ship in two slots. Comparing a sorted copy catches both cases:
  // 2, 0, 1 passes, 0, 0, 2 does not.
  if (sorted != std::array<int, SHIP_NUM_MAX>{0, 1, 2}) {
    engine::Debug::LogError("PlayerController: ship order is not a turn of 0, 1, 2; 0, 1, 2 is used");
    order = {0, 1, 2};
  }
  state = STATE::SHIP;
  ship[0].Init(order[0], childObject[order[0]].Get());
  // The lead goes first because the followers need its gun. Its life is not tested here; if it has
  // none, the first Update in play promotes another ship.
  PlayerGun* leadGun = ship[0].SetMainShip();
  mainObject = order[0];
  optionNum = 0;
  for (int i = 1; i < SHIP_NUM_MAX; ++i) {
    ship[i].Init(order[i], childObject[order[i]].Get());
    if (GameManager::GetPlayerLife(order[i]) < 1) {
      ship[i].SetActive(false);
    } else {
      ship[i].SetOptionShip(leadGun);
      ++optionNum;
    }
  }
  SyncChargeFromFront();

  bombNum = BOMB_MAX;
  // The position, the trail and the ships are set in this order so that all three agree before the
  // first frame: the newest trail sample is START_POSITION itself.
  transform().setPosition(START_POSITION);
  RebuildStartRoute();
  PlaceShipsOnTrail();
  mainCamera = MyMath::FindMainCamera();
  EachAwake();
}

// Losses are settled before input is read, so Move and the attack work with the ship that is
// really in front. A lost robot turns back into ships within this call, and UpdateLostShips then
// runs in the same frame and promotes the next one. The input is cleared each time, so a frame
// without a touch moves nothing.
void PlayerController::Update() {
  if (!hasShips || GameManager::GetSceneState() != SceneState::PLAY) return;
  if (state == STATE::ROBO) TestRoboLoss();
  if (changeFormationObject) return;
  if (state == STATE::SHIP) UpdateLostShips();

  inputX = 0;
  inputY = 0;
  isAttack = false;
  InputUpdate();

  if (!GameManager::IsPlayerDeath()) {
    Move();
    OptionScriptMove();
    SendAttackMessage();
  }
}

void PlayerController::TestRoboLoss() {
  // A robot lives on the life of the ship that leads it: robot 4 gives 4 % 3 = 1, the life of ship
  // 1.
  if (GameManager::GetPlayerLife(mainObject % SHIP_NUM_MAX) > 0) return;
  const int lead = mainObject % SHIP_NUM_MAX;
  // ChangeUnion activates all three ships, so the dead one has to be switched off after it, not
  // before.
  ChangeUnion();
  if (engine::GameObject* dead = childObject[lead].Get()) dead->SetActive(false);
}

// Keeps the living ships in slots 0..optionNum, in their flying order, with the dead ones behind.
// The count starts at -1 because the lead is not an option: three living ships give 2, one gives
// 0.
void PlayerController::UpdateLostShips() {
  optionNum = -1;
  for (int i = 0; i < SHIP_NUM_MAX; ++i) {
    if (GameManager::GetPlayerLife(ship[i].GetChildType()) > 0) {
      ++optionNum;
      continue;
    }
    ship[i].SetActive(false);
    if (i == 0) ship[i].InitWeapon();
  }
  // With every ship dead the slots stay as they are, so Continue can still revive the last lead
  // from slot 0.
  if (optionNum < 0) return;

  // Two passes of neighbour swaps are enough for three slots. With A and B dead and C alive, A B C
  // becomes B A C and then B C A in the first pass; the second gives C B A, where C takes the
  // lead, and ends as C A B.
  for (int pass = 0; pass < 2; ++pass) {
    for (int j = 0; j < 2; ++j) {
      if (ship[j].GetActive()) continue;
      std::swap(ship[j], ship[j + 1]);
      // The handover runs only when a living ship has just arrived in slot 0; swaps among
      // followers or between dead ships need no new lead.
      if (j != 0 || !ship[0].GetActive()) continue;
      PlayerGun* gun = ship[0].SetMainShip();
      ship[1].SetOptionShip(gun);
      ship[2].SetOptionShip(gun);
      // The write position steps back one ship gap, so the new lead takes over about where it was
      // flying as the first follower. Without this the formation would jump forward to the place
      // of the lost lead.
      nextRoute = WrapRoute(nextRoute - optionScriptFrame);
      transform().setPosition(movedRoute[nextRoute]);
    }
  }
  if (mainObject != ship[0].GetChildType()) {
    mainObject = ship[0].GetChildType();
    // The new lead's gun starts in main mode.
    SyncChargeFromFront();
  }
}

void PlayerController::InputUpdate() {
  if (!MyInput::GetTouch(1)) return;
  const MyTouch* data = MyInput::GetTouchData(0);
  if (!data) return;
  const engine::Touch& touch = data->touch;
  const bool began = touch.phase == engine::TouchPhase::Began;
  const bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
  const Vector2 point = touch.position;
  // A new finger, or one put down again, sets both anchors to its own position. Otherwise the
  // distance between the old and the new finger would count as one big move.
  if (touch.fingerId != fingerId || began) {
    inputVirtualPoint = point;
    inputTouchPoint = ProjectOnPlayPlane(point);
    fingerId = touch.fingerId;
  }
  if (began || ended) return;
  // Touch drag measures from the previous frame and moves its anchor along: a finger going from x
  // 1.0 to 1.4 on the play plane gives 0.4 once. The pads measure in screen pixels from the point
  // first touched, so a finger held still off that point keeps the ship moving.
  if (inputControllerType == CONTROLLER::NORMAL) {
    const Vector2 projected = ProjectOnPlayPlane(point);
    inputX = projected.x - inputTouchPoint.x;
    inputY = projected.y - inputTouchPoint.y;
    inputTouchPoint = projected;
  } else {
    inputX = point.x - inputVirtualPoint.x;
    inputY = point.y - inputVirtualPoint.y;
  }
  isAttack = true;
}

void PlayerController::Move() {
  move = Vector3(inputX, 0, inputY);
  // The move is added to the last position, so a NaN let through once would carry over into later
  // frames and into the trail.
  if (!IsFinite(move)) {
    engine::Debug::LogWarning("PlayerController: a move with bad numbers is ignored");
    move = Vector3(0.0f);
  }
  const float length = glm::length(move);
  if (inputControllerType == CONTROLLER::VERTUAL_00) {
    const float factor = mainObject >= 0 && mainObject < CHILD::MAX ? charaMoveVelocity[mainObject] : 1.0f;
    // The offset is scaled first and then capped, keeping its direction. With a factor of 1, an
    // offset of 0.05 gives a step of 0.5, while an offset of 3 gives 30 and is cut to 0.75.
    move *= kPadSpeedFactor * factor;
    const float scaled = glm::length(move);
    if (scaled > moveVelocityLimit) move *= moveVelocityLimit / scaled;
  } else if (inputControllerType == CONTROLLER::VERTUAL_01) {
    // A finger still on its starting point stays put: no direction to normalise.
    if (length > 0) move *= moveVelocityLimit / length;
  }

  Vector3 position = transform().position() + move;
  // The robot index is clamped so that a mainObject outside the robots cannot read past the table.
  const ClampOffsets clamp =
      state == STATE::ROBO ? kRoboClamp[std::clamp(mainObject - CHILD::ROBO_01, 0, 2)] : kShipClamp;
  Hit::HitTapScreenOutAdjust(position, clamp.top, clamp.bottom, clamp.left, clamp.right);
  transform().setPosition(position);

  const float k = state == STATE::ROBO ? kBankRobo : kBankShip;
  // Each frame closes a tenth of the gap to the target bank. For a ship with a steady move.x of
  // 0.5 the target is -50, reached through -5, -9.5 and so on. The snap below also means that a
  // ship moving less than 0.01 sideways does not leave level flight.
  angleZ += (-move.x * k - angleZ) / kBankEase;
  if (angleZ > -kBankSnap && angleZ < kBankSnap) angleZ = 0;

  transform().setRotation(engine::Transform::Euler(Vector3(0, m_direction, 0)));
  m_direction = pame_interface::player_getDirection() * kRadToDeg;
}

// The current position is written before the ships are placed, so the lead sits exactly on the
// controller. The index advances last and then points at the oldest sample, the next to be
// overwritten. Without input it stays put and the followers hold their distance instead of closing
// up. The test looks at input, not distance covered, so pushing against the screen edge still
// feeds samples and draws the followers in.
void PlayerController::OptionScriptMove() {
  movedRoute[nextRoute] = transform().position();
  if (state == STATE::SHIP) PlaceShipsOnTrail();
  if ((inputX != 0 || inputY != 0) && engine::Time::timeScale() != 0) nextRoute = WrapRoute(nextRoute + 1);
}

void PlayerController::PlaceShipsOnTrail() {
  // With nextRoute 3 the three ships read samples 3, 9 and 4: 3 - 5 wraps to 9 and 3 - 10 to 4.
  // Only slots up to optionNum are moved, which is why living ships have to fill the front slots.
  for (int i = 0; i <= optionNum && i < SHIP_NUM_MAX; ++i)
    ship[i].SetPosition(movedRoute[WrapRoute(nextRoute - optionScriptFrame * i)]);
}

void PlayerController::RebuildStartRoute() {
  const Vector3 first(2, 1, 2.5f), middle(-2, -1, 2.5f), last = START_POSITION;
  const int leg = OPTION_SCRIPT_FRAME;
  // Both legs share entry 5, and each writes the same middle point there. With the index on 10 the
  // lead reads entry 10, the start position; the first follower reads entry 5 at (-2, -1, 2.5) and
  // the second entry 0 at (2, 1, 2.5).
  for (int i = 0; i <= leg; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(leg);
    movedRoute[i] = first + (middle - first) * t;
    movedRoute[leg + i] = middle + (last - middle) * t;
  }
  nextRoute = ROUTE_MAX - 1;
}

void PlayerController::SendAttackMessage() {
  // The flag is raised in each frame the player is alive, touched or not, so the gun fires without
  // a finger down. Going through mainObject makes this work for a robot as well as for a ship.
  if (FrontObject() && FrontObject()->activeSelf())
    if (PlayerGun* gun = childGunScripts[mainObject].Get()) gun->isInput = true;
}

int PlayerController::InputButtonUpdate(bool paused) {
  if (paused || !isActiveAndEnabled() || changeFormationObject) return 0;
  using HUD = pame_interface;
  HUD::press_button_RayCheck();
  int pressed = -1;
  // At most one button counts per call, and the order of the tests decides between several.
  // Formation is tested only in ship form and the bomb only in robot form.
  if (HUD::press_button_p())
    pressed = BUTTON_MENU::PAUSE;
  else if (HUD::press_button_c())
    pressed = BUTTON_MENU::UNION;
  else if (state == STATE::SHIP && HUD::press_button_f())
    pressed = BUTTON_MENU::FORMATION;
  else if (state == STATE::ROBO && HUD::press_button_b())
    pressed = BUTTON_MENU::BOM;
  else if (HUD::press_button_charge())
    pressed = BUTTON_MENU::CHARGE;
  if (pressed < 0) return 0;

  MySound::Play(MySound::SE_SELECT, MySound::ONCE);
  switch (pressed) {
    case BUTTON_MENU::PAUSE:
      inputState = -1;
      return 1;
    case BUTTON_MENU::UNION:
      ChangeUnion();
      break;
    case BUTTON_MENU::FORMATION:
      ChangeFormation();
      break;
    case BUTTON_MENU::BOM:
      AttackBomb();
      break;
    default:
      ChangeWeapon();
      break;
  }
  return 0;
}

void PlayerController::ChangeWeapon() {
  engine::GameObject* front = FrontObject();
  if (front && front->activeSelf()) {
    // The gun decides whether the mode really changes, so the flag is read back from it rather
    // than flipped here.
    front->SendMessage("ChangeWeapon");
    SyncChargeFromFront();
  } else {
    // Nothing in front to switch; the flag follows the gun, not the button.
    isCharge = false;
  }
  MySound::Play(MySound::SE_CHANGE, MySound::ONCE);
  inputState = 0;
}

void PlayerController::ChangeFormation() {
  inputState = -1;
  // Without a living follower there is nothing to rotate.
  if (state == STATE::ROBO || optionNum <= 0) return;

  // Order and positions are taken before the swaps, because the animation needs the formation as
  // it was.
  std::array<int, 3> oldOrder = GetShipOrder();
  std::array<Vector3, 3> oldPosition{};
  for (int i = 0; i < SHIP_NUM_MAX; ++i) oldPosition[i] = ship[i].GetPosition();
  engine::GameObject* animation = changeFormationPrefab ? engine::Instantiate(changeFormationPrefab) : nullptr;

  // Moves the lead behind the last living follower: 0 1 2 becomes 1 2 0. With one follower only
  // the first two slots trade places, and the dead ship stays last.
  for (int i = 0; i < optionNum && i + 1 < SHIP_NUM_MAX; ++i) std::swap(ship[i], ship[i + 1]);
  PlayerGun* gun = ship[0].SetMainShip();
  for (int i = 1; i <= optionNum && i < SHIP_NUM_MAX; ++i) ship[i].SetOptionShip(gun);
  PlaceShipsOnTrail();
  mainObject = ship[0].GetChildType();
  state = STATE::SHIP;
  SyncChargeFromFront();
  MySound::Play(MySound::SE_UNION, MySound::CREATE_ONCE);

  PlayerChangeFormation* change = animation ? animation->GetComponent<PlayerChangeFormation>() : nullptr;
  if (change) {
    change->Set(&gameObject(), oldOrder, oldPosition);
    // While this reference is set, Update does not move the ships and the buttons are ignored.
    changeFormationObject = animation;
  } else if (animation) {
    engine::Debug::LogError("PlayerController: the formation-change template has no PlayerChangeFormation");
    engine::Destroy(animation);
  }
}

// Works in both directions. In each, charge mode is switched off while the old front object is
// still active, since ChangeWeapon and FrontGun both skip an inactive one. The flag is read again
// once mainObject points at the new, active object.
void PlayerController::ChangeUnion() {
  inputState = -1;
  if (state == STATE::ROBO) {
    SyncChargeFromFront();
    if (isCharge) ChangeWeapon();
    for (Ship& s : ship) s.SetActive(true);
    if (engine::GameObject* robot = FrontObject()) robot->SetActive(false);
    // Undoes the + ROBO_01 of the union: lead ship 1 became robot 4 and is ship 1 again, so the
    // slots need no reordering.
    mainObject -= CHILD::ROBO_01;
    if (engine::GameObject* front = FrontObject()) front->SendMessage("PlayerLifeControllerInit");
    state = STATE::SHIP;
    SyncChargeFromFront();
    PlaceShipsOnTrail();
  } else {
    // A union takes all three ships. The count then stays at 2 for the whole robot form, as
    // neither UpdateLostShips nor EarnOption changes it there, so the way back can wake every
    // slot.
    if (optionNum != OPTION_NUM_MAX) return;
    SyncChargeFromFront();
    if (isCharge) ChangeWeapon();
    if (PlayerGun* gun = ship[0].GetGunScript()) gun->InitWeapon(false);
    mainObject = ship[0].GetChildType() + CHILD::ROBO_01;
    if (engine::GameObject* robot = FrontObject()) {
      robot->SetActive(true);
      robot->SendMessage("PlayerLifeControllerInit");
    } else {
      engine::Debug::LogError("PlayerController: no robot object " + std::to_string(mainObject));
    }
    for (Ship& s : ship) s.SetActive(false);
    state = STATE::ROBO;
    SyncChargeFromFront();
  }
  RequestWhiteFlash();
  MySound::Play(MySound::SE_UNION, MySound::CREATE_ONCE);
}

void PlayerController::AttackBomb() {
  if (bombNum <= 0) return;
  PlayerGun* gun = FrontGun();
  // A bomb is used up only when the gun accepts the attack. The form is not tested here;
  // InputButtonUpdate offers the bomb in robot form only.
  if (gun && gun->AttackBomb()) {
    inputState = -1;
    --bombNum;
  }
}

void PlayerController::EarnItem(int item) {
  if (IsShipNumber(item)) {
    EarnOption(item);
    return;
  }
  engine::Debug::LogError("Item番号: " + std::to_string(item) + "使えません");
}

void PlayerController::EarnOption(int option) {
  if (state == STATE::ROBO) return;
  if (!IsShipNumber(option)) {
    engine::Debug::LogError("PlayerController: no ship " + std::to_string(option) + " to revive");
    return;
  }
  engine::GameObject* object = childObject[option].Get();
  // An active ship is already flying, so picking up its item changes nothing.
  if (!object || object->activeSelf()) return;

  PlayerGun* leadGun = ship[0].GetGunScript();
  bool revived = false;
  for (int slot = 1; slot < SHIP_NUM_MAX && !revived; ++slot) {
    if (ship[slot].GetChildType() != option) continue;
    ship[slot].Init(option, object);
    ship[slot].SetOptionShip(leadGun);
    // Closes the gap when both followers were lost: with slots A, x, y and y revived, the order
    // becomes A, y, x. optionNum goes from 0 to 1, and PlaceShipsOnTrail then reaches y in slot 1.
    if (slot == 2 && !ship[1].GetActive()) std::swap(ship[1], ship[2]);
    revived = true;
  }
  if (!revived) {
    // The ship sits in the lead slot: only a continue brings it back.
    engine::Debug::LogWarning("PlayerController: ship " + std::to_string(option) + " is not an option slot");
    return;
  }
  optionNum = std::min(optionNum + 1, OPTION_NUM_MAX);
  // A revived ship without life would be switched off again by the next UpdateLostShips.
  if (GameManager::GetPlayerLife(option) < 1) GameManager::AddPlayerLife(option, GameManager::PLAYER_LIFE_INIT);
  PlaceShipsOnTrail();
  engine::Debug::Log("PlayerController: ship " + std::to_string(option) + " joins the formation");
}

void PlayerController::Continue() {
  if (!hasShips) return;
  GameManager::AddPlayerLife(ship[0].GetChildType(), GameManager::PLAYER_LIFE_INIT);
  if (engine::GameObject* front = FrontObject()) front->SetActive(true);
  if (MyInput::GetTouch(1)) {
    if (const MyTouch* data = MyInput::GetTouchData(0)) {
      // The finger may have moved while play was stopped. Taking its present position as the
      // anchor keeps the first drag from jumping by that distance.
      inputTouchPoint = ProjectOnPlayPlane(data->touch.position);
      fingerId = data->touch.fingerId;
    }
  }
  ShowAllRenderers();
  SyncChargeFromFront();
}

void PlayerController::DrawGUI() {
  if (!enabled()) return;
  using HUD = pame_interface;
  const bool robot = state == STATE::ROBO;
  HUD::infomation_disp(HUD::DISP_MODE::INFO_BOM, robot);
  HUD::infomation_disp(HUD::DISP_MODE::INFO_BUTTON_F, !robot);
  HUD::update_bom_num(robot ? bombNum : 0);

  if (PlayerGun* gun = FrontGun()) gun->DrawGUI();

  if (inputControllerType == CONTROLLER::NORMAL || !isAttack) return;
  const float screenH = static_cast<float>(engine::Screen::height());
  // Touch y counts from the bottom of the screen and drawing y from the top, so 100 on a screen
  // 800 high is drawn at 700.
  const float cx = inputVirtualPoint.x, cy = screenH - inputVirtualPoint.y;
  if (const engine::Texture* base = inputTexture[0].get()) {
    const float w = static_cast<float>(base->width()), h = static_cast<float>(base->height());
    Draw::DrawTexture(cx - w / 2, cy - h / 2, w, h, base);
  }
  if (const engine::Texture* knob = inputTexture[1].get()) {
    // Only the direction of the move counts; the knob always sits 30 pixels out. A move of (0.45,
    // 0.6) gives (0.6, 0.8), so it is drawn 18 pixels to the right and 24 up. With no move it
    // rests in the centre.
    Vector2 direction(move.x, move.z);
    const float length = glm::length(direction);
    direction = length > 0 ? direction / length : Vector2(0.0f);
    const float w = static_cast<float>(knob->width()), h = static_cast<float>(knob->height());
    const float kx = cx + kPadKnobDistance * direction.x, ky = cy - kPadKnobDistance * direction.y;
    Draw::DrawTexture(kx - w / 2, ky - h / 2, w, h, knob);
  }
}

std::array<int, 3> PlayerController::GetShipOrder() const {
  return {ship[0].GetChildType(), ship[1].GetChildType(), ship[2].GetChildType()};
}

int PlayerController::GetChargePercent() const {
  const PlayerGun* gun = FrontGun();
  return gun ? gun->GetChargePercent() : -1;
}

Vector3 PlayerController::GetPosition() const { return transform().position(); }

// Gives the lead ship's gun even in robot form, unlike FrontGun, which gives the gun of the active
// object in front.
PlayerGun* PlayerController::GetGunScript() const { return ship[0].GetGunScript(); }

bool PlayerController::AbsorbAttack() {
  PlayerGun* gun = FrontGun();
  return gun && gun->AbsorbAttack();
}

bool PlayerController::IsCharge(const std::string& typeName) const {
  if (!isCharge) return false;
  int number = -1;
  const char* first = typeName.data();
  const char* last = first + typeName.size();
  const auto [end, error] = std::from_chars(first, last, number);
  // The whole text has to be the number. With child 4 in front, "4" matches, while "4x" and an
  // empty name do not.
  return error == std::errc() && end == last && number == mainObject;
}

Vector3 PlayerController::GetRoutePoint(int index) const { return movedRoute[WrapRoute(index)]; }

const PlayerController::Ship& PlayerController::GetShip(int slot) const {
  return ship[std::clamp(slot, 0, SHIP_NUM_MAX - 1)];
}

engine::GameObject* PlayerController::GetChildObject(int child) const {
  return child >= 0 && child < CHILD::MAX ? childObject[child].Get() : nullptr;
}

Vector2 PlayerController::ProjectOnPlayPlane(Vector2 screenPoint) const {
  const engine::Camera* camera = mainCamera.Get();
  // The camera found in Awake can be gone, in which case one is looked up for this call only. With
  // no camera at all the screen point comes back unchanged, in pixels.
  if (!camera) camera = MyMath::FindMainCamera();
  if (!camera) return screenPoint;
  const Vector3 world = MyMath::ScreenToField(*camera, screenPoint.x, screenPoint.y);
  return Vector2(world.x, world.z);
}

void PlayerController::RequestWhiteFlash() {
  // The scene's own template comes first. An instance without a FadePrefab is destroyed at once,
  // as nothing else would hold on to it.
  std::shared_ptr<engine::Prefab> prefab =
      fadePrefab ? fadePrefab : engine::Resources::Load<engine::Prefab>(FadePrefab::kTemplateName);
  engine::GameObject* flash = engine::Instantiate(prefab);
  FadePrefab* fade = flash ? flash->GetComponent<FadePrefab>() : nullptr;
  if (!fade) {
    if (flash) engine::Destroy(flash);
    return;
  }
  fade->SetFadeColor(1, 1, 1);
  fade->FadeRequest(EnumFade::FADE_IN, kFlashTime);
}

engine::GameObject* PlayerController::FrontObject() const {
  return mainObject >= 0 && mainObject < CHILD::MAX ? childObject[mainObject].Get() : nullptr;
}

PlayerGun* PlayerController::FrontGun() const {
  const engine::GameObject* front = FrontObject();
  if (!front || !front->activeSelf()) return nullptr;
  return childGunScripts[mainObject].Get();
}

void PlayerController::SyncChargeFromFront() {
  // An inactive front object or one without a gun clears the flag. Call this only after mainObject
  // and the active states are final, or it reads the wrong gun.
  const PlayerGun* gun = FrontGun();
  isCharge = gun && gun->IsChargeMode();
}

void PlayerController::ShowAllRenderers() {
  // Goes through inactive children too, so a robot hidden now will be visible at the next union.
  for (int i = 0; i < CHILD::MAX; ++i)
    if (engine::GameObject* object = childObject[i].Get())
      if (engine::RendererComponent* renderer = VisibleRenderer(*object, i >= CHILD::ROBO_01))
        renderer->setEnabled(true);
}

// In C++ the remainder of a negative number is negative: -2 % 11 is -2, and adding 11 gives 9. The
// second remainder brings indexes that were already positive back below 11.
int PlayerController::WrapRoute(int index) { return ((index % ROUTE_MAX) + ROUTE_MAX) % ROUTE_MAX; }

}  // namespace game
