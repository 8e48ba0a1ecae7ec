#pragma once

namespace content {
// The start scene "logo" with the logo screen, the scene "title" (content/TitleScene.h) and the
// menu scenes (content/MenuScenes.h).
void RegisterScenes();
}  // namespace content
