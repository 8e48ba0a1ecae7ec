#include "content/Templates.h"

#include "content/SocialManagers.h"
#include "content/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/core/FadePrefab.h"
#include "game/core/MySound.h"
#include "game/online/GameCenterManagerAndroid.h"
#include "game/scenes/Continue.h"
#include "game/scenes/Result.h"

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
  // The sound object: it keeps itself across scene loads and carries the game's sounds. Its
  // source plays the music, which repeats, and the one-shots over it.
  RegisterSounds();
  engine::Resources::Register<engine::Prefab>("Prefab/Other/Sound", [] {
    return std::make_shared<engine::Prefab>("Sound", [](engine::GameObject& root) {
      root.AddComponent<engine::AudioSource>()->loop = true;
      root.AddComponent<game::MySound>()->sounds = SoundClipTable();
    });
  });
  RegisterSingleComponent<game::GameCenterManagerAndroid>("Prefab/Other/GameManagerCenterAndroid",
                                                          "GameManagerCenterAndroid");
  game::FadePrefab::RegisterTemplate();
  game::Continue::RegisterTemplate();
  game::Result::RegisterTemplate();
  RegisterSocialManagers();
}

}  // namespace content
