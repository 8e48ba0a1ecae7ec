/*
 * Lays out the UI and turns registered sprites into screen quads. CollectQuads lays out first,
 * then gathers drawable sprites into entries_, sorts them once and walks that list for each UI
 * camera. AddQuad projects a widget to pixels, cuts it to the viewport and the panel, and flips it
 * to top-left coordinates. Each axis is handled separately as a Span, which keeps texture
 * coordinates in step with the cuts. entries_ and anchors_ are scratch lists refilled on every
 * pass, kept as members to reuse their storage.
 */
#include "engine/ui/UiSystem.h"

#include "engine/gui/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {

// Counts the ancestors: 0 for an object without a parent, so a parent always sorts before its
// children.
int HierarchyDepth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One axis of a quad on screen, with the texture coordinate at each end. The ends may carry the
// coordinates in either order (a mirrored widget), so cutting interpolates rather than copies.
struct Span {
  float lo, hi;      // screen pixels, lo < hi when not empty
  float uvLo, uvHi;  // texture coordinate at lo and at hi

  static Span Make(float a, float b, float uvA, float uvB) {
    // Swapping the ends swaps their texture coordinates too, which is how a mirrored widget stays
    // mirrored while lo <= hi holds.
    return a <= b ? Span{a, b, uvA, uvB} : Span{b, a, uvB, uvA};
  }
  // Written as a negation so that a NaN end also counts as empty.
  bool Empty() const { return !(hi > lo); }
  void Cut(float minimum, float maximum) {
    if (Empty()) return;
    const float newLo = std::max(lo, minimum), newHi = std::min(hi, maximum);
    if (!(newHi > newLo)) {
      // Nothing is left, so the span is collapsed; later cuts then return at once and AddQuad
      // drops the quad.
      hi = lo;
      return;
    }
    // Empty spans have returned above, so the divisor is positive. Cutting 0..100 with coordinates
    // 0..1 to 25..100 gives 0.01 per pixel and a new uvLo of 0.25; mirrored, 1..0 gives -0.01 and
    // 0.75.
    const float perPixel = (uvHi - uvLo) / (hi - lo);
    const float newUvLo = uvLo + (newLo - lo) * perPixel;
    const float newUvHi = uvLo + (newHi - lo) * perPixel;
    lo = newLo;
    hi = newHi;
    uvLo = newUvLo;
    uvHi = newUvHi;
  }
};

// A layer outside 0..31 is treated as layer 0, since shifting a 32-bit value by 32 or more, or by
// a negative count, is undefined.
uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 1u; }

}  // namespace

void UiSystem::Layout() {
  for (UIRoot* root : UIRegistry::Roots()) root->UpdateScale();
  for (UICamera* camera : UIRegistry::Cameras()) camera->UpdateProjection();
  // A copy is sorted because the registry's own list must stay in creation order. Outer anchors go
  // first, as moving one also moves the anchors beneath it.
  anchors_ = UIRegistry::Anchors();
  std::stable_sort(anchors_.begin(), anchors_.end(), [](const UIAnchor* a, const UIAnchor* b) {
    return HierarchyDepth(a->transform()) < HierarchyDepth(b->transform());
  });
  for (UIAnchor* anchor : anchors_) anchor->Reposition();
}

