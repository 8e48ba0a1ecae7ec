#pragma once
#include <memory>
#include <string>

#include "content/Palette.h"
#include "engine/render/Material.h"

namespace content {

// The lit, untinted material of the procedural models: the meshes carry their own colours.
inline std::shared_ptr<engine::Material> MakeModelMaterial(const std::string& name) {
  auto material = std::make_shared<engine::Material>(name, engine::ShaderKind::Lit);
  material->setColor(Palette::kWhite);
  return material;
}

}  // namespace content
