#pragma once
#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A template object: a name and the code that fills a new object with its components and
// children. Instantiate names the clone after the template plus "(Clone)" before any hook runs.
class Prefab {
 public:
  Prefab(std::string name, std::function<void(GameObject&)> build) : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& name() const { return name_; }
  void Build(GameObject& root) const { build_(root); }

 private:
  std::string name_;
  std::function<void(GameObject&)> build_;
};

}  // namespace engine
