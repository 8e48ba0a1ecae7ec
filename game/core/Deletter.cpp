/*
 * Start looks up the parent and launches a coroutine that tests the marker's world Z at once, then
 * at each interval until it removes something.
 */
#include "game/core/Deletter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {

void Deletter::Start() {
  refTransform = &transform();
  engine::Transform* parent = transform().parent();
  colonyObject = parent ? &parent->gameObject() : nullptr;
  if (!colonyObject)
    engine::Debug::LogWarning("Deletter on '" + name() + "': no parent block; it will remove only itself");
  StartCoroutine(UpdateDelete());
}

engine::Routine Deletter::UpdateDelete() {
  while (true) {
    if (refTransform->position().z < 0) {
      engine::GameObject* block = colonyObject.Get();
      // The marker is a child of the block, so it goes with it.
      engine::Destroy(block ? block : &gameObject());
      co_return;
    }
    co_await engine::Wait::Seconds(CHECK_INTERVAL);
  }
}

}  // namespace game
