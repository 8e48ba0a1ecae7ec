/*
 * Keeps one table of 32 layer names, filled on first use, and translates between names, numbers
 * and bit masks.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/ElementAt.h"

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

void LayerMask::Define(int layer, const std::string& name) {
  if (std::string* slot = ElementAt(Names(), layer)) *slot = name;
}
int LayerMask::NameToLayer(const std::string& name) {
  // Undefined slots hold empty strings, so an empty name would otherwise match the first unnamed
  // slot.
  if (name.empty()) return -1;
  for (size_t i = 0; i < 32; ++i)
    if (Names()[i] == name) return static_cast<int>(i);
  return -1;
}
std::string LayerMask::LayerToName(int layer) {
  const std::string* slot = ElementAt(Names(), layer);
  return slot ? *slot : std::string();
}
int LayerMask::GetMask(const std::string& name) {
  int l = NameToLayer(name);
  // "UI" is layer 5 and gives 32; an unknown name must not reach the shift as -1.
  return l < 0 ? 0 : 1 << l;
}

}  // namespace engine
