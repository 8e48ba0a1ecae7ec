#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// Makes sure the social plug-ins' manager objects exist before any sharing starts: at creation it
// makes each one, Facebook's then Twitter's, from "Prefab/Manager/<name>_Prefab" unless an object
// of that name (or that name plus "(Clone)") is already there, then removes itself. The title and
// the stage add it; the objects it makes are the scene's and go with it.
class SnsManagerLoader : public engine::Behaviour {
 public:
  static constexpr const char* kFacebookManagerName = "FacebookManager";
  static constexpr const char* kTwitterManagerName = "TwitterManager";
  static constexpr const char* kTemplateFolder = "Prefab/Manager/";
  static constexpr const char* kTemplateSuffix = "_Prefab";

  void Awake() override;

  // The template path of a manager object.
  static std::string TemplatePath(const std::string& managerName);

 private:
  static void LoadManager(const std::string& managerName);
};

}  // namespace game
