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

// The credits screen: a title, a back button and the eight credit pictures in a column on
// "ScrollPanel" that the finger drags up and down. The scroll position outlives the screen (it
// is not reset by init), so a second visit opens where the first one left off. "Hidden" means
// deactivated.
class pame_credit {
 public:
  static constexpr const char* ATLAS_PATH = "material/credit_atlas";
  static constexpr const char* CAMERA_NAME = "Camera";
  static constexpr const char* SCROLL_PANEL_NAME = "ScrollPanel";
  static constexpr const char* BACK_BUTTON_NAME = "back_button_spr";
  // The credit pictures (POSIX keeps the plain name LINE_MAX as a macro).
  static constexpr int CREDIT_LINE_MAX = 8;
  // From one picture's top edge to the next, pixels; the first picture's top edge is at 310.
  static constexpr std::array<float, CREDIT_LINE_MAX> LINE_SPACING{60, 100, 190, 280, 140, 160, 160, 220};
  static constexpr float FIRST_LINE_TOP = 310;
  // The roll's window, as init sets it.
  static constexpr float kScrollWindowHeight = 650;

  static void init();
  // One frame: the pointer, the back button, then the drag.
  static void update();
  // The back button was pressed.
  static bool exit_result() { return exit_flg; }

  // The top edge of credit picture i on the scroll panel.
  static float line_top(int i);
  // "line_spr" + i.
  static std::string line_name(int i);

  // Back to the static-initialisation state (tests): the scroll position too.
  static void Reset();

  // --- state (static, as the scene driver and tests read it) ---
  inline static Pame_Lib pame;
  inline static std::shared_ptr<engine::UIAtlas> m_atlas;
  inline static float SCREEN_SCALE = 1.0f;
  inline static float SCROLL_WINDOW_RECT_HEIGHT = 620;
  inline static float SCROLL_LIMIT_TOP = -10;
  inline static float SCROLL_LIMIT_BOTTOM = 500;
  inline static float scroll_offset_y = 0;
  inline static float scroll_offset_work = 0;
  inline static bool drag_flg = false;
  inline static float drag_pos_y = 0;
  // The pointer, y measured from the screen's vertical centre.
  inline static engine::Vector3 touch_pos{0, 0, 0};
  inline static bool exit_flg = false;

  using SpriteRef = engine::Ref<engine::GameObject>;
  inline static SpriteRef title_spr, button_back;
  inline static std::array<SpriteRef, CREDIT_LINE_MAX> line_spr;

  // update = 1 places the panel and its window as the offset stands; otherwise one frame of
  // the drag.
  static void drag_scroll(int update);

 private:
  static void check_button();
  // A picture of the screen's atlas on "ScrollPanel", on the panel's layer, its top-left corner
  // at pos.
  static engine::GameObject* create_scroll_sprite(const std::string& name, const std::string& spr_name,
                                                  engine::Vector2 pos, int depth);
  static void centering_sprite(engine::GameObject* obj);
  static void place_panel(float clipCentreY);
};

}  // namespace game
