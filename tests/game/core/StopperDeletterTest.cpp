/*
 * Checks the two markers that ride on a scrolling block and act once they are below Z 0: a Stopper
 * halts the block and removes itself, a Deletter removes the whole block. Markers look at
 * intervals and not on each frame, so the tests count frames to land just before and just after a
 * look. Objects that may vanish are watched through engine::Ref, which turns false on destruction,
 * where the fixture's raw pointers would dangle.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/BackGround.h"
#include "game/core/Deletter.h"
#include "game/core/Stopper.h"
#include "tests/support/GameFixture.h"

namespace {

using game::BackGround;

// A block scrolling one unit a frame with a marker child at a height; markers look once at their
// first frame and then once a second.
class StopperDeletterTest : public testsupport::GameFixture {
 protected:
  // In units per second; at 60 frames a second this moves the block by one unit a frame.
  static constexpr float kSpeed = 60.0f;

  // The block stays inactive until the speed, the parent and the height are set. A marker that
  // woke earlier could take its first look from the wrong height or without its block.
  template <class Marker>
  Marker* MakeBlock(float markerZ, const std::string& markerName) {
    block = engine::GameObject::Create("Colony ");
    block->SetActive(false);
    background = block->AddComponent<BackGround>();
    background->scrollSp = kSpeed;
    engine::GameObject* other = engine::GameObject::Create("Colony_kyoju_01");
    other->transform().SetParent(&block->transform(), false);
    marker = engine::GameObject::Create(markerName);
    marker->transform().SetParent(&block->transform(), false);
    marker->transform().setLocalPosition({0, 0, markerZ});
    Marker* m = marker->AddComponent<Marker>();
    block->SetActive(true);
    return m;
  }

  // Frames until the marker's world Z first falls below 0.
  int FramesUntilBelowZero() {
    // Reads the marker through a raw pointer, so the marker must still exist when it crosses Z 0.
    // The limit of 1000 ends the loop if the block never moves, and the callers' upper bound then
    // fails.
    int frames = 0;
    while (marker->transform().position().z >= 0 && frames < 1000) {
      Step();
      ++frames;
    }
    return frames;
  }

  engine::GameObject* block = nullptr;
  engine::GameObject* marker = nullptr;
  BackGround* background = nullptr;
};

TEST_F(StopperDeletterTest, StopperHaltsItsBlockAtTheNextWholeSecondBelowZero) {
  // From 100.5 at one unit a frame the marker drops below 0 after about 101 frames, between the
  // looks at frames 61 and 121.
  MakeBlock<game::Stopper>(100.5f, "Stopper");
  const engine::Ref<engine::GameObject> stopper(marker);
  const int crossed = FramesUntilBelowZero();
  // It looked at frame 1 and frame 61 (still above); the next look is at frame 121.
  ASSERT_GT(crossed, 61);
  ASSERT_LT(crossed, 115);
  // Goes on to frame 115, six short of the look; the 8 frames after that reach 123 and so take it
  // in with a little slack.
  Step(115 - crossed);
  EXPECT_TRUE(stopper) << "below Z 0, but not yet looked";
  EXPECT_EQ(background->scrollSp, kSpeed);
  Step(8);
  EXPECT_FALSE(stopper) << "it removes itself";
  EXPECT_EQ(background->scrollSp, 0) << "and stops its block";
  EXPECT_EQ(engine::GameObject::Find("Colony /Stopper"), nullptr);
  const float z = block->transform().position().z;
  Step(30);
  EXPECT_EQ(block->transform().position().z, z);
  EXPECT_NE(engine::GameObject::Find("Colony "), nullptr) << "the block itself stays";
}

TEST_F(StopperDeletterTest, StopperAlreadyBelowZeroActsOnItsFirstFrame) {
  MakeBlock<game::Stopper>(-1, "Stopper");
  const engine::Ref<engine::GameObject> stopper(marker);
  Step(1);
  EXPECT_FALSE(stopper);
  EXPECT_EQ(background->scrollSp, 0);
  // Z 0 also fixes the order within the frame: the marker has to zero the speed before the block
  // applies it.
  EXPECT_EQ(block->transform().position().z, 0) << "stopped before it ever moved";
}

TEST_F(StopperDeletterTest, DeletterRemovesTheWholeBlockAtTheNextWholeSecondBelowZero) {
  MakeBlock<game::Deletter>(100.5f, "Deletter");
  const engine::Ref<engine::GameObject> colony(block);
  // Watches a sibling of the marker, to show that the block's other children go with it.
  const engine::Ref<engine::GameObject> part(&block->transform().Find("Colony_kyoju_01")->gameObject());
  const int crossed = FramesUntilBelowZero();
  ASSERT_GT(crossed, 61);
  ASSERT_LT(crossed, 115);
  Step(115 - crossed);
  EXPECT_TRUE(colony);
  Step(8);
  EXPECT_FALSE(colony) << "the block goes";
  EXPECT_FALSE(part) << "with its children";
}

TEST_F(StopperDeletterTest, DeletterAlreadyBelowZeroActsOnItsFirstFrame) {
  MakeBlock<game::Deletter>(-50, "Deletter");
  const engine::Ref<engine::GameObject> colony(block);
  Step(1);
  EXPECT_FALSE(colony);
}

TEST_F(StopperDeletterTest, MarkersLookOnGameTimeAndWaitWhileTheGameIsFrozen) {
  MakeBlock<game::Deletter>(-50, "Deletter");
  engine::Time::setTimeScale(0);
  const engine::Ref<engine::GameObject> colony(block);
  // Its first look is at once, frozen or not; it is a marker above Z 0 that waits.
  Step(1);
  EXPECT_FALSE(colony);

  // At 0.5 the first look finds the marker still above 0, so it goes on waiting for a second one.
  // Moving the block to -10 then puts the marker at -9.5 without any scrolling, which a frozen
  // clock would not allow.
  MakeBlock<game::Deletter>(0.5f, "Deletter");
  const engine::Ref<engine::GameObject> second(block);
  Step(1);
  block->transform().setPosition({0, 0, -10});
  Step(300);
  EXPECT_TRUE(second) << "no second look while the time scale is 0";
  engine::Time::setTimeScale(1);
  // 61 frames are just over one second of game time, enough for the next look to fall due.
  Step(61);
  EXPECT_FALSE(second);
}

// A missing parent or BackGround is logged and must not keep the marker alive. The plain parent
// has to survive, since a Stopper removes itself and not its parent.
TEST_F(StopperDeletterTest, MarkersWithoutTheirBlockStillClearThemselves) {
  // A stopper whose parent has no BackGround, and a deleter with no parent at all.
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  engine::GameObject* stopper = engine::GameObject::Create("Stopper");
  stopper->transform().SetParent(&plain->transform(), false);
  stopper->transform().setLocalPosition({0, 0, -1});
  stopper->AddComponent<game::Stopper>();
  engine::GameObject* loose = engine::GameObject::Create("Deletter");
  loose->transform().setPosition({0, 0, -1});
  loose->AddComponent<game::Deletter>();
  const engine::Ref<engine::GameObject> stopperRef(stopper), looseRef(loose), plainRef(plain);
  Step(1);
  EXPECT_FALSE(stopperRef);
  EXPECT_FALSE(looseRef);
  EXPECT_TRUE(plainRef);
  EXPECT_TRUE(log.Contains("the parent has no BackGround"));
  EXPECT_TRUE(log.Contains("no parent block"));
}

}  // namespace