void UiSystem::CollectQuads(std::vector<GuiQuad>& out) {
  Layout();
  entries_.clear();
  for (const UISprite* sprite : UIRegistry::Sprites()) {
    // The negated comparison skips a NaN alpha along with zero and negative ones.
    if (!sprite->isActiveAndEnabled() || !(sprite->color.a > 0)) continue;
    const UIPanel* panel = sprite->panel();
    if (panel && !panel->isActiveAndEnabled()) continue;
    const UIAtlas::Sprite* picture = sprite->GetAtlasSprite();
    if (!picture) continue;
    Entry e{sprite, panel, sprite->atlas()->texture(), {}, LayerBit(sprite->gameObject().layer)};
    if (!sprite->atlas()->UvRect(picture->outer, e.uv)) continue;
    entries_.push_back(e);
  }
  // The registry is in creation order, so the stable sort leaves ties in creation order.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    // Panels of equal depth are separated by creation index before widget depth is looked at, so
    // the widgets of two panels never interleave.
    if ((a.panel != nullptr) != (b.panel != nullptr)) return a.panel == nullptr;  // loose widgets first
    if (a.panel && a.panel != b.panel) {
      if (a.panel->depth != b.panel->depth) return a.panel->depth < b.panel->depth;
      return a.panel->creationIndex() < b.panel->creationIndex();
    }
    return a.sprite->depth < b.sprite->depth;
  });
  for (const UICamera* ui : UICamera::AllByDepth()) {
    // AllByDepth lists only UI cameras whose Camera is enabled, which is why the pointer is not
    // checked.
    const Camera& camera = *ui->camera();
    for (const Entry& e : entries_)
      if (camera.cullingMask & e.layerBit) AddQuad(camera, e, out);
  }
}

void UiSystem::AddQuad(const Camera& camera, const Entry& e, std::vector<GuiQuad>& out) {
  const Transform& t = e.sprite->transform();
  // The widget is a unit square around its pivot, sized by its scale; two opposite corners are
  // enough for an axis-aligned quad.
  const Vector3 a = camera.WorldToScreenPoint(t.TransformPoint(Vector3(-0.5f, -0.5f, 0)));
  const Vector3 b = camera.WorldToScreenPoint(t.TransformPoint(Vector3(0.5f, 0.5f, 0)));
  if (!Finite(a) || !Finite(b)) return;
  Span x = Span::Make(a.x, b.x, e.uv.x, e.uv.x + e.uv.width);
  Span y = Span::Make(a.y, b.y, e.uv.y, e.uv.y + e.uv.height);

  const Rect view = camera.pixelRect();
  x.Cut(view.x, view.xMax());
  y.Cut(view.y, view.yMax());
  if (e.panel && (e.panel->clipsX() || e.panel->clipsY())) {
    Vector3 lowerLeft, upperRight;
    e.panel->ClipCornersWorld(lowerLeft, upperRight);
    const Vector3 p = camera.WorldToScreenPoint(lowerLeft), q = camera.WorldToScreenPoint(upperRight);
    if (!Finite(p) || !Finite(q)) return;
    // The projected corners can come out in either order, for example under a negatively scaled
    // panel, while Cut expects minimum before maximum. An unclipped axis is skipped because its
    // corners mean nothing.
    if (e.panel->clipsX()) x.Cut(std::min(p.x, q.x), std::max(p.x, q.x));
    if (e.panel->clipsY()) y.Cut(std::min(p.y, q.y), std::max(p.y, q.y));
  }
  if (x.Empty() || y.Empty()) return;

  // Camera screen points count up from the bottom; GUI quads count down from the top.
  const float screenHeight = static_cast<float>(std::max(Screen::height(), 1));
  GuiQuad quad;
  // The top edge comes from y.hi: on a 720 pixel screen, y from 100 to 150 becomes a top of 570
  // and a height of 50.
  quad.rect = Rect(x.lo, screenHeight - y.hi, x.hi - x.lo, y.hi - y.lo);
  quad.texture = e.texture;
  // Width or height is negative for a mirrored widget, and the renderer receives it that way.
  quad.uv = Rect(x.uvLo, y.uvLo, x.uvHi - x.uvLo, y.uvHi - y.uvLo);
  quad.color = e.sprite->color;
  out.push_back(quad);
}

void UiSystem::AttachTo(RenderSystem& render) {
  // The callback captures this, so the UiSystem must outlive its use by the render system. The
  // list is new on each call because CollectQuads appends without clearing.
  render.SetUiDrawer([this](Renderer& r) {
    std::vector<GuiQuad> quads;
    CollectQuads(quads);
    r.DrawGui(quads);
  });
}

}  // namespace engine
