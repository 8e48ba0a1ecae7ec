/*
 * Maps sprite names to pixel rectangles and converts those to texture coordinates. Sprites sit in
 * a vector in the order they were added, and index_ maps each name to its position there. Texture
 * size is read from the current material at conversion time, so swapping the material needs no
 * change to the sprites.
 */
#include "engine/ui/UIAtlas.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

UIAtlas::UIAtlas(std::string name, std::shared_ptr<Material> material)
    : name_(std::move(name)), material_(std::move(material)) {}

void UIAtlas::setSpriteMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  reportedNoTexture_.Reset();  // a new picture deserves its own report
}

const Texture* UIAtlas::texture() const { return material_ ? material_->mainTexture().get() : nullptr; }

void UIAtlas::AddSprite(const std::string& name, Rect outer) {
  // Comparisons with NaN are false, so the negative-size test alone would let NaN through. A size
  // of zero is accepted.
  const bool finite =
      std::isfinite(outer.x) && std::isfinite(outer.y) && std::isfinite(outer.width) && std::isfinite(outer.height);
  if (!finite || outer.width < 0 || outer.height < 0) {
    Debug::LogError("UIAtlas '" + name_ + "': sprite '" + name + "' has a bad rectangle; skipped");
    return;
  }
  auto it = index_.find(name);
  if (it != index_.end()) {
    // Replacing the rectangle in place keeps the sprite's position in the list and its index entry
    // valid.
    sprites_[it->second].outer = outer;
    return;
  }
  index_.emplace(name, sprites_.size());
  sprites_.push_back({name, outer});
}

const UIAtlas::Sprite* UIAtlas::GetSprite(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &sprites_[it->second];
}

Vector2 UIAtlas::GetOuterSize(const std::string& name) const {
  const Sprite* sprite = GetSprite(name);
  return sprite ? Vector2(sprite->outer.width, sprite->outer.height) : Vector2(0, 0);
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const Sprite& s : sprites_) names.push_back(s.name);
  return names;
}

bool UIAtlas::UvRect(const Rect& pixels, Rect& uv) const {
  const Texture* t = texture();
  if (!t || t->width() <= 0 || t->height() <= 0) {
    reportedNoTexture_.Error("UIAtlas '" + name_ + "': no texture in its material; its sprites draw nothing");
    return false;
  }
  // In a 256 by 128 texture, the pixel rectangle (64, 32, 32, 16) becomes (0.25, 0.625, 0.125,
  // 0.125): its bottom edge is at row 48, and 1 - 48/128 = 0.625.
  const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
  // Pixel rows count down from the top; texture coordinates count up from the bottom.
  uv = Rect(pixels.x / w, 1.0f - (pixels.y + pixels.height) / h, pixels.width / w, pixels.height / h);
  return true;
}

}  // namespace engine
