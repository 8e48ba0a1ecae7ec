#include "content/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/FadePrefab.h"
#include "game/core/MySound.h"
#include "game/online/GameCenterManagerAndroid.h"

namespace content {
namespace {
template <class T>
void RegisterSingleComponent(const char* path, const char* name) {
  engine::Resources::Register<engine::Prefab>(path, [name] {
    return std::make_shared<engine::Prefab>(name, [](engine::GameObject& root) { root.AddComponent<T>(); });
  });
}
}  // namespace

void RegisterTemplates() {
  // The sound object: it keeps itself across scene loads and carries the game's sounds.
  RegisterSingleComponent<game::MySound>("Prefab/Other/Sound", "Sound");
  RegisterSingleComponent<game::GameCenterManagerAndroid>("Prefab/Other/GameManagerCenterAndroid",
                                                          "GameManagerCenterAndroid");
  game::FadePrefab::RegisterTemplate();
}

}  // namespace content
