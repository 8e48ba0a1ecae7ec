/*
 * Forwards one call to three classes, each of which registers its own load-by-name resources.
 */
#include "content/PlayerContent.h"

#include "content/PlayerModels.h"
#include "content/PlayerObject.h"
#include "content/PlayerPadTextures.h"

namespace content {

void RegisterPlayerContent() {
  PlayerModels::Register();
  PlayerPadTextures::Register();
  PlayerObject::Register();
}

}  // namespace content
