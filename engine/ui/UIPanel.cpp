/*
 * Works out a panel's clip rectangle in world space for drawing, and tests a widget against the
 * same rectangle by bringing two opposite corners of the widget into the panel's space.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace engine {

void UIPanel::ClipCornersWorld(Vector3& lowerLeft, Vector3& upperRight) const {
  // z and w are full sizes, so half of each reaches from the centre to an edge: a range of (10, 0,
  // 200, 100) gives local corners (-90, -50) and (110, 50).
  const Vector3 half(clipRange.z * 0.5f, clipRange.w * 0.5f, 0);
  const Vector3 centre(clipRange.x, clipRange.y, 0);
  lowerLeft = transform().TransformPoint(centre - half);
  upperRight = transform().TransformPoint(centre + half);
}

bool UIPanel::IsVisible(const UISprite* widget) const {
  if (!widget) return false;
  if (!clipsX() && !clipsY()) return true;
  const Transform& w = widget->transform();
  const Transform& p = transform();
  const Vector3 a = p.InverseTransformPoint(w.TransformPoint(Vector3(-0.5f, -0.5f, 0)));
  const Vector3 b = p.InverseTransformPoint(w.TransformPoint(Vector3(0.5f, 0.5f, 0)));
  // A coordinate that is not finite counts as not visible; ends at minus and plus infinity would
  // otherwise pass the overlap test.
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return false;
  // Strict overlap: a widget that only touches the edge shows nothing.
  auto overlaps = [](float lo, float hi, float centre, float size) {
    // A mirrored widget arrives with its ends swapped, hence max and min rather than trusting lo
    // and hi.
    return std::max(lo, hi) > centre - size * 0.5f && std::min(lo, hi) < centre + size * 0.5f;
  };
  if (clipsX() && !overlaps(a.x, b.x, clipRange.x, clipRange.z)) return false;
  if (clipsY() && !overlaps(a.y, b.y, clipRange.y, clipRange.w)) return false;
  return true;
}

}  // namespace engine
