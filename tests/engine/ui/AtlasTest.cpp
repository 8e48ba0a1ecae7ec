/*
 * Checks the atlas, which maps sprite names to pixel rectangles in the texture of one material.
 * The tests cover loading by path, looking up names, turning pixels into texture coordinates, and
 * what sprites draw when the material is swapped or absent. Sprites share the atlas object, so a
 * change made to it shows in their next quads.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using AtlasTest = UiFixture;

TEST_F(AtlasTest, LoadsByPathAsOneSharedAtlasWithNamedPixelRectangles) {
  auto again = Resources::Load<UIAtlas>(kAtlasPath);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(again.get(), atlas.get());

  const UIAtlas::Sprite* plate = atlas->GetSprite("plate");
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->name, "plate");
  EXPECT_EQ(plate->outer, Rect(40, 0, 100, 50));
  // Names match exactly, case included, and a miss gives null, not some default sprite.
  EXPECT_EQ(atlas->GetSprite("Plate"), nullptr);
  EXPECT_EQ(atlas->GetSprite(""), nullptr);
  EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"button", "plate", "icon"}));

  EXPECT_EQ(Resources::Load<UIAtlas>("material/no_such_atlas"), nullptr);
  EXPECT_TRUE(log.Contains("material/no_such_atlas"));
}

// The picture is 256 x 128; rows count down from the top, texture coordinates up from the bottom.
TEST_F(AtlasTest, TheOuterSizeOfASpriteIsItsRectanglesAndZeroForAnUnknownName) {
  EXPECT_EQ(atlas->GetOuterSize("plate"), Vector2(100, 50));
  EXPECT_EQ(atlas->GetOuterSize("Plate"), Vector2(0, 0));
  EXPECT_EQ(atlas->GetOuterSize(""), Vector2(0, 0));
}

TEST_F(AtlasTest, TextureRectanglesComeFromThePixelRectangles) {
  struct Case {
    const char* sprite;
    Rect uv;
  } cases[] = {
      {"button", {0, 0.84375f, 0.15625f, 0.15625f}},
      {"plate", {0.15625f, 0.609375f, 0.390625f, 0.390625f}},
      {"icon", {0, 0.375f, 0.0625f, 0.125f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    Rect uv;
    ASSERT_TRUE(atlas->UvRect(atlas->GetSprite(c.sprite)->outer, uv));
    ExpectRect(uv, c.uv, 1e-6f);
  }
}

// The material is set through a second load of the same path, which reaches the sprite only
// because both loads return the same atlas.
TEST_F(AtlasTest, SwappingTheMaterialChangesThePictureForEveryUserAndKeepsTheRectangles) {
  MakeSprite("title", "plate", panel, {0, 0});
  std::vector<GuiQuad> before = Quads();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].texture->name(), "test_tex");

  // What a screen does when the system language is not Japanese.
  Resources::Load<UIAtlas>(kAtlasPath)->setSpriteMaterial(Resources::Load<Material>(kEnglishMaterialPath));

  EXPECT_EQ(atlas->spriteMaterial()->name, "test_mat_en");
  std::vector<GuiQuad> after = Quads();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].texture->name(), "test_tex_en");
  ExpectRect(after[0].uv, before[0].uv, 1e-6f);
  ExpectRect(after[0].rect, before[0].rect, 1e-6f);
}

TEST_F(AtlasTest, BadRectanglesAreSkippedAndANameAddedAgainIsReplaced) {
  UIAtlas a("edited");
  a.AddSprite("ok", {0, 0, 8, 8});
  a.AddSprite("negative", {0, 0, -8, 8});
  // NaN makes every ordered comparison false, so a plain test for values below zero would let it
  // through.
  a.AddSprite("nan", {0, std::nanf(""), 8, 8});
  a.AddSprite("ok", {8, 8, 4, 4});
  EXPECT_EQ(a.GetListOfSprites(), std::vector<std::string>{"ok"});
  // The later rectangle wins, and the name is still listed once.
  EXPECT_EQ(a.GetSprite("ok")->outer, Rect(8, 8, 4, 4));
  EXPECT_EQ(log.Count("bad rectangle"), 2);
}

TEST_F(AtlasTest, AnAtlasWithoutATextureDrawsNothingAndSaysSoOnce) {
  auto bare = std::make_shared<UIAtlas>("bare");
  bare->AddSprite("button", {0, 0, 40, 20});
  UISprite* s = MakeSprite("lonely", "button", panel, {0, 0});
  s->setAtlas(bare);
  // Several frames pass so that a warning given on each one would push the count above 1.
  for (int i = 0; i < 3; ++i) world.Step();
  EXPECT_TRUE(Quads().empty());
  EXPECT_EQ(log.Count("'bare': no texture"), 1);

  // The English material arrives later: drawing resumes.
  bare->setSpriteMaterial(Resources::Load<Material>(kEnglishMaterialPath));
  // The sprite itself is not touched: it draws again because its atlas now has a texture.
  EXPECT_EQ(Quads().size(), 1u);
}

}  // namespace
}  // namespace engine
