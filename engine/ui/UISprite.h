#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

class UIPanel;

// A picture from an atlas, drawn by the UI cameras that see its layer. Its pixel size is the
// transform's local scale (x by y, pivot at the centre; a negative side mirrors the picture), so
// a box collider of size (1, 1, 0) on the same object covers exactly what is drawn. It belongs to
// the nearest panel above it, which orders and clips it.
//
// An engine behaviour, not a script (IsScript false): a scene freeze that switches scripts off
// leaves the HUD drawing, and code walking behaviours can recognise widgets by this type.
class UISprite : public Behaviour {
 public:
  bool IsScript() const override { return false; }

  // Lower depth is drawn first (behind) within its panel; ties go by creation order.
  int depth = 0;
  Color color = Color::White();

  const std::shared_ptr<UIAtlas>& atlas() const { return atlas_; }
  void setAtlas(std::shared_ptr<UIAtlas> atlas);
  const std::string& spriteName() const { return spriteName_; }
  // A name the atlas does not hold is logged once and draws nothing.
  void setSpriteName(const std::string& name);
  // The atlas entry drawn now; null without an atlas or for an unknown name (logged once).
  const UIAtlas::Sprite* GetAtlasSprite() const;

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }

  // Size in UI pixels: the local scale's x and y.
  float width() const;
  float height() const;
  void setWidth(float w);
  void setHeight(float h);
  // Sizes the widget to its sprite's rectangle, keeping a mirror image mirrored. The first sprite a
  // widget gets does this by itself while the scale is still the untouched (1, 1, 1).
  void MakePixelPerfect();

  // The nearest panel on this object or above it; null when there is none (drawn unclipped).
  UIPanel* panel() const;
  // Whether any part of it lies inside its panel's clip range (always, without a panel): a list
  // row scrolled out of its window still answers hit tests, so screens ask this as well.
  bool IsVisibleInPanel() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void TakeSpriteSizeOnce();

  std::shared_ptr<UIAtlas> atlas_;
  std::string spriteName_;
  bool sized_ = false;
  mutable std::string reportedName_;  // last unknown name logged, so it is logged once
  mutable LogOnce reportedNoAtlas_;
};

}  // namespace engine
