/*
 * Checks that the folder getters return canonical paths below the platform's data folder, and
 * empty strings when that folder cannot be used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"
#include "game/core/FileUtils.h"
#include "tests/game/core/HubTestSupport.h"

namespace {

using game::FileUtils;

class FileUtilsTest : public hubtest::HubFixture {};

TEST_F(FileUtilsTest, FoldersAreCanonicalPathsInsideTheDataFolder) {
  // A path with a detour, as a setting might give it.
  engine::Platform::SetDataFolder(dataDir + "/sub/../app");
  // Resolves the detour through sub even where parts of the path do not exist, which plain
  // canonical would refuse.
  const std::string data = std::filesystem::weakly_canonical(dataDir + "/app").string();

  EXPECT_EQ(FileUtils::GetSaveInternalPath(), data + "/files");
  EXPECT_EQ(FileUtils::GetCachePath(), data + "/cache");
  EXPECT_TRUE(std::filesystem::is_directory(data + "/cache"));
  EXPECT_EQ(FileUtils::GetSaveExternalPath(), "") << "no removable storage on the desktop";
  EXPECT_EQ(FileUtils::GetCacheExternalPath(), "");
}

TEST_F(FileUtilsTest, WithoutADataFolderEveryPathIsEmpty) {
  // A regular file cannot contain a folder, so creating app beneath it has to fail.
  WriteBytes(dataDir + "/plain-file", "x");
  engine::Platform::SetDataFolder(dataDir + "/plain-file/app");
  EXPECT_EQ(FileUtils::GetSaveInternalPath(), "");
  EXPECT_EQ(FileUtils::GetCachePath(), "");
}

}  // namespace
