#pragma once

namespace content {
// The start scene "logo" and the scene "title" (content/TitleScene.h).
void RegisterScenes();
}  // namespace content
