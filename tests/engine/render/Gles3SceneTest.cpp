#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "SceneFixture.h"
#include "engine/render/Texture.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/gles3/Gles3SceneDrawer.h"
#include "engine/render/window/Window.h"

namespace engine {
namespace {

struct Pixel {
  int r, g, b, a;
};
std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}
// Within a step or two of rounding.
::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected, int tolerance = 2) {
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

std::shared_ptr<Texture> Picture(int w, int h, std::initializer_list<Color> rowsFromTop, const char* name) {
  auto t = std::make_shared<Texture>(w, h, name);
  auto c = rowsFromTop.begin();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, *c++);
  t->filterNearest = true;
  return t;
}

// A 64 x 48 offscreen frame drawn by the GL renderer. The play camera looks down from 10 units
// with an orthographic half height of 5: 4.8 pixels per unit, the origin at pixel (32, 24).
class Gles3SceneTest : public SceneFixture {
 protected:
  void SetUp() override {
    screenWidth = 64;
    screenHeight = 48;
    window = OpenOffscreenWindow(screenWidth, screenHeight);
    ASSERT_NE(window, nullptr) << "no offscreen GL ES 3.0 context";
    SceneFixture::SetUp();
    gl = UseGlRenderer();
    ASSERT_NE(gl, nullptr);
    camera = MakeGlTestCamera(Color(0, 0, 1, 0));  // the frame stays opaque whatever this alpha
  }
  void TearDown() override {
    SceneFixture::TearDown();
    window.reset();
  }
  void Frame() {
    Step();
    ASSERT_TRUE(gl->ReadPixels(pixels, width, height));
  }
  Pixel At(int x, int y) const {  // y from the top row
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }

