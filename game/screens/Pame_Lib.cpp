/*
 * Builds a screen's sprites from one atlas and finds which of them a tap lands on. init has to run
 * before sprites are made, because each sprite takes m_atlas as it is at that moment. The create
 * functions share make_sprite for the component, layer and parent panel, then set size and place
 * themselves. The hit tests gather points from mouse or touches and pass them to TestPoints, which
 * leaves the hit object's name in m_result_string. Problems found while looking things up go
 * through ReportOnce, so code that runs every frame does not flood the log.
 */
#include "game/screens/Pame_Lib.h"

#include <algorithm>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"

namespace game {
namespace {

// The signs point from the anchor towards the inside of the screen, so a sprite placed at offset 0
// touches its edge or corner without crossing it.
struct PanelPlace {
  const char* panel;
  float xSign;  // the offset is sign × half the sprite's size
  float ySign;
};

// Indexed by POS.
constexpr PanelPlace kPlaces[] = {
    {"Panel", 0, 0},       // CC
    {"Panel_TL", 1, -1},   // TL
    {"Panel_TR", -1, -1},  // TR
    {"Panel_BL", 1, 1},    // BL
    {"Panel_BR", -1, 1},   // BR
    {"Panel_R", -1, 0},    // R
    {"Panel_L", 1, 0},     // L
    {"Panel_TOP", 0, -1},  // TOP
};

constexpr const char* kCentrePanel = "Panel";
// Only these anchors slide; sprites on the other panels stay where they are.
constexpr const char* kEdgeAnchors[] = {"Anchor_R", "Anchor_TL", "Anchor_TR"};
constexpr float kAnchorSlideRatio = 0.05f;
// One divisor per digit place, largest first; shorter numbers use the tail of the table.
constexpr int kDivisors[Pame_Lib::MAX_DIGIT] = {1000000, 100000, 10000, 1000, 100, 10, 1};

const PanelPlace& PlaceOf(int type) {
  // An unknown type falls back to the centre panel instead of reading outside the table.
  const bool known = type >= 0 && type < static_cast<int>(std::size(kPlaces));
  return kPlaces[known ? type : Pame_Lib::POS::CC];
}

// The pixel size of a sprite's picture; zero for a name the atlas lacks (the widget then
// reports it once and draws nothing).
engine::Vector2 PictureSize(const engine::UIAtlas* atlas, const std::string& spr_name) {
  const engine::UIAtlas::Sprite* sprite = atlas ? atlas->GetSprite(spr_name) : nullptr;
  return sprite ? engine::Vector2(sprite->outer.width, sprite->outer.height) : engine::Vector2(0, 0);
}

// Whether the point lies on the collider's face: inside its box across the screen, and within a
// tap's reach of it in depth (a sprite's box has no depth).
bool LiesOn(const engine::Collider& collider, engine::Vector3 point) {
  const engine::Bounds box = collider.bounds();
  return engine::Bounds(box.center, {box.extents.x, box.extents.y, box.extents.z + Pame_Lib::HIT_RADIUS})
      .Contains(point);
}

bool IsEnded(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Ended; }
// A cancelled touch counts neither as held nor as ended, so it cannot trigger a release.
bool IsHeld(const engine::Touch& touch) {
  return touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
}

}  // namespace

void Pame_Lib::init(const std::string& atlas_name) {
  // The old atlas is dropped first, so a failed load leaves none rather than the previous
  // screen's.
  m_atlas.reset();
  // The screen works on its own copy of the atlas object, not on the shared resource.
  if (auto shared = engine::Resources::Load<engine::UIAtlas>(atlas_name))
    m_atlas = std::make_shared<engine::UIAtlas>(*shared);
  else
    engine::Debug::LogError("Pame_Lib: no atlas \"" + atlas_name + "\"; this screen's sprites draw nothing");
  m_mouse_pos = {};
}

engine::UISprite* Pame_Lib::make_sprite(engine::GameObject* obj, const std::string& name, const std::string& spr_name,
                                        int depth, const std::string& panel_name) const {
  if (!obj) {
    engine::Debug::LogError("Pame_Lib: no object for sprite \"" + name + "\"");
    return nullptr;
  }
  obj->name = name;
  auto* sprite = obj->AddComponent<engine::UISprite>();
  const int layer = engine::LayerMask::NameToLayer("GUI");
  // NameToLayer's negative answer must not be stored as a layer, hence the clamp to 0 below.
  if (layer < 0) ReportOnce("layer GUI", "Pame_Lib: no layer \"GUI\"; screen sprites go on layer 0");
  obj->layer = std::max(layer, 0);
  sprite->setAtlas(m_atlas);
  sprite->setSpriteName(spr_name);
  sprite->depth = depth;

  // The panel is searched for under this screen's root, so a panel of the same name in another
  // tree is not taken when a root name is set.
  engine::GameObject* panel = find_under_root(panel_name);
  if (panel)
    obj->transform().SetParent(&panel->transform(), false);
  else
    ReportOnce("panel " + panel_name,
               "Pame_Lib: no panel \"" + panel_name + "\" in this scene; its sprites stay at the world root");
  // This is only a starting place; the create functions overwrite it with a local position
  // afterwards.
  obj->transform().setPosition({0, 0, 0});
  return sprite;
}

engine::UISprite* Pame_Lib::create_sprite(engine::GameObject* obj, const std::string& name, const std::string& spr_name,
                                          engine::Vector3 vec, int depth, int type) {
  const PanelPlace& place = PlaceOf(type);
  engine::UISprite* sprite = make_sprite(obj, name, spr_name, depth, place.panel);
  if (!sprite) return nullptr;
  const engine::Vector2 size = PictureSize(m_atlas.get(), spr_name);
  // The scale is the picture's size in pixels, which AddWidgetCollider relies on. A picture
  // missing from the atlas gives size 0.
  obj->transform().setLocalScale({size.x, size.y, 0});
  // The position given is the corner or edge nearest the anchor, and half the size moves the
  // centre inwards. On Panel_TL a 100 x 40 picture at (10, -20) ends up centred at (60, -40).
  obj->transform().setLocalPosition({vec.x + place.xSign * size.x / 2, vec.y + place.ySign * size.y / 2, 0});
  return sprite;
}

engine::UISprite* Pame_Lib::create_sprite_screen_ajust(engine::GameObject* obj, const std::string& name,
                                                       const std::string& spr_name, engine::Vector3 vec, int depth,
                                                       int type) {
  engine::UISprite* sprite = make_sprite(obj, name, spr_name, depth, kCentrePanel);
  if (!sprite) return nullptr;
  const engine::Vector2 size = PictureSize(m_atlas.get(), spr_name);
  const float screenW = static_cast<float>(engine::Screen::width());
  const float screenH = static_cast<float>(engine::Screen::height());
  // Any type other than WIDTH or HEIGHT stretches the sprite both ways. No half-size offset is
  // added here, so vec is used as it stands.
  engine::Vector3 scale{screenW, screenH, 0};
  if (type == AJUST::WIDTH) scale = {screenW, size.y, 0};
  if (type == AJUST::HEIGHT) scale = {size.x, screenH, 0};
  obj->transform().setLocalScale(scale);
  obj->transform().setLocalPosition({vec.x, vec.y, 0});
  return sprite;
}

engine::BoxCollider* Pame_Lib::AddWidgetCollider(engine::GameObject* obj) {
  if (!obj) return nullptr;
  // Other collider shapes are removed so that only the box answers taps; an existing box is
  // reused, so calling this again adds no second one.
  for (engine::Collider* other : obj->GetComponents<engine::Collider>())
    if (!dynamic_cast<engine::BoxCollider*>(other)) engine::Destroy(other);
  auto* box = obj->GetComponent<engine::BoxCollider>();
  if (!box) box = obj->AddComponent<engine::BoxCollider>();
  // The sprite's local scale is its pixel size, so a unit box covers exactly what is drawn.
  box->center = {0, 0, 0};
  box->size = {1, 1, 0};
  box->isTrigger = true;
  return box;
}

void Pame_Lib::draw_num(int score, int digit, std::span<const engine::Ref<engine::GameObject>> game_obj) const {
  draw_digits("num_", score, digit, game_obj);
}

void Pame_Lib::draw_digits(const std::string& prefix, int value, int digit,
                           std::span<const engine::Ref<engine::GameObject>> game_obj) {
  // The count is limited by the digits asked for, the sprites given and the seven divisors; a
  // negative digit count becomes 0.
  const int places = std::clamp(std::min(digit, static_cast<int>(game_obj.size())), 0, MAX_DIGIT);
  if (places == 0) return;
  // With 3 places the table starts at 100, so 45 is shown as 0, 4, 5. A value of 1234 is held to
  // 999 and a negative one to 0.
  const int* divisors = kDivisors + (MAX_DIGIT - places);
  // A value wider than its places would ask the first place for a picture like "num_12".
  int rest = std::clamp(value, 0, divisors[0] * 10 - 1);
  for (int i = 0; i < places; ++i) {
    const int shown = rest / divisors[i];
    rest %= divisors[i];
    engine::GameObject* obj = game_obj[static_cast<size_t>(i)].Get();
    // The digit has already been taken off rest, so a sprite that is gone leaves the later places
    // correct.
    if (!obj) continue;
    if (auto* sprite = obj->GetComponent<engine::UISprite>()) sprite->setSpriteName(prefix + std::to_string(shown));
  }
}

engine::GameObject* Pame_Lib::root_object() const {
  // An active tree is preferred, but a hidden one is found too, so sprites can be made before
  // their screen is shown.
  engine::GameObject* root = engine::GameObject::Find(m_root_name);
  if (!root) root = engine::GameObject::FindIncludingInactive(m_root_name);
  if (!root) ReportOnce("root " + m_root_name, "Pame_Lib: no UI tree \"" + m_root_name + "\" in this scene");
  return root;
}

engine::GameObject* Pame_Lib::find_under_root(const std::string& name) const {
  if (m_root_name.empty()) {
    engine::GameObject* obj = engine::GameObject::Find(name);
    return obj ? obj : engine::GameObject::FindIncludingInactive(name);
  }
  engine::GameObject* root = root_object();
  // A missing root ends the search here instead of widening it to the whole scene, where another
  // tree may hold the same names.
  if (!root) return nullptr;
  engine::Transform* found = root->transform().FindInSubtree(name, false);
  if (!found) found = root->transform().FindInSubtree(name, true);
  return found ? &found->gameObject() : nullptr;
}

// Slides the first anchors of these names found in the whole scene, whichever tree they belong to;
// scroll_root_parts keeps to this screen's own tree.
void Pame_Lib::scroll_pame_parts(float x) { SlideAnchors(nullptr, x); }

void Pame_Lib::scroll_root_parts(float x) const {
  if (m_root_name.empty()) {
    SlideAnchors(nullptr, x);
    return;
  }
  if (engine::GameObject* root = root_object()) SlideAnchors(&root->transform(), x);
}

void Pame_Lib::SlideAnchors(const engine::Transform* root, float x) {
  for (const char* name : kEdgeAnchors) {
    engine::Transform* found = root ? root->FindInSubtree(name, true) : nullptr;
    engine::GameObject* obj = root ? (found ? &found->gameObject() : nullptr) : engine::GameObject::Find(name);
    engine::UIAnchor* anchor = obj ? obj->GetComponent<engine::UIAnchor>() : nullptr;
    if (!anchor) {
      ReportOnce(std::string("anchor ") + name, std::string("Pame_Lib: no anchor \"") + name + "\" to slide");
      continue;
    }
    // The offset is set, not added to: x = 2 gives 0.1 and x = 0 brings the anchor back. The
    // vertical offset is cleared as well.
    anchor->relativeOffset = {x * kAnchorSlideRatio, 0};
  }
}

bool Pame_Lib::PointerReleased() {
  // The engine drives button 0 from the first finger only; a second finger's lift shows as
  // its touch ending.
  if (engine::Input::GetMouseButtonUp(0)) return true;
  for (int i = 0; i < engine::Input::touchCount(); ++i)
    if (IsEnded(engine::Input::GetTouch(i))) return true;
  return false;
}

bool Pame_Lib::PointerHeld() {
  if (engine::Input::GetMouseButton(0)) return true;
  for (int i = 0; i < engine::Input::touchCount(); ++i)
    if (IsHeld(engine::Input::GetTouch(i))) return true;
  return false;
}

void Pame_Lib::RecordTouches() {
  // With no touch down the last places stay, so a release is tested where the finger was seen.
  const int count = engine::Input::touchCount();
  // Touches beyond the size of m_mouse_pos are ignored. The count follows the touches seen last,
  // so going from two fingers to one brings it down to 1.
  for (int i = 0; i < static_cast<int>(m_mouse_pos.size()) && i < count; ++i) {
    m_mouse_pos[static_cast<size_t>(i)] = engine::Input::GetTouch(i).position;
    m_mouse_touch_cnt = i + 1;
  }
}

bool Pame_Lib::TestPoints(const std::string& cam_name, std::span<const engine::Vector2> points, bool keepPos) {
  // A UICamera of that name is preferred; a plain camera object serves only when there is none.
  engine::UICamera* uiCamera = engine::UICamera::Find(cam_name);
  engine::Camera* camera = nullptr;
  if (!uiCamera) {
    engine::GameObject* obj = engine::GameObject::Find(cam_name);
    camera = obj ? obj->GetComponent<engine::Camera>() : nullptr;
    if (!camera) {
      ReportOnce("camera " + cam_name,
                 "Pame_Lib: no camera \"" + cam_name + "\" in this scene; taps on it are ignored");
      return false;
    }
  }
  bool hit = false;
  // When several points hit, the last one decides the name. A miss leaves m_result_string alone,
  // which is why the callers clear it first.
  for (const engine::Vector2& point : points) {
    const engine::Vector3 screen{point.x, point.y, 0};
    const engine::Vector3 world = uiCamera ? uiCamera->ScreenToWorldPoint(screen) : camera->ScreenToWorldPoint(screen);
    const std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(world, HIT_RADIUS);
    if (found.empty()) continue;
    // The sphere is wider than the gap between the rows of a dense list (the settings' are 4
    // pixels apart): a sprite the point lies on wins over one the sphere only grazes.
    engine::Collider* chosen = found.back();
    // If the point lies on several colliders the last of them wins; if it lies on none, the last
    // one the sphere touched stays chosen.
    for (engine::Collider* collider : found)
      if (LiesOn(*collider, world)) chosen = collider;
    m_result_string = chosen->gameObject().name;
    hit = true;
    if (keepPos) m_touch_pos = point;
  }
  return hit;
}

bool Pame_Lib::HitRayAndObject(const std::string& cam_name) {
  m_result_string.clear();
  // With exactly one finger down this tests on every frame, while the mouse counts only on the
  // frame of its press.
  if (engine::Input::touchCount() != 1 && !engine::Input::GetMouseButtonDown(0)) return false;
  const engine::Vector2 point = engine::Input::mousePosition();
  return TestPoints(cam_name, {&point, 1}, false);
}

// Looks at no input state: the caller decides when a release happened and where.
bool Pame_Lib::HitRayAndObject_UpTrigger(const std::string& cam_name, engine::Vector2 pos) {
  m_result_string.clear();
  return TestPoints(cam_name, {&pos, 1}, false);
}

bool Pame_Lib::HitRayAndObject_MultiTouch(const std::string& cam_name) {
  m_result_string.clear();
  // Places are recorded on every call, even when nothing is released, so the method has to be
  // called each frame for a release to find the finger's last place.
  RecordTouches();
  if (!PointerReleased() || m_mouse_touch_cnt <= 0) return false;
  return TestPoints(cam_name,
                    std::span<const engine::Vector2>(m_mouse_pos).first(static_cast<size_t>(m_mouse_touch_cnt)), false);
}

bool Pame_Lib::HitRayAndObject_MultiTouch_Down(const std::string& cam_name) {
  m_result_string.clear();
  RecordTouches();
  // After a Reset the count is 0 until a touch has been recorded, so a mouse button alone does not
  // get past this check.
  if (!PointerHeld() || m_mouse_touch_cnt <= 0) return false;
  return TestPoints(cam_name,
                    std::span<const engine::Vector2>(m_mouse_pos).first(static_cast<size_t>(m_mouse_touch_cnt)), true);
}

// Switches direct children only, and one collider on each.
void Pame_Lib::sprite_BoxCollider_Active(const std::string& parent_name, bool flg) {
  engine::GameObject* parent = engine::GameObject::Find(parent_name);
  if (!parent) {
    ReportOnce("parent " + parent_name, "Pame_Lib: no object \"" + parent_name + "\" whose colliders to switch");
    return;
  }
  for (engine::Transform* child : parent->transform().children()) {
    engine::GameObject& obj = child->gameObject();
    // Inactive children keep their collider setting, so one shown later may differ from its
    // neighbours.
    if (!obj.activeSelf()) continue;
    if (auto* collider = obj.GetComponent<engine::Collider>()) collider->setEnabled(flg);
  }
}

void Pame_Lib::ReportOnce(const std::string& key, const std::string& text) {
  // insert reports whether the key was new, so a message appears once per key until Reset clears
  // the set.
  if (reported_.insert(key).second) engine::Debug::LogError(text);
}

// Forgets taps and reported problems, so a lasting problem is logged once more; the atlas and root
// name are not touched.
void Pame_Lib::Reset() {
  m_result_string.clear();
  m_mouse_pos = {};
  m_mouse_touch_cnt = 0;
  m_touch_pos = {0, 0};
  reported_.clear();
}

}  // namespace game
