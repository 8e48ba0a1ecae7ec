#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIAtlas.h"

namespace game {

// The logo screen: one picture, centred on "Panel", the panel scaled by the screen's height, and
// a flag for a tap. It has no toolkit instance; the start scene shows it while the save loads.
class pame_logo {
 public:
  static constexpr const char* ATLAS_PATH = "material/logo_atlas";
  static constexpr const char* PANEL_NAME = "Panel";

  static void init();
  static void update() {}
  // Sets the flag in a frame the primary button goes down.
  static void check_button();
  static bool check_result() { return exit_flg; }

  // The panel's scale on a screen of that height: 1 below 1025 pixels, 1.3 below 2048, else 2.
  static float scale_for_height(int height);

  // Back to the static-initialisation state (tests).
  static void Reset();

  inline static float SCREEN_SCALE = 1.3f;
  inline static engine::Ref<engine::GameObject> title_spr;
  inline static std::shared_ptr<engine::UIAtlas> m_atlas;
  inline static bool exit_flg = false;
};

}  // namespace game