  std::unique_ptr<Window> window;
  Gles3Renderer* gl = nullptr;
  Camera* camera = nullptr;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

TEST_F(Gles3SceneTest, ARedCubeLandsWhereTheTopDownCameraPutsIt) {
  MeshRenderer* cube = MakeBox("cube", {0, 0, 0}, MakeMaterial("red", ShaderKind::Unlit, Color(1, 0, 0)), {2, 2, 2});
  Frame();
  EXPECT_TRUE(Near(At(32, 24), kRed));
  EXPECT_TRUE(Near(At(28, 20), kRed));  // 0.8 units from the middle
  EXPECT_TRUE(Near(At(22, 24), kBlue));
  EXPECT_TRUE(Near(At(0, 0), kBlue));

  // Three units along +X is further right, two along +Z higher up.
  cube->transform().setPosition({3, 0, 2});
  Frame();
  EXPECT_TRUE(Near(At(46, 14), kRed));  // (32 + 3 x 4.8, 24 - 2 x 4.8)
  EXPECT_TRUE(Near(At(32, 24), kBlue));
  EXPECT_TRUE(Near(At(46, 34), kBlue));  // not mirrored down
  EXPECT_TRUE(Near(At(18, 14), kBlue));  // nor to the left
}

TEST_F(Gles3SceneTest, APerspectiveCameraDrawsTheNearerBoxInFront) {
  camera->orthographic = false;
  camera->fieldOfView = 60;
  // Drawn in either order, depth decides: the near box's material is met first, the far one after.
  MakeBox("near", {0, 4, 0}, MakeMaterial("red", ShaderKind::Unlit, Color(1, 0, 0)), {1, 1, 1});
  MakeBox("far", {0, 0, 0}, MakeMaterial("green", ShaderKind::Unlit, Color(0, 1, 0)), {4, 1, 4});
  Frame();
  // At 10.5 down the far box's top shows 4.4 pixels per unit, the near one's 7.6.
  EXPECT_TRUE(Near(At(32, 24), kRed));
  EXPECT_TRUE(Near(At(32, 17), kGreen));
}

TEST_F(Gles3SceneTest, TheSkyBoxFillsTheBackgroundWithItsDownFaceOrAGradient) {
  camera->clearFlags = CameraClearFlags::Skybox;
  auto sky = MakeMaterial("sky", ShaderKind::Skybox);
  // A 2:1 picture on a 4:3 frame: its middle two thirds fill the width.
  sky->SetTexture("_DownTex", Picture(2, 1, {Color(0, 1, 0), Color(0, 0, 1)}, "007"));
  RenderSettings::setSkybox(sky);
  MakeBox("cube", {0, 0, 0}, MakeMaterial("red", ShaderKind::Unlit, Color(1, 0, 0)), {2, 2, 2});
  Frame();
  EXPECT_TRUE(Near(At(2, 2), kGreen));
  EXPECT_TRUE(Near(At(61, 45), kBlue));
  EXPECT_TRUE(Near(At(32, 24), kRed));  // the scene in front

  sky->SetTexture("_DownTex", nullptr);
  sky->SetColor("_TopColor", Color(1, 1, 1));
  sky->SetColor("_BottomColor", Color(0, 0, 0));
  Frame();
  EXPECT_GT(At(5, 0).r, 240);
  EXPECT_LT(At(5, 47).r, 15);
  EXPECT_GT(At(5, 10).r, At(5, 30).r);

  camera->clearFlags = CameraClearFlags::SolidColor;  // the sky only behind cameras that ask
  Frame();
  EXPECT_TRUE(Near(At(5, 0), kBlue));
}

TEST_F(Gles3SceneTest, LitSurfacesTakeLambertLightPlusAmbientAndUnlitOnesIgnoreIt) {
  RenderSettings::setAmbientLight(Color(0.2f, 0.2f, 0.2f));
  GameObject* sun = GameObject::Create("sun");
  Light* light = sun->AddComponent<Light>();
  light->intensity = 0.5f;
  sun->transform().setEulerAngles({90, 0, 0});  // shining straight down on the top faces
  MakeBox("lit", {-2, 0, 0}, MakeMaterial("lit", ShaderKind::Lit), {2, 2, 2});
  MakeBox("unlit", {2, 0, 0}, MakeMaterial("unlit", ShaderKind::Unlit), {2, 2, 2});
  Frame();
  EXPECT_TRUE(Near(At(22, 24), {179, 179, 179, 255}));  // 0.2 + 0.5
  EXPECT_TRUE(Near(At(42, 24), kWhite));

  sun->transform().setEulerAngles({0, 90, 0});  // along +X: grazing the top faces
  Frame();
  EXPECT_TRUE(Near(At(22, 24), {51, 51, 51, 255}));  // ambient only
  light->setEnabled(false);
  sun->transform().setEulerAngles({90, 0, 0});
  Frame();
  EXPECT_TRUE(Near(At(22, 24), {51, 51, 51, 255}));
  EXPECT_TRUE(Near(At(42, 24), kWhite));
}

TEST_F(Gles3SceneTest, TransparentBlendsAdditiveAddsAndOpaqueIgnoresTheTintsAlpha) {
  // Single floor quads: a double-sided box would blend its top and bottom faces both.
  auto quad = [&](const char* name, Vector3 at, std::shared_ptr<Material> m) {
    GameObject* g = GameObject::Create(name);
    g->transform().setPosition(at);
    g->AddComponent<MeshFilter>(MeshBuilder::Plane({2, 2}));
    g->AddComponent<MeshRenderer>(std::move(m));
  };
  quad("glass", {-3, 0, 0}, MakeMaterial("glass", ShaderKind::Transparent, Color(1, 0, 0, 0.5f)));
  quad("glow", {0, 0, 0}, MakeMaterial("glow", ShaderKind::Additive, Color(0, 1, 0, 1)));
  quad("dim glow", {3, 0, 0}, MakeMaterial("dim", ShaderKind::Additive, Color(0, 1, 0, 0.5f)));
  quad("tinted", {0, 0, 3}, MakeMaterial("tinted", ShaderKind::Lit, Color(1, 1, 0, 0)));
  RenderSettings::setAmbientLight(Color(1, 1, 1));
  Frame();
  EXPECT_TRUE(Near(At(18, 24), {128, 0, 128, 255}));
  EXPECT_TRUE(Near(At(32, 24), {0, 255, 255, 255}));
  EXPECT_TRUE(Near(At(46, 24), {0, 128, 255, 255}));
  EXPECT_TRUE(Near(At(32, 10), {255, 255, 0, 255}));
}

TEST_F(Gles3SceneTest, TexturesAreUprightAndScrollWithTheirOffset) {
  // On a floor quad u runs along +X and v along +Z, so the picture's top is up the screen.
  auto picture = Picture(2, 2, {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1)}, "panel");
  auto m = MakeMaterial("panel", ShaderKind::Unlit);
  m->setMainTexture(picture);
  GameObject* floor = GameObject::Create("floor");
  floor->AddComponent<MeshFilter>(MeshBuilder::Plane({8, 8}));
  floor->AddComponent<MeshRenderer>(m);
  Frame();
  EXPECT_TRUE(Near(At(24, 16), kRed));
  EXPECT_TRUE(Near(At(40, 16), kGreen));
  EXPECT_TRUE(Near(At(24, 32), kBlue));
  EXPECT_TRUE(Near(At(40, 32), kWhite));

