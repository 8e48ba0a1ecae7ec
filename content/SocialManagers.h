#pragma once

namespace content {
// "Prefab/Manager/FacebookManager_Prefab" and "Prefab/Manager/TwitterManager_Prefab": the social
// plug-ins' manager objects, which SnsManagerLoader makes.
void RegisterSocialManagers();
}  // namespace content
