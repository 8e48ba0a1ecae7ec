#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/scenes/SceneState.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EnemyGenerator;
class EventBase;
class PlayerController;

// The hub of a game run: everything that lasts across the scenes of a run (difficulty, stage
// and loop, lives, experience, weapon, records, the event mission) and what the parts of a
// running stage share (player, generator, live enemies, boss and its timer, the enemy-attack
// hold, invulnerability, camera). Static only; loading a scene does not reset it.
class GameManager {
 public:
  // Enums are used as plain ints (slots, table indexes, setters that ignore bad values).
  struct GAME_LEVEL {
    enum : int { VERY_EASY, EASY, NORMAL, HARD, VERY_HARD, MAX };
  };
  struct EXP {
    enum : int { ZAKO, MIDDLE, BOSS, CONTINUE, MAX };
  };
  struct STAGE_NUMBER {
    enum : int {
      STAGE_LOOP,
      STAGE_1,
      STAGE_2,
      STAGE_3,
      STAGE_4,
      STAGE_5,
      STAGE_6,
      STAGE_7,
      STAGE_8,
      EX_STAGE_9,
      EX_STAGE_10,
      EX_STAGE_11,
      MAX
    };
  };

  static constexpr float TAP_SPACE_RATIO = 0.12495f;
  static constexpr int GAME_RANK_MAX = 10;
  static constexpr int PLAYER_LIFE_INIT = 5;
  static constexpr int PLAYER_TYPE_MAX = 3;
  static constexpr float PLAYER_INVALID_TIME = 1.0f;
  static constexpr int ENEMY_MAX = 21;
  static constexpr float ENEMY_ATTACK_WAIT_TIME = 1.0f;
  static constexpr float ENEMY_BOSS_APPEAR_TIME = 70.0f;
  static constexpr float ENEMY_LASTBOSS_APPEAR_TIME = 100.0f;
  static constexpr int CONTINUE_EXP = 100;
  static constexpr int EXP_MAX = 9999999;

  using EnemyTable = std::array<engine::Ref<engine::GameObject>, ENEMY_MAX>;

  // --- scene bookkeeping ---
  // Every scene driver registers its object at creation.
  static void SetNowScene(engine::GameObject* scene);
  static engine::GameObject* GetNowScene();
  // Sends "StartChangeScene" with the name to the current scene object.
  static void ChangeScene(const std::string& sceneName);
  static void SetPreSceneName(const std::string& name);
  static std::string GetPreSceneName();
  // START when there is no scene driver.
  static SceneState GetSceneState();
  // Enables the first behaviour of the current scene object.
  static void OnStartManagerScene();

  // --- difficulty, control and weapon ---
  // 0..4; in "eventselect" it sets the event difficulty, elsewhere the normal one.
  static void SetGameLevel(int level);
  // The event difficulty while the active scene is "event".
  static int GetGameLevel();
  static void SetControllerType(int type);
  static int GetControllerType();
  // 0 = none, else the equipment screen's weapon id + 1.
  static void SetWeapon(int weapon);
  static int GetWeapon();
  static int GetWeaponLevel();

  // --- stage, loop and rank ---
  static int GetStageNumber();
  static int GetLoopCount();
  static int GetGameLoop();
  // Stage progression: 1..8 always, 9..11 when released, anything else starts the next loop.
  static bool SetStageNumber(int stage);
  static bool ReleaseStageNumber(int stage);
  static bool DebugSetStageNumber(int stage);
  static int GetGameRank();
  static void SetGameRank(int rank);
  // The boss type drawn for an extra stage 9..11.
  static int GetExBossType(int stage);

  // --- lives and invulnerability (ships 0..2) ---
  static int GetPlayerLife(int ship);
  static void SetPlayerLife(int ship, int life);
  // Damage (negative, with the red flash on the front ship) or heal (capped at 5).
  static void AddPlayerLife(int ship, int change);
  static bool IsPlayerDeath();
  static bool IsPlayerInvalidTime();
  static void SetPlayerInvalid(bool flag);
  static void DebugSetPlayerMuteki(bool flag);
  static std::array<int, PLAYER_TYPE_MAX> GetShipOrder();

  // --- enemies and boss ---
  static void StopEnemyAttack();
  static bool IsEnemyAttack();
  static void SetBossAppearFlag();
  static void SetBossTimer();
  static float GetBossTimer();
  static bool IsBossAppearFlag();
  static void SetBossDeathFlag();
  // The dying boss stores where it fell; while the stage boss is on stage this also latches the
  // stage's end, so a boss time running out before the defeat sequence takes over starts no escape.
  static void SetBossPosition(float x, float y, float z);
  // The stage boss has died or the stage's result has been sent; cleared by the stage set-up.
  static bool IsStageEnd();
  static engine::Vector3 GetBossPosition();
  static void SetBossObject(engine::GameObject* boss);
  static engine::GameObject* GetBossObject();
  static EnemyTable& GetEnemyObjectArray();
  static void AddDeathEnemyCount();
  static int GetDeathEnemyCount();
  static void SetEnemyGeneratorClass(EnemyGenerator* generator);
  static EnemyGenerator* GetEnemyGenerator();
  // 0 when there is no generator.
  static int GetEnemyTableNumber();
  static int GetBossType();
  static void WaitEnemyGenerator();

  // --- player and camera ---
  static PlayerController* GetPlayerController();
  static engine::Transform* GetPlayerTransform();
  static void SetCameraObject(engine::GameObject* camera);
  static engine::GameObject* GetCameraObject();
  static void ChangeUnion();
  static void ChangeWeapon();

  // --- experience, score and continue ---
  static void AddExperience(int source);
  static int GetExp();
  // Experience earned in this stage.
  static int GetTotalExp();
  static bool IsContinue();
  static int GetScore();
  // Score plus the shield bonus for the lives left.
  static int GetTotalScore();
  static void Continue();

  // --- events ---
  static void SetEvent(int event);
  // Makes a mission of the caller's own the current one (tests of the event classes).
  static void SetEventClass(std::unique_ptr<EventBase> mission);
  // Null outside the event scene.
  static EventBase* GetEventClass();
  // The mission's table itself; empty when there is no mission.
  static const std::vector<int>& GetEventEnemyTable();

  // --- end of stage and records ---
  // Keeps ship order and lives for the next stage and sends "Result" to the scene, once a stage:
  // a second end of the same stage is logged and ignored.
  static void Result(bool cleared);
  static void SetResultFlag(bool flag);
  static bool GetResultFlag();
  static void SetRestartFlag();
  static int GetRecordHighScore();
  static int GetRecordTotalExp();
  static int GetRecordPlayCount();
  static int GetRecordStageNumber();
  static int GetRecordLoopCount();
  // Seconds played in this stage.
  static double GetPlayTime();

  // --- per frame in a running stage ---
  static void Update();
  static void DrawGUI();

  // --- run reset, stage set-up, save and load ---
  static void TitleInit();
  // Stage set-up with the scene object "Player".
  static void Init(engine::GameObject* player);
  static void ChangeSkyBox(int change);
  static void ChangeColonyColor();
  static void Save();
  static void Load();

  // Back to the static-initialisation state (tests).
  static void Reset();
};

}  // namespace game
