/*
 * Drives the render system's hooks by hand, without a world, and reads the outcome from a renderer
 * that records quads instead of drawing them. A frame runs from Render through BeginGui, one
 * BeforeGuiCall ahead of each behaviour's GUI code, to EndGui, after which the recorded frame can
 * be inspected. The tests cover draw order, tint reset, screenshots, frames that are not drawn and
 * the fallback when no renderer is given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/gui/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/null/NullRenderer.h"

namespace engine {
namespace {

// Runs the render hooks in the order World::Step calls them, with one behaviour's OnGUI.
template <class OnGui>
void RunFrame(RenderSystem& system, OnGui onGui) {
  system.Render();
  system.BeginGui();
  system.BeforeGuiCall();
  onGui();
  system.EndGui();
}

class RenderSystemTest : public ::testing::Test {
 protected:
  // GUI and Screen hold static state shared by the whole process, so it is set to known values
  // before each test.
  void SetUp() override {
    GUI::Reset();
    Screen::SetSize(540, 960);
    auto renderer = std::make_unique<NullRenderer>();
    // The raw pointer is taken before the move, since the unique_ptr is null afterwards; it stays
    // usable only while system_ lives.
    null_ = renderer.get();
    system_ = std::make_unique<RenderSystem>(std::move(renderer));
  }
  void TearDown() override { GUI::Reset(); }

  NullRenderer* null_ = nullptr;
  std::unique_ptr<RenderSystem> system_;
  Texture front_{1, 1, "front"}, back_{1, 1, "back"};
};

TEST_F(RenderSystemTest, EachFrameClearsBlackAtScreenSizeAndDrawsTheGuiBackToFront) {
  RunFrame(*system_, [&] {
    // The front picture is issued first on purpose: depth -1 must still end up after depth 1 in
    // the recorded quads, so a smaller depth lies on top.
    GUI::setDepth(-1);
    GUI::DrawTexture(Rect(0, 0, 10, 10), &front_);
    GUI::setDepth(1);
    GUI::DrawTexture(Rect(0, 0, 10, 10), &back_);
  });
  EXPECT_EQ(null_->frameCount(), 1u);
  EXPECT_EQ(null_->clearColor(), Color::Black());
  EXPECT_EQ(null_->width(), 540);
  EXPECT_EQ(null_->height(), 960);
  ASSERT_EQ(null_->lastFrameQuads().size(), 2u);
  EXPECT_EQ(null_->lastFrameQuads()[0].texture, &back_);
  EXPECT_EQ(null_->lastFrameQuads()[1].texture, &front_);

  Screen::SetSize(960, 540);
  RunFrame(*system_, [&] {});
  EXPECT_EQ(null_->frameCount(), 2u);
  EXPECT_TRUE(null_->lastFrameQuads().empty());  // only the last frame is kept
  EXPECT_EQ(null_->width(), 960);
}

TEST_F(RenderSystemTest, TheTintOfOneBehaviourDoesNotReachTheNext) {
  system_->Render();
  system_->BeginGui();
  system_->BeforeGuiCall();
  GUI::setColor(Color(0, 0, 0, 0.5f));
  GUI::DrawTexture(Rect(0, 0, 1, 1), &front_);
  // Stands for the start of a second behaviour's GUI code. It must put the tint back to white, or
  // the second quad would inherit the half-transparent black.
  system_->BeforeGuiCall();
  GUI::DrawTexture(Rect(0, 0, 1, 1), &back_);
  system_->EndGui();
  ASSERT_EQ(null_->lastFrameQuads().size(), 2u);
  EXPECT_EQ(null_->lastFrameQuads()[1].color, Color::White());
}

TEST_F(RenderSystemTest, AScreenshotOfTheNullRendererFailsWithAReason) {
  LogRecorder log;
  system_->RequestScreenshot(::testing::TempDir() + "null.png");
  RunFrame(*system_, [] {});
  EXPECT_FALSE(system_->lastScreenshotWritten());
  EXPECT_TRUE(log.Contains("cannot read back"));
}

TEST_F(RenderSystemTest, AFrameNotDrawnRunsItsWholeDrawingPassButReachesNoRenderer) {
  LogRecorder log;
  std::vector<bool> uiDrawerGotTheRenderer;
  // Notes on each call whether the drawer was handed the system's own renderer (true) or some
  // other one (false).
  system_->SetUiDrawer([&](Renderer& r) { uiDrawerGotTheRenderer.push_back(&r == &system_->renderer()); });
  system_->RequestScreenshot(::testing::TempDir() + "null.png");
  int guiCalls = 0;
  const auto drawFront = [&] {
    ++guiCalls;
    GUI::DrawTexture(Rect(0, 0, 10, 10), &front_);
  };

  system_->setDrawing(false);
  RunFrame(*system_, drawFront);
  RunFrame(*system_, drawFront);
  EXPECT_EQ(guiCalls, 2);
  EXPECT_EQ(uiDrawerGotTheRenderer, (std::vector<bool>{false, false}));
  EXPECT_EQ(null_->frameCount(), 0u);
  EXPECT_FALSE(log.Contains("cannot read back"));  // the screenshot waits for a drawn frame

  system_->setDrawing(true);
  RunFrame(*system_, drawFront);
  EXPECT_EQ(uiDrawerGotTheRenderer, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(null_->frameCount(), 1u);
  ASSERT_EQ(null_->lastFrameQuads().size(), 1u);
  EXPECT_EQ(null_->lastFrameQuads()[0].texture, &front_);
  EXPECT_TRUE(log.Contains("cannot read back"));
}

TEST(RenderSystemNoRenderer, FallsBackToTheNullRenderer) {
  LogRecorder log;
  RenderSystem system(nullptr);
  RunFrame(system, [] {});
  // The cast of a reference's address gives null when the renderer is of another type, so this
  // checks the type of the substitute.
  EXPECT_NE(dynamic_cast<NullRenderer*>(&system.renderer()), nullptr);
  EXPECT_TRUE(log.Contains("no renderer"));
}

TEST(NullRendererTest, RecordsQuadsOfAllDrawCallsOfTheFrameAndCannotReadPixels) {
  NullRenderer r;
  r.BeginFrame(10, 20, Color(0.1f, 0.2f, 0.3f, 1));
  r.DrawGui({GuiQuad{Rect(0, 0, 1, 1), nullptr, Rect(0, 0, 1, 1), Color::White()}});
  r.DrawGui({GuiQuad{Rect(1, 1, 1, 1), nullptr, Rect(0, 0, 1, 1), Color::Black()}});
  EXPECT_EQ(r.frameCount(), 0u);  // not finished yet
  r.EndFrame();
  ASSERT_EQ(r.lastFrameQuads().size(), 2u);
  EXPECT_EQ(r.lastFrameQuads()[1].rect, Rect(1, 1, 1, 1));
  EXPECT_EQ(r.clearColor(), Color(0.1f, 0.2f, 0.3f, 1));
  // Starts with three bytes so that the check below proves a failed read empties the buffer rather
  // than leaving old content.
  std::vector<uint8_t> rgba{1, 2, 3};
  int w = -1, h = -1;
  EXPECT_FALSE(r.ReadPixels(rgba, w, h));
  EXPECT_TRUE(rgba.empty());
}

}  // namespace
}  // namespace engine
