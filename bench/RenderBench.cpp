// Cost of one drawn frame: ~300 meshes with 10 materials (opaque, lit, transparent, additive),
// a sky box and 200 GUI quads, offscreen through the GL renderer; and the same scene headless,
// which is the culling and sorting alone.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/window/Window.h"

namespace {

using namespace engine;

// Keeps the scene moving, as scrolling scenery and flying ships do.
class Spin : public Behaviour {
 public:
  void Update() override { transform().Rotate({0, 1, 0}); }
};

// Adds the GUI share of the frame. It holds the texture by raw pointer without owning it, so the
// texture has to be alive whenever a frame is drawn.
class HudQuads : public Behaviour {
 public:
  explicit HudQuads(const Texture* t) : texture_(t) {}
  void OnGUI() override {
    // Twenty columns by ten rows, 27 by 30 apart: the last quad, i = 199, starts at (513, 270) and
    // ends at x = 537, inside the 540 wide screen that both benchmarks set.
    for (int i = 0; i < 200; ++i)
      GUI::DrawTexture(Rect(static_cast<float>(i % 20) * 27, static_cast<float>(i / 20) * 30, 24, 24), texture_);
  }

 private:
  const Texture* texture_;
};

struct BenchScene {
  std::vector<std::shared_ptr<Material>> materials;
  std::shared_ptr<Texture> panel = std::make_shared<Texture>(16, 16, "panel");
};

// GameObject::Create is given no world, so a caller constructs its World before calling this. The
// sky goes into RenderSettings, outside that world, and has to be reset separately.
void BuildScene(BenchScene& scene) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      scene.panel->SetPixel(x, y, Color(0.1f, 0.15f, 0.3f + 0.02f * static_cast<float>(x), 1));
  // The order decides which kinds get a texture: the loop below gives the panel to indices 0, 3, 6
  // and 9, so to three lit materials and the additive one.
  const ShaderKind kinds[10] = {ShaderKind::Lit,         ShaderKind::Lit,     ShaderKind::Lit, ShaderKind::Lit,
                                ShaderKind::Unlit,       ShaderKind::Unlit,   ShaderKind::Lit, ShaderKind::Lit,
                                ShaderKind::Transparent, ShaderKind::Additive};
  for (int i = 0; i < 10; ++i) {
    auto m = std::make_shared<Material>("material" + std::to_string(i), kinds[i]);
    m->setColor(Color(0.3f + 0.07f * static_cast<float>(i), 0.5f, 0.8f - 0.05f * static_cast<float>(i), 0.6f));
    if (i % 3 == 0) m->setMainTexture(scene.panel);
    scene.materials.push_back(m);
  }
  auto sky = std::make_shared<Material>("sky", ShaderKind::Skybox);
  sky->SetColor("_TopColor", Color(0.05f, 0.05f, 0.2f));
  sky->SetColor("_BottomColor", Color(0, 0, 0.05f));
  RenderSettings::setSkybox(sky);

  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().setPosition({0, 30, 0});
  cam->transform().setEulerAngles({90, 0, 0});
  cam->AddComponent<Camera>();
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().setEulerAngles({50, 30, 0});
  sun->AddComponent<Light>();

  const std::shared_ptr<Mesh> meshes[4] = {MeshBuilder::Box({1, 1, 1}), MeshBuilder::Cylinder(0.5f, 1, 12),
                                           MeshBuilder::Sphere(0.6f, 24, 12), MeshBuilder::Wedge({1, 0.5f, 1.5f})};
  // Twenty columns by fifteen rows: x runs from -9.5 to 9.5 and z from -15 to 13, with heights
  // cycling through 0, 1 and 2.
  for (int i = 0; i < 300; ++i) {
    GameObject* g = GameObject::Create("mesh" + std::to_string(i));
    g->transform().setPosition(
        {static_cast<float>(i % 20) - 9.5f, static_cast<float>(i % 3), static_cast<float>(i / 20) * 2 - 15});
    g->AddComponent<MeshFilter>(meshes[i % 4]);
    // 7 shares no factor with 10, so ten objects in a row take ten different materials: 0, 7, 4, 1
    // and so on. Together with the four meshes the pattern repeats every 20 objects, which makes
    // 20 mesh and material pairs of 15 objects each.
    g->AddComponent<MeshRenderer>(scene.materials[static_cast<size_t>(i * 7 % 10)]);
    g->AddComponent<Spin>();
  }
  GameObject::Create("HUD")->AddComponent<HudQuads>(scene.panel.get());
}

void GlSceneFrame(benchmark::State& state) {
  Screen::SetSize(540, 960);
  WindowOptions options;
  options.offscreen = true;
  std::unique_ptr<Window> window = Window::Create(options);
  std::unique_ptr<Gles3Renderer> renderer = window ? Gles3Renderer::Create(FrameTarget::Offscreen) : nullptr;
  if (!renderer) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  // Kept for the statistics, since ownership moves into the RenderSystem; valid only as long as
  // the world below.
  Gles3Renderer* gl = renderer.get();
  {
    // The inner block ends the world, and the renderer with it, while the window declared outside
    // still exists and before the static settings are reset.
    World world;
    world.AddSystem(std::make_unique<RenderSystem>(std::move(renderer)));
    BenchScene scene;
    BuildScene(scene);
    // One untimed frame, so that first-frame work such as uploading meshes stays out of the
    // measurement.
    world.Step();
    for (auto _ : state) {
      world.Step();
      glFinish();  // count the GPU's work, not only the queueing
    }
    const RenderStats& stats = gl->lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["scene_items"] = stats.sceneItems;
    state.counters["batched_items"] = stats.batchedItems;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  RenderSettings::Reset();
  GUI::Reset();
}
BENCHMARK(GlSceneFrame)->Unit(benchmark::kMillisecond);

// Builds the same scene as GlSceneFrame, so the difference between the two times is what the GL
// renderer and the GPU add.
void HeadlessSceneFrame(benchmark::State& state) {
  Screen::SetSize(540, 960);
  {
    World world;
    world.AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderer>()));
    BenchScene scene;
    BuildScene(scene);
    world.Step();
    for (auto _ : state) world.Step();
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  RenderSettings::Reset();
  GUI::Reset();
}
BENCHMARK(HeadlessSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
