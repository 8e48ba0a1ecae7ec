#include "game/scenes/Play.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/core/Fade.h"
#include "game/core/GameManager.h"
#include "game/core/MySound.h"
#include "game/online/SnsManagerLoader.h"
#include "game/player/PlayerController.h"
#include "game/scenes/Continue.h"
#include "game/scenes/Result.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
constexpr const char* kPlayerObjectName = "Player";
// While one of these runs, pausing the app must not open the pause menu over it.
constexpr const char* kNoPauseObjects[] = {"PlayStartSequence(Clone)", "BossAppearSequence(Clone)",
                                           "EffectBossBakuhatu(Clone)"};

engine::GameObject* MakeFromResource(const char* path) {
  engine::GameObject* made = engine::Instantiate(engine::Resources::Load<engine::Prefab>(path));
  if (!made) engine::Debug::LogError(std::string("Play: nothing could be made from \"") + path + "\"");
  return made;
}
}  // namespace

Play::Play() { On("Result", &Play::Result); }

void Play::Init() {
  MySound::Stop();
  // The scene before ended on a fade-out; a stage entered any other way has nothing to clear.
  if (Fade::GetAlpha() >= 1) Fade::FadeRequest(EnumFade::FADE_IN);
  playerObject = engine::GameObject::Find(kPlayerObjectName);
  if (!playerObject) engine::Debug::LogError("Play: the scene has no object named \"Player\"");
  GameManager::Init(playerObject.Get());
  // Where a run has got to, for the log of a scripted run.
  engine::Debug::Log("Play: stage " + std::to_string(GameManager::GetStageNumber()) + " of loop " +
                     std::to_string(GameManager::GetLoopCount()) + ", sub-weapon " +
                     std::to_string(GameManager::GetWeapon()) + " at level " +
                     std::to_string(GameManager::GetWeaponLevel()));
  playSequence = PLAY_SEQUENCE::START;
  gameObject().AddComponent<SnsManagerLoader>();
}

void Play::EachStart() {
  refPlayerController = GameManager::GetPlayerController();
  // The intro freezes the scene, this driver included, as soon as it is made.
  playStartObject = engine::Instantiate(playStartPrefab);
  if (!playStartObject) engine::Debug::LogError("Play: the scene has no stage intro template");
  playSequence = PLAY_SEQUENCE::START;
}

void Play::UpdatePlay() {
  switch (playSequence) {
    case PLAY_SEQUENCE::START:
      UpdatePlayStart();
      break;
    case PLAY_SEQUENCE::PLAY:
      UpdatePlayPlay();
      break;
    case PLAY_SEQUENCE::CONTINUE:
      UpdatePlayContinue();
      break;
    case PLAY_SEQUENCE::RESULT:
      UpdatePlayResult();
      break;
    case PLAY_SEQUENCE::ESCAPE:
      UpdatePlayEscape();
      break;
    default:
      break;
  }
}

void Play::UpdatePlayStart() {
  if (!playStartObject) playSequence = PLAY_SEQUENCE::PLAY;
}

void Play::UpdatePlayPlay() {
  PlayerController* controller = refPlayerController.Get();
  if (controller && controller->InputButtonUpdate(static_cast<bool>(pauseObject)) == 1) {
    if (pauseObject)
      engine::Destroy(pauseObject.Get());
    else
      OpenPause();
  }

  GameManager::Update();

  // Once the boss has fallen the stage is won, ships or not: no prompt.
  if (GameManager::IsPlayerDeath() && !GameManager::IsStageEnd()) {
    engine::Debug::Log("Play: every ship is lost; the continue prompt opens");
    continueObject = MakeFromResource(Continue::kTemplatePath);
    playSequence = PLAY_SEQUENCE::CONTINUE;
    // Without a prompt the stage would ask again every frame; it ends as if the player gave up.
    if (!continueObject) GameManager::Result(false);
  }
  // A boss that has died ends the stage through its defeat sequence, even while its timer runs
  // out before that sequence lowers the boss flag.
  if (GameManager::IsBossAppearFlag() && GameManager::GetBossTimer() < 0 && playSequence != PLAY_SEQUENCE::RESULT &&
      !GameManager::IsStageEnd()) {
    const bool escaping = MakeFromResource(kBossEscapePrefabPath) != nullptr;
    // The escape sequence's fades go to black.
    Fade::SetFadeColor(0, 0, 0);
    playSequence = PLAY_SEQUENCE::ESCAPE;
    // Without the sequence nothing would ever end the stage; it ends as the escape would.
    if (!escaping) GameManager::Result(true);
  }
}

void Play::UpdatePlayContinue() {
  // Gone means the player went on; giving up has already sent the stage to RESULT.
  if (!continueObject) playSequence = PLAY_SEQUENCE::PLAY;
}

void Play::UpdatePlayResult() {}

void Play::UpdatePlayEscape() {}

void Play::DrawGUI() {
  if (playSequence == PLAY_SEQUENCE::PLAY || playSequence == PLAY_SEQUENCE::CONTINUE) GameManager::DrawGUI();
}

void Play::Result(bool cleared) {
  // A second end of the same stage would save and show the result twice.
  if (playSequence == PLAY_SEQUENCE::RESULT) {
    engine::Debug::LogWarning("Play: the stage has already ended; a second \"Result\" is ignored");
    return;
  }
  playSequence = PLAY_SEQUENCE::RESULT;
  engine::Debug::Log(cleared ? "Play: the stage is cleared" : "Play: the stage is lost");
  engine::GameObject* overlay = MakeFromResource(game::Result::kTemplatePath);
  game::Result* result = overlay ? overlay->GetComponent<game::Result>() : nullptr;
  if (result)
    result->SetResultFlag(cleared);
  else
    engine::Debug::LogError("Play: the result overlay has no Result component");
}

void Play::OnApplicationPause(bool paused) {
  if (!paused) return;  // on resume the game stays in the pause menu
  if (playSequence != PLAY_SEQUENCE::START && playSequence != PLAY_SEQUENCE::PLAY) return;
  if (pauseObject) return;
  for (const char* name : kNoPauseObjects)
    if (engine::GameObject::Find(name)) return;
  pame_interface::set_pause(true);
  OpenPause();
}

void Play::OnApplicationFocus(bool /*focused*/) {}

void Play::OpenPause() {
  pauseObject = engine::Instantiate(pausePrefab);
  if (!pauseObject) engine::Debug::LogError("Play: the scene has no pause overlay template");
}

}  // namespace game
