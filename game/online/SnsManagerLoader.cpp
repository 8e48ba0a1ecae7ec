/*
 * Looks up each manager by name and instantiates its template only when neither spelling of the
 * name is found, so adding this component again makes no second copy.
 */
#include "game/online/SnsManagerLoader.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace game {

std::string SnsManagerLoader::TemplatePath(const std::string& managerName) {
  return kTemplateFolder + managerName + kTemplateSuffix;
}

void SnsManagerLoader::Awake() {
  for (const char* name : {kFacebookManagerName, kTwitterManagerName}) LoadManager(name);
  engine::Destroy(this);
}

void SnsManagerLoader::LoadManager(const std::string& managerName) {
  // Switched-off ones count too: a second copy would hear every plug-in event twice.
  if (engine::GameObject::FindIncludingInactive(managerName) ||
      engine::GameObject::FindIncludingInactive(managerName + "(Clone)"))
    return;
  // "TwitterManager" gives "Prefab/Manager/TwitterManager_Prefab".
  const std::string path = TemplatePath(managerName);
  // When no object results, the error is logged and the method returns normally, so Twitter's
  // manager is still tried after Facebook's fails.
  if (!engine::Instantiate(engine::Resources::Load<engine::Prefab>(path)))
    engine::Debug::LogError("SnsManagerLoader: no manager object could be made from \"" + path + "\"");
}

}  // namespace game
