#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of one object within its parent, with an ordered list of children.
// World values are derived from the parent chain. Game space is left-handed with Y up.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Transform* parent() const { return parent_; }
  // Keeps the world pose when worldPositionStays is true, else keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  // Path of child names separated by '/', inactive children included. Null when absent.
  Transform* Find(const std::string& path) const;
  // Searches this object and its descendants only, so generic names ("back", "left") never reach
  // objects outside the subtree. A plain name matches at any depth; a path "a/b/c" matches its first
  // name at any depth and the rest as children in turn. Depth-first in child order, this object
  // first; the first complete match wins. Objects marked for destruction are skipped, and inactive
  // ones too unless includeInactive. Null when absent.
  Transform* FindInSubtree(const std::string& nameOrPath, bool includeInactive) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q) { localRotation_ = q; }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 localEulerAngles() const;
  void setLocalEulerAngles(Vector3 degrees);

  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const;
  void setEulerAngles(Vector3 degrees);
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

  void Translate(Vector3 delta, bool worldSpace = false);
  // Degrees about the local axes (Z, then X, then Y, as Euler angles compose).
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);

  // Local-to-world matrix (column vectors, left-handed game space).
  glm::mat4 localToWorldMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;

  // Euler angles in degrees, applied Z, X, Y (yaw last), as an editor shows them.
  static Quaternion Euler(Vector3 degrees);
  static Vector3 ToEuler(Quaternion q);

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = kIdentityRotation;
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
