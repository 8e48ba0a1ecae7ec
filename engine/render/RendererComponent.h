#pragma once
#include <memory>
#include <string>
#include <vector>
#include "engine/core/AnimatedProperties.h"

#include "engine/core/Bounds.h"  // one box type for the whole engine
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;

// Base of the components that put something on screen (MeshRenderer, TrailRenderer). It is not a
// Behaviour, so switching behaviours off never hides it. Drawn by every camera whose culling mask
// has the object's layer, while enabled and on an active object. Renderers register themselves
// while their object is active; the scene is never scanned for them.
class RendererComponent : public Component, public AnimatedProperties {
 public:
  ~RendererComponent() override;

  bool HasEnabledFlag() const override { return true; }
  bool GetEnabledFlag() const override { return enabled_; }
  void SetEnabledFlag(bool on) override { setEnabled(on); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  // Enabled and on an active object.
  bool isActiveAndEnabled() const;

  // The first material slot as assigned (shared with whatever else uses it).
  std::shared_ptr<Material> sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of the first material, made on first access (named "<name>
  // (Instance)"); from then on the slot holds the copy, so sharedMaterial() returns it too. With
  // no material, a default white one is made and logged.
  std::shared_ptr<Material> material();
  // Puts a material in the first slot as this renderer's own.
  void setMaterial(std::shared_ptr<Material> material);
  // Own copies of every slot.
  std::vector<std::shared_ptr<Material>> materials();

  // Float properties for clips: "enabled" (>= 0.5 on), "material.<colour>.r|g|b|a" (for example
  // "material._Color.a"), "material.<float>", "material.<texture>_ST.x|y|z|w" (scale x, y, offset
  // x, y). Material properties change this renderer's own copy. False for an unknown name.
  bool SetAnimatedFloat(const std::string& name, float value) override;

  // --- drawing (used by the scene renderer) ---
  // Called once a frame before the cameras draw (trails rebuild here).
  virtual void PrepareFrame() {}
  // The mesh to draw this frame, or null.
  virtual const Mesh* meshForDrawing() const = 0;
  // Mesh space to world space.
  virtual glm::mat4 drawMatrix() const;
  // The world-space box around what is drawn (for culling and sorting).
  Bounds worldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool enabled_ = true;
  bool registered_ = false;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> ownsCopy_;
};

}  // namespace engine
