#pragma once
#include <memory>
#include <string>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace content {

// The eleven sky pictures "001".."011" (deep gradients with nebulae and stars, seamless both ways
// so they can tile), the material "True/Back/Skyboxes/back" that shows the current one, and the
// sky box the stage intro is drawn against.
class SkyTextures {
 public:
  static constexpr int kPictureCount = 11;
  static constexpr const char* kBackMaterial = "True/Back/Skyboxes/back";

  // "001".."011" for 0..10.
  static std::string PictureName(int index);
  // "True/Back/Skyboxes/001" ...
  static std::string PicturePath(int index);

  static void Register();
  static std::shared_ptr<engine::Texture> MakePicture(int index);
  static std::shared_ptr<engine::Material> MakeBackMaterial();
  // A new sky box showing the back material's current picture on its face "_DownTex".
  static std::shared_ptr<engine::Material> MakeSkybox();
};

}  // namespace content
