/*
 * Checks what the start of a stage prepares: the sky picture, the colony's tint, the player
 * references, the wave laser's direction table and the HUD flags. The fixture registers sky and
 * colony resources, and StartStage or a direct GameManager call then applies them. The picture is
 * held in two places, the back material and the sky box's down face, which have to agree. Several
 * cases take a resource or the player away and expect the set-up to carry on without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "game/core/FadePrefab.h"
#include "game/core/GameManager.h"
#include "game/player/AttackBase.h"
#include "game/player/PlayerController.h"
#include "game/player/WaveLaser.h"
#include "game/screens/pame_interface.h"
#include "tests/game/core/RunTestSupport.h"

namespace {

using game::GameManager;

const engine::Color kGrey{0.78f, 0.78f, 0.78f, 0.0f};
const engine::Color kRed{1.0f, 0.4f, 0.2f, 0.0f};
const engine::Color kBlue{0.4f, 0.4f, 0.8f, 0.0f};

class StageSetupTest : public runtest::RunFixture {
 protected:
  void SetUp() override {
    runtest::RunFixture::SetUp();
    RegisterSky();
    RegisterColony();
  }

  // Alpha is compared with a literal 0 and not with the expected colour's alpha, so a tint given
  // with another alpha would still be held to 0.
  static void ExpectColour(const engine::Material& material, engine::Color expected) {
    SCOPED_TRACE(material.name);
    const engine::Color c = material.GetColor("_Color");
    EXPECT_FLOAT_EQ(c.r, expected.r);
    EXPECT_FLOAT_EQ(c.g, expected.g);
    EXPECT_FLOAT_EQ(c.b, expected.b);
    EXPECT_FLOAT_EQ(c.a, 0.0f) << "the tint's alpha stays 0";
  }
};

// Ten seeds of thirty stages give 300 draws, enough for each of the 11 pictures to turn up, and
// the fixed seeds make a failure repeatable. The picture is also compared across the change of
// seed, because the scene is not rebuilt there.
TEST_F(StageSetupTest, ConsecutiveStagesNeverShowTheSamePicture) {
  std::set<std::string> seen;
  for (int seed = 1; seed <= 10; ++seed) {
    engine::Random::InitState(seed);
    std::string last = SkyPicture();
    for (int stage = 0; stage < 30; ++stage) {
      StartStage();
      const std::string now = SkyPicture();
      ASSERT_FALSE(now.empty());
      EXPECT_NE(now, last) << "seed " << seed << ", stage " << stage;
      EXPECT_EQ(back->mainTexture(), sky->GetTexture("_DownTex")) << "the sky box and its material agree";
      seen.insert(now);
      last = now;
    }
  }
  EXPECT_EQ(seen.size(), 11u) << "every picture turns up";
}

// The change value counts from 0 and the picture names from 1 with three digits, so 5 asks for
// "006" and 10 for "011". With "003" showing, 2 asks for that same picture, and a different one
// has to be chosen instead.
TEST_F(StageSetupTest, AChosenPictureIsKeptUnlessItIsTheCurrentOne) {
  // A distinct front texture reveals a change that touches more than the down face.
  auto otherFace = std::make_shared<engine::Texture>(1, 1, "front");
  sky->SetTexture("_FrontTex", otherFace);
  struct Case {
    const char* current;
    int change;
    const char* expected;  // null: anything but the current picture
  };
  const std::vector<Case> cases = {
      {"003", 5, "006"}, {"003", 0, "001"}, {"003", 10, "011"}, {"003", 2, nullptr}, {"011", 10, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "current " << c.current << ", change " << c.change);
    back->setMainTexture(engine::Resources::Load<engine::Texture>(std::string(kSkyFolder) + c.current));
    GameManager::ChangeSkyBox(c.change);
    if (c.expected)
      EXPECT_EQ(SkyPicture(), c.expected);
    else
      EXPECT_NE(SkyPicture(), c.current);
    EXPECT_EQ(back->mainTexture(), sky->GetTexture("_DownTex"));
    EXPECT_EQ(sky->GetTexture("_FrontTex"), otherFace) << "only the down face changes";
  }

  // The picture's name may carry its folder.
  back->setMainTexture(std::make_shared<engine::Texture>(2, 2, "True/Back/Skyboxes/004"));
  // 3 asks for "004", which is the picture now showing under its full path. Comparing the whole
  // name with "004" would miss the match and keep the same picture.
  GameManager::ChangeSkyBox(3);
  EXPECT_NE(SkyPicture(), "004");
}

// The second set-up uses up the restart flag, so the third one must change the picture again.
TEST_F(StageSetupTest, ARestartFromThePauseMenuKeepsThePicture) {
  StartStage();
  const std::string first = SkyPicture();
  GameManager::SetRestartFlag();
  StartStage();
  EXPECT_EQ(SkyPicture(), first);
  StartStage();
  EXPECT_NE(SkyPicture(), first) << "the restart flag lasts one set-up";
}

TEST_F(StageSetupTest, TheSkyCopesWithMissingResources) {
  RegisterSky(/*withBackMaterial=*/false);
  std::string last;
  for (int stage = 0; stage < 20; ++stage) {
    StartStage();
    EXPECT_NE(SkyPicture(), last) << "the hub remembers the picture when the material cannot tell";
    last = SkyPicture();
  }

  // Valid values run from 0 to 10, so these fall just below, just above and far outside the range.
  // Each still has to lead to a new picture and not to a failed load.
  for (int bad : {-1, 11, 1000}) {
    SCOPED_TRACE(bad);
    GameManager::ChangeSkyBox(bad);
    EXPECT_NE(SkyPicture(), last);
    last = SkyPicture();
  }
  EXPECT_TRUE(log.Contains("no sky picture -1"));

  GameManager::ChangeSkyBox(0);
  last = SkyPicture();
  // 4 stands for picture "005", whose loader now yields null. The choice itself is valid and the
  // load is what fails, so the old picture has to stay.
  engine::Resources::Register<engine::Texture>("True/Back/Skyboxes/005", [] { return nullptr; });
  GameManager::ChangeSkyBox(4);
  EXPECT_EQ(SkyPicture(), last) << "without the picture the sky stays as it is";
  EXPECT_TRUE(log.Contains("no sky picture \"005\""));

  engine::RenderSettings::setSkybox(nullptr);
  GameManager::ChangeSkyBox(7);  // no sky box in the scene: nothing to set, nothing breaks
}

