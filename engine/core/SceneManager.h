#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Scenes are registered by name and built by code. A scene's builder creates its driver object
// first. LoadScene replaces the scene at the end of the frame; additive loads keep the current
// one. Objects marked to survive a load stay, in their order.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void RegisterScene(const std::string& name, Builder builder);
  // Forgets a scene (tests that stand in for a scene another part of the game builds).
  static void UnregisterScene(const std::string& name);
  static bool HasScene(const std::string& name);
  static const Builder* FindScene(const std::string& name);
  static std::vector<std::string> SceneNames();

  static void LoadScene(const std::string& name);
  static void LoadSceneAdditive(const std::string& name);
  static std::string GetActiveSceneName();

  // The scene the app opens with.
  static void SetStartScene(const std::string& name);
  static const std::string& StartScene();
};

}  // namespace engine
