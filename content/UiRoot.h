#pragma once

namespace content {

// The stage's 2D UI tree: "UI Root (2D)" -> "Camera" -> anchors -> panels, which the HUD's
// sprites go under.
void BuildUiRoot();

}  // namespace content
