#pragma once

namespace content {

// Registers the sprite atlases drawn from the data files in content/atlas/ and their English
// materials: "material/gameinfo_atlas" and "material/gameinfo_mat_en" (the in-play HUD),
// "material/result_atlas" and "material/result_mat_en" (the stage result screen),
// "material/title_atlas" (the title screen, whose words are the same for every player), and the
// equipment screen's, the credits, tutorial and logo screens' below.
void RegisterAtlases();

inline constexpr const char* kGameInfoAtlasPath = "material/gameinfo_atlas";
inline constexpr const char* kGameInfoEnglishMaterialPath = "material/gameinfo_mat_en";
inline constexpr const char* kTitleAtlasPath = "material/title_atlas";
// The equipment screen's, drawn on "EquipUI" in the equipment scene and after a cleared stage.
inline constexpr const char* kEquipmentAtlasPath = "material/equipment_atlas";
inline constexpr const char* kEquipmentEnglishMaterialPath = "material/equipment_mat_en";
// The event select screen's.
inline constexpr const char* kEventAtlasPath = "material/event_atlas";
inline constexpr const char* kEventEnglishMaterialPath = "material/Event_mat_en";
inline constexpr const char* kResultAtlasPath = "material/result_atlas";
inline constexpr const char* kResultEnglishMaterialPath = "material/result_mat_en";
// The credits and logo screens' words are the same for every player.
inline constexpr const char* kCreditAtlasPath = "material/credit_atlas";
inline constexpr const char* kLogoAtlasPath = "material/logo_atlas";
// The tutorial's atlas as loaded holds its first two pages; its page materials, two pages each
// in Japanese and in English, are "material/Tutorial_mat_0" + n and "material/Tutorial_mat_en_0" + n
// for n = 1..3.
inline constexpr const char* kTutorialAtlasPath = "material/tutorial_atlas";
// The settings and records screens, whose words are the same for every player.
inline constexpr const char* kConfigAtlasPath = "material/config_atlas";
inline constexpr const char* kStatusAtlasPath = "material/status_atlas";

}  // namespace content
