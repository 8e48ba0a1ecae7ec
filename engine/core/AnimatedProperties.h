#pragma once
#include <string>

namespace engine {

// Mixed into a component whose named float properties clips may drive (for example
// "material._Color.a" on a renderer). The clip player offers each value to the target's components
// in order until one takes it.
class AnimatedProperties {
 public:
  virtual ~AnimatedProperties() = default;
  // Returns false when the component has no property of that name.
  virtual bool SetAnimatedFloat(const std::string& name, float value) = 0;
};

}  // namespace engine
