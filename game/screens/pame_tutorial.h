#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIAtlas.h"
#include "game/screens/Pame_Lib.h"

namespace game {

// The tutorial screen: five pages shown one at a time, previous and next buttons that wrap
// round, a page counter "n / 5" and a back button. The pages come two to a material, in the
// player's language; a page turn swaps the material of the screen's own atlas copy, which only
// the page and the counter draw with. The title and the buttons are the toolkit's sprites, on the
// toolkit's copy, and never change.
class pame_tutorial {
 public:
  static constexpr const char* ATLAS_PATH = "material/tutorial_atlas";
  static constexpr const char* CAMERA_NAME = "Camera";
  static constexpr const char* PANEL_NAME = "Panel";
  static constexpr const char* BACK_BUTTON_NAME = "back_button_spr";
  static constexpr const char* PREV_BUTTON_NAME = "button_prev";
  static constexpr const char* NEXT_BUTTON_NAME = "button_next";
  // The page picture's object carries the title's name, as the scene data has it.
  static constexpr const char* PAGE_PICTURE_NAME = "title_spr";
  static constexpr int COUNTER_PLACES = 3;

  static void init();
  // One frame: the buttons.
  static void update();
  // The back button was pressed.
  static bool exit_result() { return exit_flg; }

  // The page material of a page in a language: "material/Tutorial_mat_0" + n for Japanese,
  // "material/Tutorial_mat_en_0" + n otherwise, n = page / 2 + 1.
  static std::string page_material(int page, bool japanese);
  // "page_spr" + i.
  static std::string counter_name(int i);

  // Back to the static-initialisation state (tests).
  static void Reset();

  // --- state (static, as the scene driver and tests read it) ---
  inline static Pame_Lib pame;
  inline static std::shared_ptr<engine::UIAtlas> m_atlas;
  inline static int page = 0;
  inline static int page_max = 4;
  inline static bool exit_flg = false;

  using SpriteRef = engine::Ref<engine::GameObject>;
  inline static SpriteRef title_spr, button_back, button_prev, button_next, tutorial_plane;
  inline static std::array<SpriteRef, COUNTER_PLACES> page_spr;

 private:
  static void set_page();
  static void check_button();
  // A picture of the screen's own atlas under "Panel", its top-left corner at pos.
  static engine::GameObject* create_sprite(const std::string& name, const std::string& spr_name, engine::Vector2 pos,
                                           int depth);
  static engine::GameObject* create_toolkit_sprite(const std::string& name, const std::string& spr_name,
                                                   engine::Vector2 pos, int type);
};

}  // namespace game
