#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// Switches off every component with an enabled flag (behaviours, renderers, colliders) in a
// hierarchy, inactive children included, and later switches back on exactly those it switched
// off. Components that were already off stay off; components destroyed meanwhile are skipped.
class HierarchySwitch {
 public:
  using Filter = std::function<bool(const Component&)>;

  // Every component with an enabled flag under root, root first, depth-first, inactive included.
  static std::vector<Component*> List(const GameObject& root);

  // Switches off those that are on and pass the filter (all when null); adds them to the record.
  void SwitchOff(const GameObject& root, const Filter& filter = nullptr);
  // Switches the recorded ones back on and empties the record.
  void Restore();
  size_t size() const { return switched_.size(); }

 private:
  std::vector<Ref<Component>> switched_;
};

}  // namespace engine
