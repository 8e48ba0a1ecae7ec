/*
 * Holds the state of a run and its stages in one HubState, `hub`, which the static methods share.
 * TitleInit prepares a fresh run, and Init builds each stage from the hub and the save in a fixed
 * order of steps. During play Update moves the timers and DrawGUI passes lives, score, experience
 * and time to the HUD. Result stores the lives and ship order for the next stage and informs the
 * scene object; Save adds the stage's counters to the saved records. Save has to come before the
 * next Init, which clears those counters and reads the experience back from the save.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/core/ConfigParam.h"
#include "game/core/FadePrefab.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/core/Score.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/enemies/EnemyParameter.h"
#include "game/events/EventBase.h"
#include "game/events/EventTable.h"
#include "game/player/AttackBase.h"
#include "game/player/PlayerController.h"
#include "game/player/WaveLaser.h"
#include "game/scenes/BaseScene.h"
#include "game/screens/pame_equipment.h"
#include "game/screens/pame_events.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {

using Level = GameManager::GAME_LEVEL;
using Key = PlayerData::DATA_KEY;

constexpr int kLevels = Level::MAX;
constexpr int kRankColumns = 22;
constexpr int kWeaponLevelMax = 5;

// Game rank by difficulty; columns 0..10 are stages 1..11 of loop 1, 11..21 those of loop 2.
constexpr int rankTable[kLevels][kRankColumns] = {
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8},
    {2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9},
    {4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 9, 9, 9},
    {6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 10, 10, 10, 10, 10},
    {8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
};
// Experience per kill by difficulty and source ZAKO, MIDDLE, BOSS.
constexpr int exp_point[kLevels][3] = {{1, 1, 2}, {1, 2, 6}, {2, 3, 13}, {2, 4, 30}, {3, 4, 53}};
// Same layout, used once the loop count is no longer 1: a boss in the first row gives 8 instead of
// 2.
constexpr int exp_point_loop[kLevels][3] = {{2, 3, 8}, {2, 4, 20}, {3, 4, 38}, {4, 5, 60}, {5, 7, 70}};
// Score per life point left at the end of a stage, by difficulty.
constexpr int shieldBonus[kLevels] = {30, 50, 100, 150, 200};

// Extra stages open at these lifetime experience totals.
constexpr int kReleaseExp[3] = {2500, 5000, 10000};
constexpr int kBossTypeCount = 8;
constexpr int kSkyBoxCount = 11;
// Bit n stands for stage n, so bit 0 stays unused and 0x1FE has bits 1 to 8 set.
constexpr int kNormalStageBits = 0x1FE;  // stages 1..8

constexpr const char* kEventScene = "event";
constexpr const char* kEventSelectScene = "eventselect";
constexpr const char* kPlayScene = "play";
constexpr const char* kEquipScene = "equip";

// Sky pictures "001".."011" and the material that shows the current one.
constexpr const char* kSkyBoxFolder = "True/Back/Skyboxes/";
constexpr const char* kSkyBoxMaterial = "True/Back/Skyboxes/back";
constexpr const char* kSkyBoxFace = "_DownTex";

// Colony materials: tinted in the blue variant, set back to grey in it, and all of them.
constexpr const char* kColonyMaterialFolder = "True/Colony3/Materials/";
constexpr std::array<const char*, 4> colony_obj_name = {"garasu", "garasu_02", "colony_mae", "colony_out_naibu"};
constexpr std::array<const char*, 5> colony_obj_reset_name = {
    "Colony01_kukaku_1", "Colony01_kukaku_2", "Colony01_kukaku_3", "Colony01_kukaku_4", "Colony01_kukaku_5"};
constexpr std::array<const char*, 9> colony_obj_all_name = {
    colony_obj_name[0],       colony_obj_name[1],       colony_obj_name[2],
    colony_obj_name[3],       colony_obj_reset_name[0], colony_obj_reset_name[1],
    colony_obj_reset_name[2], colony_obj_reset_name[3], colony_obj_reset_name[4]};
// Colouring kind of stages 1..8; other stages are grey.
constexpr int kColonyKindGrey = 5;
constexpr int kColonyKindRed = 6;
constexpr int kColonyKindBlue = 7;
constexpr int colonyKindByStage[8] = {5, 6, 7, 5, 6, 7, 5, 6};
// The tint's alpha stays 0; only its colour counts.
constexpr engine::Color kColonyGrey{0.78f, 0.78f, 0.78f, 0.0f};
constexpr engine::Color kColonyRed{1.0f, 0.4f, 0.2f, 0.0f};
constexpr engine::Color kColonyBlue{0.4f, 0.4f, 0.8f, 0.0f};

// Caps of the records.
constexpr int kPlayMinutesMax = 599999;
constexpr int kPlayTimesMax = 9999;
constexpr int kSubWeaponCount = 9;

// What the hub remembers between calls. Scene objects are held as Ref and tested before use, as
// they can go away with their scene, while the mission is owned here. Reset assigns a new
// HubState, so a new field needs a default that fits a program just started.
struct HubState {
  std::shared_ptr<engine::Prefab> fadePrefab;
  engine::Ref<FadePrefab> fadeScript;
  engine::Ref<engine::GameObject> nowScene;
  std::string nowSceneName;
  std::string preSceneName;
  // False until TitleInit or the first Init has set the lives, so a stage entered without the
  // title still gets a full first ship.
  bool hasPlayerLife = false;
  std::array<int, GameManager::PLAYER_TYPE_MAX> playerLife{};
  // The lives the next Init hands out. Damage changes playerLife alone, so a stage set up again
  // without a result starts with the lives it had before.
  std::array<int, GameManager::PLAYER_TYPE_MAX> playerLifeInit{};
  // A switch that makes AddPlayerLife refuse damage; it is separate from the countdown in
  // playerInvalidTime.
  bool isPlayerInvalid = false;
  float playerInvalidTime = 0;
  float enemyAttackWaitTime = 0;
  bool isBossAppear = false;
  float enemyBossAppearTime = 0;
  // The stage boss is dead or the result is on its way: the stage ends only once.
  bool isStageEnd = false;
  bool isResultSent = false;
  // The balance that continues are paid from; totalExp below counts what the current stage earned
  // and never goes down for a continue.
  int sExp = 0;
  int sSelectWeapon = 0;
  int sSelectWeaponLevel = 0;
  int sGameLevel = Level::NORMAL;
  // Kept apart from sGameLevel so that a choice for an event does not change the difficulty of the
  // run or its records.
  int sEventGameLevel = 0;
  int sGameRank = 1;
  engine::Ref<PlayerController> refPlayerController;
  // Transforms are not objects of their own; the player's is reached through its object.
  engine::Ref<engine::GameObject> refPlayerObject;
  engine::Vector3 bossPosition{0, 0, 0};
  bool hasExBossType = false;
  std::array<int, 3> exBossType{};
  engine::Ref<engine::GameObject> sBossObject;
  GameManager::EnemyTable enemyObject;
  engine::Ref<engine::GameObject> sCameraObject;
  int sControllerType = 0;
  // Ship numbers are used as indexes, so the order starts as a valid one.
  std::array<int, GameManager::PLAYER_TYPE_MAX> shipOrder{0, 1, 2};
  std::unique_ptr<EventBase> eventClass;
  int enemyDeathCount = 0;
  bool sGameResult = false;
  double playTime = 0;
  // 1 from the title until the first save of a played stage, then 0, so the later stages of the
  // run add no further play.
  int playCount = 0;
  int totalExp = 0;
  int recordHighscore = 0;
  int recordTotalExp = 0;
  int recordPlayCount = 0;
  int recordStageNumber = 0;
  int recordLoopCount = 0;
  bool isDebugMuteki = false;
  engine::Ref<EnemyGenerator> enemyGeneratorClass;
  int gameLoopCount = 1;
  int nowStageNumber = 1;
  // One bit per open stage, bit n for stage n.
  int releaseStageNumber = 0;
  // Holds for one Init, which clears it after deciding about the sky.
  bool isRestart = false;
  // The sky picture last chosen, for when the sky material cannot tell.
  std::string skyBoxName;
  std::vector<std::shared_ptr<engine::Material>> colMaterial;
  int col_material_num = 1;
  engine::Color colColor{kColonyGrey};
};

HubState hub;

bool IsShip(int ship) { return ship >= 0 && ship < GameManager::PLAYER_TYPE_MAX; }

bool ActiveSceneIs(const char* name) { return engine::SceneManager::GetActiveSceneName() == name; }

int ClampLevel(int level) { return std::clamp(level, 0, kLevels - 1); }

// Takes 64 bits so that a caller's sum of two ints cannot overflow before it is brought into
// 0..EXP_MAX.
int ClampCounter(long long value) {
  return static_cast<int>(std::clamp(value, 0LL, static_cast<long long>(GameManager::EXP_MAX)));
}

int ClampToInt(long long value) {
  return static_cast<int>(std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// Whole seconds for the HUD timer, never below 0.
int WholeSeconds(float seconds) {
  // Written as a negated test so that NaN, for which each comparison is false, also gives 0.
  if (!(seconds > 0)) return 0;
  // INT_MAX rounds up to 2147483648 as a float, so this catches the values that a cast to int
  // could not hold.
  if (seconds >= static_cast<float>(INT_MAX)) return INT_MAX;
  return static_cast<int>(seconds);
}

void RefreshLifeGauges() {
  pame_interface::set_gauge(pame_interface::GAUGE::BLUE, hub.playerLife[0]);
  pame_interface::set_gauge(pame_interface::GAUGE::RED, hub.playerLife[1]);
  pame_interface::set_gauge(pame_interface::GAUGE::GREEN, hub.playerLife[2]);
}

// Records of difficulty n start at STATUS_0_... + n.
int StatusSlot(int firstSlot, int level) { return firstSlot + ClampLevel(level); }

// "001" .. "011".
std::string SkyBoxName(int index) {
  const int number = index + 1;
  // Index 8 gives "009" and index 9 gives "010"; the padding holds for numbers up to 99.
  return std::string(number < 10 ? "00" : "0") + std::to_string(number);
}

// The picture's name without any folder, so "True/Back/Skyboxes/003" and "003" compare equal.
std::string PictureName(const std::shared_ptr<engine::Texture>& texture) {
  // An empty name tells ChangeSkyBox that the material cannot say what it shows.
  if (!texture) return {};
  const std::string& name = texture->name();
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Tints the named colony materials that exist; missing ones are skipped.
template <std::size_t N>
void TintColony(const std::array<const char*, N>& names, engine::Color tint) {
  for (const char* name : names) {
    std::shared_ptr<engine::Material> material =
        engine::Resources::Load<engine::Material>(std::string(kColonyMaterialFolder) + name);
    if (!material) continue;
    material->SetColor("_Color", tint);
    // Materials are appended, since the blue variant calls this twice; ChangeColonyColor empties
    // the list before the first call.
    hub.colMaterial.push_back(std::move(material));
  }
  hub.col_material_num = static_cast<int>(N);
  hub.colColor = tint;
}

// Adds to a saved counter, kept within 0..cap whatever the file held.
int AddCapped(int saved, long long add, int cap) {
  // The sum is made in 64 bits: 9998 plus 3 under a cap of 9999 gives 9999, and a negative saved
  // value cannot leave the result below 0.
  return static_cast<int>(std::clamp(static_cast<long long>(saved) + add, 0LL, static_cast<long long>(cap)));
}

}  // namespace

// --- scene bookkeeping ---

void GameManager::SetNowScene(engine::GameObject* scene) { hub.nowScene = scene; }

engine::GameObject* GameManager::GetNowScene() { return hub.nowScene.Get(); }

void GameManager::ChangeScene(const std::string& sceneName) {
  // A request made while no scene object is registered is dropped with a warning, not kept for
  // later.
  if (!hub.nowScene) {
    engine::Debug::LogWarning("GameManager: no scene object to change to " + sceneName);
    return;
  }
  hub.nowScene->SendMessage("StartChangeScene", sceneName);
}

void GameManager::SetPreSceneName(const std::string& name) { hub.preSceneName = name; }

std::string GameManager::GetPreSceneName() { return hub.preSceneName; }

SceneState GameManager::GetSceneState() {
  // A missing scene object, or one without a BaseScene, counts as START, so the state can be asked
  // for before the scene has registered.
  if (!hub.nowScene) return SceneState::START;
  const BaseScene* driver = hub.nowScene->GetComponent<BaseScene>();
  return driver ? driver->GetSceneState() : SceneState::START;
}

void GameManager::OnStartManagerScene() {
  if (!hub.nowScene) return;
  // Enables the first behaviour in component order and stops there, so the order in which the
  // scene object's components were added decides which one starts.
  for (const auto& component : hub.nowScene->components()) {
    if (!component->IsBehaviour()) continue;
    // The cast relies on the IsBehaviour test just above.
    static_cast<engine::Behaviour*>(component.get())->setEnabled(true);
    return;
  }
}

// --- difficulty, control and weapon ---

void GameManager::SetGameLevel(int level) {
  // An unknown level, from a damaged save for instance, leaves the current one in place.
  if (level < Level::VERY_EASY || level > Level::VERY_HARD) return;
  // The active scene picks the slot: a level set on the event selection screen goes to the event
  // slot and leaves the run's alone.
  if (ActiveSceneIs(kEventSelectScene))
    hub.sEventGameLevel = level;
  else
    hub.sGameLevel = level;
}

// The event level counts while an event is being played; on the selection screen the answer is
// still the run's level.
int GameManager::GetGameLevel() { return ActiveSceneIs(kEventScene) ? hub.sEventGameLevel : hub.sGameLevel; }

void GameManager::SetControllerType(int type) {
  if (type < 0 || type > 2) return;
  hub.sControllerType = type;
}

int GameManager::GetControllerType() { return hub.sControllerType; }

void GameManager::SetWeapon(int weapon) {
  hub.sSelectWeapon = weapon;
  // Weapons count from 1, with 0 for none, while the equipment levels count from 0: weapon 3 reads
  // entry 2. Events are played at level 0 whatever was chosen. The level is copied here, so a
  // later change on the equipment screen needs another SetWeapon to take effect.
  if (weapon != 0 && !ActiveSceneIs(kEventScene))
    hub.sSelectWeaponLevel = std::clamp(pame_equipment::get_weapon_level(weapon - 1), 0, kWeaponLevelMax);
  else
    hub.sSelectWeaponLevel = 0;
}

int GameManager::GetWeapon() { return hub.sSelectWeapon; }

int GameManager::GetWeaponLevel() { return hub.sSelectWeaponLevel; }

// --- stage, loop and rank ---

int GameManager::GetStageNumber() { return hub.nowStageNumber; }

int GameManager::GetLoopCount() { return hub.gameLoopCount; }

int GameManager::GetGameLoop() { return hub.gameLoopCount; }

// Stages 1 to 8 are taken as they are, and 9 to 11 only when open. Any other number begins the
// next loop at stage 1, which is how counting on from stage 11 leads to loop 2. False means the
// stage stays unchanged.
bool GameManager::SetStageNumber(int stage) {
  if (stage >= STAGE_NUMBER::STAGE_1 && stage <= STAGE_NUMBER::STAGE_8) {
    hub.nowStageNumber = stage;
    return true;
  }
  if (stage >= STAGE_NUMBER::EX_STAGE_9 && stage <= STAGE_NUMBER::EX_STAGE_11) {
    // The saved total is looked at here as well as in Init, so a stage earned since then opens
    // without a new set-up: a total of 6000 opens stages 9 and 10 but not 11.
    const int totalExp = PlayerData::GetInstance()->Get(Key::TOTAL_EXP);
    for (int i = 0; i < 3; ++i)
      if (totalExp > kReleaseExp[i]) ReleaseStageNumber(STAGE_NUMBER::EX_STAGE_9 + i);
    if ((hub.releaseStageNumber & (1 << stage)) == 0) return false;
    hub.nowStageNumber = stage;
    return true;
  }
  // Stopping at INT_MAX avoids signed overflow, which is undefined.
  if (hub.gameLoopCount < INT_MAX) ++hub.gameLoopCount;
  hub.nowStageNumber = STAGE_NUMBER::STAGE_1;
  return true;
}

bool GameManager::ReleaseStageNumber(int stage) {
  if (stage < STAGE_NUMBER::EX_STAGE_9 || stage > STAGE_NUMBER::EX_STAGE_11) return false;
  // Opening is a bitwise or, so doing it again changes nothing; stage 9 sets bit 9, which is 512.
  hub.releaseStageNumber |= 1 << stage;
  return true;
}

bool GameManager::DebugSetStageNumber(int stage) {
  // Unlike SetStageNumber this does not ask whether an extra stage is open.
  if (stage >= STAGE_NUMBER::STAGE_1 && stage <= STAGE_NUMBER::EX_STAGE_11) {
    hub.nowStageNumber = stage;
  } else {
    if (hub.gameLoopCount < INT_MAX) ++hub.gameLoopCount;
    hub.nowStageNumber = STAGE_NUMBER::STAGE_1;
  }
  return true;
}

int GameManager::GetGameRank() {
  if (hub.gameLoopCount >= 3) return GAME_RANK_MAX;
  // Loop 2, stage 3 gives column 13, which is rank 6 in the table's second row; loop 1, stage 3
  // gives column 2, which is rank 2. The clamps below keep a strange stage or level inside the
  // table.
  const int column = hub.gameLoopCount == 2 ? hub.nowStageNumber + 10 : hub.nowStageNumber - 1;
  return rankTable[ClampLevel(GetGameLevel())][std::clamp(column, 0, kRankColumns - 1)];
}

void GameManager::SetGameRank(int rank) { hub.sGameRank = rank > 9 ? GAME_RANK_MAX : rank; }

int GameManager::GetExBossType(int stage) {
  const int index = stage - STAGE_NUMBER::EX_STAGE_9;
  if (index < 0 || index >= 3) {
    engine::Debug::LogError("GameManager: no extra boss for stage " + std::to_string(stage));
    return 0;
  }
  // Stages 9, 10 and 11 read entries 0, 1 and 2, which DrawExBossTypes fills during Init.
  return hub.exBossType[index];
}

// --- lives and invulnerability ---

int GameManager::GetPlayerLife(int ship) {
  if (!IsShip(ship)) {
    engine::Debug::LogError("GameManager: no ship " + std::to_string(ship));
    return 0;
  }
  return hub.playerLife[ship];
}

void GameManager::SetPlayerLife(int ship, int life) {
  if (!IsShip(ship)) {
    engine::Debug::LogError("GameManager: no ship " + std::to_string(ship));
    return;
  }
  // A value out of range is reported but still stored, after clamping.
  if (life < 0 || life > PLAYER_LIFE_INIT)
    engine::Debug::LogWarning("GameManager: life " + std::to_string(life) + " kept within 0..5");
  hub.playerLife[ship] = std::clamp(life, 0, PLAYER_LIFE_INIT);
}

// A negative change is damage, anything else is healing up to PLAYER_LIFE_INIT. Damage can be
// refused, can flash the screen and restarts the invulnerability time. Both ways meet at the test
// for an empty ship at the end.
void GameManager::AddPlayerLife(int ship, int change) {
  if (!IsShip(ship)) {
    engine::Debug::LogError("GameManager: no ship " + std::to_string(ship));
    return;
  }
  int& life = hub.playerLife[ship];
  if (change < 0) {
    // Only the switch is tested here. A running playerInvalidTime does not stop the damage;
    // IsPlayerInvalidTime reports it to whoever asks.
    if (hub.isPlayerInvalid) return;
    const PlayerController* controller = hub.refPlayerController.Get();
    // Only a hit on the ship in front flashes. The remainder turns the main type into a ship
    // number: with three ships, type 4 is ship 1.
    if (controller && ship == controller->GetMainType() % PLAYER_TYPE_MAX && hub.fadeScript) {
      hub.fadeScript->SetFadeColor(1, 0, 0);
      // A fade-in starts at full alpha, so the screen turns red at once and clears within 0.1
      // seconds. The colour is set first because this request keeps the current one.
      hub.fadeScript->FadeRequest(EnumFade::FADE_IN, 0.1f);
    }
    // Any negative result only marks the ship as empty; it is set to 0 below.
    const long long result = static_cast<long long>(life) + change;
    life = static_cast<int>(std::max(result, -1LL));
    // Has to read life before the debug mode below can raise it: a hit from 1 to 0 gives 2
    // seconds, one from 3 to 2 gives PLAYER_INVALID_TIME.
    hub.playerInvalidTime = life == 0 ? 2.0f : PLAYER_INVALID_TIME;
  } else {
    // Adding 0LL gives both arguments of std::min the same type, which its template needs.
    life = static_cast<int>(std::min(static_cast<long long>(life) + change, 0LL + PLAYER_LIFE_INIT));
  }
  // In debug invulnerability the ship is held at 1 point, so it is hurt but never lost.
  if (life <= 0) {
    if (hub.isDebugMuteki) {
      life = 1;
    } else {
      // A change of 0 on an already empty ship gets here too, and must not be logged as a loss.
      if (change < 0) engine::Debug::Log("GameManager: ship " + std::to_string(ship) + " is lost");
      life = 0;
      RefreshLifeGauges();
    }
  }
}

bool GameManager::IsPlayerDeath() {
  // The game is lost only when no ship has life left; an empty ship alone is not the end.
  return std::all_of(hub.playerLife.begin(), hub.playerLife.end(), [](int life) { return life <= 0; });
}

// While SetPlayerInvalid is on the answer is false even if the countdown is running, so this does
// not say whether damage will be refused.
bool GameManager::IsPlayerInvalidTime() { return hub.playerInvalidTime > 0 && !hub.isPlayerInvalid; }

void GameManager::SetPlayerInvalid(bool flag) { hub.isPlayerInvalid = flag; }

void GameManager::DebugSetPlayerMuteki(bool flag) { hub.isDebugMuteki = flag; }

std::array<int, GameManager::PLAYER_TYPE_MAX> GameManager::GetShipOrder() { return hub.shipOrder; }

// --- enemies and boss ---

void GameManager::StopEnemyAttack() { hub.enemyAttackWaitTime = ENEMY_ATTACK_WAIT_TIME; }

// The comparison is strict and Init sets the wait to 0, so attacks begin after the first Update
// that has moved time on.
bool GameManager::IsEnemyAttack() { return hub.enemyAttackWaitTime < 0; }

// Raising the flag also refills the timer, so calling this again during a fight gives the full
// time back.
void GameManager::SetBossAppearFlag() {
  hub.isBossAppear = true;
  SetBossTimer();
}

void GameManager::SetBossTimer() {
  // Stages 8 to 11 get the last boss's time, stages 1 to 7 the ordinary one.
  hub.enemyBossAppearTime =
      hub.nowStageNumber > STAGE_NUMBER::STAGE_7 ? ENEMY_LASTBOSS_APPEAR_TIME : ENEMY_BOSS_APPEAR_TIME;
}

float GameManager::GetBossTimer() { return hub.enemyBossAppearTime; }

bool GameManager::IsBossAppearFlag() { return hub.isBossAppear; }

void GameManager::SetBossDeathFlag() {
  // From here the boss timer stands still and SetBossPosition no longer ends the stage, so the
  // dying boss's position has to be sent before this call.
  hub.isBossAppear = false;
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TIME, true);
}

void GameManager::SetBossPosition(float x, float y, float z) {
  hub.bossPosition = engine::Vector3(x, y, z);
  // The bosses stage 8 sends before its own die while the flag is down and end nothing.
  if (hub.isBossAppear) hub.isStageEnd = true;
}

bool GameManager::IsStageEnd() { return hub.isStageEnd; }

engine::Vector3 GameManager::GetBossPosition() { return hub.bossPosition; }

void GameManager::SetBossObject(engine::GameObject* boss) { hub.sBossObject = boss; }

engine::GameObject* GameManager::GetBossObject() { return hub.sBossObject.Get(); }

// Hands out the hub's own table for changes in place; each Init replaces its contents with an
// empty one.
GameManager::EnemyTable& GameManager::GetEnemyObjectArray() { return hub.enemyObject; }

void GameManager::AddDeathEnemyCount() {
  if (hub.enemyDeathCount < INT_MAX) ++hub.enemyDeathCount;
}

int GameManager::GetDeathEnemyCount() { return hub.enemyDeathCount; }

void GameManager::SetEnemyGeneratorClass(EnemyGenerator* generator) { hub.enemyGeneratorClass = generator; }

EnemyGenerator* GameManager::GetEnemyGenerator() { return hub.enemyGeneratorClass.Get(); }

int GameManager::GetEnemyTableNumber() {
  if (!hub.enemyGeneratorClass) {
    engine::Debug::LogWarning("GameManager: no enemy generator for the table number");
    return 0;
  }
  return hub.enemyGeneratorClass->GetTableNumber();
}

int GameManager::GetBossType() {
  if (!hub.enemyGeneratorClass) {
    engine::Debug::LogWarning("GameManager: no enemy generator for the boss type");
    return 0;
  }
  return hub.enemyGeneratorClass->GetBossType();
}

void GameManager::WaitEnemyGenerator() {
  if (hub.enemyGeneratorClass) hub.enemyGeneratorClass->WaitGenerator();
}

// --- player and camera ---

PlayerController* GameManager::GetPlayerController() { return hub.refPlayerController.Get(); }

engine::Transform* GameManager::GetPlayerTransform() {
  // Looked up through the object on each call, so a removed player gives null. The pointer is for
  // immediate use and should not be stored.
  engine::GameObject* player = hub.refPlayerObject.Get();
  return player ? &player->transform() : nullptr;
}

void GameManager::SetCameraObject(engine::GameObject* camera) { hub.sCameraObject = camera; }

engine::GameObject* GameManager::GetCameraObject() { return hub.sCameraObject.Get(); }

void GameManager::ChangeUnion() {
  if (hub.refPlayerController) hub.refPlayerController->ChangeUnion();
}

void GameManager::ChangeWeapon() {
  if (hub.refPlayerController) hub.refPlayerController->ChangeWeapon();
}

// --- experience, score and continue ---

void GameManager::AddExperience(int source) {
  // Events give no experience and charge none. The name tested is the one taken at Init, not the
  // scene active now.
  if (hub.nowSceneName == kEventScene) return;
  if (source < EXP::ZAKO || source >= EXP::MAX) {
    engine::Debug::LogError("GameManager: no experience source " + std::to_string(source));
    return;
  }
  int amount = -CONTINUE_EXP;
  // CONTINUE is a valid source but has no column in the tables, so it must not reach the lookup;
  // its amount is the price, as a negative number.
  if (source != EXP::CONTINUE) {
    const int level = ClampLevel(GetGameLevel());
    amount = hub.gameLoopCount == 1 ? exp_point[level][source] : exp_point_loop[level][source];
  }
  // The pop-up is for ordinary and middle enemies; a boss's amount and the price of a continue are
  // added silently.
  if (source == EXP::ZAKO || source == EXP::MIDDLE) pame_interface::popup_set_exp_disp(amount);
  hub.sExp = ClampCounter(static_cast<long long>(hub.sExp) + amount);
  // Only gains count, so paying for a continue lowers the balance but not the lifetime total that
  // opens the extra stages.
  if (amount > 0) hub.totalExp = ClampCounter(static_cast<long long>(hub.totalExp) + amount);
}

int GameManager::GetExp() { return hub.sExp; }

int GameManager::GetTotalExp() { return hub.totalExp; }

// Continue does not make this test itself. Called with too little, it would just bring the balance
// to 0, so callers ask here first.
bool GameManager::IsContinue() { return hub.sExp >= CONTINUE_EXP; }

int GameManager::GetScore() { return Score::GetScore(); }

int GameManager::GetTotalScore() {
  const int level = hub.sGameLevel;
  // In the second row, with lives of 5, 3 and 0, the bonus is 8 times 50, or 400 on top of the
  // score.
  const int bonus = level >= 0 && level < kLevels ? shieldBonus[level] : 0;
  long long lives = 0;
  for (int life : hub.playerLife) lives += life;
  return ClampToInt(static_cast<long long>(Score::GetScore()) + lives * bonus);
}

void GameManager::Continue() {
  if (hub.refPlayerController) hub.refPlayerController->Continue();
  hub.playerInvalidTime = 2.0f;
  // In an event AddExperience returns early, so a continue costs nothing there.
  AddExperience(EXP::CONTINUE);
  // Adding the negated score brings it to 0.
  Score::AddScore(-Score::GetScore());
}

// --- events ---

void GameManager::SetEvent(int event) {
  SetStageNumber(STAGE_NUMBER::STAGE_1);
  // An unknown number is only reported; a mission is still created, so the event scene does not
  // start without one.
  if (!EventTable::IsEvent(event))
    engine::Debug::LogWarning("GameManager: no event " + std::to_string(event) + "; the last one is played");
  // Replaces and destroys the previous mission. Call this before the event scene's Init, which
  // keeps the mission, whereas Init in any other scene drops it.
  hub.eventClass = EventTable::CreateMission(event);
}

void GameManager::SetEventClass(std::unique_ptr<EventBase> mission) { hub.eventClass = std::move(mission); }

// The hub keeps ownership, and the pointer dies with the next SetEvent, SetEventClass or Init
// outside the event scene.
EventBase* GameManager::GetEventClass() { return hub.eventClass.get(); }

const std::vector<int>& GameManager::GetEventEnemyTable() {
  // The method returns a reference, so the empty answer must be an object that outlives the call.
  static const std::vector<int> kNoTable;
  if (!hub.eventClass) {
    engine::Debug::LogWarning("GameManager: no event mission for its enemy table");
    return kNoTable;
  }
  return hub.eventClass->GetEventEnemyTable();
}

// --- end of stage and records ---

void GameManager::Result(bool cleared) {
  // The first result counts: a player lost just after the boss cannot turn a win into a defeat.
  // Init clears the flag for the next stage.
  if (hub.isResultSent) {
    engine::Debug::LogWarning("GameManager: the stage has already ended; a second \"Result\" is ignored");
    return;
  }
  hub.isResultSent = true;
  hub.isStageEnd = true;
  if (hub.refPlayerController) {
    const std::array<int, PLAYER_TYPE_MAX> order = hub.refPlayerController->GetShipOrder();
    // The numbers are used as indexes later, so one unknown ship rejects the whole order and the
    // previous one stays.
    if (std::all_of(order.begin(), order.end(), IsShip))
      hub.shipOrder = order;
    else
      engine::Debug::LogError("GameManager: ship order with an unknown ship ignored");
  } else {
    engine::Debug::LogWarning("GameManager: no player controller; the ship order stays");
  }
  // The lives left now become the starting lives of the next Init.
  hub.playerLifeInit = hub.playerLife;
  // Sent last, so that whatever the scene does in answer finds the lives and ship order already
  // stored.
  if (hub.nowScene)
    hub.nowScene->SendMessage("Result", cleared);
  else
    engine::Debug::LogWarning("GameManager: no scene object for the result");
}

// Save reads this to decide whether clearing stage 1 opens event missions, so it has to be set
// before Save.
void GameManager::SetResultFlag(bool flag) { hub.sGameResult = flag; }

bool GameManager::GetResultFlag() { return hub.sGameResult; }

void GameManager::SetRestartFlag() { hub.isRestart = true; }

int GameManager::GetRecordHighScore() { return hub.recordHighscore; }

int GameManager::GetRecordTotalExp() { return hub.recordTotalExp; }

int GameManager::GetRecordPlayCount() { return hub.recordPlayCount; }

int GameManager::GetRecordStageNumber() { return hub.recordStageNumber; }

int GameManager::GetRecordLoopCount() { return hub.recordLoopCount; }

double GameManager::GetPlayTime() { return hub.playTime; }

// --- per frame ---

void GameManager::Update() {
  pame_interface::update();
  const float dt = engine::Time::deltaTime();
  // Both countdowns run on below 0 and are compared with 0 where they are used, so nothing has to
  // stop them.
  hub.enemyAttackWaitTime -= dt;
  hub.playerInvalidTime -= dt;
  // Counts down only while the boss flag is up.
  if (hub.isBossAppear) hub.enemyBossAppearTime -= dt;
  // Frame time stands still at time scale 0, so a pause does not count as play time.
  hub.playTime += dt;
}

void GameManager::DrawGUI() {
  RefreshLifeGauges();
  const PlayerController* controller = GetPlayerController();
  // Without a player controller the charge gauge is given -1 in place of a percentage.
  pame_interface::set_gauge(pame_interface::GAUGE::CHARGE, controller ? controller->GetChargePercent() : -1);
  pame_interface::update_score(Score::GetScore());
  pame_interface::update_exp(hub.sExp);
  // The HUD has one timer: a boss fight claims it first, then an event's own clock, and otherwise
  // it is hidden.
  if (hub.isBossAppear) {
    pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TIME, true);
    pame_interface::update_time(WholeSeconds(hub.enemyBossAppearTime));
  } else if (hub.nowSceneName == kEventScene) {
    if (hub.eventClass) pame_interface::update_time(WholeSeconds(hub.eventClass->GetTimer()));
  } else {
    pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TIME, false);
  }
  if (hub.refPlayerController) hub.refPlayerController->DrawGUI();
}

// --- run reset, stage set-up, save and load ---

void GameManager::TitleInit() {
  hub.isDebugMuteki = false;
  hub.nowStageNumber = STAGE_NUMBER::STAGE_1;
  hub.gameLoopCount = 1;
  hub.isRestart = false;
  // Save adds this to the play count and sets it to 0, so a run counts once however many stages it
  // has.
  hub.playCount = 1;
  SetWeapon(0);
  // A run starts with the first ship alone; the other two are empty.
  hub.playerLife = {PLAYER_LIFE_INIT, 0, 0};
  hub.playerLifeInit = {PLAYER_LIFE_INIT, 0, 0};
  hub.hasPlayerLife = true;
  hub.shipOrder = {0, 1, 2};

  PlayerData* data = PlayerData::GetInstance();
  const ConfigParam config = ConfigParam::FromSlot(data->Get(Key::CONFIG_PARAM));
  SetControllerType(config.virtual_pad ? 1 : 0);
  MySound::setVolume(config.sound_level);

  // SetGameLevel ignores an invalid saved value, so the record slot below is taken from
  // hub.sGameLevel and not from the save.
  SetGameLevel(data->Get(Key::CONFIG_LEVEL));
  hub.recordHighscore = data->Get(StatusSlot(Key::STATUS_0_HISCORE, hub.sGameLevel));
  hub.recordTotalExp = data->Get(Key::TOTAL_EXP);
  long long playCount = 0;
  // The play count shown is the sum over all five difficulties, made in 64 bits and then brought
  // into int range.
  for (int level = 0; level < kLevels; ++level) playCount += data->Get(Key::STATUS_0_TIMES + level);
  hub.recordPlayCount = ClampToInt(playCount);
  Score::Init();
}

namespace {

// GameManager::Init's steps, in the order it takes them.

// A restart keeps the stage's sky; any other start draws a new one.
void PickStageSky() {
  // Taken in the first step because later code, ResetMissionState and AddExperience among it, uses
  // this name to recognise an event.
  hub.nowSceneName = engine::SceneManager::GetActiveSceneName();
  if (!hub.isRestart) GameManager::ChangeSkyBox(engine::Random::Range(0, kSkyBoxCount));
  hub.isRestart = false;
}

// One flash overlay a stage: a second set-up in the same scene replaces the first.
void CreateFlashOverlay() {
  if (FadePrefab* previous = hub.fadeScript.Get()) engine::Destroy(&previous->gameObject());
  // Emptied before the new overlay is made, so that if this fails the Ref does not point to the
  // one being destroyed.
  hub.fadeScript.Reset();
  hub.fadePrefab = engine::Resources::Load<engine::Prefab>(FadePrefab::kTemplateName);
  if (engine::GameObject* flash = engine::Instantiate(hub.fadePrefab))
    hub.fadeScript = flash->GetComponent<FadePrefab>();
  // Without SetDestroy(false) the overlay would remove itself after its first flash, and later
  // hits in the stage would show none.
  if (hub.fadeScript)
    hub.fadeScript->SetDestroy(false);
  else
    engine::Debug::LogWarning("GameManager: no FadePrefab overlay; damage flashes are skipped");
}

void PrepareStageResources() {
  WaveLaser::Init();
  // The stage start is a reclaim point: what the last stage left behind may go now.
  engine::Resources::UnloadUnusedAssets();
}

// The stage clock and counters start again, with the stage's player.
void AttachPlayer(engine::GameObject* player) {
  // These counters belong to one stage, and Save adds them to the records; what has not been saved
  // by now is lost.
  hub.playTime = 0;
  hub.enemyDeathCount = 0;
  hub.totalExp = 0;
  hub.isPlayerInvalid = false;
  // A null player empties both Refs, so nothing from the last stage's player remains; the stage
  // then runs without a controller and the errors below say so.
  hub.refPlayerObject = player;
  hub.refPlayerController = player ? player->GetComponent<PlayerController>() : nullptr;
  if (!player)
    engine::Debug::LogError("GameManager: no player object; the stage has no PlayerController");
  else if (!hub.refPlayerController)
    engine::Debug::LogError("GameManager: the player object has no PlayerController");
  hub.playerInvalidTime = 0;
}

// The lives the stage starts with: those kept at the last result, or a fresh run's.
void RestoreShipLives() {
  if (!hub.hasPlayerLife) {
    hub.playerLifeInit = {GameManager::PLAYER_LIFE_INIT, 0, 0};
    hub.shipOrder = {0, 1, 2};
    hub.hasPlayerLife = true;
  }
  // Copied, so that damage in this stage leaves the starting lives untouched.
  hub.playerLife = hub.playerLifeInit;
}

void ResetEnemyState() {
  hub.enemyAttackWaitTime = 0;
  hub.enemyBossAppearTime = -1;
  hub.isBossAppear = false;
  hub.isStageEnd = false;
  // Lets Result work again; without this the new stage could not end.
  hub.isResultSent = false;
  hub.enemyObject = GameManager::EnemyTable{};
}

// The three extra bosses of a loop, all different, drawn at its first stage.
void DrawExBossTypes() {
  // Later stages of the loop keep the drawn bosses. The second condition covers a program that
  // enters at a later stage with nothing drawn yet.
  if (hub.nowStageNumber != GameManager::STAGE_NUMBER::STAGE_1 && hub.hasExBossType) return;
  for (int i = 0; i < 3; ++i) {
    int type = 0;
    // Draws again while the type is among the first i entries. With eight types for three places
    // there is always one left, so the loop can end.
    do {
      type = engine::Random::Range(0, kBossTypeCount);
    } while (std::find(hub.exBossType.begin(), hub.exBossType.begin() + i, type) != hub.exBossType.begin() + i);
    hub.exBossType[i] = type;
  }
  hub.hasExBossType = true;
}

// Opened stages, experience and the records of the current difficulty, from the save.
void ReadSavedProgress() {
  PlayerData* data = PlayerData::GetInstance();
  // An or, so extra stages already opened while the program runs stay open whatever the save says.
  hub.releaseStageNumber |= kNormalStageBits;
  const int savedTotalExp = data->Get(Key::TOTAL_EXP);
  for (int i = 0; i < 3; ++i)
    if (savedTotalExp >= kReleaseExp[i]) GameManager::ReleaseStageNumber(GameManager::STAGE_NUMBER::EX_STAGE_9 + i);

  // Replaces the balance in memory by the saved one, so experience that was not saved before this
  // Init is gone.
  hub.sExp = ClampCounter(data->Get(Key::EXP));
  // The records shown are those of the run's difficulty, in an event too.
  hub.recordHighscore = data->Get(StatusSlot(Key::STATUS_0_HISCORE, hub.sGameLevel));
  hub.recordTotalExp = savedTotalExp;
  hub.recordStageNumber = data->Get(StatusSlot(Key::STATUS_0_STAGE, hub.sGameLevel));
  hub.recordLoopCount = data->Get(StatusSlot(Key::STATUS_0_LOOP, hub.sGameLevel));
}

// The kill count starts from zero; an event mission lasts only while its own scene does.
void ResetMissionState() {
  hub.enemyDeathCount = 0;
  // Keeps a mission made before the event scene's Init, and drops it as soon as another scene sets
  // up a stage.
  if (hub.nowSceneName != kEventScene) hub.eventClass.reset();
}

// The HUD as a stage starts: bombs, timer and charge hidden, the lives and experience drawn.
void BuildStageHud() {
  // Comes before the other HUD calls, and the whole step runs last in Init because it draws the
  // lives and experience that earlier steps restored.
  pame_interface::init();
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_BOM, false);
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TIME, false);
  pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_CHARGE, false);
  RefreshLifeGauges();
  pame_interface::update_exp(hub.sExp);
}

}  // namespace

// The order matters. The scene name is taken first, the attack set-up needs the controller found
// by AttachPlayer, and the HUD shows values read just before it. The stage number and the restart
// flag have to be set before the call. A null player is logged, not refused.
void GameManager::Init(engine::GameObject* player) {
  PickStageSky();
  CreateFlashOverlay();
  PrepareStageResources();
  AttachPlayer(player);
  RestoreShipLives();
  ResetEnemyState();
  DrawExBossTypes();
  EnemyParameter::LoadEnemyShot();
  ChangeColonyColor();
  ReadSavedProgress();
  AttackBase::InitAttackBase(GetPlayerController());
  ResetMissionState();
  BuildStageHud();
}

void GameManager::ChangeSkyBox(int change) {
  // An index outside 0..10 is replaced by a random one, so a bad request still changes the sky.
  if (change < 0 || change >= kSkyBoxCount) {
    engine::Debug::LogWarning("GameManager: no sky picture " + std::to_string(change) + "; one is drawn");
    change = engine::Random::Range(0, kSkyBoxCount);
  }
  std::shared_ptr<engine::Material> back = engine::Resources::Load<engine::Material>(kSkyBoxMaterial);
  std::string current = back ? PictureName(back->mainTexture()) : std::string();
  // With no material or no picture on it, the name remembered from the last change prevents a
  // repeat. At the first start this is empty too, and any picture will do.
  if (current.empty()) current = hub.skyBoxName;
  // A new stage always shows a picture other than the last one.
  while (SkyBoxName(change) == current) change = engine::Random::Range(0, kSkyBoxCount);

  const std::string name = SkyBoxName(change);
  std::shared_ptr<engine::Texture> picture = engine::Resources::Load<engine::Texture>(kSkyBoxFolder + name);
  // Nothing has been changed up to here, so a missing picture leaves both materials and the
  // remembered name as they were.
  if (!picture) {
    engine::Debug::LogError("GameManager: no sky picture \"" + name + "\"; the sky stays as it is");
    return;
  }
  if (std::shared_ptr<engine::Material> sky = engine::RenderSettings::skybox()) sky->SetTexture(kSkyBoxFace, picture);
  // The next call reads this picture back to learn what is being shown.
  if (back) back->setMainTexture(picture);
  hub.skyBoxName = name;
}

void GameManager::ChangeColonyColor() {
  // TintColony appends, so the last stage's materials have to go first.
  hub.colMaterial.clear();
  const int stage = hub.nowStageNumber;
  // Stage 5 reads entry 4, which is 6, the red kind. An extra stage lies outside the table and is
  // grey.
  const int kind =
      stage >= STAGE_NUMBER::STAGE_1 && stage <= STAGE_NUMBER::STAGE_8 ? colonyKindByStage[stage - 1] : kColonyKindGrey;
  switch (kind) {
    case kColonyKindRed:
      TintColony(colony_obj_all_name, kColonyRed);
      break;
    case kColonyKindBlue:
      // Blue glass and walls; the blocks go back to grey.
      TintColony(colony_obj_name, kColonyBlue);
      TintColony(colony_obj_reset_name, kColonyGrey);
      break;
    default:
      TintColony(colony_obj_all_name, kColonyGrey);
      break;
  }
}

// What is stored depends on the active scene: records after a played stage, cleared events in the
// event scene. The equipment levels and the write to the save follow in any scene. Call it once a
// stage, since minutes, kills and earned experience are added to the saved values and not cleared
// here.
void GameManager::Save() {
  PlayerData* data = PlayerData::GetInstance();
  const int n = ClampLevel(hub.sGameLevel);

  if (ActiveSceneIs(kPlayScene)) {
    int loop = data->Get(Key::STATUS_0_LOOP + n);
    int stage = data->Get(Key::STATUS_0_STAGE + n);
    int hiscore = data->Get(Key::STATUS_0_HISCORE + n);
    int hours = data->Get(Key::STATUS_0_HOURS + n);
    int times = data->Get(Key::STATUS_0_TIMES + n);
    int enemies = data->Get(Key::STATUS_0_ENEMIES + n);

    // Clearing the first stage opens event missions.
    if (hub.sGameResult && hub.nowStageNumber == STAGE_NUMBER::STAGE_1) {
      data->Set(Key::EVENT_02_FLAG, 1);
      if (hub.sGameLevel == Level::VERY_HARD) data->Set(Key::EVENT_08_FLAG, 1);
    }

    // Best progress counts the stage just played, cleared or not.
    if (loop < hub.gameLoopCount) {
      // A higher loop wins even with a lower stage: from loop 1, stage 11 to loop 2, stage 1 the
      // record becomes 2 and 1. Loop and stage therefore have to change together.
      loop = hub.gameLoopCount;
      stage = hub.nowStageNumber;
    } else if (loop == hub.gameLoopCount && stage < hub.nowStageNumber) {
      stage = hub.nowStageNumber;
    }

    // Includes the bonus for remaining life, so the record can be higher than the score shown
    // during play.
    const int total = GetTotalScore();
    if (total > hiscore) hiscore = total;

    // Whole minutes of this stage; the fraction is lost.
    const long long minutes = hub.playTime > 0 ? static_cast<long long>(std::min(hub.playTime / 60.0, 1e9)) : 0;
    // The counter holds minutes in spite of its name: a stage of 119 seconds adds 1.
    hours = AddCapped(hours, minutes, kPlayMinutesMax);
    // Each run from the title counts once.
    times = AddCapped(times, hub.playCount, kPlayTimesMax);
    // Later stages of the same run now add 0 plays, until TitleInit sets the count to 1 again.
    hub.playCount = 0;
    enemies = AddCapped(enemies, hub.enemyDeathCount, PlayerData::MAX_VALUE);

    data->Set(Key::STATUS_0_LOOP + n, loop);
    data->Set(Key::STATUS_0_STAGE + n, stage);
    data->Set(Key::STATUS_0_HISCORE + n, hiscore);
    data->Set(Key::STATUS_0_HOURS + n, hours);
    data->Set(Key::STATUS_0_TIMES + n, times);
    data->Set(Key::STATUS_0_ENEMIES + n, enemies);
    // Adds the stage's earnings to the lifetime total, while the balance in the next statement
    // simply replaces the saved one.
    data->Set(Key::TOTAL_EXP, AddCapped(data->Get(Key::TOTAL_EXP), hub.totalExp, PlayerData::MAX_VALUE));
    data->Set(Key::EXP, hub.sExp);
  } else if (ActiveSceneIs(kEventScene)) {
    std::array<int, EventTable::EVENT_NUM> words{};
    for (int event = 0; event < EventTable::EVENT_NUM; ++event) {
      words[event] = pame_events::get_data(event);
      data->Set(Key::EVENT_0 + event, words[event]);
    }
    // Bit d of a word: the event was cleared at difficulty d.
    for (int level = 0; level < kLevels; ++level) {
      // With words 1, 3 and 2 and the rest 0, difficulty 0 counts two cleared events and so does
      // difficulty 1.
      const int cleared = static_cast<int>(
          std::count_if(words.begin(), words.end(), [level](int word) { return (word >> level) & 1; }));
      data->Set(Key::STATUS_0_EVENT + level, cleared);
    }
  }

  // The levels chosen on the equipment screen before the stage.
  if (hub.preSceneName == kEquipScene)
    for (int weapon = 0; weapon < kSubWeaponCount; ++weapon)
      data->Set(Key::SUB_LEVEL_0 + weapon, pame_equipment::get_weapon_level(weapon));

  // Comes after the last Set, so that one write holds all the changes.
  data->Save();
}

void GameManager::Load() { PlayerData::GetInstance()->Load(); }

// Also destroys the mission the hub owns. PlayerData and Score keep their own state and are not
// touched.
void GameManager::Reset() { hub = HubState{}; }

}  // namespace game
