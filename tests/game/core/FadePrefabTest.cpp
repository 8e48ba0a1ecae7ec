/*
 * Checks a fade overlay that lives as a component on its own game object. Each test instantiates
 * the prefab, sends the flash a request and then steps the world frame by frame, reading alpha,
 * run state and the quads drawn last. Unless SetDestroy(false) was called, the flash removes its
 * object when it ends, so the tests watch it through a Ref and stop using the raw pointer once it
 * may be gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/FadePrefab.h"
#include "tests/game/core/HubTestSupport.h"

namespace {

using game::EnumFade;
using game::FadePrefab;

class FadePrefabTest : public hubtest::HubFixture {
 protected:
  // A flash object made from the template, as the game makes them.
  static FadePrefab* MakeFlash() {
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load<engine::Prefab>("FadePrefab"));
    return object ? object->GetComponent<FadePrefab>() : nullptr;
  }
};

TEST_F(FadePrefabTest, AFlashClearsOnFrameTimeAndRemovesItsObject) {
  FadePrefab* flash = MakeFlash();
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->IsRun());
  EXPECT_FLOAT_EQ(flash->GetAlpha(), 0);
  // Reads false once the object is destroyed, whereas the raw flash pointer would dangle.
  engine::Ref<engine::GameObject> object(&flash->gameObject());

  flash->SetFadeColor(1, 0, 0);
  flash->FadeRequest(EnumFade::FADE_IN, 0.1f);
  EXPECT_FLOAT_EQ(flash->GetAlpha(), 1);
  Step(3);
  EXPECT_NEAR(flash->GetAlpha(), 0.5, 1e-3) << "3 frames of a 6-frame flash";
  ASSERT_FALSE(LastQuads().empty());
  const engine::GuiQuad& drawn = LastQuads().back();
  EXPECT_EQ(drawn.rect, engine::Rect(0, 0, kScreenWidth, kScreenHeight));
  EXPECT_EQ(drawn.color.r, 1);
  EXPECT_EQ(drawn.color.g, 0);
  EXPECT_NEAR(drawn.color.a, 0.5, 1e-3);

  // Frame 5 of 6: the flash is nearly clear but must still run and still own its object.
  Step(2);
  ASSERT_TRUE(object);
  EXPECT_TRUE(flash->IsRun());
  Step(3);
  EXPECT_FALSE(object) << "the flash removes its object when it ends";
}

TEST_F(FadePrefabTest, AKeptFlashStaysAndCanFlashAgain) {
  FadePrefab* flash = MakeFlash();
  ASSERT_NE(flash, nullptr);
  engine::Ref<FadePrefab> kept(flash);
  flash->SetDestroy(false);
  flash->RequestFadeInWhite(0.1f);
  Step(10);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->IsRun());
  EXPECT_FLOAT_EQ(kept->GetAlpha(), 0);
  EXPECT_TRUE(LastQuads().empty()) << "a clear overlay draws nothing";

  kept->FadeRequest(EnumFade::FADE_IN, 0.1f);
  EXPECT_TRUE(kept->IsRun());
  Step(10);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->IsRun());
}

TEST_F(FadePrefabTest, AFlashStandsStillWhileTheTimeScaleIsZero) {
  FadePrefab* flash = MakeFlash();
  ASSERT_NE(flash, nullptr);
  engine::Ref<FadePrefab> ref(flash);
  engine::Time::setTimeScale(0);
  flash->FadeRequest(EnumFade::FADE_IN, 0.1f);
  // 30 frames would finish the 6-frame flash five times over, so an alpha still at 1 shows that
  // scaled time drives it.
  Step(30);
  ASSERT_TRUE(ref);
  EXPECT_FLOAT_EQ(ref->GetAlpha(), 1);
  EXPECT_TRUE(ref->IsRun());
  engine::Time::setTimeScale(1);
  Step(8);
  EXPECT_FALSE(ref);
}

TEST_F(FadePrefabTest, OutThenInKeepsTheColourAndRunsToTheEnd) {
  FadePrefab* flash = MakeFlash();
  ASSERT_NE(flash, nullptr);
  engine::Ref<FadePrefab> ref(flash);
  flash->SetDestroy(false);
  flash->SetFadeColor(0, 1, 0);
  flash->RequestFadeALL(0.2f);
  EXPECT_FLOAT_EQ(flash->GetAlpha(), 0);

  std::vector<float> alphas;
  // 0.2 s is 12 frames. The limit of 16 keeps a fade that never ends from hanging the test.
  for (int i = 0; i < 16 && ref->IsRun(); ++i) {
    Step();
    alphas.push_back(ref->GetAlpha());
    if (!LastQuads().empty()) {
      EXPECT_EQ(LastQuads().back().color.g, 1) << "colour untouched";
    }
  }
  EXPECT_FALSE(ref->IsRun());
  ASSERT_GE(alphas.size(), 12u) << "two halves of 0.1 s";
  // Index 2 is the third frame of the 6-frame darkening half: 3/6 = 0.5.
  EXPECT_NEAR(alphas[2], 0.5, 1e-3) << "darkening first";
  // Four frames before the last one, a ramp of 1/6 per frame stands near 4/6 = 0.67, or 0.5 if the
  // end takes one extra frame. The wide tolerance admits both.
  EXPECT_NEAR(alphas[alphas.size() - 5], 0.5, 0.2) << "then clearing";
  EXPECT_FLOAT_EQ(alphas.back(), 0);
  EXPECT_FALSE(log.Contains("fadeTime: ")) << "only the screen fade logs its turn";
}

TEST_F(FadePrefabTest, AStopRequestEndsTheFlash) {
  FadePrefab* flash = MakeFlash();
  ASSERT_NE(flash, nullptr);
  engine::Ref<FadePrefab> ref(flash);
  flash->SetDestroy(false);
  flash->FadeRequest(EnumFade::FADE_IN, 0.1f);
  Step(3);
  // Stopping freezes the alpha where it is, here 3 of 6 frames in, and does not count as an end
  // that removes or clears the overlay.
  flash->FadeRequest(EnumFade::FADE_STOP);
  EXPECT_FALSE(flash->IsRun());
  Step(10);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(ref->GetAlpha(), 0.5, 1e-3);
}

}  // namespace
