#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace content {

// The colony's procedural pictures. District pictures exist for every stage that has a colony set
// of its own (all but stage 8, which borrows stage 1's): one per district, in the layout of
// ColonyLayout's atlas, with the stage's palette.
class ColonyTextures {
 public:
  static constexpr int kDistrictCount = 5;
  // Stages with a picture set: 1..7 and 9..11.
  static std::vector<int> StagesWithSet();

  static constexpr const char* kHull = "True/Colony3/Textures/colony_out_naibu";
  static constexpr const char* kDeck = "True/Colony3/Textures/colony_mae";
  static constexpr const char* kGlass = "True/Colony3/Textures/garasu";
  static constexpr const char* kGlassRoof = "True/Colony3/Textures/garasu_02";
  static constexpr const char* kLight = "True/Colony3/Textures/colony_light";
  static constexpr const char* kGuide = "True/Colony3/Textures/colony_guide_light";
  static constexpr const char* kCloud = "True/Colony3/Textures/colony_cloud";
  static constexpr const char* kSkin = "True/Colony3/Textures/colony_skin";

  static void Register();

  static std::shared_ptr<engine::Texture> MakeDistrict(int stage, int district);
  static std::shared_ptr<engine::Texture> MakeHull();
  static std::shared_ptr<engine::Texture> MakeDeck();
  static std::shared_ptr<engine::Texture> MakeGlass();
  static std::shared_ptr<engine::Texture> MakeGlassRoof();
  static std::shared_ptr<engine::Texture> MakeLight();
  static std::shared_ptr<engine::Texture> MakeGuide();
  static std::shared_ptr<engine::Texture> MakeCloud();
  // The cloud picture's side in texels, and the alpha of its texel (x, y), row 0 at the top.
  static constexpr int kCloudSize = 128;
  static float CloudAlpha(int x, int y);
  static std::shared_ptr<engine::Texture> MakeSkin();
};

}  // namespace content
