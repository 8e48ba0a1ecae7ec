#pragma once
#include <array>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"

namespace game {

// The layout and tap toolkit every screen builds on: sprites made in code from an atlas and
// placed under the scene's anchored panels, trigger colliders on them, hit tests of touches
// against those colliders through a named UI camera, and numbers drawn with digit sprites.
// Each screen keeps its own instance (for its atlas); the hit-test results are shared statics.
class Pame_Lib {
 public:
  // Which anchored panel a sprite goes under; the given position is then its corner (or edge
  // middle) nearest to that anchor. Any other value counts as CC.
  struct POS {
    enum : int { CC, TL, TR, BL, BR, R, L, TOP };
  };
  // How a screen-sized sprite is stretched. Any other value counts as FULL.
  struct AJUST {
    enum : int { FULL, WIDTH, HEIGHT };
  };

  // World radius of the sphere a touch tests for colliders.
  static constexpr float HIT_RADIUS = 0.05f;
  static constexpr int MAX_DIGIT = 7;

  // Takes a private copy of the atlas at that path (a screen may swap its material without
  // touching anyone else's) and clears the recorded touch positions.
  void init(const std::string& atlas_name);
  // Confines this instance's panels and slid anchors to the subtree of that object (a name, or a
  // path from a root object). A scene may hold two UI trees whose anchors and panels carry the
  // same bare names (the stage's HUD under the result and equipment screens). Empty: the whole
  // scene, first match in creation order.
  void set_root(const std::string& root_name) { m_root_name = root_name; }
  const std::string& root_name() const { return m_root_name; }

  // Makes the fresh object a sprite of this instance's atlas: named, on layer "GUI", under the
  // panel of `type`, sized to its picture, its anchor-side corner at vec.
  engine::UISprite* create_sprite(engine::GameObject* obj, const std::string& name, const std::string& spr_name,
                                  engine::Vector3 vec, int depth, int type);
  // The same under "Panel", stretched to the screen as `type` (AJUST) says, centred at vec.
  engine::UISprite* create_sprite_screen_ajust(engine::GameObject* obj, const std::string& name,
                                               const std::string& spr_name, engine::Vector3 vec, int depth, int type);

  // A trigger box covering the sprite's rectangle; another kind of collider on it is replaced.
  // Null for a missing object.
  static engine::BoxCollider* AddWidgetCollider(engine::GameObject* obj);

  // Draws score into the first `digit` objects with the sprites "num_0".."num_9".
  void draw_num(int score, int digit, std::span<const engine::Ref<engine::GameObject>> game_obj) const;
  // Any prefix: most significant place first, leading zeros drawn. The value is clamped to what
  // the places can show, so no place ever asks for a picture the atlas lacks.
  static void draw_digits(const std::string& prefix, int value, int digit,
                          std::span<const engine::Ref<engine::GameObject>> game_obj);

  // Slides the three edge anchors along with a screen that slides in or out.
  static void scroll_pame_parts(float x);
  // The same for the three edge anchors under this instance's root.
  void scroll_root_parts(float x) const;

  // The tests share one core: the named camera maps screen points (pixels, origin bottom-left)
  // into the world, each point tests a sphere for colliders, and the last collider reported
  // that the point lies on names the result (the last one reported when it lies on none). The result is emptied at the
  // start of every test, whether it runs or not. Single touch at the pointer: runs when exactly one touch is down or
  // the primary button went down this frame.
  static bool HitRayAndObject(const std::string& cam_name);
  // At the given screen point, whatever the input.
  static bool HitRayAndObject_UpTrigger(const std::string& cam_name, engine::Vector2 pos);
  // Up to two touches, in a frame a pointer is released, at the places they were last seen.
  static bool HitRayAndObject_MultiTouch(const std::string& cam_name);
  // Up to two touches while a pointer is held; the touch that hits is kept in m_touch_pos.
  static bool HitRayAndObject_MultiTouch_Down(const std::string& cam_name);
  static engine::Vector2 HitRayAndObject_getPos() { return m_touch_pos; }
  static const std::string& HitRayAndObject_Result() { return m_result_string; }

  // Switches the colliders of the active direct children of that object on or off, so a
  // screen's buttons cannot be tapped while a dialog is open.
  static void sprite_BoxCollider_Active(const std::string& parent_name, bool flg);

  // Back to the static-initialisation state (tests).
  static void Reset();

  const std::shared_ptr<engine::UIAtlas>& atlas() const { return m_atlas; }

  std::shared_ptr<engine::UIAtlas> m_atlas;
  std::string m_root_name;

  inline static std::string m_result_string;
  inline static std::array<engine::Vector2, 2> m_mouse_pos{};
  inline static int m_mouse_touch_cnt = 0;
  inline static engine::Vector2 m_touch_pos{0, 0};

 private:
  engine::UISprite* make_sprite(engine::GameObject* obj, const std::string& name, const std::string& spr_name,
                                int depth, const std::string& panel_name) const;
  // The object of that name under the root (the whole scene without one), active ones first.
  engine::GameObject* find_under_root(const std::string& name) const;
  engine::GameObject* root_object() const;
  static void SlideAnchors(const engine::Transform* root, float x);
  static void RecordTouches();
  static bool PointerReleased();
  static bool PointerHeld();
  static bool TestPoints(const std::string& cam_name, std::span<const engine::Vector2> points, bool keepPos);
  // Scene data faults (a missing camera, panel or anchor) are logged once per name.
  static void ReportOnce(const std::string& key, const std::string& text);

  inline static std::set<std::string> reported_;
};

}  // namespace game
