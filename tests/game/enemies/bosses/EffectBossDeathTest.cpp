/*
 * Plays the boss defeat through from the kill to the stage result, and checks what happens when
 * parts of it are late or absent. DefeatBoss sets up the kill and hands back the running sequence;
 * the tests then step frames until it reaches a given state and look at the scene, the sounds, the
 * log and GameManager. StartPlaying has to come before DefeatBoss, and anything the sequence
 * should find changed, such as a formation change or a removed colony, must be arranged before it
 * too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/BackGround.h"
#include "game/screens/pame_interface.h"
#include "tests/game/enemies/bosses/BossSequenceTestSupport.h"

namespace {

using namespace bosstest;
using engine::Vector3;
using game::GameManager;
using State = game::StageEndSequence::STATE;
using DeathState = game::EffectBossDeath::DEATH_STATE;

// GetState is compared with two enums: DeathState for the explosions, and State from the
// scroll-out to the end.
class EffectBossDeathTest : public BossSequenceFixture {
 protected:
  // The boss in its battle place, killed; the defeat sequence made as the wave scheduler makes it.
  game::EffectBossDeath* DefeatBoss() {
    SpawnBoss({0, 0, 25});
    KillBoss();
    game::EffectBossDeath* defeat = StartDefeat();
    // Not an ASSERT, because GoogleTest allows those only in functions that return void. A null
    // can therefore reach the caller.
    EXPECT_NE(defeat, nullptr);
    return defeat;
  }
  // Cuts off part frames and assumes 60 frames a second: 6 s gives 360.
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f); }
};

TEST_F(EffectBossDeathTest, TheDefeatRunsFromTheExplosionsToOneResult) {
  StartPlaying();
  // Gives the clearing of the field something to remove; without an item the check below would
  // pass for nothing.
  DropItem();
  game::EffectBossDeath* defeat = DefeatBoss();
  ASSERT_NE(defeat, nullptr);
  Step();
  ASSERT_TRUE(defeat->IsUpdate());

  // The field is cleared and the ships taken over at once.
  Step();
  EXPECT_FALSE(game::ItemBox::IsExistItem());
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Attack").empty());
  EXPECT_FALSE(itemGenerator->activeSelf());
  EXPECT_FALSE(controller->enabled());
  EXPECT_FALSE(GameManager::IsBossAppearFlag()) << "the boss has left the stage";
  EXPECT_EQ(defeat->GetState(), DeathState::WAIT_EXPLOSION);
  const Vector3 at = defeat->transform().position();
  EXPECT_FLOAT_EQ(at.y, 2.0f) << "above where the boss fell";
  // The z of 25 is where DefeatBoss spawned the boss.
  EXPECT_FLOAT_EQ(at.z, 25.0f);
  const int lives = GameManager::GetPlayerLife(0);
  GameManager::AddPlayerLife(0, -1);
  EXPECT_EQ(GameManager::GetPlayerLife(0), lives) << "the ships are not hurt";

  // Five explosion sounds from 6 s on, 0.05 to 0.1 s apart.
  Step(FramesOf(game::EffectBossDeath::WAIT_EXPLOSION_SOUND) - 5);
  // 355 frames here and the two before make 357, three short of 6 s, so a sound that came early
  // would show.
  EXPECT_EQ(Plays("SE_EXPLOSION_BOSS"), 0);
  ASSERT_GT(StepUntil([defeat] { return defeat->GetState() == DeathState::EXPLOSIONS; }, 20), 0);
  EXPECT_EQ(Plays("SE_EXPLOSION_BOSS"), 1);
  Step(36);
  // Four gaps of at most 0.1 s follow the first sound, 0.4 s in all; 36 frames leave room for each
  // gap being rounded up to whole frames.
  EXPECT_EQ(Plays("SE_EXPLOSION_BOSS"), 5) << "all five within 0.6 s";
  EXPECT_EQ(defeat->GetState(), DeathState::EXPLOSIONS);

  // The colony scrolls out after 8 s; the ships set off once it is gone.
  engine::GameObject* colony = engine::GameObject::Find("Colony ");
  // The space at the end is part of the object's name.
  ASSERT_NE(colony, nullptr);
  ASSERT_GT(StepUntil([defeat] { return defeat->GetState() == State::SCROLL_OUT; }, 120), 0);
  EXPECT_GT(defeat->time, game::EffectBossDeath::WAIT_EXPLOSION_EFFECT);
  EXPECT_EQ(colony->GetComponent<game::BackGround>()->state, 1);
  EXPECT_EQ(Plays("SE_EXPLOSION_BOSS"), 5);
  EXPECT_EQ(engine::GameObject::Find("Colony /Stopper"), nullptr) << "nothing halts the colony now";
  ASSERT_GT(StepUntil([defeat] { return defeat->GetState() == State::APPROACH; }, 1200), 0);
  // Looked up by name again, because `colony` points to an object that should no longer exist.
  EXPECT_EQ(engine::GameObject::Find("Colony "), nullptr);

  // The mothership comes only after 60 frames of approach, with the ships at the pick-up point.
  int approach = 0;
  // Stepped by hand so that the absence of the mothership is checked on every frame of the
  // approach. The limit of 600 keeps a stuck sequence from looping for ever.
  while (defeat->GetState() == State::APPROACH && approach < 600) {
    EXPECT_EQ(CountNamed("result_mothership_01(Clone)"), 0);
    Step();
    ++approach;
  }
  ASSERT_EQ(defeat->GetState(), State::MOTHERSHIP_DOWN);
  EXPECT_GE(defeat->GetCount(), game::StageEndSequence::APPROACH_FRAME_MIN);
  // Counted by the test itself, apart from the sequence's own counter above.
  EXPECT_GE(approach, game::StageEndSequence::APPROACH_FRAME_MIN);
  EXPECT_NEAR(controller->GetPosition().x, -6.0f, 0.5f);
  EXPECT_NEAR(controller->GetPosition().z, 8.0f, 0.5f);
  engine::GameObject* mothership = defeat->motherShip.Get();
  ASSERT_NE(mothership, nullptr);
  EXPECT_EQ(Results(), 0);

  // It comes down to z 10 over the ships, they board, and the stage ends once, cleared.
  ASSERT_GT(StepUntil([defeat] { return defeat->GetState() == State::ENDED; }, 600), 0);
  const Vector3 docked = mothership->transform().position();
  EXPECT_FLOAT_EQ(docked.x, -6.0f);
  // The height is still that of the start.
  EXPECT_FLOAT_EQ(docked.y, kMotherShipStart.y);
  EXPECT_FLOAT_EQ(docked.z, 10.0f);
  for (int ship = 0; ship < 3; ++ship) {
    engine::GameObject* object = controller->GetChildObject(ship);
    // Boarding switches off the first child of each ship's object.
    EXPECT_FALSE(object->transform().GetChild(0)->gameObject().activeSelf()) << "ship " << ship << " is aboard";
  }
  EXPECT_EQ(play->GetPlaySequence(), Sequence::RESULT);
  EXPECT_TRUE(GameManager::GetResultFlag());
  // Two more seconds, in which an ending that repeated itself would raise the count or leave its
  // line in the log.
  Step(120);
  EXPECT_EQ(Results(), 1);
  EXPECT_FALSE(log.Contains("a second \"Result\""));
}

TEST_F(EffectBossDeathTest, AFormationChangeDelaysAllButTheInvulnerability) {
  StartPlaying();
  StartFormationChange();
  game::EffectBossDeath* defeat = DefeatBoss();
  Step();
  // Without a formation change the sequence is already updating after one frame.
  EXPECT_FALSE(defeat->IsUpdate());
  // Taking the boss off the stage is part of what waits.
  EXPECT_TRUE(GameManager::IsBossAppearFlag());
  const int lives = GameManager::GetPlayerLife(0);
  GameManager::AddPlayerLife(0, -1);
  EXPECT_EQ(GameManager::GetPlayerLife(0), lives) << "invulnerable from the start";
  ASSERT_GT(StepUntil([defeat] { return defeat->IsUpdate(); }, 120), 0);
  EXPECT_FALSE(controller->isChangeEffect());
  EXPECT_FALSE(GameManager::IsBossAppearFlag());
}

TEST_F(EffectBossDeathTest, AColonyThatIsMissingOrCannotScrollCountsAsGone) {
  struct Case {
    const char* name;
    bool removeObject;
  };
  for (const Case& c : {Case{"no colony", true}, Case{"a colony without its scroller", false}}) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    engine::GameObject* colony = engine::GameObject::Find("Colony ");
    // The first round may have destroyed the colony, so this also checks that StartPlaying brought
    // one back.
    ASSERT_NE(colony, nullptr);
    if (c.removeObject)
      engine::DestroyImmediate(colony);
    else
      engine::DestroyImmediate(colony->GetComponent<game::BackGround>());
    game::EffectBossDeath* defeat = DefeatBoss();
    ASSERT_GT(StepUntil([defeat] { return defeat->GetState() == State::ENDED; }, 1500), 0);
    EXPECT_TRUE(log.Contains("no \"Colony \" that can scroll out"));
    Step();
    EXPECT_EQ(Results(), 1);
  }
}

TEST_F(EffectBossDeathTest, AMissingMothershipStillEndsTheStage) {
  // Makes the path load an empty prefab pointer. It has to be in place before the sequence asks
  // for the mothership.
  engine::Resources::Register<engine::Prefab>(game::StageEndSequence::kMotherShipPath,
                                              [] { return std::shared_ptr<engine::Prefab>(); });
  StartPlaying();
  game::EffectBossDeath* defeat = DefeatBoss();
  // More frames than in the colony test, since here the colony still has to scroll out.
  ASSERT_GT(StepUntil([defeat] { return defeat->GetState() == State::ENDED; }, 2400), 0);
  Step();
  EXPECT_EQ(Results(), 1);
  EXPECT_TRUE(log.Contains("no mothership"));
}

TEST_F(EffectBossDeathTest, ThePanelStopSwitchesTheHudPanelsChildrenOff) {
  StartPlaying();
  engine::GameObject* panel = engine::GameObject::Find("UI Root (2D)/Camera/Anchor/Panel");
  ASSERT_NE(panel, nullptr);
  // With no children the loop below would check nothing and pass.
  ASSERT_GT(panel->transform().childCount(), 0);
  // A static call, so no boss or defeat sequence is needed. Only the direct children are checked,
  // not the panel itself.
  game::EffectBossDeath::PamePanelStop();
  for (engine::Transform* child : panel->transform().children())
    EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name;
}

}  // namespace
