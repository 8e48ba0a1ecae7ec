/*
 * Start looks up the parent's BackGround once, then leaves the work to a coroutine that polls the
 * marker's position until it has passed.
 */
#include "game/core/Stopper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/BackGround.h"

namespace game {

void Stopper::Start() {
  refTransform = &transform();
  engine::Transform* parent = transform().parent();
  backGroundScript = parent ? parent->gameObject().GetComponent<BackGround>() : nullptr;
  if (!backGroundScript)
    engine::Debug::LogWarning("Stopper on '" + name() + "': the parent has no BackGround; nothing to stop");
  StartCoroutine(UpdateStop());
}

engine::Routine Stopper::UpdateStop() {
  while (true) {
    if (refTransform->position().z < 0) {
      // Without a BackGround the marker still removes itself, so the removal does not depend on
      // this lookup.
      if (BackGround* background = backGroundScript.Get()) background->Stop();
      engine::Destroy(&gameObject());
      co_return;
    }
    co_await engine::Wait::Seconds(CHECK_INTERVAL);
  }
}

}  // namespace game
