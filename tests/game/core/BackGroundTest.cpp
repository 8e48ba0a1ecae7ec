/*
 * Checks the colony block: the stage pictures its parts receive, its wait, scroll and turn, its
 * accelerating scroll-out, and the wrapping offset of a texture strip. The textures are assigned
 * as soon as the component is added, so the stage number and the parts must be in place before
 * that. Motion tests set the speeds first, then advance by whole frames, 60 to the second: a
 * scrollSp of 30 moves the block 30 units in Step(60). Faulty set-ups are checked through the log
 * as well as through the objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/BackGround.h"
#include "game/core/BackGround02.h"
#include "game/core/BackGroundUVAnim.h"
#include "game/core/GameManager.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::Vector3;
using game::BackGround;

class BackGroundTest : public testsupport::GameFixture {
 protected:
  // A colony block with the district parts 1..parts, each drawn with one shared material.
  engine::GameObject* MakeBlock(int parts = 5) {
    // One material serves all the parts, so a component that changed it in place would change
    // every part at once. Keeping it here lets a test see that it still holds the placeholder.
    shared = std::make_shared<engine::Material>("shared district");
    shared->setMainTexture(std::make_shared<engine::Texture>(2, 2, "placeholder"));
    engine::GameObject* block = engine::GameObject::Create("Block");
    for (int i = 1; i <= parts; ++i) {
      engine::GameObject* part = engine::GameObject::Create(BackGround::ColonyPartName(i));
      part->transform().SetParent(&block->transform(), false);
      part->AddComponent<engine::MeshRenderer>(shared);
    }
    return block;
  }

  // Adds a component with its scene values set before its creation hook runs, as a scene does.
  template <class T, class Configure>
  static T* AddConfigured(engine::GameObject* object, Configure configure) {
    // On an inactive object the creation hook waits for SetActive(true). Added to an active one,
    // the component would start with its default values, before configure had set them.
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    configure(*component);
    object->SetActive(true);
    return component;
  }

  // Returns null when the block has no such part. A part that does exist must have a renderer with
  // a material, since both are used unchecked.
  static std::shared_ptr<engine::Texture> PartTexture(engine::GameObject* block, int part) {
    engine::Transform* child = block->transform().Find(BackGround::ColonyPartName(part));
    return child ? child->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture() : nullptr;
  }

  std::shared_ptr<engine::Material> shared;
};

// The stage number is padded to two digits in the file name but not in the folder, as in
// Stage3/Colony03. The part number is plain in the path and padded in the object name, _2 against
// _04.
TEST(BackGroundPaths, StageAndPartMakeTheTexturePath) {
  EXPECT_EQ(BackGround::ColonyTexturePath(3, 2), "True/Colony_tex/Stage3/Colony03_kukaku_2");
  EXPECT_EQ(BackGround::ColonyTexturePath(1, 5), "True/Colony_tex/Stage1/Colony01_kukaku_5");
  EXPECT_EQ(BackGround::ColonyTexturePath(8, 4), "True/Colony_tex/Stage1/Colony01_kukaku_4")
      << "stage 8 has no set of its own";
  EXPECT_EQ(BackGround::ColonyTexturePath(10, 1), "True/Colony_tex/Stage10/Colony10_kukaku_1");
  EXPECT_EQ(BackGround::ColonyTexturePath(11, 3), "True/Colony_tex/Stage11/Colony11_kukaku_3");
  EXPECT_EQ(BackGround::ColonyPartName(4), "Colony_kyoju_04");
}

// Each stage's block shows that stage's five pictures (stage 8 borrows stage 1's).
class BackGroundStageTest : public BackGroundTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The first number is the stage being played, the second the stage whose pictures are expected.
TEST_P(BackGroundStageTest, PartsGetTheStagesPictures) {
  const auto [stage, pictureStage] = GetParam();
  game::GameManager::DebugSetStageNumber(stage);
  engine::GameObject* block = MakeBlock();
  block->AddComponent<BackGround>();
  for (int part = 1; part <= 5; ++part) {
    const std::string path = BackGround::ColonyTexturePath(pictureStage, part);
    // Stops the test when the picture is not registered, so that a match below cannot come from
    // two empty results.
    ASSERT_TRUE(engine::Resources::Has<engine::Texture>(path)) << path;
    // Compares pointers: the part must hold the very texture that Load returns for this path.
    EXPECT_EQ(PartTexture(block, part), engine::Resources::Load<engine::Texture>(path)) << "part " << part;
  }
  // Each part draws with its own copy: the shared material, which the stage set-up tints, keeps
  // what it had.
  EXPECT_EQ(shared->mainTexture()->name(), "placeholder");
  EXPECT_FALSE(log.Contains("not found"));
}

INSTANTIATE_TEST_SUITE_P(Stages, BackGroundStageTest,
                         ::testing::Values(std::pair{1, 1}, std::pair{3, 3}, std::pair{7, 7}, std::pair{8, 1},
                                           std::pair{9, 9}, std::pair{10, 10}, std::pair{11, 11}));

// The block has parts 1 to 3, a part 4 without a renderer and no part 5, so both kinds of gap
// occur and each must have its own message. Part 3 shows that the good parts are still served.
TEST_F(BackGroundTest, MissingPartsAreReportedAndTheOthersStillTextured) {
  game::GameManager::DebugSetStageNumber(2);
  engine::GameObject* block = MakeBlock(3);
  // A part without a renderer is skipped too.
  engine::GameObject* bare = engine::GameObject::Create(BackGround::ColonyPartName(4));
  // The part joins the block before the component is added, because the parts are looked up at
  // that moment.
  bare->transform().SetParent(&block->transform(), false);
  block->AddComponent<BackGround>();
  EXPECT_EQ(PartTexture(block, 3), engine::Resources::Load<engine::Texture>(BackGround::ColonyTexturePath(2, 3)));
  EXPECT_TRUE(log.Contains("Colony_kyoju_04 has no renderer"));
  EXPECT_TRUE(log.Contains("no part Colony_kyoju_05"));
}

// This variant is also a BackGround, but it must leave the parts' materials alone and log nothing
// under that name.
TEST_F(BackGroundTest, BackGround02KeepsItsOwnLook) {
  engine::GameObject* block = MakeBlock();
  block->AddComponent<game::BackGround02>();
  for (int part = 1; part <= 5; ++part) EXPECT_EQ(PartTexture(block, part)->name(), "placeholder");
  EXPECT_FALSE(log.Contains("BackGround"));
}

TEST_F(BackGroundTest, WaitsThenScrollsDownAndTurnsAboutItsOwnOrigin) {
  engine::GameObject* block = engine::GameObject::Create("Block");
  block->transform().setPosition({2, 3, 100});
  // Tilted, so a turn about its own Z axis would differ from one about the world's.
  block->transform().setEulerAngles({30, 0, 0});
  engine::GameObject* part = engine::GameObject::Create("Part");
  part->transform().SetParent(&block->transform(), false);
  part->transform().setLocalPosition({0, -10, 0});
  auto* background = AddConfigured<game::BackGround02>(block, [](BackGround& b) {
    b.waitTime = 0.5f;
    b.scrollSp = 30;
    b.rotSp = 90;
  });

  // The wait of 0.5 s is 30 frames. Looking after 29 and then after 32 leaves room for rounding at
  // the boundary.
  Step(29);
  EXPECT_FALSE(background->isActive);
  EXPECT_EQ(block->transform().position(), Vector3(2, 3, 100)) << "still waiting";
  Step(3);
  ASSERT_TRUE(background->isActive);
  // The block may already have moved in the frames since the wait ended, so the second of motion
  // is measured from here and not from the starting position.
  const Vector3 before = block->transform().position();
  // Taken relative to the block, so the scroll cancels out and only the turn is left.
  const Vector3 partBefore = part->transform().position() - before;
  Step(60);
  const Vector3 after = block->transform().position();
  EXPECT_FLOAT_EQ(after.x, 2);
  EXPECT_FLOAT_EQ(after.y, 3);
  EXPECT_NEAR(after.z, before.z - 30, 1e-3) << "30 units a second toward -Z";
  // A quarter turn about world Z through the block's origin: the part below it swings to the side
  // and keeps its depth.
  const Vector3 partAfter = part->transform().position() - after;
  EXPECT_NEAR(partAfter.z, partBefore.z, 1e-3);
  const engine::Vector2 across(partBefore.x, partBefore.y), turned(partAfter.x, partAfter.y);
  EXPECT_NEAR(glm::length(turned), glm::length(across), 1e-3);
  // At 90 degrees a second the part turns a right angle, which makes the dot product 0. Comparing
  // before with after, and not with fixed coordinates, allows for any turning done before the
  // measurement. A turn either way would pass.
  EXPECT_NEAR(glm::dot(turned, across), 0, 2e-2);

  background->Stop();
  Step(10);
  EXPECT_NEAR(block->transform().position().z, after.z, 1e-4) << "stopped";
  // A new speed is enough to set the stopped block moving again: 60 a second is 1 unit in one
  // frame.
  background->SetScrollSpeed(60);
  Step(1);
  EXPECT_NEAR(block->transform().position().z, after.z - 1, 1e-3);
}

TEST_F(BackGroundTest, ScrollOutAcceleratesToTheCapAfter162Frames) {
  engine::GameObject* block = engine::GameObject::Create("Colony ");
  auto* background = AddConfigured<BackGround>(block, [](BackGround& b) { b.scrollSp = 170; });
  Step(2);
  // Replaces the scene's speed of 170 with the effect's own starting speed.
  background->SetScrollEffect();
  EXPECT_EQ(background->state, 1);
  EXPECT_EQ(background->scrollSp, BackGround::SCROLL_EFFECT_SPEED);
  // Brackets the frame on which the cap is reached: after 161 frames the speed is between 4900 and
  // the cap, and one more frame must land on the cap exactly.
  Step(161);
  EXPECT_LT(background->scrollSp, BackGround::SCROLL_EFFECT_SPEED_MAX);
  EXPECT_GT(background->scrollSp, 4900.0f);
  Step(1);
  EXPECT_EQ(background->scrollSp, BackGround::SCROLL_EFFECT_SPEED_MAX);
  // Read once the cap is reached, so the whole half second that follows runs at a constant speed.
  const float z = block->transform().position().z;
  Step(30);
  EXPECT_EQ(background->scrollSp, BackGround::SCROLL_EFFECT_SPEED_MAX) << "the cap holds";
  EXPECT_NEAR(block->transform().position().z, z - 2500, 0.5f) << "half a second at 5000 a second";
}

// A NaN added to a position stays there for good, since NaN plus anything is NaN. Such speeds
// therefore have to be caught before the block moves.
TEST_F(BackGroundTest, SpeedsThatAreNotNumbersStopTheBlockInsteadOfLosingIt) {
  engine::GameObject* block = engine::GameObject::Create("Block");
  auto* background = AddConfigured<game::BackGround02>(block, [](BackGround& b) {
    b.scrollSp = std::nanf("");
    b.rotSp = std::nanf("");
  });
  Step(5);
  const Vector3 p = block->transform().position();
  EXPECT_TRUE(std::isfinite(p.z));
  EXPECT_EQ(p, Vector3(0, 0, 0));
  EXPECT_TRUE(log.Contains("scrollSp is not a number"));
  // The setter has to catch it too, not just the start-up. NaN equals nothing, itself included, so
  // the comparison with 0 would fail if it were stored.
  background->SetScrollSpeed(std::nanf(""));
  EXPECT_EQ(background->scrollSp, 0);
}

TEST_F(BackGroundTest, UvAnimationScrollsAQuarterASecondAndWraps) {
  auto material = std::make_shared<engine::Material>("strip");
  material->setMainTextureOffset({0.3f, 0.7f});
  engine::GameObject* strip = engine::GameObject::Create("Strip");
  auto* renderer = strip->AddComponent<engine::MeshRenderer>(material);
  // Added after the renderer, whose material is swapped for a copy at once: the checks below run
  // before any step.
  auto* anim = strip->AddComponent<game::BackGroundUVAnim>();
  EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset(), engine::Vector2(0, 0)) << "starts from 0";
  EXPECT_EQ(material->mainTextureOffset(), engine::Vector2(0.3f, 0.7f)) << "its own copy moves, not the shared one";
  Step(120);
  // 120 frames are 2 s, and 2 x 0.25 = 0.5. Only y moves.
  EXPECT_NEAR(anim->offset, 0.5f, 1e-4);
  EXPECT_NEAR(renderer->sharedMaterial()->mainTextureOffset().y, 0.5f, 1e-4);
  EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset().x, 0);
  Step(150);  // 4.5 s in all: 1.125 turns
  // Of the 1.125 turns the whole one is dropped, which keeps the offset within 0 to 1.
  EXPECT_NEAR(anim->offset, 0.125f, 1e-3);
  EXPECT_GE(anim->offset, 0);
  EXPECT_LE(anim->offset, 1);
}

// The gap is logged, and the steps must then pass without a renderer to work on.
TEST_F(BackGroundTest, UvAnimationWithoutARendererDoesNothing) {
  engine::GameObject* strip = engine::GameObject::Create("Strip");
  strip->AddComponent<game::BackGroundUVAnim>();
  Step(3);
  EXPECT_TRUE(log.Contains("BackGroundUVAnim on 'Strip': no renderer"));
}

}  // namespace
