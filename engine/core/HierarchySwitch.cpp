/*
 * Lists the switchable components of a subtree, flips their flags and keeps weak handles to those
 * it turned off, so that Restore can reach the same ones.
 */
#include "engine/core/HierarchySwitch.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<Component*> HierarchySwitch::List(const GameObject& root) {
  std::vector<Component*> out;
  root.VisitSubtree(true, [&](const GameObject& g) {
    for (auto& c : g.components())
      if (c->IsAlive() && c->HasEnabledFlag()) out.push_back(c.get());
    return true;
  });
  return out;
}

void HierarchySwitch::SwitchOff(const GameObject& root, const Filter& filter) {
  for (Component* c : List(root)) {
    // Skipping what already reads off also keeps a repeated call from recording it twice.
    if (!c->GetEnabledFlag() || (filter && !filter(*c))) continue;
    c->SetEnabledFlag(false);
    switched_.emplace_back(c);
  }
}

void HierarchySwitch::Restore() {
  for (auto& r : switched_)
    if (Component* c = r.Get()) c->SetEnabledFlag(true);
  switched_.clear();
}

}  // namespace engine
