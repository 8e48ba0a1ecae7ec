#pragma once

namespace content {

// The mothership that picks the ships up at the end of a stage ("Prefab/result_mothership_01"):
// a long white carrier in the ships' colours that comes down the field from above the screen, its
// hangar mouth facing the ships.
class Mothership {
 public:
  static void Register();
};

}  // namespace content
