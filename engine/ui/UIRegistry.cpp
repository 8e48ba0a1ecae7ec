/*
 * Keeps one process-wide list per component type, with each public overload forwarding to the
 * shared templates below.
 */
#include "engine/ui/UIRegistry.h"

#include <algorithm>

#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {

template <class T>
std::vector<T*>& List() {
  // Each T gets its own static list, built on first use, so registration does not depend on the
  // initialisation order of other files.
  static std::vector<T*> list;
  return list;
}

// Kept sorted by creation order, so that drawing ties and queries are deterministic.
template <class T>
void Insert(T& item) {
  auto& list = List<T>();
  // Adding a component twice leaves a single entry, so a widget cannot be drawn twice.
  if (std::find(list.begin(), list.end(), &item) != list.end()) return;
  // The binary search relies on the list being sorted already, so nothing may reorder it in place.
  auto at = std::upper_bound(list.begin(), list.end(), &item,
                             [](const T* a, const T* b) { return a->creationIndex() < b->creationIndex(); });
  list.insert(at, &item);
}

template <class T>
void Erase(T& item) {
  auto& list = List<T>();
  // Erasing an absent item does nothing, which lets components remove themselves in both OnDisable
  // and OnDestroy.
  list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

void UIRegistry::Add(UISprite& sprite) { Insert(sprite); }
void UIRegistry::Remove(UISprite& sprite) { Erase(sprite); }
// The reference is to the live list: an Add or Remove during a loop over it can invalidate the
// iterators.
const std::vector<UISprite*>& UIRegistry::Sprites() { return List<UISprite>(); }

void UIRegistry::Add(UIAnchor& anchor) { Insert(anchor); }
void UIRegistry::Remove(UIAnchor& anchor) { Erase(anchor); }
const std::vector<UIAnchor*>& UIRegistry::Anchors() { return List<UIAnchor>(); }

void UIRegistry::Add(UIRoot& root) { Insert(root); }
void UIRegistry::Remove(UIRoot& root) { Erase(root); }
const std::vector<UIRoot*>& UIRegistry::Roots() { return List<UIRoot>(); }

void UIRegistry::Add(UICamera& camera) { Insert(camera); }
void UIRegistry::Remove(UICamera& camera) { Erase(camera); }
const std::vector<UICamera*>& UIRegistry::Cameras() { return List<UICamera>(); }

}  // namespace engine
