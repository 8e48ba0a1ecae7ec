/*
 * Stores only local position, rotation and scale, and works out world values by walking up the
 * parent chain on each call, so there is no cache to refresh when an ancestor moves. The world
 * setters go the other way, undoing the parent's transform to get local values. The parent pointer
 * and the parent's child list mirror each other, so SetParent and DetachFromParent change both.
 * Names and the active and destroy states come from the owning GameObject.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ElementAt.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::GetChild(int i) const {
  Transform* const* child = ElementAt(children_, i);
  return child ? *child : nullptr;
}

// For "a/b", the first pass picks the child named "a" and the second looks for "b" among its
// children. Each pass takes the first live match and never goes back to try a later sibling of the
// same name.
Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->owner_.name == part && !c->owner_.IsDestroyRequested()) {
        next = c;
        break;
      }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::FindInSubtree(const std::string& nameOrPath, bool includeInactive) const {
  if (nameOrPath.empty()) return nullptr;
  const size_t slash = nameOrPath.find('/');
  const std::string first = nameOrPath.substr(0, slash);
  const std::string rest = slash == std::string::npos ? std::string() : nameOrPath.substr(slash + 1);
  const Transform* found = nullptr;
  owner_.VisitSubtree(includeInactive, [&](const GameObject& g) {
    if (g.name != first || g.IsDestroyRequested()) return true;
    const Transform* candidate = rest.empty() ? &g.transform() : g.transform().Find(rest);
    // Find also accepts inactive children, so the end of the path is checked here; a rejected
    // candidate lets the search go on.
    if (candidate && !includeInactive && !candidate->owner_.activeInHierarchy()) candidate = nullptr;
    found = candidate;
    return found == nullptr;
  });
  return const_cast<Transform*>(found);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refusing a descendant as parent keeps the chain free of loops, which the upward walks need in
  // order to end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // Read before detaching, because these world values depend on the old parent.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(pos);
    setRotation(rot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // World scale 2 under a parent of scale 4 gives local 0.5. A parent axis of 0 cannot be
    // divided out, so the world value is used as it is.
    auto safe = [](float s, float p) { return p != 0 ? s / p : s; };
    localScale_ = {safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)};
  }
}

Quaternion Transform::Euler(Vector3 d) {
  // Applied Z first, then X, then Y: q = Y * X * Z.
  Vector3 r = glm::radians(d);
  Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 Transform::ToEuler(Quaternion q) {
  // Inverse of Euler() for the Y * X * Z order; angles in 0..360.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sx = -m[2][1];
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = 90 or -90 degrees, Y and Z turn about the same axis, so z is set to 0 and y carries
    // the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    return deg < 0 ? deg + 360.0f : deg;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Vector3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::setLocalEulerAngles(Vector3 d) { localRotation_ = Euler(d); }

glm::mat4 Transform::localToWorldMatrix() const {
  // Read right to left: scale, then rotation, then translation, and the parent's matrix last.
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  return parent_ ? Vector3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

void Transform::setPosition(Vector3 p) {
  localPosition_ = parent_ ? Vector3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(p, 1)) : p;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quaternion q) { localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * q : q; }

Vector3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::setEulerAngles(Vector3 d) { setRotation(Euler(d)); }

// Multiplies axis by axis and ignores rotation, so a rotated child of an unevenly scaled parent
// gets an approximation.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::Translate(Vector3 delta, bool worldSpace) {
  // A local delta is turned by the world rotation but not scaled, so its length stays in world
  // units.
  setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  Quaternion q = Euler(eulerDegrees);
  // Multiplying on the left turns about the world axes, on the right about the object's own.
  if (worldSpace)
    setRotation(q * rotation());
  else
    localRotation_ = localRotation_ * q;
}

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * glm::vec4(p, 1)); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1));
}

}  // namespace engine
