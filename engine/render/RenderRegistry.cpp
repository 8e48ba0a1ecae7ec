/*
 * Keeps three process-wide lists of raw pointers, owning nothing. Add and Remove overloads pick
 * the list by type and share two templates, and the accessors return the live lists, so adding or
 * removing during a walk over one can invalidate its iterators.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

namespace engine {
namespace {
struct Lists {
  std::vector<Camera*> cameras;
  std::vector<RendererComponent*> renderers;
  std::vector<Light*> lights;
};
Lists& L() {
  static Lists lists;
  return lists;
}
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  // Null and duplicates are ignored, so a repeated Add keeps the item's first place.
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
  // Keeps the order of the rest; removing an absent item changes nothing.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

const std::vector<Camera*>& RenderRegistry::cameras() { return L().cameras; }
const std::vector<RendererComponent*>& RenderRegistry::renderers() { return L().renderers; }
const std::vector<Light*>& RenderRegistry::lights() { return L().lights; }

void RenderRegistry::Add(Camera* c) { AddOnce(L().cameras, c); }
void RenderRegistry::Remove(Camera* c) { RemoveItem(L().cameras, c); }
void RenderRegistry::Add(RendererComponent* r) { AddOnce(L().renderers, r); }
void RenderRegistry::Remove(RendererComponent* r) { RemoveItem(L().renderers, r); }
void RenderRegistry::Add(Light* l) { AddOnce(L().lights, l); }
void RenderRegistry::Remove(Light* l) { RemoveItem(L().lights, l); }

}  // namespace engine