// Stages 2, 5 and 8 turn both groups red, 3 and 6 turn the glass blue and leave the blocks grey,
// and the others are grey throughout. The grey rows matter as much as the coloured ones: without a
// reset, stage 1 would keep the blue glass of stage 3 before it.
TEST_F(StageSetupTest, TheColonyIsTintedByStage) {
  struct Case {
    int stage;
    engine::Color glass, blocks;
  };
  // Out of order, so every kind follows every other and the shared materials are reset.
  const std::vector<Case> cases = {
      {2, kRed, kRed}, {3, kBlue, kGrey},  {1, kGrey, kGrey}, {6, kBlue, kGrey},  {8, kRed, kRed},   {9, kGrey, kGrey},
      {5, kRed, kRed}, {10, kGrey, kGrey}, {7, kGrey, kGrey}, {11, kGrey, kGrey}, {4, kGrey, kGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage);
    ASSERT_TRUE(GameManager::DebugSetStageNumber(c.stage));
    GameManager::ChangeColonyColor();
    for (const std::string& name : kColonyGlass) ExpectColour(*colony.at(name), c.glass);
    for (const std::string& name : kColonyBlocks) ExpectColour(*colony.at(name), c.blocks);
  }
}

// One glass and one block material are left out. The remaining ones must still get stage 3's
// colours, so a failed lookup may not end the tinting. StartStage does the tinting here, which
// also shows that it is part of the set-up.
TEST_F(StageSetupTest, AMissingColonyMaterialIsSkipped) {
  RegisterColony({"garasu_02", "Colony01_kukaku_3"});
  ASSERT_TRUE(GameManager::DebugSetStageNumber(3));
  StartStage();
  ExpectColour(*colony.at("garasu"), kBlue);
  ExpectColour(*colony.at("Colony01_kukaku_4"), kGrey);
}

TEST_F(StageSetupTest, TheSetUpWiresTheStageWideHelpersAndTheHud) {
  engine::GameObject* player = StartStage();
  auto* controller = player->GetComponent<game::PlayerController>();
  EXPECT_EQ(game::AttackBase::refPlayerCtrl.Get(), controller) << "every shot knows the stage's controller";

  // The index is an angle in degrees, with the cosine in x and the sine in y: entry 45 has x =
  // sqrt(0.5), about 0.707. Entry 360 repeats entry 0, so the table needs 361 places.
  const auto& table = game::WaveLaser::fixedPositon;
  EXPECT_NEAR(table[0].x, 1.0f, 1e-6f);
  EXPECT_NEAR(table[90].y, 1.0f, 1e-6f);
  EXPECT_NEAR(table[180].x, -1.0f, 1e-6f);
  EXPECT_NEAR(table[270].y, -1.0f, 1e-6f);
  EXPECT_NEAR(table[360].x, 1.0f, 1e-6f);
  EXPECT_NEAR(table[45].x, std::sqrt(0.5f), 1e-6f);

  using Info = game::pame_interface::DISP_MODE;
  EXPECT_TRUE(game::pame_interface::is_infomation_disp(Info::INFO_SCORE));
  for (int hidden : {Info::INFO_BOM, Info::INFO_TIME, Info::INFO_CHARGE}) {
    SCOPED_TRACE(hidden);
    EXPECT_FALSE(game::pame_interface::is_infomation_disp(hidden));
  }

  // The flash overlay stays for the whole stage.
  auto* flash = engine::FindObjectOfType<game::FadePrefab>();
  ASSERT_NE(flash, nullptr);
  flash->RequestFadeInWhite(0.05f);
  Step(10);
  EXPECT_NE(engine::FindObjectOfType<game::FadePrefab>(), nullptr);
}

// The first stage fills the references, so the nulls checked below prove that Init clears them and
// does not just leave them unset. The three calls at the end have no expectations; they pass by
// getting through without a player.
TEST_F(StageSetupTest, AStageWithoutItsPlayerLeavesTheReferencesEmpty) {
  StartStage();
  EnterScene("play");
  GameManager::Init(nullptr);
  EXPECT_EQ(GameManager::GetPlayerController(), nullptr);
  EXPECT_EQ(GameManager::GetPlayerTransform(), nullptr);
  EXPECT_EQ(game::AttackBase::refPlayerCtrl.Get(), nullptr);
  EXPECT_TRUE(log.Contains("no player object"));
  GameManager::Update();
  GameManager::DrawGUI();
  GameManager::AddPlayerLife(0, -1);
}

}  // namespace
