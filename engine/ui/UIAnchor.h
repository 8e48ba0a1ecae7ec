#pragma once
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

// Pins its object to a side or corner of a UI camera's view. The position is recomputed every
// frame (by the UI system) from the camera's current view, so the layout follows the screen.
class UIAnchor : public Behaviour {
 public:
  enum class Side { Center, TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };

  bool IsScript() const override { return false; }

  Side side = Side::Center;
  // Added to the side's point as a fraction of the view: (0.5, 0) moves half a screen right.
  Vector2 relativeOffset{0, 0};
  // Empty: the nearest camera on this object or above it, else the first UI camera that draws
  // this object's layer.
  Ref<Camera> uiCamera;

  // The side's point in viewport units (0..1, origin bottom-left), offset included.
  Vector2 ViewportPoint() const;
  // Moves the object onto its point, keeping its distance in front of the camera. Without a
  // camera: logged once, left where it is.
  void Reposition();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Camera* FindCamera() const;
  LogOnce reportedNoCamera_;
  LogOnce reportedBadPoint_;
};

}  // namespace engine
