#pragma once

namespace content {

// The stage's 2D UI tree: "UI Root (2D)" -> "Camera" -> the eight anchors -> their panels, which
// the HUD's sprites go under. One UI unit is one screen pixel on a 540 x 960 screen.
void BuildUiRoot();

}  // namespace content
