#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace content {

// The colony's materials under "True/Colony3/Materials/". The stage set-up tints the nine named
// ones by stage (with alpha 0), so they are all opaque: an opaque surface ignores the alpha. The
// lights, guide lights, clouds and the outer skin keep their own colour.
class ColonyMaterials {
 public:
  static constexpr const char* kFolder = "True/Colony3/Materials/";
  // "garasu", "garasu_02", "colony_mae", "colony_out_naibu", "Colony01_kukaku_1".."5".
  static std::vector<std::string> TintedNames();
  static constexpr const char* kLight = "colony_light";
  static constexpr const char* kGuide = "colony_guide_light";
  static constexpr const char* kCloud = "colony_cloud";
  static constexpr const char* kSkin = "colony_skin";
  // "Colony01_kukaku_<district>".
  static std::string DistrictName(int district);
  static std::string Path(const std::string& name) { return kFolder + name; }

  static void Register();
  static std::shared_ptr<engine::Material> Load(const std::string& name);
};

}  // namespace content
