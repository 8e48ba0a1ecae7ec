#pragma once

namespace content {

// The event select scene "eventselect": its driver, a main camera looking down on the sky box and
// the UI tree the event select screen builds on: "UI Root (2D)" -> "Camera" (layer "GUI") with
// the toolkit's anchors and panels, and "ScrollCamera" (layer "SCROLL_GUI") over the clipping
// "ScrollPanel" that holds the list.
class EventSelectScene {
 public:
  static void Register();
  static void Build();
  // The UI tree alone (tests build the screen on it).
  static void BuildUi();
};

}  // namespace content
