/*
 * Runs whole world steps against the recording renderer and compares what each camera drew, by
 * object name, material and order. The fixture supplies the world, a camera looking straight down
 * from 20 units and a grey lit material; a test places objects, steps, then looks up the camera's
 * record. This pins down culling, sorting, camera order, outside contributors, mesh copies,
 * material slots and trails. Records belong to the last drawn frame, so a test steps again after
 * changing the scene.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

class SceneRendererTest : public SceneFixture {
 protected:
  // The base set-up must run first because it creates the world that the renderer system and the
  // camera are added to.
  void SetUp() override {
    SceneFixture::SetUp();
    UseRenderer();
    camera = MakeTopDownCamera();
    grey = MakeMaterial("grey", ShaderKind::Lit);
  }
  // An undrawn camera gives a marker name instead of an empty list, so a camera that never ran
  // cannot pass for one that saw nothing.
  Names Drawn(const std::string& cameraName = "Main Camera") const {
    const NullRenderer::CameraRecord* record = null->FindCamera(cameraName);
    return record ? record->objectNames() : Names{"<camera not drawn>"};
  }

  Camera* camera = nullptr;
  std::shared_ptr<Material> grey;
};

TEST_F(SceneRendererTest, OnlyEnabledRenderersOnActiveObjectsInTheCullingMaskAndInViewAreDrawn) {
  constexpr int kHidden = 8;
  // Clears bit 8 only, so the camera skips layer 8 and keeps the other layers.
  camera->cullingMask = ~(1u << kHidden);
  MakeBox("visible", {0, 0, 0}, grey);
  MakeBox("other layer", {0, 0, 1}, grey)->gameObject().layer = kHidden;
  MeshRenderer* disabled = MakeBox("disabled", {0, 0, 2}, grey);
  disabled->setEnabled(false);
  MeshRenderer* inactive = MakeBox("inactive", {0, 0, 3}, grey);
  inactive->gameObject().SetActive(false);
  GameObject* parent = GameObject::Create("parent");
  // The child itself stays active; it must vanish purely because its parent is inactive, and
  // return once the parent is switched on.
  MakeBox("child of inactive", {0, 0, 4}, grey)->transform().SetParent(&parent->transform());
  parent->SetActive(false);
  Destroy(&MakeBox("destroyed", {0, 0, 5}, grey)->gameObject());
  GameObject::Create("renderer without mesh")->AddComponent<MeshRenderer>(grey);
  MakeBox("out of view", {100, 0, 0}, grey);
  // An empty list leaves no slot to draw. That differs from a slot holding null, which draws the
  // placeholder material.
  MakeBox("no material", {0, 0, -1}, nullptr)->setSharedMaterials({});

  Step();
  EXPECT_EQ(Drawn(), Names{"visible"});

  disabled->setEnabled(true);
  inactive->gameObject().SetActive(true);
  parent->SetActive(true);
  Step();
  EXPECT_EQ(Drawn(), (Names{"visible", "disabled", "inactive", "child of inactive"}));

  // A second camera that sees the hidden layer draws it too.
  Camera* all = MakeTopDownCamera("All layers");
  all->depth = 1;
  Step();
  EXPECT_EQ(Drawn("All layers"), (Names{"visible", "other layer", "disabled", "inactive", "child of inactive"}));
}

TEST_F(SceneRendererTest, OpaqueDrawsFirstInMaterialGroupsFrontToBackThenTransparentBackToFront) {
  // The camera is 20 up: a greater y is nearer.
  auto red = MakeMaterial("red", ShaderKind::Unlit);
  // Distances below the camera are 20 - y: glass far 19, glow 15, glass near 10. Transparent and
  // additive items are sorted together, so glow lands between the two glass boxes although that
  // splits the glass material.
  auto glass = MakeMaterial("glass", ShaderKind::Transparent);
  auto glow = MakeMaterial("glow", ShaderKind::Additive);
  MakeBox("glass far", {0, 1, 0}, glass);
  MakeBox("grey far", {1, 0, 0}, grey);
  MakeBox("glow middle", {0, 5, 1}, glow);
  MakeBox("red near", {-1, 8, 0}, red);
  MakeBox("grey near", {2, 6, 0}, grey);
  MakeBox("glass near", {0, 10, 2}, glass);
  auto late = MakeMaterial("late opaque", ShaderKind::Unlit);
  // At y 12 this box is only 8 units from the camera, the nearest opaque one, yet it is expected
  // after both grey boxes: the higher queue outranks distance.
  late->setRenderQueue(2450);
  MakeBox("late", {0, 12, -2}, late);

  Step();
  // Red's nearest box is nearer than grey's, so red's group goes first.
  EXPECT_EQ(Drawn(), (Names{"red near", "grey near", "grey far", "late", "glass far", "glow middle", "glass near"}));
}

TEST_F(SceneRendererTest, CamerasDrawByDepthWithUiCamerasLastAndTheSkyOnlyWhereItClears) {
  RenderSettings::setSkybox(MakeMaterial("sky", ShaderKind::Skybox));
  camera->depth = 0;
  Camera* overlay = MakeTopDownCamera("Overlay");
  overlay->depth = -3;
  overlay->clearFlags = CameraClearFlags::Depth;
  Camera* hud = MakeCamera("HUD", {0, 0, -10});
  hud->isUiCamera = true;
  // The lowest depth of all four would put this camera first; being a UI camera must still move it
  // to the end.
  hud->depth = -10;
  hud->clearFlags = CameraClearFlags::Depth;
  Camera* solid = MakeTopDownCamera("Solid");
  solid->depth = 4;
  solid->clearFlags = CameraClearFlags::SolidColor;

  Step();
  const auto& cameras = null->lastFrameCameras();
  ASSERT_EQ(cameras.size(), 4u);
  EXPECT_EQ(cameras[0].camera, "Overlay");
  EXPECT_EQ(cameras[1].camera, "Main Camera");
  EXPECT_EQ(cameras[2].camera, "Solid");
  EXPECT_EQ(cameras[3].camera, "HUD");
  EXPECT_FALSE(cameras[0].drewSkybox);
  EXPECT_TRUE(cameras[1].drewSkybox);
  EXPECT_FALSE(cameras[2].drewSkybox);

  // Without a sky box material the sky-clearing camera falls back to its colour.
  RenderSettings::setSkybox(nullptr);
  Step();
  EXPECT_FALSE(null->FindCamera("Main Camera")->drewSkybox);
}

TEST_F(SceneRendererTest, ContributorsAddItemsAfterTheCamerasOwnUntilRemoved) {
  MakeBox("scene box", {0, 0, 0}, grey);
  auto sprite = MeshBuilder::Quad();
  auto atlas = MakeMaterial("atlas", ShaderKind::Transparent);
  // The callback captures locals by reference and the items carry raw pointers to the mesh and
  // material, so it has to be removed before the test returns.
  const int id = SceneRenderer::AddContributor([&](const Camera& c, CameraPass& pass) {
    // Contributors are called with the camera being drawn, so the callback checks it and adds the
    // sprite to the main camera alone.
    if (&c == camera) pass.items.push_back(DrawItem{sprite.get(), 0, atlas.get(), glm::mat4(1), 0, nullptr});
  });
  Step();
  const auto* record = null->FindCamera("Main Camera");
  ASSERT_EQ(record->draws.size(), 2u);
  EXPECT_EQ(record->draws[1].material, "atlas");
  SceneRenderer::RemoveContributor(id);
  Step();
  EXPECT_EQ(null->FindCamera("Main Camera")->draws.size(), 1u);
}

TEST_F(SceneRendererTest, TheUiDrawerRunsAfterEveryCameraAndBeforeTheGui) {
  Camera* hud = MakeCamera("HUD", {0, 0, -10});
  hud->isUiCamera = true;
  // The drawer submits a pass of its own, which the null renderer records like a camera; its place
  // in the list shows when the drawer ran.
  system->SetUiDrawer([&](Renderer& r) {
    CameraPass sprites;
    sprites.cameraName = "sprite batches";
    r.DrawScene(sprites);
  });
  Step();
  const auto& cameras = null->lastFrameCameras();
  ASSERT_EQ(cameras.size(), 3u);
  EXPECT_EQ(cameras[0].camera, "Main Camera");
  EXPECT_EQ(cameras[1].camera, "HUD");
  EXPECT_EQ(cameras[2].camera, "sprite batches");
}

TEST_F(SceneRendererTest, AFiltersOwnMeshIsACopyMadeOnFirstAccess) {
  auto shared = MeshBuilder::Quad();
  MeshRenderer* a = MakeBox("a", {0, 0, 0}, grey);
  MeshRenderer* b = MakeBox("b", {0, 0, 1}, grey);
  MeshFilter* fa = a->gameObject().GetComponent<MeshFilter>();
  MeshFilter* fb = b->gameObject().GetComponent<MeshFilter>();
  fa->setSharedMesh(shared);
  fb->setSharedMesh(shared);
  // The first call replaces the filter's shared mesh with a private copy; later calls return that
  // same copy, and sharedMesh() then reports it too.
  std::shared_ptr<Mesh> own = fa->mesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(fa->mesh(), own);
  EXPECT_EQ(fa->sharedMesh(), own);
  // Cuts the copy down to one triangle, 3 indices, while the shared quad must keep its 6.
  own->setTriangles({0, 1, 2});
  EXPECT_EQ(shared->triangles().size(), 6u);  // the other object's mesh is untouched
  EXPECT_EQ(fb->sharedMesh(), shared);
  EXPECT_EQ(a->meshForDrawing(), own.get());
  // A filter without a mesh hands out an empty one of its own rather than null.
  EXPECT_NE(GameObject::Create("empty")->AddComponent<MeshFilter>()->mesh(), nullptr);
}

TEST_F(SceneRendererTest, AMissingMaterialSlotDrawsAVisiblePlaceholder) {
  MakeBox("lost", {0, 0, 0}, nullptr);
  Step();
  const auto* record = null->FindCamera("Main Camera");
  ASSERT_EQ(record->draws.size(), 1u);
  EXPECT_EQ(record->draws[0].material, "Missing");
}

TEST_F(SceneRendererTest, MaterialsDrawTheirSubMeshesAndExtraMaterialsTheLastOneAgain) {
  MeshRenderer* r = MakeBox("two parts", {0, 0, 0}, grey);
  auto mesh = r->gameObject().GetComponent<MeshFilter>()->mesh();
  // Adds a second submesh, index 1, so three materials meet two submeshes: they draw submeshes 0,
  // 1 and then 1 again.
  mesh->setTriangles({0, 1, 2}, 1);
  r->setSharedMaterials({grey, MakeMaterial("trim", ShaderKind::Lit), MakeMaterial("extra", ShaderKind::Lit)});
  // Builds the pass directly, without a step, because the submesh indices can be read from its
  // items.
  CameraPass pass = SceneRenderer::BuildPass(*camera);
  ASSERT_EQ(pass.items.size(), 3u);
  EXPECT_EQ(pass.items[0].submesh, 0);
  EXPECT_EQ(pass.items[1].submesh, 1);
  EXPECT_EQ(pass.items[2].submesh, 1);
}

TEST_F(SceneRendererTest, ATrailKeepsTheRecentPathAndDropsPointsOlderThanItsTime) {
  GameObject* ship = GameObject::Create("ship");
  auto* trail = ship->AddComponent<TrailRenderer>();
  trail->setSharedMaterial(MakeMaterial("trail", ShaderKind::Additive));
  trail->time = 0.5f;  // 30 frames
  trail->startWidth = 2;
  trail->minVertexDistance = 0.05f;
  // Each move of 0.1 exceeds the minimum spacing of 0.05, so every frame adds a point, and 20
  // frames are fewer than the 30 a point lives: all 20 remain.
  for (int i = 0; i < 20; ++i) {
    ship->transform().setPosition({0, 0, 0.1f * static_cast<float>(i)});
    Step();
  }
  EXPECT_EQ(trail->positionCount(), 20);
  const Mesh* mesh = trail->meshForDrawing();
  ASSERT_NE(mesh, nullptr);
  // At the head the ribbon is its start width across, flat to the camera above.
  EXPECT_NEAR(glm::length(mesh->vertices()[1] - mesh->vertices()[0]), 2.0f, 1e-3);
  EXPECT_NEAR(mesh->vertices()[0].y, 0, 1e-4);
  EXPECT_EQ(Drawn(), Names{"ship"});

  // Forty frames outlast the 30-frame lifetime. At most one point may be left, too few to span a
  // ribbon, so there is no mesh to draw.
  Step(40);  // standing still: every old point dies out
  EXPECT_LE(trail->positionCount(), 1);
  EXPECT_EQ(trail->meshForDrawing(), nullptr);
}

TEST_F(SceneRendererTest, ATrailSamplesEveryFrameAlsoWhenTheFramesAreNotDrawn) {
  GameObject* ship = GameObject::Create("ship");
  auto* trail = ship->AddComponent<TrailRenderer>();
  trail->setSharedMaterial(MakeMaterial("trail", ShaderKind::Additive));
  trail->minVertexDistance = 0.05f;
  // Only drawing is switched off; the world still steps, and the trail has to sample the ship's
  // position in each of those frames.
  system->setDrawing(false);
  for (int i = 0; i < 20; ++i) {
    ship->transform().setPosition({0, 0, 0.1f * static_cast<float>(i)});
    Step();
  }
  EXPECT_EQ(null->frameCount(), 0u);
  EXPECT_EQ(trail->positionCount(), 20);  // as many as when every frame is drawn
  system->setDrawing(true);
  // The first drawn frame must show the trail at once, built from points gathered while nothing
  // was drawn.
  Step();
  EXPECT_EQ(Drawn(), Names{"ship"});
}

}  // namespace
}  // namespace engine
