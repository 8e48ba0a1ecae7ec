#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"

namespace game::hud {

// The HUD keeps its sprites as handles: every operation on a sprite that is gone does nothing.
using SpriteRef = engine::Ref<engine::GameObject>;

// Hiding deactivates the object, so a hidden button cannot be tapped.
inline void Show(const SpriteRef& obj, bool flg) {
  if (engine::GameObject* g = obj.Get()) g->SetActive(flg);
}
template <std::size_t N>
void ShowAll(const std::array<SpriteRef, N>& objs, bool flg) {
  for (const auto& obj : objs) Show(obj, flg);
}
inline engine::UISprite* SpriteOf(const SpriteRef& obj) {
  engine::GameObject* g = obj.Get();
  return g ? g->GetComponent<engine::UISprite>() : nullptr;
}
inline void SetPicture(const SpriteRef& obj, const std::string& name) {
  if (engine::UISprite* sprite = SpriteOf(obj)) sprite->setSpriteName(name);
}
inline void SetAlpha(const SpriteRef& obj, float alpha) {
  if (engine::UISprite* sprite = SpriteOf(obj)) sprite->setAlpha(alpha);
}

}  // namespace game::hud
