#pragma once
#include <memory>
#include <string>

namespace engine {
class Mesh;
}

namespace content {

// The colony's procedural meshes, registered as resources under "True/Colony3/Models/" so that the
// stage's colony and the small intro colony share them. Each district's pieces are built from
// its number alone, so they always match the city plan of the district textures.
class ColonyModels {
 public:
  // One mesh per district (1..5) and material; the skin is the hull's outside, seen in the intro.
  enum class Piece { Ground, Glass, Arcade, Frame, Lights, Guide, Skin };
  // The far form is what the small intro colony shows while the whole of it is in view: the same
  // pieces with fewer segments and without the detail smaller than a pixel at that distance.
  enum class Detail { Near, Far };
  static std::string DistrictPath(Piece piece, int district, Detail detail = Detail::Near);
  // The far form of a piece without districts (the end section and its frame) is registered here.
  static std::string FarPath(const std::string& path);
  static constexpr const char* kFarSuffix = "_far";
  // The end section: its deck and machinery, its frame and lights; the front cap; the mirrors
  // outside the small intro colony.
  static constexpr const char* kEndSection = "True/Colony3/Models/colony_mae_end";
  static constexpr const char* kEndFrame = "True/Colony3/Models/colony_frame_end";
  static constexpr const char* kEndLights = "True/Colony3/Models/colony_light_end";
  static constexpr const char* kFrontCap = "True/Colony3/Models/colony_mae_front";
  static constexpr const char* kMirror = "True/Colony3/Models/colony_mirror";
  static constexpr const char* kBackPlane = "True/Colony3/Models/back_plane";
  // Clouds inside the colony, nearer the axis than the city, between the two caps; they drift
  // toward the front cap, so none ever passes through a cap.
  static constexpr const char* kClouds = "True/Colony3/Models/colony_cloud";

  static void Register();

  static std::shared_ptr<engine::Mesh> MakeDistrict(Piece piece, int district, Detail detail = Detail::Near);
  static std::shared_ptr<engine::Mesh> MakeEndSection(Detail detail = Detail::Near);
  static std::shared_ptr<engine::Mesh> MakeEndFrame(Detail detail = Detail::Near);
  static std::shared_ptr<engine::Mesh> MakeEndLights();
  static std::shared_ptr<engine::Mesh> MakeFrontCap();
  static std::shared_ptr<engine::Mesh> MakeMirror();
  static std::shared_ptr<engine::Mesh> MakeBackPlane();
  static std::shared_ptr<engine::Mesh> MakeClouds();
};

}  // namespace content
