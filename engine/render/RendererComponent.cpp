/*
 * Gives renderers their registration, material slots, animated properties and world bounds. Each
 * material slot has a flag telling whether this renderer has its own copy: the shared setters
 * clear it, while material() and materials() clone a slot on first access and set it. Animated
 * material values go through material(), so they change this renderer's copy and not the shared
 * one.
 */
#include "engine/render/RendererComponent.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

// Covers destruction without a prior OnDisable, which would leave a dangling pointer in the
// registry.
RendererComponent::~RendererComponent() {
  if (registered_) RenderRegistry::Remove(this);
}

bool RendererComponent::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

std::shared_ptr<Material> RendererComponent::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

// Replaces slot 0 only; further slots stay. The two vectors must keep the same length, since they
// are indexed together.
void RendererComponent::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    ownsCopy_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    ownsCopy_[0] = false;
  }
}

void RendererComponent::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownsCopy_.assign(materials_.size(), false);
}

std::shared_ptr<Material> RendererComponent::material() {
  if (materials_.empty()) {
    materials_.push_back(nullptr);
    ownsCopy_.push_back(false);
  }
  // Only the first call clones; later calls return the same copy, so values set on it persist
  // until the slot is replaced.
  if (!ownsCopy_[0]) {
    if (materials_[0]) {
      materials_[0] = std::make_shared<Material>(*materials_[0]);
      materials_[0]->name += " (Instance)";
    } else {
      // Something visible rather than a crash in the caller.
      Debug::LogWarning("Renderer on '" + name() + "' has no material; using a default one");
      materials_[0] = std::make_shared<Material>("Default-Material", ShaderKind::Lit);
    }
    ownsCopy_[0] = true;
  }
  return materials_[0];
}

void RendererComponent::setMaterial(std::shared_ptr<Material> material) {
  setSharedMaterial(std::move(material));
  // A material given here counts as the renderer's own, so material() returns it without cloning.
  // Null stays unowned, so the next material() call puts a default in its place.
  ownsCopy_[0] = materials_[0] != nullptr;
}

std::vector<std::shared_ptr<Material>> RendererComponent::materials() {
  // An empty list gets a default material in slot 0; null slots in a list that has entries stay
  // null.
  if (materials_.empty()) material();
  for (size_t i = 0; i < materials_.size(); ++i)
    if (!ownsCopy_[i] && materials_[i]) {
      materials_[i] = std::make_shared<Material>(*materials_[i]);
      materials_[i]->name += " (Instance)";
      ownsCopy_[i] = true;
    }
  return materials_;
}

bool RendererComponent::SetAnimatedFloat(const std::string& property, float value) {
  if (property == "enabled") {
    enabled_ = value >= 0.5f;
    return true;
  }
  const std::string prefix = "material.";
  if (property.compare(0, prefix.size(), prefix) != 0 || property.size() == prefix.size()) return false;
  std::string name = property.substr(prefix.size());
  char part = 0;
  // Splits off a one-letter component: "_Color.r" becomes name "_Color" and part 'r'. A name
  // without such an ending keeps part 0 and is set as a plain float.
  if (name.size() > 2 && name[name.size() - 2] == '.') {
    part = name.back();
    name.resize(name.size() - 2);
  }
  if (part == 0) {
    material()->SetFloat(name, value);
    return true;
  }
  // Texture tiling: "_MainTex_ST.z" drops its last three characters to give "_MainTex", and z sets
  // offset.x. x and y are the scale, z and w the offset. This must come before the colour case,
  // which would otherwise take the name.
  if (EndsWith(name, "_ST")) {
    const std::string texture = name.substr(0, name.size() - 3);
    Material& m = *material();
    Vector2 scale = m.GetTextureScale(texture), offset = m.GetTextureOffset(texture);
    switch (part) {
      case 'x':
        scale.x = value;
        break;
      case 'y':
        scale.y = value;
        break;
      case 'z':
        offset.x = value;
        break;
      case 'w':
        offset.y = value;
        break;
      default:
        return false;
    }
    m.SetTextureScale(texture, scale);
    m.SetTextureOffset(texture, offset);
    return true;
  }
  Material& m = *material();
  // The colour is read first so that the channels not being animated keep their values.
  Color c = m.GetColor(name);
  switch (part) {
    case 'r':
      c.r = value;
      break;
    case 'g':
      c.g = value;
      break;
    case 'b':
      c.b = value;
      break;
    case 'a':
      c.a = value;
      break;
    default:
      return false;
  }
  m.SetColor(name, c);
  return true;
}

glm::mat4 RendererComponent::drawMatrix() const { return transform().localToWorldMatrix(); }

Bounds RendererComponent::worldBounds() const {
  const Mesh* mesh = meshForDrawing();
  const glm::mat4 m = drawMatrix();
  const Bounds local = mesh ? mesh->bounds() : Bounds{};
  // The box around the transformed box: each world axis gathers |matrix| x extents.
  Bounds out;
  // The w of 1 makes the matrix's translation apply to the centre; the extents below leave it out.
  out.center = Vector3(m * Vector4(local.center, 1));
  for (int row = 0; row < 3; ++row) {
    float e = 0;
    // glm indexes column first, so m[col][row] walks one row. For a quarter turn about z, extents
    // (2, 1, 0) become (1, 2, 0); without the absolute value the -1 entry would give a negative
    // extent.
    for (int col = 0; col < 3; ++col) e += std::fabs(m[col][row]) * local.extents[col];
    out.extents[row] = e;
  }
  return out;
}

void RendererComponent::OnEnable() {
  RenderRegistry::Add(this);
  registered_ = true;
}

void RendererComponent::OnDisable() {
  RenderRegistry::Remove(this);
  registered_ = false;
}

// May follow an OnDisable that already ran: removing twice has no further effect.
void RendererComponent::OnDestroy() { OnDisable(); }

}  // namespace engine
