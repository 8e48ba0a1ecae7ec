/*
 * Checks that TextureManager keeps loaded textures in a cache of its own on top of the engine's
 * resource store. Textures are registered under a path, loaded through the manager and compared by
 * pointer, which shows whether a load was answered from the cache. Failed loads return null, are
 * logged and leave no entry behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "game/core/TextureManager.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

using game::TextureManager;

class TextureManagerTest : public coretest::CoreFixture {};

// Each load makes a fresh texture, so a test can tell the cache from the resource store.
void RegisterFreshTexture(const std::string& path) {
  // The path is captured by value because the loader runs after this function has returned.
  engine::Resources::Register<engine::Texture>(path, [path] { return std::make_shared<engine::Texture>(2, 2, path); });
}

TEST_F(TextureManagerTest, ThePathIsLoadedOnceAndKeptUntilInit) {
  RegisterFreshTexture("g2/Tex/Panel");
  const auto first = TextureManager::LoadTexture("g2/Tex/Panel");
  ASSERT_NE(first, nullptr);
  // With the store emptied, a load that went past the manager's cache would build a new texture,
  // so the same pointer proves a cache hit.
  engine::Resources::ClearCache();

  EXPECT_EQ(TextureManager::LoadTexture("g2/Tex/Panel"), first);

  TextureManager::Init();
  const auto reloaded = TextureManager::LoadTexture("g2/Tex/Panel");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(reloaded, first);
}

TEST_F(TextureManagerTest, ButtonTexturesAreNamedWithTwoDigits) {
  for (const char* path : {"Button07", "Button12", "Button00"}) RegisterTexture(path);
  ASSERT_NE(TextureManager::LoadButtonTexture(7), nullptr);
  EXPECT_EQ(TextureManager::LoadButtonTexture(7)->name(), "Button07");
  EXPECT_EQ(TextureManager::LoadButtonTexture(12)->name(), "Button12");
  EXPECT_EQ(TextureManager::LoadButtonTexture(0)->name(), "Button00");
  EXPECT_EQ(TextureManager::LoadButtonTexture(-3), nullptr);
  EXPECT_TRUE(log.Contains("no button texture for number -3"));
}

TEST_F(TextureManagerTest, AMissingTextureIsLoggedAndNotCached) {
  EXPECT_EQ(TextureManager::LoadTexture("g2/Tex/Later"), nullptr);
  EXPECT_TRUE(log.Contains("g2/Tex/Later"));
  EXPECT_EQ(TextureManager::CachedCount(), 0u);

  RegisterFreshTexture("g2/Tex/Later");
  EXPECT_NE(TextureManager::LoadTexture("g2/Tex/Later"), nullptr) << "a later load tries again";
}

}  // namespace
