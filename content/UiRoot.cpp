#include "content/UiRoot.h"

#include "engine/core/GameObject.h"

namespace content {

void BuildUiRoot() { engine::GameObject::Create("UI Root (2D)"); }

}  // namespace content