  m->setMainTextureOffset({0.5f, 0});  // half a picture along u; the texture repeats
  Frame();
  EXPECT_TRUE(Near(At(24, 16), kGreen));
  EXPECT_TRUE(Near(At(40, 16), kRed));

  m->setColor(Color(0.5f, 0.5f, 0.5f));  // the colour tints the picture
  Frame();
  EXPECT_TRUE(Near(At(24, 16), {0, 128, 0, 255}));
}

TEST_F(Gles3SceneTest, AFinePatternSeenSmallReadsAsItsAverageAndPixelArtStaysSharp) {
  // A one-texel black and white checker of 64 x 64 on a quad 9.6 pixels across: eight texels to a
  // pixel. Read from its small copies it is an even grey, not whichever texels a pixel hits.
  auto checker = std::make_shared<Texture>(64, 64, "checker");
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) checker->SetPixel(x, y, (x + y) % 2 == 0 ? Color::White() : Color::Black());
  auto m = MakeMaterial("checker", ShaderKind::Unlit);
  m->setMainTexture(checker);
  GameObject* floor = GameObject::Create("floor");
  floor->AddComponent<MeshFilter>(MeshBuilder::Plane({2, 2}));
  floor->AddComponent<MeshRenderer>(m);
  Frame();
  for (int x = 30; x <= 34; ++x) EXPECT_TRUE(Near(At(x, 24), {128, 128, 128, 255}, 12)) << "pixel " << x;

  // Pixel art keeps its texels whatever its size.
  checker->filterNearest = true;
  Frame();
  const Pixel p = At(32, 24);
  EXPECT_TRUE(p.r < 20 || p.r > 235) << p;
}

// A grid larger than the batching limit gets a buffer of its own, sent again only when changed.
TEST_F(Gles3SceneTest, ALargeMeshIsUploadedOnceAndAgainWhenItsUvChange) {
  auto grid = std::make_shared<Mesh>("grid");
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  const int n = 20;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) vertices.push_back({x / 10.0f - 1, 0, z / 10.0f - 1});
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      const int a = z * (n + 1) + x;
      triangles.insert(triangles.end(), {a, a + n + 1, a + 1, a + 1, a + n + 1, a + n + 2});
    }
  ASSERT_GT(static_cast<int>(vertices.size()), Gles3SceneDrawer::kBatchVertexLimit);
  grid->setUv(std::vector<Vector2>(vertices.size(), Vector2(0.25f, 0.75f)));  // the top-left cell
  grid->setVertices(std::move(vertices));
  grid->setTriangles(std::move(triangles));
  auto m = MakeMaterial("panel", ShaderKind::Unlit);
  m->setMainTexture(Picture(2, 2, {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1)}, "panel"));
  GameObject* g = GameObject::Create("grid");
  g->transform().setPosition({3, 0, 0});
  g->transform().setLocalScale({2, 1, 2});
  g->AddComponent<MeshFilter>(grid);
  g->AddComponent<MeshRenderer>(m);

  Frame();
  EXPECT_EQ(gl->lastFrameStats().meshUploads, 1);
  EXPECT_TRUE(Near(At(46, 24), kRed));
  EXPECT_TRUE(Near(At(18, 24), kBlue));  // the grid spans x 1..5 only
  Frame();
  EXPECT_EQ(gl->lastFrameStats().meshUploads, 0);
  grid->setUv(std::vector<Vector2>(grid->uv().size(), Vector2(0.75f, 0.25f)));  // the bottom-right cell
  Frame();
  EXPECT_EQ(gl->lastFrameStats().meshUploads, 1);
  EXPECT_TRUE(Near(At(46, 24), kWhite));
}

