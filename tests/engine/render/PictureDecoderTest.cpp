/*
 * Round-trips small pictures made in memory: the helper encodes a known colour ramp as PNG bytes,
 * and the decoder must return a texture with the same size and pixels. Bytes it cannot decode must
 * give null and a filled error text.
 */
#include "engine/render/PictureDecoder.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <string>

namespace engine {
namespace {

// A PNG of w x h pixels, red growing to the right, green downwards, written by the encoder.
std::string Png(int w, int h) {
  std::string rgba;
  // The tests use at most 4 x 4 pixels, so the largest values, 3 * 60 = 180 and 3 * 80 = 240,
  // still fit a byte.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgba += {static_cast<char>(x * 60), static_cast<char>(y * 80), 0, static_cast<char>(255)};
  std::string out;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
      },
      &out, w, h, 4, rgba.data(), w * 4);
  return out;
}

TEST(PictureDecoderTest, APngBecomesATextureWithItsTopRowFirst) {
  std::string error;
  auto texture = PictureDecoder::Decode(Png(3, 2), "picture", error);
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->name(), "picture");
  EXPECT_NEAR(texture->GetPixel(2, 0).r, 120 / 255.0f, 1e-3f);
  EXPECT_NEAR(texture->GetPixel(0, 1).g, 80 / 255.0f, 1e-3f);
  EXPECT_FLOAT_EQ(texture->GetPixel(1, 1).a, 1.0f);
}

TEST(PictureDecoderTest, BytesThatAreNoPictureGiveNothingAndAReason) {
  const std::string png = Png(4, 4);
  // Forty bytes keep the PNG signature and header chunk (33 bytes) but cut off the pixel data.
  for (const std::string& bytes : {std::string(), std::string("<html>not found</html>"), png.substr(0, 40)}) {
    std::string error;
    EXPECT_EQ(PictureDecoder::Decode(bytes, "bad", error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine
