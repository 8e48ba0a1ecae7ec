/*
 * Paints the sky pictures from seeded noise and wraps them in materials. Register ties each
 * picture's path to a maker and the back material to its own; the material then loads its picture
 * by path, and the sky box takes its texture from that material. MakePicture works in layers, from
 * gradient band through cloud, dust and dark lanes to stars, so the order of its passes decides
 * what covers what. The index selects both the theme and the noise seed.
 */
#include "content/SkyTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/PlayCanvas.h"
#include "content/PlayNoise.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace content {
namespace {
using engine::Color;

constexpr int kSize = 512;
constexpr int kNebulaSize = 128;  // the nebula is worked out coarse and smoothed up

struct Theme {
  Color deep, band, nebula, dust;
};

// Deep, dark colours: the stage's shots must read against any of them.
constexpr Theme kThemes[SkyTextures::kPictureCount] = {
    {{0.01f, 0.02f, 0.06f}, {0.05f, 0.09f, 0.2f}, {0.2f, 0.32f, 0.55f}, {0.5f, 0.6f, 0.8f}},
    {{0.02f, 0.01f, 0.05f}, {0.1f, 0.05f, 0.2f}, {0.42f, 0.22f, 0.55f}, {0.7f, 0.55f, 0.85f}},
    {{0.0f, 0.03f, 0.04f}, {0.02f, 0.12f, 0.14f}, {0.15f, 0.45f, 0.46f}, {0.5f, 0.8f, 0.78f}},
    {{0.03f, 0.01f, 0.03f}, {0.14f, 0.04f, 0.1f}, {0.55f, 0.18f, 0.3f}, {0.85f, 0.5f, 0.55f}},
    {{0.01f, 0.01f, 0.05f}, {0.08f, 0.04f, 0.18f}, {0.5f, 0.2f, 0.48f}, {0.6f, 0.5f, 0.9f}},
    {{0.0f, 0.03f, 0.03f}, {0.03f, 0.1f, 0.08f}, {0.2f, 0.42f, 0.3f}, {0.6f, 0.8f, 0.6f}},
    {{0.01f, 0.01f, 0.03f}, {0.06f, 0.06f, 0.12f}, {0.45f, 0.38f, 0.22f}, {0.9f, 0.8f, 0.5f}},
    {{0.01f, 0.01f, 0.06f}, {0.06f, 0.06f, 0.22f}, {0.3f, 0.28f, 0.62f}, {0.65f, 0.65f, 0.95f}},
    {{0.03f, 0.01f, 0.01f}, {0.12f, 0.04f, 0.03f}, {0.55f, 0.24f, 0.12f}, {0.95f, 0.65f, 0.4f}},
    {{0.0f, 0.02f, 0.05f}, {0.02f, 0.1f, 0.18f}, {0.12f, 0.42f, 0.6f}, {0.5f, 0.85f, 0.95f}},
    {{0.02f, 0.01f, 0.04f}, {0.1f, 0.05f, 0.12f}, {0.4f, 0.25f, 0.42f}, {0.85f, 0.6f, 0.7f}},
};

float Smooth(float t) { return t * t * (3 - 2 * t); }

// A coarse tileable nebula field, then sampled with bilinear smoothing.
std::vector<float> NebulaField(uint32_t seed) {
  std::vector<float> f(kNebulaSize * kNebulaSize);
  for (int y = 0; y < kNebulaSize; ++y)
    for (int x = 0; x < kNebulaSize; ++x) {
      // 128 / 16 gives 8 noise cells across the field, equal to the last argument. Change the
      // field size, the divisor or that argument alone and the edges stop meeting.
      const float n = PlayNoise::Fbm(static_cast<float>(x) / 16.0f, static_cast<float>(y) / 16.0f, 4, seed, 8);
      f[static_cast<size_t>(y * kNebulaSize + x)] = n;
    }
  return f;
}

float Sample(const std::vector<float>& f, float x, float y) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  auto at = [&](int i, int j) {
    // The second modulo brings negative cells into range: -1 becomes 127. Cell 128 becomes 0, so a
    // sample at 127.5 blends the last column with the first and leaves no seam.
    i = ((i % kNebulaSize) + kNebulaSize) % kNebulaSize;
    j = ((j % kNebulaSize) + kNebulaSize) % kNebulaSize;
    return f[static_cast<size_t>(j * kNebulaSize + i)];
  };
  const float tx = x - fx, ty = y - fy;
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return a + (b - a) * ty;
}
}  // namespace

std::string SkyTextures::PictureName(int index) {
  // Out-of-range indices take the nearest picture: -1 gives "001" and 11 gives "011". Index 9
  // becomes n = 10 and takes the shorter prefix, "010".
  const int n = std::clamp(index, 0, kPictureCount - 1) + 1;
  return std::string(n < 10 ? "00" : "0") + std::to_string(n);
}

std::string SkyTextures::PicturePath(int index) { return "True/Back/Skyboxes/" + PictureName(index); }

