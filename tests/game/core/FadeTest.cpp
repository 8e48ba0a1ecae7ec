/*
 * Checks the static screen fade against a clock the tests control. The fixture installs a fake
 * real-time source, Advance moves it and calls Fade::Update, and FadeQuads collects what
 * Fade::DrawGUI draws. A fade in runs from alpha 1 down to 0 and a fade out from 0 up to 1, in
 * 0.125 s unless a time is given. As the fade's state is static, it outlives a single Init, and
 * several tests rely on exactly that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/gui/GUI.h"
#include "game/core/Fade.h"
#include "game/core/TextureManager.h"
#include "tests/game/core/HubTestSupport.h"

namespace {

using game::EnumFade;
using game::Fade;

class FadeTest : public hubtest::HubFixture {
 protected:
  // The texture and the clock are in place before Init, so the fade starts with both available.
  void SetUp() override {
    HubFixture::SetUp();
    fadeTexture = RegisterTexture("True/Effect/Fade");
    engine::Time::SetRealtimeSource([this] { return now; });
    Fade::Init();
  }
  // The clock lambda captures this fixture, so it is taken out before the fixture goes away; a
  // later time query would otherwise read a dead object.
  void TearDown() override {
    engine::Time::SetRealtimeSource(nullptr);
    HubFixture::TearDown();
  }

  // Moves the real-time clock and lets the fade see it.
  void Advance(double seconds) {
    now += seconds;
    Fade::Update();
  }

  // The quads the fade draws in a GUI pass (with nothing else drawn).
  std::vector<engine::GuiQuad> FadeQuads() {
    return DrawInGuiPass([] { Fade::DrawGUI(); });
  }

  // The start value and steps such as 0.0625 are exact in binary, so a ramp ends precisely on its
  // last step and the end checks need no spare time.
  double now = 100.0;
  std::shared_ptr<engine::Texture> fadeTexture;
};

TEST_F(FadeTest, RampsRunOnTheRealTimeClock) {
  Fade::FadeRequest(EnumFade::FADE_IN);
  EXPECT_TRUE(Fade::IsRun());
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 1);
  // Half of the default 0.125 s, so the alpha is halfway down from 1.
  Advance(0.0625);
  EXPECT_NEAR(Fade::GetAlpha(), 0.5, 1e-4);
  EXPECT_TRUE(Fade::IsRun());
  Advance(0.0625);
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 0);
  EXPECT_FALSE(Fade::IsRun());

  Fade::FadeRequest(EnumFade::FADE_OUT, 0.5f);
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 0);
  Advance(0.25);
  EXPECT_NEAR(Fade::GetAlpha(), 0.5, 1e-4);
  Advance(0.25);
  EXPECT_FALSE(Fade::IsRun());
  Advance(3);
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 1) << "the final alpha stays";
}

TEST_F(FadeTest, AFadeAtTimeScaleZeroEndsOnRealTime) {
  engine::Time::SetRealtimeSource(nullptr);  // the world's clock: 1/60 s per frame
  // Step moves the world and not the test's clock, so a behaviour has to call Fade::Update once
  // per frame here.
  struct Pump : engine::Behaviour {
    void Update() override { Fade::Update(); }
  };
  engine::GameObject::Create("Pump")->AddComponent<Pump>();
  engine::Time::setTimeScale(0);

  Fade::FadeRequest(EnumFade::FADE_OUT);
  Step(6);
  EXPECT_TRUE(Fade::IsRun()) << "0.1 s of 0.125 s";
  // Nine frames are 0.15 s, past the 0.125 s ramp, although the time scale is 0 throughout.
  Step(3);
  EXPECT_FALSE(Fade::IsRun());
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 1);
}

TEST_F(FadeTest, AlphaAndColourSurviveTheNextScenesInit) {
  Fade::SetFadeColor(0.2f, 0.4f, 0.6f);
  Fade::FadeRequest(EnumFade::FADE_OUT);
  Advance(0.2);
  ASSERT_FALSE(Fade::IsRun());

  // Stands for the start of the next scene while the screen is covered. Resetting alpha or colour
  // here would uncover the screen or change its tint for a moment.
  Fade::Init();

  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 1);
  const auto quads = FadeQuads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color, engine::Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(FadeTest, InitDuringARampEndsIt) {
  Fade::FadeRequest(EnumFade::FADE_IN);
  Advance(0.0625);
  // The ramp is dropped but its alpha is not: the overlay stays at 0.5 until another request
  // comes.
  Fade::Init();
  EXPECT_FALSE(Fade::IsRun()) << "a scene started mid-fade must still reach its play state";
  EXPECT_NEAR(Fade::GetAlpha(), 0.5, 1e-4);
}

TEST_F(FadeTest, OutThenInTakesTheWholeTimeAndLogsTheTurnOnce) {
  Fade::SetFadeColor(1, 1, 1);
  // The given time covers both halves: 0.5 s up to alpha 1, then 0.5 s back to 0.
  Fade::RequestFadeALL(1.0f);
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 0);
  Advance(0.25);
  EXPECT_NEAR(Fade::GetAlpha(), 0.5, 1e-4);
  Advance(0.25);
  // At the turn the alpha has reached its end value, yet the fade must still report that it runs,
  // since the second half is to come.
  EXPECT_TRUE(Fade::IsRun());
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 1);
  Advance(0.25);
  EXPECT_NEAR(Fade::GetAlpha(), 0.5, 1e-4);
  EXPECT_TRUE(Fade::IsRun());
  Advance(0.25);
  EXPECT_FALSE(Fade::IsRun());
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 0);
  Advance(1);
  EXPECT_FALSE(Fade::IsRun());

  int turns = 0;
  // Each matching line adds 1. The count by prefix below must agree, which rules out a second turn
  // logged with another time.
  for (const auto& line : log.Lines()) turns += line.text == "fadeTime: 0.5";
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(log.Count("fadeTime: "), 1);
  EXPECT_EQ(FadeQuads().size(), 0u);
}

TEST_F(FadeTest, ARequestReplacesTheRunningRamp) {
  Fade::FadeRequest(EnumFade::FADE_IN);
  Advance(0.0625);
  // A repeated request starts over from alpha 1 instead of continuing from 0.5.
  Fade::FadeRequest(EnumFade::FADE_IN);
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 1);
  Advance(0.0625);
  Fade::FadeRequest(EnumFade::FADE_OUT);
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 0);

  // Also the in half of an out-then-in: a scene change during it ends covered.
  Fade::RequestFadeALL(1.0f);
  Advance(0.25);
  // The plain fade out also cancels the half that was still waiting: after its 0.25 s the alpha
  // rests at 1, and no turn is logged.
  Fade::FadeRequest(EnumFade::FADE_OUT, 0.25f);
  Advance(0.25);
  EXPECT_FALSE(Fade::IsRun());
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 1);
  EXPECT_FALSE(log.Contains("fadeTime: "));
}

TEST_F(FadeTest, StopRequestsAndBadTimesNeverLeaveTheFadeRunning) {
  // The expected alpha is read after the updates that follow the request; warns tells whether the
  // request must log an invalid time.
  struct Case {
    const char* name;
    std::function<void()> request;
    float alphaAfterOneStep;
    bool warns;
  };
  // NaN compares false with every number, so a plain test for a negative time would let it through
  // and the ramp would never reach its end.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases = {
      {"stop during a ramp", [] { Fade::FadeRequest(EnumFade::FADE_STOP); }, 0.5f, false},
      {"zero time", [] { Fade::FadeRequest(EnumFade::FADE_OUT, 0); }, 1, false},
      {"negative time", [] { Fade::FadeRequest(EnumFade::FADE_OUT, -1); }, 1, true},
      {"NaN time", [nan] { Fade::FadeRequest(EnumFade::FADE_IN, nan); }, 0, true},
      {"out-then-in of NaN", [nan] { Fade::RequestFadeALL(nan); }, 0, true},
      {"any positive value fades out", [] { Fade::FadeRequest(static_cast<EnumFade>(5), 0); }, 1, false},
      {"any negative value fades in", [] { Fade::FadeRequest(static_cast<EnumFade>(-3), 0); }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // Each case interrupts a fade in at alpha 0.5, so a stop can be told apart from a ramp that
    // ended at 0 or 1.
    Fade::FadeRequest(EnumFade::FADE_IN);
    Advance(0.0625);
    c.request();
    // A zero, negative or NaN time must complete on the first update, however little time has
    // passed.
    Advance(0.001);
    Advance(0.001);  // the in half of an out-then-in
    EXPECT_FALSE(Fade::IsRun());
    EXPECT_NEAR(Fade::GetAlpha(), c.alphaAfterOneStep, 1e-3);
    EXPECT_EQ(log.Contains("invalid fade time"), c.warns);
  }
}

TEST_F(FadeTest, AClockThatGoesBackKeepsTheAlphaInRange) {
  Fade::FadeRequest(EnumFade::FADE_IN);
  // Unclamped, -5 s of a 0.125 s fade in would give 1 + 40 = 41, and the fade out below would give
  // -40.
  Advance(-5);
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 1);
  EXPECT_TRUE(Fade::IsRun());
  Fade::FadeRequest(EnumFade::FADE_OUT);
  Advance(-5);
  EXPECT_FLOAT_EQ(Fade::GetAlpha(), 0);
}

TEST_F(FadeTest, ColourRequestsSetColourDirectionAndTime) {
  struct Case {
    const char* name;
    std::function<void()> request;
    float colour;
    bool fadeIn;
    double time;
  };
  const std::vector<Case> cases = {
      {"in white", [] { Fade::RequestFadeInWhite(); }, 1, true, 0.125},
      {"in black", [] { Fade::RequestFadeInBlack(); }, 0, true, 0.125},
      {"out white", [] { Fade::RequestFadeOutWhite(); }, 1, false, 0.125},
      {"out black", [] { Fade::RequestFadeOutBlack(); }, 0, false, 0.125},
      {"in white 2 s", [] { Fade::RequestFadeInWhite(2); }, 1, true, 2},
      {"in black 2 s", [] { Fade::RequestFadeInBlack(2); }, 0, true, 2},
      {"out white 2 s", [] { Fade::RequestFadeOutWhite(2); }, 1, false, 2},
      {"out black 2 s", [] { Fade::RequestFadeOutBlack(2); }, 0, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Grey is neither of the colours under test, so a request that left the colour alone would be
    // noticed.
    Fade::SetFadeColor(0.5f, 0.5f, 0.5f);
    c.request();
    // Halfway the alpha is 0.5 in both directions; the check at three quarters, 0.25 against 0.75,
    // is what tells them apart.
    Advance(c.time / 2);
    auto quads = FadeQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].color.r, c.colour, 1e-6);
    EXPECT_NEAR(quads[0].color.b, c.colour, 1e-6);
    EXPECT_NEAR(quads[0].color.a, 0.5, 1e-3);
    Advance(c.time / 4);
    EXPECT_NEAR(Fade::GetAlpha(), c.fadeIn ? 0.25 : 0.75, 1e-3) << "direction";
    EXPECT_TRUE(Fade::IsRun());
    Advance(c.time / 4);
    EXPECT_FALSE(Fade::IsRun());
  }
}

TEST_F(FadeTest, TheOverlayCoversTheScreenInFrontOfOtherDrawing) {
  Fade::SetFadeColor(1, 0, 0);
  Fade::FadeRequest(EnumFade::FADE_IN);
  // The overlay is drawn first, so call order alone would put it behind the small texture. It can
  // come out last, in front, only through its depth.
  const auto quads = DrawInGuiPass([this] {
    Fade::DrawGUI();
    engine::GUI::setDepth(0);
    engine::GUI::setColor(engine::Color::White());
    engine::GUI::DrawTexture(engine::Rect(10, 10, 20, 20), fadeTexture.get());
  });
  ASSERT_EQ(quads.size(), 2u);
  const engine::GuiQuad& front = quads.back();  // back to front
  EXPECT_EQ(front.rect, engine::Rect(0, 0, kScreenWidth, kScreenHeight));
  EXPECT_EQ(front.texture, fadeTexture.get());
  EXPECT_EQ(front.color, engine::Color(1, 0, 0, 1));
}

TEST_F(FadeTest, WithoutItsTextureTheOverlayIsStillDrawn) {
  // The factory now yields no texture. SetUp has already run Init with the real one, so the
  // texture manager is reset and Init runs again to meet the failure.
  engine::Resources::Register<engine::Texture>("True/Effect/Fade", [] { return nullptr; });
  game::TextureManager::Reset();
  Fade::Init();
  Fade::RequestFadeOutBlack();
  Advance(1);
  const auto quads = FadeQuads();
  ASSERT_EQ(quads.size(), 1u);
  ASSERT_NE(quads[0].texture, nullptr);
  EXPECT_EQ(quads[0].texture->GetPixel(0, 0), engine::Color::White()) << "tinted to the fade colour";
  EXPECT_EQ(quads[0].color, engine::Color(0, 0, 0, 1));
}

TEST_F(FadeTest, ColourChangesDuringARampAndNothingIsDrawnWhenClear) {
  EXPECT_EQ(FadeQuads().size(), 0u) << "alpha 0 at start";
  Fade::FadeRequest(EnumFade::FADE_IN);
  Advance(0.0625);
  // Changing the colour mid-ramp affects the next drawing at once and leaves the timing alone: the
  // ramp still ends 0.0625 s later.
  Fade::SetFadeColor(0, 1, 0);
  EXPECT_TRUE(Fade::IsRun());
  const auto quads = FadeQuads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].color.g, 1);
  Advance(0.0625);
  EXPECT_EQ(FadeQuads().size(), 0u);
}

}  // namespace
