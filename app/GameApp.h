#pragma once
#include "app/AppOptions.h"

namespace app {

// Sets up the engine for the run the options describe, plays from the start scene and returns
// the process exit code.
int RunGame(const AppOptions& options);

}  // namespace app
