#include "content/SocialManagers.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/online/FacebookPost.h"
#include "game/online/FacebookPostMan.h"
#include "game/online/SnsManagerLoader.h"
#include "game/online/TwitterEventListernerObject.h"
#include "game/online/TwitterPost.h"
#include "game/online/TwitterPostMan.h"
#include "game/online/VexoFacebookMan.h"
#include "game/online/VexoTwitterMan.h"

namespace content {

void RegisterSocialManagers() {
  using game::SnsManagerLoader;
  // The Facebook layer on one object: FacebookPost adds its listener beside itself when it
  // initialises, and the routines end with the object, at the scene's end.
  engine::Resources::Register<engine::Prefab>(
      SnsManagerLoader::TemplatePath(SnsManagerLoader::kFacebookManagerName), [] {
        return std::make_shared<engine::Prefab>(SnsManagerLoader::kFacebookManagerName, [](engine::GameObject& root) {
          root.AddComponent<game::FacebookPost>();
          root.AddComponent<game::FacebookPostMan>();
          root.AddComponent<game::VexoFacebookMan>();
        });
      });
  // The whole Twitter layer on one object: TwitterPost finds its listener beside it, and the
  // routines the managers start end with the object, at the scene's end.
  engine::Resources::Register<engine::Prefab>(
      SnsManagerLoader::TemplatePath(SnsManagerLoader::kTwitterManagerName), [] {
        return std::make_shared<engine::Prefab>(SnsManagerLoader::kTwitterManagerName, [](engine::GameObject& root) {
          root.AddComponent<game::TwitterEventListernerObject>();
          root.AddComponent<game::TwitterPost>();
          root.AddComponent<game::TwitterPostMan>();
          root.AddComponent<game::VexoTwitterMan>();
        });
      });
}

}  // namespace content