TEST_F(Gles3SceneTest, AMeshMadeWhenReadLivesOnlyOnTheGpuOnceUploaded) {
  int makings = 0;
  auto quad = Mesh::MadeWhenRead("quad", [&makings] {
    ++makings;
    auto m = std::make_shared<Mesh>("quad");
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Larger than a batch, so it gets a buffer of its own.
    for (int k = 0; k <= Gles3SceneDrawer::kBatchVertexLimit; ++k) {
      const float x = -1.0f + 2.0f * static_cast<float>(k) / static_cast<float>(Gles3SceneDrawer::kBatchVertexLimit);
      vertices.insert(vertices.end(), {{x, 0, -1}, {x, 0, 1}});
      if (k > 0) {
        const int b = 2 * k;
        triangles.insert(triangles.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
      }
    }
    m->setVertices(std::move(vertices));
    m->setTriangles(std::move(triangles));
    return m;
  });
  GameObject* g = GameObject::Create("quad");
  g->AddComponent<MeshFilter>(quad);
  g->AddComponent<MeshRenderer>(MakeMaterial("red", ShaderKind::Unlit, Color(1, 0, 0)));

  Frame();
  EXPECT_EQ(gl->lastFrameStats().meshUploads, 1);
  EXPECT_FALSE(quad->HoldsData());
  EXPECT_TRUE(Near(At(32, 24), kRed));
  const int madeForTheFirstFrame = makings;
  Frame();
  Frame();
  EXPECT_EQ(gl->lastFrameStats().meshUploads, 0);
  EXPECT_EQ(makings, madeForTheFirstFrame);  // drawn from the GPU's copy
  EXPECT_TRUE(Near(At(32, 24), kRed));
  EXPECT_TRUE(Near(At(5, 24), kBlue));
}

TEST_F(Gles3SceneTest, ATextureMadeAgainWhenReadLivesOnlyOnTheGpuOnceUploaded) {
  int paintings = 0;
  auto picture = Texture::MadeAgainWhenRead([&paintings] {
    ++paintings;
    return Picture(1, 1, {Color(0, 1, 0)}, "green");
  });
  auto material = MakeMaterial("textured", ShaderKind::Unlit, Color::White());
  material->setMainTexture(picture);
  MakeBox("cube", {0, 0, 0}, material, {2, 2, 2});
  Frame();
  EXPECT_EQ(gl->lastFrameStats().textureUploads, 1);
  EXPECT_FALSE(picture->HoldsPixels());
  EXPECT_TRUE(Near(At(32, 24), kGreen));
  Frame();
  EXPECT_EQ(gl->lastFrameStats().textureUploads, 0);
  EXPECT_EQ(paintings, 1);  // drawn from the GPU's copy
  EXPECT_TRUE(Near(At(32, 24), kGreen));

  // A renderer of a new context has no copy: the picture is painted again for it.
  gl = UseGlRenderer();
  ASSERT_NE(gl, nullptr);
  Frame();
  EXPECT_EQ(paintings, 2);
  EXPECT_TRUE(Near(At(32, 24), kGreen));
}

TEST_F(Gles3SceneTest, ALongMeshMostlyOutOfViewDrawsOnlyTheClustersInView) {
  // A strip of 4000 separate cells, 0.1 wide, along x from -2 to 398: the view (x -6.7..6.7)
  // holds the first 47 units, an eighth of the strip. Cells are laid down from both ends at once,
  // so only regrouping by place makes clusters that can be skipped.
  auto strip = std::make_shared<Mesh>("strip");
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<int> triangles;
  const int cells = 4000;
  for (int k = 0; k < cells; ++k) {
    const int cell = k % 2 == 0 ? k / 2 : cells - 1 - k / 2;
    const float x = -2.0f + static_cast<float>(cell) * 0.1f;
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{x, 0, -1}, {x, 0, 1}, {x + 0.1f, 0, 1}, {x + 0.1f, 0, -1}});
    colors.insert(colors.end(), 4, x < 1.0f ? Color(1, 0, 0) : Color(0, 1, 0));
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  strip->setVertices(std::move(vertices));
  strip->setColors(std::move(colors));
  strip->setTriangles(std::move(triangles));
  GameObject* g = GameObject::Create("strip");
  g->AddComponent<MeshFilter>(strip);
  g->AddComponent<MeshRenderer>(MakeMaterial("white", ShaderKind::Unlit));

  Frame();
  const RenderStats& stats = gl->lastFrameStats();
  EXPECT_GT(stats.triangles, 0);
  EXPECT_LT(stats.triangles, 2 * cells / 4);
  EXPECT_TRUE(Near(At(32, 24), kRed));    // x 0
  EXPECT_TRUE(Near(At(50, 24), kGreen));  // x 3.75
  EXPECT_TRUE(Near(At(5, 24), kBlue));    // x -5.6: left of the strip, the background
}

