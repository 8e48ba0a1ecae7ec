#pragma once

namespace content {
// The start scene "logo" and the scene "title".
void RegisterScenes();
}  // namespace content
