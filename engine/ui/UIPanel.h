#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class UISprite;

// Groups the widgets below it: they are drawn panel by panel (lower depth first) and, while
// clipping is on, only inside the clip range. A disabled panel draws none of its widgets.
class UIPanel : public Behaviour {
 public:
  bool IsScript() const override { return false; }

  int depth = 0;
  bool clipping = false;
  // Centre x, centre y, width, height in the panel's own space. A size of 0 (or less) leaves that
  // axis unclipped, so (0, y, 0, h) clips only vertically, as scrolling lists want.
  Vector4 clipRange{0, 0, 0, 0};

  bool clipsX() const { return clipping && clipRange.z > 0; }
  bool clipsY() const { return clipping && clipRange.w > 0; }
  // The clip rectangle's corners in world space (meaningful on the clipped axes only).
  void ClipCornersWorld(Vector3& lowerLeft, Vector3& upperRight) const;

  // True when any part of the widget lies inside the clip range (always, without clipping).
  // Only the geometry counts, not whether the widget is shown.
  bool IsVisible(const UISprite* widget) const;
  bool IsVisible(const UISprite& widget) const { return IsVisible(&widget); }
};

}  // namespace engine
