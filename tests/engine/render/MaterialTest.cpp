/*
 * Checks how materials store properties, choose a render queue and shader, and are shared between
 * renderers. A material loaded through Resources is one object that many renderers may point to;
 * asking a renderer for material(), or animating a material property on it, gives that renderer
 * its own copy, which takes the shared one's place there. The tests follow both objects through
 * later changes and, in one case, into the draws recorded for a frame.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using MaterialTest = SceneFixture;

TEST_F(MaterialTest, PropertiesReadTheirDefaultsUntilSetAndEachChangeBumpsTheVersion) {
  Material m("panel", ShaderKind::Unlit);
  EXPECT_EQ(m.color(), Color::White());
  EXPECT_EQ(m.GetColor("_TintColor"), Color::White());
  EXPECT_EQ(m.GetFloat("_Cutoff"), 0.0f);
  EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
  // The reads above returned defaults without storing them, so the property still counts as
  // absent.
  EXPECT_FALSE(m.HasProperty("_Color"));

  uint64_t version = m.version();
  // Passes only if the version has grown since the previous check, then takes the new value as the
  // base. Each setter is thus tested on its own, which matters to code that compares versions to
  // notice a change.
  auto bump = [&] {
    EXPECT_GT(m.version(), version);
    version = m.version();
  };
  m.setColor(Color(0.78f, 0.78f, 0.78f, 0));
  bump();
  EXPECT_EQ(m.GetColor("_Color"), Color(0.78f, 0.78f, 0.78f, 0));
  EXPECT_TRUE(m.HasProperty("_Color"));
  m.SetFloat("_Cutoff", 0.5f);
  bump();
  EXPECT_EQ(m.GetFloat("_Cutoff"), 0.5f);
  auto picture = std::make_shared<Texture>(2, 2, "001");
  m.SetTexture("_DownTex", picture);
  bump();
  EXPECT_EQ(m.GetTexture("_DownTex"), picture);
  EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);  // faces are separate
  m.setMainTextureOffset({0, 0.25f});
  bump();
  m.SetTextureScale("_MainTex", {2, 3});
  bump();
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0, 0.25f));
  EXPECT_EQ(m.mainTextureScale(), Vector2(2, 3));
  m.setMainTexture(picture);
  // Offset and scale are kept apart from the texture, so a null texture removes the picture and
  // leaves the offset of 0.25 in place.
  m.SetTexture("_MainTex", nullptr);  // clearing the picture keeps its placement
  EXPECT_EQ(m.mainTexture(), nullptr);
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0, 0.25f));
}

TEST_F(MaterialTest, RenderQueuesFollowTheShaderUnlessSet) {
  struct Case {
    ShaderKind shader;
    int queue;
  };
  for (Case c : {Case{ShaderKind::Skybox, 1000}, Case{ShaderKind::Unlit, 2000}, Case{ShaderKind::Lit, 2000},
                 Case{ShaderKind::Transparent, 3000}, Case{ShaderKind::Additive, 3000}}) {
    Material m("m", c.shader);
    EXPECT_EQ(m.renderQueue(), c.queue) << Shader::Name(c.shader);
  }
  Material m("m", ShaderKind::Lit);
  m.setRenderQueue(3100);
  EXPECT_EQ(m.renderQueue(), 3100);
  // -1 means no queue of its own: the material goes back to its shader's queue, 2000 for Lit.
  m.setRenderQueue(-1);
  EXPECT_EQ(m.renderQueue(), 2000);
}

TEST_F(MaterialTest, ShadersAreFoundByNameAndAnUnknownOneIsLitAndLoggedOnce) {
  EXPECT_EQ(Shader::Find("Diffuse"), ShaderKind::Lit);
  EXPECT_EQ(Shader::Find("Unlit/Texture"), ShaderKind::Unlit);
  EXPECT_EQ(Shader::Find("Particles/Additive"), ShaderKind::Additive);
  EXPECT_EQ(Shader::Find("transparent"), ShaderKind::Transparent);
  EXPECT_EQ(Shader::Find("Skybox"), ShaderKind::Skybox);
  LogRecorder log;
  // The fallback is a usable kind rather than an error, so a caller cannot tell a miss from a real
  // Lit shader except by the log line.
  EXPECT_EQ(Shader::Find("Toon/Outline"), ShaderKind::Lit);
  EXPECT_EQ(Shader::Find("Toon/Outline"), ShaderKind::Lit);
  EXPECT_EQ(log.Count("Toon/Outline"), 1);
}

// Loaded materials are one object for the whole process; a renderer's material() is its own copy.
TEST_F(MaterialTest, LoadedMaterialsAreSharedAndARenderersOwnCopyIsNot) {
  int made = 0;
  // The factory counts its runs. Both loads below must share one run, so made stays at 1.
  Resources::Register<Material>("Test/Materials/colony", [&made] {
    ++made;
    return std::make_shared<Material>("colony", ShaderKind::Lit);
  });
  UseRenderer();
  MakeTopDownCamera();
  MeshRenderer* a = MakeBox("a", {0, 0, 0}, Resources::Load<Material>("Test/Materials/colony"));
  MeshRenderer* b = MakeBox("b", {1, 0, 0}, Resources::Load<Material>("Test/Materials/colony"));
  EXPECT_EQ(made, 1);
  const std::shared_ptr<Material> shared = Resources::Load<Material>("Test/Materials/colony");
  EXPECT_EQ(a->sharedMaterial(), shared);

  // A change through one load is seen by every user, and by later loads.
  Resources::Load<Material>("Test/Materials/colony")->setColor(Color(1, 0.4f, 0.2f, 0));
  EXPECT_EQ(b->sharedMaterial()->color(), Color(1, 0.4f, 0.2f, 0));

  // The first call copies the shared material and puts the copy on the renderer, so
  // sharedMaterial() also returns the copy from here on. Later calls return that same copy.
  std::shared_ptr<Material> own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own, a->material());  // made once
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_EQ(own->name, "colony (Instance)");
  EXPECT_EQ(own->color(), Color(1, 0.4f, 0.2f, 0));  // a copy of the state at that moment
  // Changes one property on each side to show that the split holds both ways: the offset does not
  // reach the shared material and the new colour does not reach the copy.
  own->setMainTextureOffset({0, 0.5f});
  shared->setColor(Color(0.4f, 0.4f, 0.8f, 0));
  EXPECT_EQ(shared->mainTextureOffset(), Vector2(0, 0));
  EXPECT_EQ(own->color(), Color(1, 0.4f, 0.2f, 0));

  Step();
  const auto* record = null->FindCamera("Main Camera");
  ASSERT_EQ(record->draws.size(), 2u);
  for (const auto& d : record->draws) {
    SCOPED_TRACE(d.object);
    // The draws have to carry the same split: a was drawn with its copy, while b still uses the
    // loaded object.
    EXPECT_EQ(d.materialPointer, d.object == "a" ? own.get() : shared.get());
  }
}

TEST_F(MaterialTest, AskingARendererWithoutMaterialForItsOwnGivesADefaultAndALogLine) {
  LogRecorder log;
  GameObject* g = GameObject::Create("bare");
  auto* r = g->AddComponent<MeshRenderer>();
  // With nothing to copy, material() makes a white default instead of returning null, and names
  // the object in the log.
  std::shared_ptr<Material> m = r->material();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->color(), Color::White());
  EXPECT_TRUE(log.Contains("bare"));
  m->SetTextureOffset("_MainTex", {0, 1});  // usable at once
}

TEST_F(MaterialTest, ClipPropertiesReachTheRenderersOwnMaterial) {
  auto shared = MakeMaterial("flash", ShaderKind::Lit, Color(0.7f, 0.7f, 0.7f, 1));
  MeshRenderer* r = MakeBox("part", {0, 0, 0}, shared);
  struct Case {
    const char* property;
    float value;
    bool known;
  };
  // Accepted paths are "material." followed by a property, with an optional channel. _MainTex_ST
  // packs scale in x, y and offset in z, w, so .x sets the horizontal scale and .w the vertical
  // offset. _Glow is accepted although it was never set before; an unknown channel, a missing
  // prefix or an empty name returns false.
  for (Case c : {Case{"material._Color.r", 1.0f, true}, Case{"material._Color.a", 0.25f, true},
                 Case{"material._MainTex_ST.x", 2.0f, true}, Case{"material._MainTex_ST.w", 0.5f, true},
                 Case{"material._Glow", 3.0f, true}, Case{"material._Color.q", 1.0f, false},
                 Case{"localPosition.x", 1.0f, false}, Case{"material.", 1.0f, false}})
    EXPECT_EQ(r->SetAnimatedFloat(c.property, c.value), c.known) << c.property;
  // By now the animated writes have given the renderer its copy, so sharedMaterial() returns that
  // copy and not the material passed to MakeBox.
  const Material& own = *r->sharedMaterial();
  // Only r and a were animated; g and b keep the 0.7 copied from the shared material. Scale y and
  // offset x likewise stay at their defaults.
  EXPECT_EQ(own.color(), Color(1, 0.7f, 0.7f, 0.25f));
  EXPECT_EQ(own.mainTextureScale(), Vector2(2, 1));
  EXPECT_EQ(own.mainTextureOffset(), Vector2(0, 0.5f));
  EXPECT_EQ(own.GetFloat("_Glow"), 3.0f);
  EXPECT_EQ(shared->color(), Color(0.7f, 0.7f, 0.7f, 1));  // the shared one is untouched

  // A clip drives this switch as a number too: 0 turns the renderer off and 1 turns it on.
  EXPECT_TRUE(r->SetAnimatedFloat("enabled", 0.0f));
  EXPECT_FALSE(r->enabled());
  EXPECT_TRUE(r->SetAnimatedFloat("enabled", 1.0f));
  EXPECT_TRUE(r->enabled());
}

}  // namespace
}  // namespace engine