std::shared_ptr<engine::Texture> SkyTextures::MakePicture(int index) {
  index = std::clamp(index, 0, kPictureCount - 1);
  const Theme& t = kThemes[index];
  // Steps of 17 exceed the largest offset added below, 5, so neighbouring pictures share no seed:
  // index 0 uses 3301 to 3306, index 1 starts at 3318.
  const uint32_t seed = 3301u + static_cast<uint32_t>(index) * 17u;
  const std::vector<float> nebula = NebulaField(seed), wisps = NebulaField(seed + 5);
  PlayCanvas c(kSize, kSize);
  const float scale = static_cast<float>(kNebulaSize) / kSize;
  // The band's direction differs picture to picture; cos keeps it seamless.
  const int tilt = index % 3 - 1;
  // The band depends on y + tilt * x alone: one cosine per value, not per pixel.
  std::vector<float> bandAt(3 * kSize);
  // With tilt from -1 to 1, y + tilt * x runs from -511 to 1022. The table covers -512 to 1023,
  // stored kSize higher so that no index is negative.
  for (int k = -kSize; k < 2 * kSize; ++k) {
    const float phase = static_cast<float>(k) / kSize;
    // The band peaks at 1 for k = 256 and falls to 0 at k = 0 and 512. A whole-number tilt shifts
    // the phase by full turns across the width, so the sides match.
    bandAt[static_cast<size_t>(k + kSize)] = 0.5f + 0.5f * std::cos(2 * engine::kPi * (phase - 0.5f));
  }
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float band = bandAt[static_cast<size_t>(y + tilt * x + kSize)];
      const float n = Sample(nebula, static_cast<float>(x) * scale, static_cast<float>(y) * scale);
      // At twice the nebula's step the wisps run through their field two times across the picture,
      // which still ends on a whole repeat.
      const float w = Sample(wisps, static_cast<float>(x) * scale * 2.0f, static_cast<float>(y) * scale * 2.0f);
      Color col = Mix(t.deep, t.band, Smooth(band) * 0.8f);
      // Noise below 0.42 leaves clear sky. At n = 0.62 the cloud is 0.48 in the middle of the band
      // but only 0.168 where band is 0.
      const float cloud = std::clamp((n - 0.42f) * 2.4f, 0.0f, 1.0f) * (0.35f + 0.65f * band);
      col = Mix(col, t.nebula, cloud * 0.55f);
      col = Mix(col, t.dust, std::clamp((w - 0.62f) * 2.0f, 0.0f, 1.0f) * cloud * 0.35f);
      // Dark lanes through the brightest parts.
      col = Shade(col, 1.0f - 0.45f * std::clamp((w - 0.3f) * -3.0f, 0.0f, 1.0f) * cloud);
      c.Set(x, y, Color(col.r, col.g, col.b, 1));
    }
  // Stars: a fine dust of faint ones, fewer bright ones with a glow, thicker along the band.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float h = PlayNoise::Hash01(x, y, seed + 1);
      // Keeps about 0.6 percent of the pixels, roughly 1,570 stars, if the hash is evenly spread.
      if (h > 0.006f) continue;
      const float b = 0.35f + 0.65f * PlayNoise::Hash01(x, y, seed + 2);
      const float hue = PlayNoise::Hash01(x, y, seed + 3);
      const Color star =
          hue < 0.2f ? Color(1.0f, 0.85f, 0.7f) : (hue > 0.85f ? Color(0.75f, 0.85f, 1.0f) : Color(1, 1, 1));
      c.Blend(x, y, star, b);
    }
  for (int i = 0; i < 36; ++i) {
    // The constants 11, 12 and 13 give each star separate hash values for its x, y and radius.
    const float sx = PlayNoise::Hash01(i, 11, seed) * kSize, sy = PlayNoise::Hash01(i, 12, seed) * kSize;
    const float r = 1.5f + 3.0f * PlayNoise::Hash01(i, 13, seed);
    // The wide, faint halo goes down first so the white core lies over it.
    c.Spot(sx, sy, r * 2.5f, Mix(t.dust, Color(1, 1, 1), 0.5f), 0.35f);
    c.Spot(sx, sy, r, Color(1, 1, 1), 1.0f, 0.5f);
  }
  auto texture = c.ToTexture(PictureName(index));
  return texture;
}

std::shared_ptr<engine::Material> SkyTextures::MakeBackMaterial() {
  auto m = std::make_shared<engine::Material>("back", engine::ShaderKind::Unlit);
  m->setMainTexture(engine::Resources::Load<engine::Texture>(PicturePath(0)));
  return m;
}

std::shared_ptr<engine::Material> SkyTextures::MakeSkybox() {
  auto sky = std::make_shared<engine::Material>("Skybox", engine::ShaderKind::Skybox);
  // The picture is read once, here: a texture set on the back material later needs a new sky box
  // to show.
  if (auto back = engine::Resources::Load<engine::Material>(kBackMaterial))
    sky->SetTexture("_DownTex", back->mainTexture());
  return sky;
}

void SkyTextures::Register() {
  for (int i = 0; i < kPictureCount; ++i)
    engine::Resources::Register<engine::Texture>(PicturePath(i), [i] {
      // The size and name are stated before the picture is painted, so they must agree with the
      // canvas and name MakePicture uses.
      return engine::Texture::MadeWhenRead(kSize, kSize, PictureName(i), [i] { return MakePicture(i); });
    });
  engine::Resources::Register<engine::Material>(kBackMaterial, MakeBackMaterial);
}

}  // namespace content
