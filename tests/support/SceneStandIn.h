#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/core/SceneManager.h"

namespace testsupport {

// While alive, the scene of that name is the given stand-in, or absent with none; afterwards
// it is what it was before (the menu's scenes come from other parts of the game).
class SceneStandIn {
 public:
  SceneStandIn(std::string name, std::optional<engine::SceneManager::Builder> builder) : name_(std::move(name)) {
    if (const engine::SceneManager::Builder* existing = engine::SceneManager::FindScene(name_)) saved_ = *existing;
    if (builder)
      engine::SceneManager::RegisterScene(name_, *builder);
    else
      engine::SceneManager::UnregisterScene(name_);
  }
  ~SceneStandIn() {
    if (saved_)
      engine::SceneManager::RegisterScene(name_, *saved_);
    else
      engine::SceneManager::UnregisterScene(name_);
  }
  SceneStandIn(const SceneStandIn&) = delete;
  SceneStandIn& operator=(const SceneStandIn&) = delete;

 private:
  std::string name_;
  std::optional<engine::SceneManager::Builder> saved_;
};

}  // namespace testsupport
