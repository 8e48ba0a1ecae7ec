#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"

namespace engine {

class Material;
class Texture;

// Named sprite rectangles within one picture, loaded by path through Resources and shared by every
// widget that uses it. The material is swappable at run time (a screen switches to its English
// picture); the rectangles stay, so the replacement picture must share the layout.
class UIAtlas {
 public:
  // A sprite's rectangle in pixels, origin at the picture's top-left corner.
  struct Sprite {
    std::string name;
    Rect outer;
  };

  explicit UIAtlas(std::string name = "Atlas", std::shared_ptr<Material> material = nullptr);

  const std::string& name() const { return name_; }

  const std::shared_ptr<Material>& spriteMaterial() const { return material_; }
  void setSpriteMaterial(std::shared_ptr<Material> material);
  // The material's main texture; null when there is none (widgets then draw nothing).
  const Texture* texture() const;

  // Adds or replaces a sprite. A rectangle with a negative or non-finite value is logged and
  // skipped.
  void AddSprite(const std::string& name, Rect outer);
  // Null for a name the atlas does not hold. Valid until the next AddSprite.
  const Sprite* GetSprite(const std::string& name) const;
  // The sprite's outer size in pixels (width, height); zero for a name the atlas does not hold.
  Vector2 GetOuterSize(const std::string& name) const;
  // Sprite names in the order they were added.
  std::vector<std::string> GetListOfSprites() const;

  // Texture rectangle (0..1, origin bottom-left, as GuiQuad wants it) of a pixel rectangle in the
  // current texture. False, and logged once per atlas, when there is no usable texture.
  bool UvRect(const Rect& pixels, Rect& uv) const;

 private:
  std::string name_;
  std::shared_ptr<Material> material_;
  std::vector<Sprite> sprites_;
  std::unordered_map<std::string, size_t> index_;
  mutable LogOnce reportedNoTexture_;
};

}  // namespace engine
