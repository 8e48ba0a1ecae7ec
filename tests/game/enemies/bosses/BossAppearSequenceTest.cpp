/*
 * Plays the boss's entrance on the real stage scene and checks what it holds back, freezes and
 * gives back at the end. Each test first calls StartPlaying, sets up the field, starts the
 * entrance and then steps frames while watching its state. An item, a formation change or a
 * continue prompt keeps the entrance in its opening wait; once IsUpdate turns true the scene is
 * frozen until the entrance ends or is switched off. The entrance object removes itself when done,
 * so its name no longer being found marks the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "game/core/BackGround.h"
#include "game/core/CameraAnimation.h"
#include "game/core/MyInput.h"
#include "game/core/SceneFreeze.h"
#include "game/scenes/Continue.h"
#include "game/screens/pame_interface.h"
#include "tests/game/enemies/bosses/BossSequenceTestSupport.h"
#include "tests/support/UiTap.h"

namespace {

using namespace bosstest;
using engine::Vector3;
using game::GameManager;
using game::pame_interface;
using State = game::BossAppearSequence::STATE;

// A tolerance of 0 demands the exact value on every axis.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class BossAppearSequenceTest : public BossSequenceFixture {
 protected:
  // A script of the stage that counts its frames; one of them starts switched off.
  class StageProbe : public engine::Behaviour {
   public:
    // A count that stands still over several frames shows the freeze, and one that grows again
    // shows the thaw.
    int updates = 0;
    void Update() override { ++updates; }
  };

  game::CameraAnimation* Camera() const {
    engine::GameObject* camera = GameManager::GetCameraObject();
    return camera ? camera->GetComponent<game::CameraAnimation>() : nullptr;
  }
  // The trailing space belongs to the object's name; without it the lookup would ask for a
  // different name.
  game::BackGround* Colony() const {
    engine::GameObject* colony = engine::GameObject::Find("Colony ");
    return colony ? colony->GetComponent<game::BackGround>() : nullptr;
  }
  // Every ship lost while the entrance waits for an item; the items then go while the prompt
  // is due. Returns once the prompt asks.
  void LoseTheShipsDuringTheWait() {
    // The item must be there before the entrance starts, or the entrance would begin its freeze
    // before the ships are lost.
    DropItem();
    SpawnBoss();
    waitingEntrance = StartEntrance();
    Step();
    for (int ship = 0; ship < GameManager::PLAYER_TYPE_MAX; ++ship) GameManager::SetPlayerLife(ship, 0);
    Step();
    ASSERT_EQ(play->GetPlaySequence(), Sequence::CONTINUE);
    // With the items gone, the open prompt is what still holds the entrance back.
    ClearItems();
    engine::GameObject* promptObject = engine::GameObject::Find("Continue(Clone)");
    ASSERT_NE(promptObject, nullptr);
    game::Continue* prompt = promptObject->GetComponent<game::Continue>();
    ASSERT_GT(StepUntil([prompt] { return prompt->GetState() == 1; }, 300), 0);
    Step(10);
  }
  // Hands the fixture's Step to the tap helper, so that the frames a tap needs run through this
  // stage.
  bool Answer(const char* button) {
    return testsupport::TapOn(button, [this](int frames) { Step(frames); });
  }

  // Set by LoseTheShipsDuringTheWait and null in the tests that don't call it.
  game::BossAppearSequence* waitingEntrance = nullptr;

  // Compares with >=, so a state passed through within a single frame doesn't leave the wait
  // running to its limit. This relies on the state values rising in the order they are played.
  // Returns the frames taken, at least 1, or -1 past the limit.
  int StepUntilState(game::BossAppearSequence* entrance, int wanted, int limit = 1200) {
    return StepUntil([entrance, wanted] { return entrance->GetState() >= wanted; }, limit);
  }
};

TEST_F(BossAppearSequenceTest, TheEntranceWalksFromACalmFieldToTheBossesBattle) {
  StartPlaying();
  StageProbe* probe = engine::GameObject::Create("Stage probe")->AddComponent<StageProbe>();
  StageProbe* switchedOff = engine::GameObject::Create("Switched off")->AddComponent<StageProbe>();
  // Switched off before the freeze begins; the end of the test checks that the thaw doesn't enable
  // it.
  switchedOff->setEnabled(false);
  DropItem();
  SpawnBoss();
  game::BossAppearSequence* entrance = StartEntrance();
  ASSERT_NE(entrance, nullptr);

  // An item on the field: nothing begins, and no item comes to keep the wait going.
  const float dropTimer = itemGenerator->GetComponent<game::ItemGenerator>()->GetCreateTime();
  // Two seconds of waiting. The item timer must be exactly equal afterwards, which shows that it
  // is held and not merely slow.
  Step(120);
  EXPECT_EQ(entrance->GetState(), State::OPENING);
  EXPECT_FALSE(entrance->IsUpdate());
  EXPECT_EQ(Plays("BGM_02"), 0);
  EXPECT_FALSE(pame_interface::is_telop());
  EXPECT_FLOAT_EQ(BossObject()->transform().localScale().x, 0.1f) << "the boss waits small";
  EXPECT_FLOAT_EQ(itemGenerator->GetComponent<game::ItemGenerator>()->GetCreateTime(), dropTimer);
  EXPECT_TRUE(play->enabled()) << "the stage runs on";
  EXPECT_GE(probe->updates, 120);

  ClearItems();
  ASSERT_GT(StepUntil([entrance] { return entrance->IsUpdate(); }, 10), 0);
  // The field is cleared before the caption; the shots of that frame are gone with it.
  Step();
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Attack").empty());
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("AttackEnemy").empty());
  EXPECT_EQ(Plays("BGM_02"), 1);
  EXPECT_EQ(entrance->GetState(), State::WARNING);
  EXPECT_TRUE(pame_interface::is_telop()) << "WARNING";
  EXPECT_FALSE(BossObject()->activeSelf()) << "hidden until its moment";
  // The scene stands, but the scenery, the HUD and the entrance itself.
  const int frozenAt = probe->updates;
  // Ten frames without one more probe update show the stage's scripts frozen, although the time
  // scale stays at 1. The freeze works by disabling scripts, not by stopping the clock.
  Step(10);
  EXPECT_EQ(probe->updates, frozenAt);
  EXPECT_FALSE(play->enabled());
  EXPECT_FALSE(controller->enabled());
  ASSERT_NE(Colony(), nullptr);
  EXPECT_TRUE(Colony()->enabled());
  EXPECT_TRUE(entrance->enabled());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the clock is left running";
  EXPECT_LT(controller->GetPosition().z, 6.0f) << "the ships are flown towards (0, 0, 5.5)";

  // The camera starts once the caption has gone.
  ASSERT_GT(StepUntilState(entrance, State::EFFECT), 0);
  EXPECT_FALSE(pame_interface::is_telop());
  ASSERT_NE(Camera(), nullptr);
  EXPECT_TRUE(Camera()->IsPlay());
  EXPECT_EQ(Camera()->playName, "Boss_camera");

  // The effect after a second of the camera, the boss after two.
  const int toEffect = StepUntilState(entrance, State::BOSS_SHOW);
  // Counted from the frame in which EFFECT was first seen: one second is 60 frames, with up to two
  // more allowed for the frame boundaries.
  EXPECT_GE(toEffect, 60);
  EXPECT_LE(toEffect, 62);
  engine::GameObject* effect = engine::GameObject::Find("BossAppearEffect(Clone)");
  ASSERT_NE(effect, nullptr);
  ExpectNear(effect->transform().position(), Vector3(0, 0, 30), 1e-4f, "in front of the boss");
  const int toBoss = StepUntilState(entrance, State::GROW_IN);
  // Counted from BOSS_SHOW, so this is a further second and not the two seconds since the camera
  // started.
  EXPECT_GE(toBoss, 59);
  EXPECT_LE(toBoss, 61);
  EXPECT_TRUE(BossObject()->activeSelf());
  EXPECT_EQ(boss->state, 0) << "not handed over yet";

  // The boss grows in while its entry clip plays, then stands in its place at full size.
  Step();
  // The entry clip lasts 0.5 s, 30 frames, so after one frame the scale must lie strictly between
  // the waiting size of 0.1 and the full size of 2.
  const float grown = BossObject()->transform().localScale().x;
  EXPECT_GT(grown, 0.1f);
  EXPECT_LT(grown, 2.0f);
  ASSERT_GT(StepUntilState(entrance, State::CAMERA_END), 0);
  // The boss was created at z 40 and must end at exactly 25, so the final place is set outright
  // and not just approached.
  ExpectNear(BossObject()->transform().position(), Vector3(0, 0, 25), 0, "the battle place");
  ExpectNear(BossObject()->transform().localScale(), Vector3(2, 2, 2), 0, "as created");

  // The hand-over once the camera has landed: the boss timer starts afresh and the scene thaws.
  EXPECT_LT(GameManager::GetBossTimer(), GameManager::ENEMY_BOSS_APPEAR_TIME - 1) << "it ran during the wait";
  // The entrance pointer must not be used after this, as its object is gone.
  ASSERT_GT(StepUntil([] { return engine::GameObject::Find(game::BossAppearSequence::kObjectName) == nullptr; }), 0);
  EXPECT_FALSE(Camera()->IsPlay());
  EXPECT_EQ(boss->state, 1) << "the boss opens its parts";
  EXPECT_EQ(engine::GameObject::Find("BossAppearEffect(Clone)"), nullptr);
  // The tolerance of 0.1 s covers the little time the timer may have run since it was started
  // afresh.
  EXPECT_NEAR(GameManager::GetBossTimer(), GameManager::ENEMY_BOSS_APPEAR_TIME, 0.1f);
  EXPECT_TRUE(GameManager::IsBossAppearFlag());
  EXPECT_TRUE(play->enabled());
  EXPECT_TRUE(controller->enabled());
  EXPECT_TRUE(probe->enabled());
  EXPECT_FALSE(switchedOff->enabled()) << "what was off before stays off";
  EXPECT_TRUE(pame_interface::is_infomation_disp(pame_interface::DISP_MODE::INFO_ALL));
  ExpectNear(controller->GetPosition(), Vector3(0, 0, 5.5f), 0.05f, "the ships in their entrance place");
  Step(5);
  EXPECT_GT(probe->updates, frozenAt);
}

TEST_F(BossAppearSequenceTest, AFormationChangeDelaysTheEntrance) {
  StartPlaying();
  StartFormationChange();
  SpawnBoss();
  game::BossAppearSequence* entrance = StartEntrance();
  Step();
  EXPECT_FALSE(entrance->IsUpdate());
  // The frames wait for the change to finish by itself. Checking isChangeEffect in the same frame
  // shows that the entrance didn't begin while the change was still running.
  const int frames = StepUntil([entrance] { return entrance->IsUpdate(); }, 120);
  EXPECT_GT(frames, 0);
  EXPECT_FALSE(controller->isChangeEffect());
}

TEST_F(BossAppearSequenceTest, TouchesAreReadOnceAFrameBeforeAndDuringTheFreeze) {
  StartPlaying();
  DropItem();
  SpawnBoss();
  game::BossAppearSequence* entrance = StartEntrance();
  Step();
  // Both passes use the same entrance: the first taps while the item holds it in the wait, the
  // second clears the items and taps during the freeze.
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "waiting for the items");
    if (frozen) {
      ClearItems();
      ASSERT_GT(StepUntil([entrance] { return entrance->IsUpdate(); }, 10), 0);
      Step(30);
    }
    // Down and up are queued in separate frames to make one whole tap. The count must be exactly
    // 1, so a touch handled twice would fail as much as one that was missed.
    engine::Input::QueueFingerDown(0, 100, 100);
    Step();
    engine::Input::QueueFingerUp(0, 100, 100);
    Step();
    EXPECT_EQ(game::MyInput::GetTap(0), 1) << "a tap counts once";
    Step(30);
  }
}

TEST_F(BossAppearSequenceTest, AContinuePromptDuringTheWaitComesFirstAndAGiveUpLeavesNothingFrozen) {
  StartPlaying();
  StageProbe* probe = engine::GameObject::Create("Stage probe")->AddComponent<StageProbe>();
  LoseTheShipsDuringTheWait();
  EXPECT_FALSE(waitingEntrance->IsUpdate()) << "no second freeze under the prompt's";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

  // This button gives up; the other one, message_window4, pays for the continue.
  ASSERT_TRUE(Answer("message_window5"));
  ASSERT_GT(StepUntil([] { return engine::GameObject::Find("Continue(Clone)") == nullptr; }, 30), 0);
  Step(5);
  EXPECT_EQ(play->GetPlaySequence(), Sequence::RESULT);
  EXPECT_EQ(Results(), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(probe->enabled());
  EXPECT_TRUE(play->enabled());
  EXPECT_EQ(engine::GameObject::Find(game::BossAppearSequence::kObjectName), nullptr) << "switched off";
  // Taken after the prompt has closed, so the growth below can only come from the thawed stage.
  const int before = probe->updates;
  Step(10);
  EXPECT_GT(probe->updates, before) << "nothing is left frozen";
  EXPECT_EQ(Results(), 1) << "the stage ended once";
}

TEST_F(BossAppearSequenceTest, AContinuePaidAtThePromptLetsTheEntranceGoOn) {
  StartPlaying();
  LoseTheShipsDuringTheWait();
  ASSERT_TRUE(Answer("message_window4"));
  // The pointer is still valid here: paying leaves the waiting entrance in place, and it goes on
  // from its opening wait.
  ASSERT_GT(StepUntil([this] { return waitingEntrance->IsUpdate(); }, 120), 0) << "the continue paid, the boss comes";
  EXPECT_EQ(Results(), 0);
  ASSERT_GT(StepUntil([] { return engine::GameObject::Find(game::BossAppearSequence::kObjectName) == nullptr; }), 0);
  EXPECT_TRUE(play->enabled());
  EXPECT_TRUE(controller->enabled());
}

TEST_F(BossAppearSequenceTest, AnEntranceWithoutABossStillEndsAndThaws) {
  StartPlaying();
  // SpawnBoss would normally raise this flag; here it is raised alone, so the entrance runs with
  // no boss object set.
  GameManager::SetBossAppearFlag();
  StartEntrance();
  ASSERT_GT(StepUntil([] { return engine::GameObject::Find(game::BossAppearSequence::kObjectName) == nullptr; }), 0);
  EXPECT_TRUE(play->enabled());
  EXPECT_TRUE(log.Contains("BossAppearSequence: no boss on stage"));
}

TEST_F(BossAppearSequenceTest, AnEntranceSwitchedOffWithItsObjectMidwayLeavesNothingFrozen) {
  StartPlaying();
  SpawnBoss();
  game::BossAppearSequence* entrance = StartEntrance();
  ASSERT_GT(StepUntil([entrance] { return entrance->IsUpdate(); }, 10), 0);
  // Makes sure that the freeze has taken hold, as the checks after the switch-off would otherwise
  // pass without proving a thaw.
  ASSERT_FALSE(play->enabled());
  // No Step follows, so the scripts must be given back within this very call. The object is only
  // deactivated, not destroyed, which is why its freeze can still be read below.
  entrance->gameObject().SetActive(false);
  EXPECT_TRUE(play->enabled());
  EXPECT_TRUE(controller->enabled());
  EXPECT_FALSE(entrance->GetFreeze().IsFrozen());
}

}  // namespace
