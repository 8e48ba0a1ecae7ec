/*
 * Draws GUI quads in a real GL ES 3.0 context and checks the pixels that come back. The fixture
 * makes a window, then a renderer on its context; DrawFrame takes one frame from BeginFrame to
 * ReadPixels and leaves the result in pixels_, where At looks it up. Tests that need another size
 * or misuse the calls drive the renderer themselves. The fixture's tests run once per offscreen
 * method, and a separate test compares a frame drawn straight into a window with a copied one.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/gui/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/render/gles3/Gles3OverdrawView.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/window/Window.h"

namespace engine {
namespace {

struct Rgba {
  // Ints, since a byte would be printed as a character in a failure message.
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// Without a texture the quad is plain colour. The texture is borrowed and must live until the
// frame is drawn.
GuiQuad Quad(Rect rect, Color color, const Texture* texture = nullptr, Rect uv = Rect(0, 0, 1, 1)) {
  return GuiQuad{rect, texture, uv, color};
}

// Each test gets its own offscreen context, made the way the parameter says.
class Gles3Offscreen : public ::testing::TestWithParam<OffscreenMethod> {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.title = "test";
    options.width = 64;
    options.height = 48;
    options.offscreen = true;
    options.offscreenMethod = GetParam();
    // The window brings the GL context, so it has to exist before the renderer. If an ASSERT here
    // fails, gtest skips the test body but still runs TearDown.
    window_ = Window::Create(options);
    ASSERT_NE(window_, nullptr) << "no offscreen GL ES 3.0 context";
    renderer_ = Gles3Renderer::Create(FrameTarget::Offscreen);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    // The renderer goes first, while the context that holds its GL objects is still there.
    renderer_.reset();
    window_.reset();
    GUI::Reset();
  }

  // The ASSERTs leave this helper, not the calling test, which goes on to its own checks.
  void DrawFrame(int w, int h, Color clear, const std::vector<GuiQuad>& quads) {
    renderer_->BeginFrame(w, h, clear);
    renderer_->DrawGui(quads);
    renderer_->EndFrame();
    ASSERT_TRUE(renderer_->ReadPixels(pixels_, width_, height_));
    ASSERT_EQ(width_, w);
    ASSERT_EQ(height_, h);
  }
  Rgba At(int x, int y) const {
    // Four bytes per pixel, rows from the top: in a frame 64 wide, At(8, 4) starts at byte (4 x 64
    // + 8) x 4 = 1056. The point must lie inside the last frame read.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
  }

  // Declared before renderer_, so that it is also destroyed after it.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Gles3Renderer> renderer_;
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
};

TEST_P(Gles3Offscreen, ARedQuadOnBlackLandsAtItsScreenPixelsFromTheTopLeft) {
  // Covers x 8..23 and y 4..13; the far edges, 24 and 14, are outside.
  DrawFrame(64, 48, Color::Black(), {Quad(Rect(8, 4, 16, 10), Color(1, 0, 0, 1))});
  EXPECT_EQ(At(8, 4), kRed);     // the quad's top-left pixel
  EXPECT_EQ(At(23, 13), kRed);   // its bottom-right pixel
  EXPECT_EQ(At(24, 4), kBlack);  // just right of it
  EXPECT_EQ(At(8, 14), kBlack);  // just below it
  EXPECT_EQ(At(7, 4), kBlack);
  EXPECT_EQ(At(8, 3), kBlack);
  EXPECT_EQ(At(0, 0), kBlack);
  EXPECT_EQ(At(63, 47), kBlack);
  // Counting the whole frame catches holes and stray pixels that the corner checks would miss.
  int red = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) red += At(x, y) == kRed;
  EXPECT_EQ(red, 16 * 10);
}

TEST_P(Gles3Offscreen, ATextureDrawnWithFullUvAppearsUpright) {
  Texture picture(2, 2, "corners");
  // Keeps the quarter views below pure: linear filtering would mix in neighbours near the
  // picture's middle.
  picture.filterNearest = true;
  picture.SetPixel(0, 0, Color(1, 0, 0, 1));  // top-left red
  picture.SetPixel(1, 0, Color(0, 1, 0, 1));  // top-right green
  picture.SetPixel(0, 1, Color(0, 0, 1, 1));  // bottom-left blue
  picture.SetPixel(1, 1, Color(1, 1, 1, 1));  // bottom-right white
  DrawFrame(32, 32, Color::Black(), {Quad(Rect(0, 0, 32, 32), Color::White(), &picture)});
  EXPECT_EQ(At(4, 4), kRed);
  EXPECT_EQ(At(28, 4), kGreen);
  EXPECT_EQ(At(4, 28), kBlue);
  EXPECT_EQ(At(28, 28), kWhite);

  // uv origin is the bottom-left: (0.5, 0.5)-(1, 1) is the picture's top-right quarter.
  DrawFrame(32, 32, Color::Black(), {Quad(Rect(0, 0, 32, 32), Color::White(), &picture, Rect(0.5f, 0.5f, 0.5f, 0.5f))});
  EXPECT_EQ(At(4, 4), kGreen);
  EXPECT_EQ(At(28, 28), kGreen);
  // SetPixel counts rows from the top and uv from the bottom, so this quarter is the texel set at
  // (0, 1).
  DrawFrame(32, 32, Color::Black(), {Quad(Rect(0, 0, 32, 32), Color::White(), &picture, Rect(0, 0, 0.5f, 0.5f))});
  EXPECT_EQ(At(16, 16), kBlue);
}

TEST_P(Gles3Offscreen, FilteringFollowsTheTexturesFlagEvenAfterUpload) {
  Texture edge(2, 1, "edge");
  edge.SetPixel(0, 0, Color(0, 0, 0, 1));
  edge.SetPixel(1, 0, Color(1, 1, 1, 1));
  // The frame is one row high, so row 0 is all there is; red alone tells black, grey and white
  // apart.
  auto middleRow = [&] {
    std::vector<int> reds;
    for (int x = 0; x < 32; ++x) reds.push_back(At(x, 0).r);
    return reds;
  };
  auto countGreys = [](const std::vector<int>& reds) {
    return std::count_if(reds.begin(), reds.end(), [](int r) { return r > 10 && r < 245; });
  };
  edge.filterNearest = true;
  DrawFrame(32, 1, Color::Black(), {Quad(Rect(0, 0, 32, 1), Color::White(), &edge)});
  EXPECT_EQ(countGreys(middleRow()), 0);  // a hard edge
  // Only the flag changes, not the pixels, so the filter has to be applied without relying on a
  // new upload.
  edge.filterNearest = false;
  DrawFrame(32, 1, Color::Black(), {Quad(Rect(0, 0, 32, 1), Color::White(), &edge)});
  // The texel centres fall at pixels 8 and 24 with the blend between them, about 14 pixels inside
  // the grey limits; more than 8 leaves room for rounding.
  EXPECT_GT(countGreys(middleRow()), 8);  // a ramp
}

TEST_P(Gles3Offscreen, QuadsBlendByAlphaInTheOrderGiven) {
  DrawFrame(16, 16, Color(0, 0, 1, 1),
            {Quad(Rect(0, 0, 16, 16), Color(1, 0, 0, 0.5f)), Quad(Rect(8, 0, 8, 16), Color(0, 1, 0, 1))});
  Rgba mixed = At(2, 2);
  // Half red over blue: 255 x 0.5 from each, give or take rounding.
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_EQ(mixed.g, 0);
  EXPECT_NEAR(mixed.b, 127, 2);
  EXPECT_EQ(At(12, 2), kGreen);  // the later quad is on top
}

TEST_P(Gles3Offscreen, TintMultipliesTheTexture) {
  Texture grey(1, 1, "grey");
  grey.SetPixel(0, 0, Color(1, 0.5f, 1, 1));
  DrawFrame(8, 8, Color::Black(), {Quad(Rect(0, 0, 8, 8), Color(0.5f, 1, 0, 1), &grey)});
  Rgba c = At(4, 4);
  // Per channel, texture times tint: 1 x 0.5, 0.5 x 1 and 1 x 0.
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_NEAR(c.g, 128, 2);
  EXPECT_EQ(c.b, 0);
}

TEST_P(Gles3Offscreen, ConsecutiveQuadsSharingATextureShareADrawCall) {
  Texture a(1, 1, "a"), b(1, 1, "b");
  a.SetPixel(0, 0, Color::White());  // pictures that show: clear ones are not drawn at all
  b.SetPixel(0, 0, Color::White());
  const Rect r(0, 0, 4, 4);
  DrawFrame(8, 8, Color::Black(),
            {Quad(r, Color::White()), Quad(r, Color::White()), Quad(r, Color::White(), &a), Quad(r, Color::White(), &a),
             Quad(r, Color::White(), &b), Quad(r, Color::White()), Quad(r, Color::White())});
  // The runs are plain, a, b, plain. The last plain pair cannot join the first without being drawn
  // before a and b.
  EXPECT_EQ(renderer_->lastFrameDrawCalls(), 4);
}

TEST_P(Gles3Offscreen, QuadsOfPicturesWithClearPartsGiveTheSamePictureAndSkipTheClear) {
  // Green left, clear right, then a red dot: the clear parts are cut away from the quads, the
  // filtered rim round what shows is not.
  Texture t(32, 32, "half-clear");
  // At twice the size the green fills pixels 0..23 across, and the dot below fills 56..59 by
  // 40..43.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 12; ++x) t.SetPixel(x, y, Color(0, 1, 0, 1));
  for (int y = 20; y < 22; ++y)
    for (int x = 28; x < 30; ++x) t.SetPixel(x, y, Color(1, 0, 0, 1));
  // Left unpainted: the test relies on a new texture starting fully transparent.
  Texture clear(16, 16, "clear");
  // An atlas is painted when first read: its clear parts are known from its first upload.
  std::shared_ptr<Texture> paintedWhenRead =
      Texture::MadeWhenRead(16, 16, "clear-when-read", [] { return std::make_shared<Texture>(16, 16); });
  DrawFrame(64, 64, Color(0, 0, 1, 1),
            {Quad(Rect(0, 0, 64, 64), Color::White(), &t), Quad(Rect(0, 0, 64, 64), Color::White(), &clear),
             Quad(Rect(0, 0, 64, 64), Color::White(), paintedWhenRead.get())});
  EXPECT_EQ(At(2, 30), kGreen);
  EXPECT_EQ(At(40, 10), kBlue);  // the clear part leaves the frame as it was
  EXPECT_EQ(At(58, 42), kRed);   // texels 28..29, 20..21 at twice their size
  // The centre of pixel 55 is at texel 27.75, a quarter of the way from clear texel 27 to red
  // texel 28. A cut right at the red texels would lose this rim.
  EXPECT_NE(At(55, 42), kBlue);  // half a texel out: a filtered mix of red and the frame
  EXPECT_EQ(At(40, 50), kBlue);
  EXPECT_EQ(renderer_->lastFrameDrawCalls(), 1);  // the clear pictures are not drawn
}

TEST_P(Gles3Offscreen, AChangedTextureIsUploadedAgain) {
  Texture t(1, 1, "changing");
  t.SetPixel(0, 0, Color(1, 0, 0, 1));
  DrawFrame(4, 4, Color::Black(), {Quad(Rect(0, 0, 4, 4), Color::White(), &t)});
  EXPECT_EQ(At(1, 1), kRed);
  const uint32_t handle = t.gpuHandle;
  // GL does not hand out 0 as a texture name, so 0 can stand for not uploaded.
  EXPECT_NE(handle, 0u);
  EXPECT_EQ(t.gpuVersion, t.version());
  t.SetPixel(0, 0, Color(0, 0, 1, 1));
  DrawFrame(4, 4, Color::Black(), {Quad(Rect(0, 0, 4, 4), Color::White(), &t)});
  EXPECT_EQ(At(1, 1), kBlue);
  EXPECT_EQ(t.gpuHandle, handle);  // same GL texture, new contents
}

TEST_P(Gles3Offscreen, TexturesMadeAfterOthersDiedNeverShowTheOldPictures) {
  for (int round = 0; round < 4; ++round) {
    // Colours alternate, so a picture left from the round before would show as the wrong colour.
    const Color colour = round % 2 ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
    auto t = std::make_unique<Texture>(1, 1, "short-lived");
    t->SetPixel(0, 0, colour);
    DrawFrame(4, 4, Color::Black(), {Quad(Rect(0, 0, 4, 4), Color::White(), t.get())});
    EXPECT_EQ(At(1, 1), round % 2 ? kGreen : kRed) << round;
    // A copy carries the picture but not the GL name.
    Texture copy(*t);
    // The original dies before its copy is drawn, so the copy has to be uploaded by itself and
    // cannot lean on the original's GL texture.
    t.reset();
    DrawFrame(4, 4, Color::Black(), {Quad(Rect(0, 0, 4, 4), Color::White(), &copy)});
    EXPECT_EQ(At(1, 1), round % 2 ? kGreen : kRed) << round;
  }
}

TEST_P(Gles3Offscreen, ATextureUploadedByAnEarlierContextIsUploadedAgain) {
  Texture t(1, 1, "survivor");
  t.SetPixel(0, 0, Color(0, 1, 0, 1));
  DrawFrame(4, 4, Color::Black(), {Quad(Rect(0, 0, 4, 4), Color::White(), &t)});
  EXPECT_NE(t.gpuHandle, 0u);
  // A fresh context (as after a new window) knows nothing of the old name.
  renderer_.reset();
  window_.reset();
  // Builds a new window and renderer; t still carries the handle and version from the old ones.
  SetUp();
  Texture other(1, 1, "other");  // likely given the same GL name as before
  other.SetPixel(0, 0, Color(1, 0, 0, 1));
  // The other texture is drawn first so that it can take the name t remembers. If t's old handle
  // were trusted, the right half would come out red.
  DrawFrame(4, 4, Color::Black(),
            {Quad(Rect(0, 0, 2, 4), Color::White(), &other), Quad(Rect(2, 0, 2, 4), Color::White(), &t)});
  EXPECT_EQ(At(0, 1), kRed);
  EXPECT_EQ(At(3, 1), kGreen);
}

TEST_P(Gles3Offscreen, LabelTextIsDrawnInsideItsRect) {
  const int w = 120, h = 40;
  GUI::Reset();
  // Label has to come between BeginPass and EndPass, which returns the quads collected; no World
  // runs the pass here.
  GUI::BeginPass();
  GUIStyle style;
  style.fontSize = 20;
  style.alignment = TextAnchor::MiddleCenter;
  GUI::Label(Rect(20, 10, 80, 20), "Hi", style);
  DrawFrame(w, h, Color::Black(), GUI::EndPass());
  int lit = 0, litOutside = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba c = At(x, y);
      // Counts pixels well lit in all three channels and leaves out the faint edges of the glyphs.
      if (c.r > 128 && c.g > 128 && c.b > 128) {
        ++lit;
        // Two rows of slack above and below the rect (y 10..29), none at the sides.
        if (x < 20 || x >= 100 || y < 8 || y >= 32) ++litOutside;
      }
    }
  EXPECT_GT(lit, 40);
  EXPECT_EQ(litOutside, 0);
}

TEST_P(Gles3Offscreen, ResizingTheFrameResizesWhatIsRead) {
  DrawFrame(64, 48, Color(0, 1, 0, 1), {});
  // Narrower but taller than the frame before, so neither the old width nor the old height would
  // do.
  DrawFrame(20, 30, Color(1, 0, 0, 1), {Quad(Rect(0, 29, 20, 1), Color(0, 0, 1, 1))});
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(19, 29), kBlue);  // the last row is the bottom row
}

TEST_P(Gles3Offscreen, AtThreeQuartersScaleGuiQuadsKeepTheirPlaceInTheGamesPixels) {
  // DrawFrame is not used here, as it expects to read back the size it asked for; 64 x 48 comes
  // back as 48 x 36.
  renderer_->SetPixelScale(0.75f);
  renderer_->BeginFrame(64, 48, Color::Black());
  renderer_->DrawGui({Quad(Rect(16, 8, 32, 24), Color(1, 0, 0, 1))});
  renderer_->EndFrame();
  ASSERT_TRUE(renderer_->ReadPixels(pixels_, width_, height_));
  ASSERT_EQ(width_, 48);
  ASSERT_EQ(height_, 36);
  int red = 0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) red += At(x, y) == kRed;
  EXPECT_EQ(red, 24 * 18);  // 32 x 24 game pixels at three quarters
  // The rect (16, 8, 32, 24) scales to (12, 6, 24, 18): x 12..35, y 6..23.
  EXPECT_EQ(At(12, 6), kRed);
  EXPECT_EQ(At(35, 23), kRed);
  EXPECT_EQ(At(11, 6), kBlack);
  EXPECT_EQ(At(36, 24), kBlack);
}

TEST_P(Gles3Offscreen, TheOverdrawViewCountsEveryShadedLayer) {
  renderer_->SetOverdrawView(true);
  // Left half: two layers; right half: one, of which a quarter of the frame has a third.
  DrawFrame(32, 16, Color::White(),
            {Quad(Rect(0, 0, 32, 16), Color(1, 0, 0, 1)), Quad(Rect(0, 0, 16, 16), Color(0, 1, 0, 0.5f)),
             Quad(Rect(16, 0, 8, 16), Color(0, 0, 1, 0))});
  // Each layer adds kStep whatever its colour, and the white clear adds nothing.
  EXPECT_EQ(At(4, 4).r, 2 * Gles3OverdrawView::kStep);
  EXPECT_EQ(At(20, 4).r, 2 * Gles3OverdrawView::kStep);  // a fully transparent quad is shaded all the same
  EXPECT_EQ(At(28, 4).r, Gles3OverdrawView::kStep);
  // Mean layers per pixel: 2 over half the frame, 2 over a quarter and 1 over a quarter give 1 +
  // 0.5 + 0.25.
  EXPECT_NEAR(renderer_->lastFrameOverdraw(), 1.75, 1e-6);

  renderer_->SetOverdrawView(false);
  DrawFrame(32, 16, Color::Black(), {Quad(Rect(0, 0, 32, 16), Color(1, 0, 0, 1))});
  EXPECT_EQ(At(4, 4), kRed);
}

TEST_P(Gles3Offscreen, MisuseIsLoggedAndHarmless) {
  // Has to exist before the bad calls to catch what they log.
  LogRecorder log;
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  EXPECT_FALSE(renderer_->ReadPixels(rgba, w, h));               // nothing drawn yet
  renderer_->DrawGui({Quad(Rect(0, 0, 1, 1), Color::White())});  // outside a frame
  renderer_->EndFrame();
  Texture empty(0, 0, "empty");
  // Unusable sizes are brought up to 1 x 1, as the read at the end confirms.
  renderer_->BeginFrame(-5, 0, Color::Black());
  renderer_->DrawGui({Quad(Rect(0, 0, 1, 1), Color::White(), &empty)});
  EXPECT_FALSE(renderer_->ReadPixels(rgba, w, h));  // mid-frame
  renderer_->EndFrame();
  // The same renderer still finishes and reads a frame after all the misuse before it.
  ASSERT_TRUE(renderer_->ReadPixels(rgba, w, h));
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 1);
  EXPECT_TRUE(log.Contains("outside a frame"));
  EXPECT_TRUE(log.Contains("out of range"));
  EXPECT_TRUE(log.Contains("'empty'"));
}

TEST_P(Gles3Offscreen, TheRenderSystemWritesAScreenshotOfTheFrame) {
  // Unlike the 64 x 48 window, so the picture's size shows that the frame follows Screen.
  Screen::SetSize(40, 30);
  // Takes the renderer, leaving renderer_ empty for TearDown. The system is local, so it is gone
  // before TearDown closes the window.
  RenderSystem system(std::move(renderer_), window_.get());
  // The process id keeps test processes running side by side from writing the same file.
  const std::string path = ::testing::TempDir() + "gles3-shot-" + std::to_string(getpid()) + ".png";
  system.RequestScreenshot(path);
  // With no World here, the test makes one frame's calls by hand, in order. The request comes
  // before them, and the file has to be written by the time EndGui returns.
  system.Render();
  system.BeginGui();
  system.BeforeGuiCall();
  Texture white(1, 1, "white");
  white.SetPixel(0, 0, Color::White());
  GUI::setColor(Color(1, 1, 0, 1));
  GUI::DrawTexture(Rect(0, 0, 10, 5), &white);
  system.EndGui();
  ASSERT_TRUE(system.lastScreenshotWritten());
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA whatever the file holds; n receives the file's own channel count.
  unsigned char* png = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 30);
  auto px = [&](int x, int y) {
    unsigned char* p = png + (y * w + x) * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(px(0, 0), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(px(9, 4), (Rgba{255, 255, 0, 255}));
  // Just past the corner of the 10 x 5 quad, whose last pixel is (9, 4).
  EXPECT_EQ(px(10, 5), kBlack);
  // px reads from this buffer, so it must not be called after this.
  stbi_image_free(png);
  std::remove(path.c_str());
}

// A window of its own: drawn straight into, its frame reads back until it is presented; the
// same frame drawn offscreen and copied reads the same.
TEST(Gles3WindowTarget, AFrameDrawnStraightIntoTheWindowReadsLikeOneCopiedToIt) {
  // A hidden window still needs a display server, so a machine without one skips the test.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  WindowOptions options;
  options.width = 40;
  options.height = 30;
  options.offscreen = true;
  options.offscreenMethod = OffscreenMethod::HiddenWindow;
  std::unique_ptr<Window> window = Window::Create(options);
  ASSERT_NE(window, nullptr);
  // Each renderer dies when the lambda returns, so the two targets use the window one after the
  // other.
  auto frame = [](FrameTarget target) {
    std::unique_ptr<Gles3Renderer> renderer = Gles3Renderer::Create(target);
    // ASSERT cannot be used in a lambda that returns a value; on failure the empty result is
    // caught by the size check below.
    EXPECT_NE(renderer, nullptr);
    std::vector<uint8_t> rgba;
    if (!renderer) return rgba;
    renderer->BeginFrame(40, 30, Color::Black());
    renderer->DrawGui({Quad(Rect(4, 2, 10, 6), Color(1, 0, 0, 1))});
    renderer->EndFrame();
    int w = 0, h = 0;
    EXPECT_TRUE(renderer->ReadPixels(rgba, w, h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    return rgba;
  };
  const std::vector<uint8_t> straight = frame(FrameTarget::Window);
  // Has to hold before the lines below index into the bytes.
  ASSERT_EQ(straight.size(), 40u * 30u * 4u);
  // Row 2, column 4 of a frame 40 wide: byte 336, the red channel.
  EXPECT_EQ(straight[(2 * 40 + 4) * 4], 255);  // the quad's top-left pixel is red
  EXPECT_EQ(straight[0], 0);
  EXPECT_EQ(straight, frame(FrameTarget::WindowCopy));
}

INSTANTIATE_TEST_SUITE_P(Methods, Gles3Offscreen,
                         ::testing::Values(OffscreenMethod::SdlOffscreenDriver, OffscreenMethod::DirectEgl),
                         [](const ::testing::TestParamInfo<OffscreenMethod>& info) {
                           // Gives the test names a readable ending. Another method added to the
                           // values needs a name of its own here, since gtest rejects duplicates.
                           return info.param == OffscreenMethod::SdlOffscreenDriver ? "SdlOffscreenDriver"
                                                                                    : "DirectEgl";
                         });

}  // namespace
}  // namespace engine
