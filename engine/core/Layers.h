#pragma once
#include <string>

namespace engine {

// Named layers 0..31. The engine defines "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2,
// "Water" 4 and "UI" 5; the game defines the rest at start-up.
class LayerMask {
 public:
  static void Define(int layer, const std::string& name);
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);
  static int GetMask(const std::string& name);  // 1 << layer, 0 when unknown
};

}  // namespace engine
