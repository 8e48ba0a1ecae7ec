#pragma once

namespace content {
// "Prefab/Other/Sound", "Prefab/Other/GameManagerCenterAndroid", "FadePrefab" and the social
// plug-ins' manager objects.
void RegisterTemplates();
}  // namespace content
