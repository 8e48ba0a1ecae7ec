#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref can point at. The life token is shared with every Ref; it turns false
// when the object is removed, so handles read empty from then on.
class Object {
 public:
  Object() : life_(std::make_shared<bool>(true)) {}
  virtual ~Object() { *life_ = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return *life_; }
  const std::shared_ptr<bool>& LifeToken() const { return life_; }

 protected:
  friend class World;
  void MarkDead() { *life_ = false; }

 private:
  std::shared_ptr<bool> life_;
};

}  // namespace engine