TEST_F(Gles3SceneTest, SmallMeshesSharingAMaterialShareADrawCall) {
  auto red = MakeMaterial("red", ShaderKind::Unlit, Color(1, 0, 0));
  auto green = MakeMaterial("green", ShaderKind::Unlit, Color(0, 1, 0));
  for (int i = 0; i < 40; ++i) {
    const float x = -4.5f + static_cast<float>(i % 10), z = -3.0f + static_cast<float>(i / 10) * 2;
    MakeBox("box" + std::to_string(i), {x, 0, z}, i % 2 ? red : green, {0.5f, 0.5f, 0.5f});
  }
  Frame();
  const RenderStats& stats = gl->lastFrameStats();
  EXPECT_EQ(stats.sceneItems, 40);
  EXPECT_EQ(stats.batchedItems, 40);
  EXPECT_EQ(stats.drawCalls, 2);  // one per material
  // Boxes alternate along x, one unit apart; pixel 20 is x -2.5 (box 22), pixel 15 is x -3.5 (box 21).
  EXPECT_TRUE(Near(At(20, 19), kGreen));
  EXPECT_TRUE(Near(At(15, 19), kRed));
}

TEST_F(Gles3SceneTest, BackFacesAreCulledOnlyWhereTheMaterialAsks) {
  // Seen from the camera above, the floor quad shows its front; turned over, its back.
  auto culled = MakeMaterial("culled", ShaderKind::Unlit, Color(1, 0, 0));
  culled->cullBackFaces = true;
  GameObject* floor = GameObject::Create("floor");
  floor->AddComponent<MeshFilter>(MeshBuilder::Plane({4, 4}));
  floor->AddComponent<MeshRenderer>(culled);
  MakeBox("closed box", {4, 0, 0}, culled, {2, 2, 2});
  Frame();
  EXPECT_TRUE(Near(At(32, 24), kRed));
  EXPECT_TRUE(Near(At(51, 24), kRed));  // a box shows its outside
  floor->transform().setEulerAngles({180, 0, 0});
  Frame();
  EXPECT_TRUE(Near(At(32, 24), kBlue));
  culled->cullBackFaces = false;
  Frame();
  EXPECT_TRUE(Near(At(32, 24), kRed));
}

TEST_F(Gles3SceneTest, CamerasDrawIntoTheirOwnViewports) {
  camera->rect = Rect(0, 0, 0.5f, 1);
  camera->backgroundColor = Color(1, 0, 0);
  Camera* right = MakeTopDownCamera("Right", 10);
  right->rect = Rect(0.5f, 0, 0.5f, 1);
  right->clearFlags = CameraClearFlags::SolidColor;
  right->backgroundColor = Color(0, 1, 0);
  right->depth = 1;
  Frame();
  EXPECT_TRUE(Near(At(5, 24), kRed));
  EXPECT_TRUE(Near(At(58, 24), kGreen));
}

TEST_F(Gles3SceneTest, AFrameAtHalfScaleIsTheSamePictureAtHalfTheSize) {
  gl->SetPixelScale(0.5f);
  camera->rect = Rect(0, 0, 0.5f, 1);
  Camera* right = MakeTopDownCamera("Right", 10);
  right->rect = Rect(0.5f, 0, 0.5f, 1);
  right->clearFlags = CameraClearFlags::SolidColor;
  right->backgroundColor = Color(0, 1, 0);
  right->depth = 1;
  MakeBox("cube", {0, 0, 0}, MakeMaterial("red", ShaderKind::Unlit, Color(1, 0, 0)), {1, 1, 1});
  Frame();
  ASSERT_EQ(width, 32);
  ASSERT_EQ(height, 24);
  // Each camera keeps its half, and the cube the middle of the left one (8, 12 at half scale).
  EXPECT_TRUE(Near(At(8, 12), kRed));
  EXPECT_TRUE(Near(At(2, 12), kBlue));
  EXPECT_TRUE(Near(At(15, 2), kBlue));
  EXPECT_TRUE(Near(At(16, 2), kGreen));
  EXPECT_TRUE(Near(At(31, 23), kGreen));
}

TEST_F(Gles3SceneTest, AScreenshotShowsTheThreeDSceneUnderTheGui) {
  MakeBox("cube", {0, 0, 0}, MakeMaterial("red", ShaderKind::Unlit, Color(1, 0, 0)), {2, 2, 2});
  const std::string path = ::testing::TempDir() + "scene-shot-" + std::to_string(getpid()) + ".png";
  system->RequestScreenshot(path);
  Step();
  ASSERT_TRUE(system->lastScreenshotWritten());
  int w = 0, h = 0, channels = 0;
  unsigned char* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(png, nullptr);
  auto px = [&](int x, int y) {
    const unsigned char* p = png + (y * w + x) * 4;
    return Pixel{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(Near(px(32, 24), kRed));
  EXPECT_TRUE(Near(px(0, 0), kBlue));
  stbi_image_free(png);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace engine
