#pragma once

namespace engine {

// Application-level settings the game asks for.
class Application {
 public:
  static void setTargetFrameRate(int fps);
  static int targetFrameRate();
  // Asks the app to quit after this frame.
  static void Quit();
  static bool IsQuitRequested();
  static void ResetQuit();
};

}  // namespace engine
