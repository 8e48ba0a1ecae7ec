#include <cstdio>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  app::AppOptions options;
  std::string error;
  if (!app::ParseAppOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "orvane: %s\n%s", error.c_str(), app::AppUsage());
    return 2;
  }
  if (options.help) {
    std::printf("%s", app::AppUsage());
    return 0;
  }
  return app::RunGame(options);
}
