#include "content/Items.h"

#include "engine/core/GameObject.h"
#include "game/items/ItemGenerator.h"

namespace content {

void Items::Register() {}

void Items::BuildGenerator() { engine::GameObject::Create("ItemGenerator")->AddComponent<game::ItemGenerator>(); }

}  // namespace content
