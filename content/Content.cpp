#include "content/Content.h"

#include "content/Layers.h"
#include "content/Scenes.h"
#include "content/Skins.h"
#include "content/Templates.h"
#include "content/Textures.h"

namespace content {

void RegisterAll() {
  RegisterLayers();
  RegisterTextures();
  RegisterSkins();
  RegisterTemplates();
  RegisterScenes();
}

}  // namespace content
