/*
 * Carries one item up the screen and switches it on near the top. SetItem creates the item, puts
 * it on hold and records it; Update moves carrier and item together until limitZ, then enables the
 * item and drops its references, so the item moves by itself from there. The static list of
 * records is shared by the carriers and outlives them, which lets others ask whether recorded
 * items still exist.
 */
#include "game/items/ItemBox.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"
#include "game/items/Item.h"

namespace game {

void ItemBox::Awake() {
  refTransform = &transform();
  // Worked out once, in Awake: a screen top of 10 gives a release line of 9.
  limitZ = LIMIT_Z_RATIO * MyMath::GetScreenTopOfWorld();
  itemOffset = engine::Vector3(0, 0, 0);
  if (!std::isfinite(velocity) || !std::isfinite(accle)) {
    engine::Debug::LogWarning("ItemBox: bad speed on \"" + gameObject().name + "\"; it stands still");
    velocity = 0;
    accle = 0;
  }
}

void ItemBox::SetItem(const std::shared_ptr<engine::Prefab>& prefab) {
  if (!prefab) {
    engine::Debug::LogWarning("ItemBox: no item template; the carrier flies empty");
    return;
  }
  if (state == STATE::CARRY && itemObject) {
    engine::Debug::LogWarning("ItemBox: already carries an item; it is replaced");
    engine::Destroy(itemObject.Get());
  }
  itemPrefab = prefab;
  engine::GameObject* item =
      engine::Instantiate(*prefab, refTransform->position() + itemOffset, engine::kIdentityRotation);
  Item* script = item ? item->GetComponent<Item>() : nullptr;
  if (!script) {
    // Without its behaviour it would never move or go: it would hold the boss for good.
    engine::Debug::LogError("ItemBox: template \"" + prefab->name() + "\" has no Item; nothing is carried");
    if (item) engine::Destroy(item);
    return;
  }
  itemObject = item;
  itemScript = script;
  // Held before the first carried frame, so the item neither sinks by itself nor touches anything
  // while Update positions it.
  script->Hold();
  state = STATE::CARRY;
  Record(item);
}

void ItemBox::Update() {
  velocity += accle;
  engine::Vector3 position = refTransform->position();
  position.z += velocity * engine::Time::deltaTime();
  refTransform->setPosition(position);

  if (state == STATE::CARRY) {
    // An item destroyed on board (boss entrance, stage end) leaves nothing to let go.
    if (engine::GameObject* item = itemObject.Get()) item->transform().setPosition(position + itemOffset);
    if (position.z >= limitZ) {
      if (Item* script = itemScript.Get()) {
        // Enabling runs the item's OnEnable, which turns its colliders on and, the first time,
        // picks the drift side from its x. The item must therefore be in place first, as done
        // above.
        script->setEnabled(true);
        engine::Debug::Log("ItemBox: item " + std::to_string(script->itemType) + " released at x " +
                           std::to_string(static_cast<int>(std::lround(position.x))));
      }
      itemObject.Reset();
      itemScript.Reset();
      // From here OnDestroy leaves the item alone, so it can outlive its carrier.
      state = STATE::RELEASE;
    }
  }
  // Also while carrying: a carrier whose data sends it away from the top must still go.
  if (Hit::HitScreenOutSurplus(position)) engine::Destroy(&gameObject());
}

void ItemBox::OnDestroy() {
  if (state == STATE::CARRY)
    if (engine::GameObject* item = itemObject.Get()) engine::Destroy(item);
}

bool ItemBox::IsExisting(const engine::Ref<engine::GameObject>& item) {
  const engine::GameObject* object = item.Get();
  // An object with a destroy request counts as gone at once, even while the Ref still finds it.
  return object && !object->IsDestroyRequested();
}

void ItemBox::Record(engine::GameObject* item) {
  for (auto& slot : createItemObject) {
    if (!IsExisting(slot)) {
      slot = item;
      return;
    }
  }
  createItemObject.emplace_back(item);
}

bool ItemBox::IsExistItem() {
  for (const auto& slot : createItemObject)
    if (IsExisting(slot)) return true;
  return false;
}

int ItemBox::CountExistItem() {
  int count = 0;
  for (const auto& slot : createItemObject)
    if (IsExisting(slot)) ++count;
  return count;
}

// Forgets the records but destroys nothing: items still on the field just stop counting.
void ItemBox::Reset() { createItemObject.clear(); }

}  // namespace game
