#pragma once

namespace content {
// "Prefab/Other/Sound", "Prefab/Other/GameManagerCenterAndroid" and "FadePrefab".
void RegisterTemplates();
}  // namespace content
