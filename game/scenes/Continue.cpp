#include "game/scenes/Continue.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/MyInput.h"
#include "game/core/MySound.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/scenes/Play.h"
#include "game/screens/pame_interface.h"

namespace game {

namespace {
const std::vector<std::string> kUiRoots = {"UI Root (2D)"};
constexpr const char* kBossAppearName = "BossAppearSequence(Clone)";
}  // namespace

void Continue::RegisterTemplate() {
  engine::Resources::Register<engine::Prefab>(kTemplatePath, [] {
    return std::make_shared<engine::Prefab>(kTemplatePath,
                                            [](engine::GameObject& root) { root.AddComponent<Continue>(); });
  });
}

void Continue::Update() {
  if (state == 0 && StageHasEnded()) {
    // The boss fell as the last ship did: a continue now would only take the experience and the
    // stage's score away from the result.
    engine::Debug::Log("Continue: the stage has already ended; the prompt is withdrawn");
    updateFlag = false;
    engine::Destroy(&gameObject());
    return;
  }
  if (state == 0) {
    // The stage goes on without ships for a moment before the question.
    time += engine::Time::deltaTime();
    if (time > WAIT_TIME) {
      Init();
      state = 1;
    }
    return;
  }
  pame_interface::update();
  if (!updateFlag) return;
  MyInput::Update();
  pame_interface::update();
  if (pame_interface::is_telop()) return;
  Answer();
}

bool Continue::StageHasEnded() {
  if (GameManager::IsStageEnd()) return true;
  engine::GameObject* scene = GameManager::GetNowScene();
  const Play* driver = scene ? scene->GetComponent<Play>() : nullptr;
  return driver && driver->GetPlaySequence() == Play::PLAY_SEQUENCE::RESULT;
}

void Continue::Init() {
  freeze.FreezeScene(gameObject(), kUiRoots);
  pame_interface::set_telop(pame_interface::TELOP::CONTINUE);
  updateFlag = true;
}

void Continue::Answer() {
  MySound::Play(MySound::SE_DECIDE, MySound::ONCE);
  if (pame_interface::get_continue_result()) {
    GameManager::Continue();
  } else {
    pame_interface::infomation_disp(pame_interface::DISP_MODE::INFO_TELOP, false);
    // Stopped for good and kept out of the thaw, so no wave comes under the game-over result,
    // not even from a pending wait.
    if (EnemyGenerator* generator = GameManager::GetEnemyGenerator()) {
      freeze.Release(generator);
      generator->StopGenerator();
    }
    if (engine::GameObject* bossAppear = engine::GameObject::Find(kBossAppearName)) bossAppear->SetActive(false);
    GameManager::Result(false);
  }
  PauseOff();
  updateFlag = false;
  engine::Destroy(&gameObject());
}

void Continue::PauseOff() { freeze.Thaw(); }

void Continue::OnDestroy() { freeze.Thaw(); }

}  // namespace game
