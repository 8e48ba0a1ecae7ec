/*
 * Holds a widget's atlas and sprite name and resolves them to an atlas entry on each request, so
 * no entry pointer is kept here. Size lives only in the transform's local scale, which the width,
 * height and pixel-perfect methods read or write. The setters for atlas and name both attempt the
 * one-time sizing, so they may be called in either order. Enabling and disabling the widget enters
 * it in the registry and takes it out.
 */
#include "engine/ui/UISprite.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRegistry.h"

namespace engine {

void UISprite::setAtlas(std::shared_ptr<UIAtlas> atlas) {
  atlas_ = std::move(atlas);
  // A new atlas starts the reporting afresh, so a name missing from this one too is logged again.
  reportedName_.clear();
  reportedNoAtlas_.Reset();
  TakeSpriteSizeOnce();
}

void UISprite::setSpriteName(const std::string& name) {
  spriteName_ = name;
  TakeSpriteSizeOnce();
}

const UIAtlas::Sprite* UISprite::GetAtlasSprite() const {
  if (!atlas_) {
    reportedNoAtlas_.Error("UISprite '" + name() + "': no atlas; drawing nothing");
    return nullptr;
  }
  const UIAtlas::Sprite* s = atlas_->GetSprite(spriteName_);
  // No name yet is a widget still being set up, not a fault.
  if (!s && !spriteName_.empty() && reportedName_ != spriteName_) {
    // Remembered before logging, since this lookup runs for every drawn frame and would otherwise
    // repeat the message.
    reportedName_ = spriteName_;
    Debug::LogError("UISprite '" + name() + "': sprite '" + spriteName_ + "' is not in atlas '" + atlas_->name() +
                    "'; drawing nothing");
  }
  return s;
}

float UISprite::width() const { return transform().localScale().x; }
float UISprite::height() const { return transform().localScale().y; }

void UISprite::setWidth(float w) {
  Vector3 s = transform().localScale();
  s.x = w;
  transform().setLocalScale(s);
}

void UISprite::setHeight(float h) {
  Vector3 s = transform().localScale();
  s.y = h;
  transform().setLocalScale(s);
}

void UISprite::MakePixelPerfect() {
  const UIAtlas::Sprite* sprite = GetAtlasSprite();
  if (!sprite) return;
  Vector3 s = transform().localScale();
  // The sign bit carries the mirroring: a scale x of -1 with a 64 pixel wide sprite becomes -64. z
  // is left alone.
  s.x = std::signbit(s.x) ? -sprite->outer.width : sprite->outer.width;
  s.y = std::signbit(s.y) ? -sprite->outer.height : sprite->outer.height;
  transform().setLocalScale(s);
}

void UISprite::TakeSpriteSizeOnce() {
  if (sized_ || !atlas_ || spriteName_.empty()) return;
  // Asks the atlas directly instead of GetAtlasSprite, so a name that is not found is not logged
  // here and a later setter call can still do the sizing.
  if (!atlas_->GetSprite(spriteName_)) return;
  // Set even when the scale below was already changed, so swapping sprites later never resizes the
  // widget.
  sized_ = true;
  if (transform().localScale() == Vector3(1, 1, 1)) MakePixelPerfect();
}

UIPanel* UISprite::panel() const { return gameObject().GetComponentInParent<UIPanel>(); }

bool UISprite::IsVisibleInPanel() const {
  const UIPanel* owner = panel();
  return !owner || owner->IsVisible(this);
}

void UISprite::OnEnable() { UIRegistry::Add(*this); }
void UISprite::OnDisable() { UIRegistry::Remove(*this); }
void UISprite::OnDestroy() { UIRegistry::Remove(*this); }

}  // namespace engine
