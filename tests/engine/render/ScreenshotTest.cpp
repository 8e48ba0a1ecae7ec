/*
 * Checks WritePng from both sides. A small RGBA picture goes to a temporary PNG and must decode
 * through stb_image to the same bytes, and a table of unusable inputs must return false with one
 * recorded log line per call. Temporary names that are really written carry the process id, so
 * test processes running side by side do not overwrite each other's files.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

TEST(ScreenshotTest, WritePngWritesAFileThatDecodesToTheSamePixels) {
  const int w = 5, h = 3;
  std::vector<uint8_t> rgba;
  // No channel wraps in a byte (the largest value is 204 or 255) and alpha is never 255, so
  // flipped rows, swapped channels or a dropped alpha would change the bytes.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100),
                               static_cast<uint8_t>(x == y ? 255 : 0), static_cast<uint8_t>(200 + x)});
  const std::string path = ::testing::TempDir() + "screenshot-test-" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(WritePng(path, rgba, w, h));

  int rw = 0, rh = 0, channels = 0;
  // Asking for 4 channels fixes the decoded size at 5 * 3 * 4 = 60 bytes, which the comparison
  // below reads.
  unsigned char* decoded = stbi_load(path.c_str(), &rw, &rh, &channels, 4);
  ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  EXPECT_EQ(std::vector<uint8_t>(decoded, decoded + w * h * 4), rgba);  // first row is the top row
  stbi_image_free(decoded);
  std::remove(path.c_str());
}

TEST(ScreenshotTest, BadInputFailsWithALoggedReason) {
  struct Case {
    const char* what;
    std::string path;
    size_t bytes;
    int w, h;
  };
  const std::string dir = ::testing::TempDir();
  const std::string plainFile = dir + "screenshot-plain-" + std::to_string(getpid());
  std::FILE* plain = std::fopen(plainFile.c_str(), "w");
  ASSERT_NE(plain, nullptr);
  std::fclose(plain);
  // A 2 by 2 picture needs 16 bytes. The negative case also multiplies out to 16, and zero width
  // to 0, so their byte counts match and only a check of the sides can refuse them.
  const Case cases[] = {
      {"too few bytes", dir + "a.png", 4 * 4 - 1, 2, 2},
      {"too many bytes", dir + "b.png", 4 * 4 + 4, 2, 2},
      {"zero width", dir + "c.png", 0, 0, 2},
      {"negative size", dir + "d.png", 16, -2, -2},
      {"empty path", "", 16, 2, 2},
      {"folder missing", "/nonexistent-folder/shot.png", 16, 2, 2},
      {"write error", "/dev/full", 16, 2, 2},  // only the flush at the close finds the disk full
      {"a folder", dir, 16, 2, 2},
      {"under a regular file", plainFile + "/shot.png", 16, 2, 2},  // unwritable even for root
  };
  for (const Case& c : cases) {
    // A fresh recorder per case keeps the count to this one call.
    LogRecorder log;
    EXPECT_FALSE(WritePng(c.path, std::vector<uint8_t>(c.bytes, 0), c.w, c.h)) << c.what;
    EXPECT_EQ(log.Lines().size(), 1u) << c.what;
  }
  std::remove(plainFile.c_str());
}

}  // namespace
}  // namespace engine
