/*
 * Maps the command line to an exit code: 2 for bad options, 0 for help, otherwise whatever RunGame
 * returns.
 */
#include <cstdio>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/platform/UserMessage.h"

int main(int argc, char** argv) {
  app::AppOptions options;
  std::string error;
  if (!app::ParseAppOptions(argc, argv, options, error)) {
    engine::UserMessage::Show(error);
    std::fprintf(stderr, "%s", app::AppUsage());
    return 2;
  }
  if (options.help) {
    std::printf("%s", app::AppUsage());
    return 0;
  }
  return app::RunGame(options);
}
