/*
 * Pins down how Texture stores, versions, copies and repaints its pixels. Colours go in through
 * SetPixel or mutablePixels, are clamped and rounded to bytes, and raise a version that tells the
 * renderer to upload again. The later tests cover textures with a maker, a function that paints
 * the picture: their pixels can be released and come back on the next read, until someone changes
 * them by hand. Bad sizes, stray coordinates and unsuitable makers must end in a usable texture
 * and a log line where one is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(TextureTest, PixelsAreStoredTopRowFirstAsRgba8) {
  Texture t(3, 2, "t");
  // The byte offset is (y * width + x) * 4: pixel (2, 0) starts at 8 and pixel (0, 1) at 12.
  t.SetPixel(2, 0, Color(1, 0, 0, 1));         // top row, last column
  t.SetPixel(0, 1, Color(0, 0.5f, 1, 0.25f));  // bottom row, first column
  const std::vector<uint8_t>& p = t.pixels();
  ASSERT_EQ(p.size(), 3u * 2u * 4u);
  EXPECT_EQ((std::vector<uint8_t>{p[8], p[9], p[10], p[11]}), (std::vector<uint8_t>{255, 0, 0, 255}));
  // 0.5 * 255 = 127.5 rounds up to 128, and 0.25 * 255 = 63.75 rounds to 64.
  EXPECT_EQ((std::vector<uint8_t>{p[12], p[13], p[14], p[15]}), (std::vector<uint8_t>{0, 128, 255, 64}));
  Color c = t.GetPixel(0, 1);
  EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6);
}

TEST(TextureTest, ChannelsOutsideZeroToOneAreClamped) {
  Texture t(1, 1);
  // Not-a-number fails every ordered comparison, so a clamp has to be written so that it ends at
  // 0.
  t.SetPixel(0, 0, Color(2.0f, -1.0f, std::nanf(""), 1.5f));
  EXPECT_EQ(t.GetPixel(0, 0), Color(1, 0, 0, 1));
}

TEST(TextureTest, WritesBumpTheVersionSoTheRendererReuploads) {
  Texture t(2, 2);
  uint64_t v = t.version();
  t.SetPixel(1, 1, Color::White());
  EXPECT_GT(t.version(), v);
  v = t.version();
  // The texture cannot see a byte being written from outside, so asking for mutable pixels has to
  // raise the version by itself.
  t.mutablePixels()[0] = 7;
  EXPECT_GT(t.version(), v);
}

TEST(TextureTest, OutOfRangeAccessIsIgnoredAndLoggedOnce) {
  LogRecorder log;
  Texture t(2, 2, "small");
  std::vector<uint8_t> before = t.pixels();
  // One step past each of the four sides, then far beyond. Five refused writes must still give a
  // single log line naming the texture.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {1000000, 1000000}}) t.SetPixel(x, y, Color::White());
  EXPECT_EQ(t.pixels(), before);
  EXPECT_EQ(log.Count("small"), 1);
  EXPECT_EQ(t.GetPixel(5, 5), Color::Clear());
}

TEST(TextureTest, BadSizesBecomeSafeOnes) {
  LogRecorder log;
  Texture negative(-4, 3, "neg");
  EXPECT_EQ(negative.width(), 0);
  EXPECT_TRUE(negative.pixels().empty());
  // 1048576 by 16 texels would take 64 MiB as RGBA. The size is refused as a whole, so the valid
  // height becomes 0 too.
  Texture huge(1 << 20, 16, "huge");
  EXPECT_EQ(huge.width(), 0);
  EXPECT_EQ(huge.height(), 0);
  EXPECT_TRUE(huge.pixels().empty());
  EXPECT_TRUE(log.Contains("neg"));
  EXPECT_TRUE(log.Contains("huge"));
}

TEST(TextureTest, ACopyIsANewPictureNotYetUploaded) {
  Texture original(2, 2, "o");
  original.SetPixel(0, 0, Color(1, 0, 0, 1));
  original.filterNearest = true;
  original.gpuHandle = 42;  // as if uploaded
  original.gpuVersion = original.version();

  Texture copy(original);
  // A copied handle would leave two textures claiming the same GPU object, so the copy starts
  // without one although pixels and filter come along.
  EXPECT_EQ(copy.gpuHandle, 0u);
  EXPECT_EQ(copy.pixels(), original.pixels());
  EXPECT_TRUE(copy.filterNearest);

  Texture assigned(1, 1);
  assigned = original;
  EXPECT_EQ(assigned.gpuHandle, 0u);
  EXPECT_EQ(assigned.width(), 2);

  // Even a move hands over the picture without the handle.
  Texture moved(std::move(original));
  EXPECT_EQ(moved.gpuHandle, 0u);
  EXPECT_EQ(moved.GetPixel(0, 0), Color(1, 0, 0, 1));
  original.gpuHandle = 0;  // nothing to release in this test
}

TEST(TextureTest, APaintedCopyLeavesTheOriginalAsItWas) {
  Texture original(2, 1, "o");
  original.SetPixel(0, 0, Color(1, 0, 0, 1));
  // Copies are made by construction and by assignment, then painted through both SetPixel and
  // mutablePixels, so each way of writing has to leave the other textures' pixels alone.
  Texture bySetPixel(original), byPixels(original), byAssignment(1, 1);
  byAssignment = original;
  bySetPixel.SetPixel(0, 0, Color(0, 1, 0, 1));
  // Byte 4 is the red channel of pixel 1, so pixel 0 of this copy must stay red.
  byPixels.mutablePixels()[4] = 99;
  byAssignment.SetPixel(1, 0, Color::White());
  EXPECT_EQ(original.GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(original.GetPixel(1, 0), Color::Clear());
  EXPECT_EQ(bySetPixel.GetPixel(0, 0), Color(0, 1, 0, 1));
  EXPECT_EQ(byPixels.pixels()[4], 99);
  EXPECT_EQ(byPixels.GetPixel(0, 0), Color(1, 0, 0, 1));
  // And the other way round: painting the original after copying leaves the copies alone.
  original.SetPixel(1, 0, Color(0, 0, 1, 1));
  EXPECT_EQ(bySetPixel.GetPixel(1, 0), Color::Clear());
  EXPECT_EQ(byAssignment.GetPixel(1, 0), Color::White());
}

TEST(TextureTest, ChannelsRoundToTheNearestByteHalfwayUp) {
  // Every halfway point between two bytes, and a hair either side of it, against the library.
  for (int b = 0; b < 255; ++b) {
    // The halfway points run from 0.5 to 254.5, hence b stops at 254. For b = 127 the value is
    // 127.5 / 255 = 0.5, which must give 128.
    const float half = (static_cast<float>(b) + 0.5f) / 255.0f;
    // The neighbouring floats catch a rounding that is off by the smallest step. std::lround sends
    // halves away from zero, which is upwards for these positive values.
    for (float v : {std::nextafter(half, 0.0f), half, std::nextafter(half, 1.0f)})
      EXPECT_EQ(Texture::ChannelByte(v), static_cast<uint8_t>(std::lround(v * 255.0f))) << v;
  }
  EXPECT_EQ(Texture::ChannelByte(0.0f), 0);
  EXPECT_EQ(Texture::ChannelByte(1.0f), 255);
  EXPECT_EQ(Texture::ChannelByte(-0.5f), 0);
  EXPECT_EQ(Texture::ChannelByte(std::nanf("")), 0);
}

// Paints a red and a blue pixel side by side, counting its paintings.
Texture::Maker RedAndBlue(int& paintings) {
  // The counter is captured by reference, so it must outlive every texture that may still call
  // this maker.
  return [&paintings] {
    ++paintings;
    auto t = std::make_shared<Texture>(2, 1, "pair");
    t->SetPixel(0, 0, Color(1, 0, 0, 1));
    t->SetPixel(1, 0, Color(0, 0, 1, 1));
    return t;
  };
}

TEST(TextureTest, ATextureMadeAgainWhenReadLetsItsPixelsGoAndPaintsThemAgain) {
  int paintings = 0;
  // This kind is painted once on creation, which is where its size comes from, unlike MadeWhenRead
  // below.
  auto texture = Texture::MadeAgainWhenRead(RedAndBlue(paintings));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(paintings, 1);
  const uint64_t version = texture->version();
  EXPECT_TRUE(texture->ReleasePixels());
  EXPECT_FALSE(texture->HoldsPixels());
  EXPECT_EQ(texture->width(), 2);  // the size stays known
  // Reading a pixel after the release calls the maker again, which raises the count to 2.
  EXPECT_EQ(texture->GetPixel(1, 0), Color(0, 0, 1, 1));
  EXPECT_EQ(paintings, 2);
  EXPECT_EQ(texture->version(), version);  // the same picture: nothing to upload again
  EXPECT_EQ(texture->pixels().size(), 8u);

  // Changed by hand, it is a picture of its own: it keeps its pixels from then on.
  texture->SetPixel(0, 0, Color(0, 1, 0, 1));
  // The maker could only bring back the red pixel and lose the green one, so the release is
  // refused.
  EXPECT_FALSE(texture->ReleasePixels());
  EXPECT_EQ(texture->GetPixel(0, 0), Color(0, 1, 0, 1));
  Texture plain(1, 1, "plain");
  // Without a maker there is no way to get the pixels back, so they are kept.
  EXPECT_FALSE(plain.ReleasePixels());
  EXPECT_TRUE(plain.HoldsPixels());
}

TEST(TextureTest, ATextureMadeWhenReadIsPaintedOnlyOnceSomethingReadsIt) {
  int paintings = 0;
  // Size and name are passed in beforehand so that they can be answered without painting.
  auto texture = Texture::MadeWhenRead(2, 1, "pair", RedAndBlue(paintings));
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->HoldsPixels());
  EXPECT_EQ(texture->width(), 2);
  EXPECT_EQ(texture->height(), 1);
  EXPECT_EQ(texture->name(), "pair");
  // The copy takes the maker along, not a picture. The original's first read paints once, and the
  // copy's own read later makes it two.
  const Texture copy(*texture);
  EXPECT_EQ(paintings, 0) << "neither made nor copied, a picture is painted";
  EXPECT_EQ(texture->GetPixel(1, 0), Color(0, 0, 1, 1));
  EXPECT_EQ(paintings, 1);
  EXPECT_TRUE(texture->ReleasePixels());
  EXPECT_FALSE(copy.HoldsPixels());
  EXPECT_EQ(copy.GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(paintings, 2);

  // A bad size or nothing to paint it: an empty picture, which a renderer draws white.
  LogRecorder log;
  EXPECT_EQ(Texture::MadeWhenRead(-1, 4, "bad", [] { return std::make_shared<Texture>(1, 1); })->width(), 0);
  EXPECT_TRUE(log.Contains("bad size"));
  // The size is valid here, but with no maker the texture falls back to 0 by 0, so nobody expects
  // 64 bytes that cannot be painted.
  const auto nothing = Texture::MadeWhenRead(4, 4, "nothing", nullptr);
  EXPECT_EQ(nothing->width(), 0);
  EXPECT_TRUE(nothing->pixels().empty());
}

TEST(TextureTest, AMakerThatPaintsAnotherSizeLeavesASafeBlackPicture) {
  // The maker reads side at each call: it paints 2 by 2 on creation and 3 by 3 after the change
  // below.
  int side = 2;
  auto texture = Texture::MadeAgainWhenRead([&side] { return std::make_shared<Texture>(side, side, "moving"); });
  side = 3;
  texture->ReleasePixels();
  LogRecorder log;
  // The size stays 2 by 2, so the pixels are 2 * 2 * 4 = 16 zero bytes and not the 36 of the new
  // painting. Code that relies on the known width and height stays within the buffer.
  EXPECT_EQ(texture->pixels().size(), 16u);
  EXPECT_EQ(texture->GetPixel(1, 1), Color(0, 0, 0, 0));
  EXPECT_TRUE(log.Contains("another picture"));
}

}  // namespace
}  // namespace engine
