#pragma once

namespace content {

// The item generator's scene object, the carrier and the item templates.
class Items {
 public:
  static void Register();
  // The scene object "ItemGenerator" of the stage.
  static void BuildGenerator();
};

}  // namespace content
